/*
 * Carries the application through start-up and quit. Awake works in a fixed order: the service
 * keys, then the texts, then the endpoints, and last the coordinator, which receives the endpoints
 * as its one argument. An error that leaves an earlier step ends Awake there, so the coordinator
 * is not initialized when even the English texts cannot be read. The quit step shares nothing with
 * that path but the settings and works on the preference store alone.
 */
#include "Shell/Coordination/ConfigurationLoader.h"

#include <string>

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Logging/Console.h"
#include "Platform/Error.h"

namespace Korvane::Tallorin::Shell::Coordination {

namespace Toggles = Generic::FeatureToggles;
using Generic::Environment;
using Generic::Features;

ConfigurationLoader::ConfigurationLoader(StartupSettings settings, std::shared_ptr<Coordinator> coordinator,
                                         std::shared_ptr<Storage::Preferences> preferences,
                                         std::shared_ptr<const Storage::Resources> resources)
    : settings_(std::move(settings)),
      coordinator_(std::move(coordinator)),
      preferences_(std::move(preferences)),
      resources_(std::move(resources)) {}

ServiceEndpoints ConfigurationLoader::ChooseEnvironment() const {
    // A local backend wins over both the editor override and the build's environment; the toggles
    // are not asked at all then.
    if (settings_.local) return *settings_.local;
    if (Toggles::IsActive(Features::EditorMode) && settings_.ForceEnvironmentInEditor) {
        switch (settings_.TargetEnvironmentInEditor) {
            case Environment::Legacy:
                return settings_.legacy;
            case Environment::Production:
                return settings_.production;
            default:
                return settings_.staging;
        }
    }
    return Toggles::ChooseForEnvironment(settings_.staging, settings_.legacy, settings_.production);
}

void ConfigurationLoader::StartTranslator(const std::string& language) {
    // One source serves both attempts below, so the English fallback is read from the same place
    // as the language that failed. The member itself stays null when no resources were given.
    const auto resources =
        resources_ ? resources_ : std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot());
    // Only a Korvane::Error leads to the fallback; an exception of another type passes straight
    // through to Awake.
    try {
        EngineTranslationClient::TranslatorProvider::InitTranslator(language, resources);
    } catch (const Korvane::Error& error) {
        // A language file that is missing or cannot be read must not leave every screen without texts: they
        // show English. Without a readable English file there is nothing to fall back on, so that error stands.
        if (language == Generic::EngineApplicationLanguage::english) throw;
        // Logged before the second attempt, so that the first failure stays on record even if
        // English fails too. An error of that second attempt leaves this handler and reaches
        // Awake.
        Generic::Logger::Console::LogError("The texts of \"" + language + "\" cannot be read (" +
                                           std::string(error.TypeName()) + ": " + error.what() +
                                           "); the texts are in English");
        EngineTranslationClient::TranslatorProvider::InitTranslator(Generic::EngineApplicationLanguage::english,
                                                                    resources);
    }
}

void ConfigurationLoader::Awake() {
    Configuration::SetSecrets(settings_.Secrets);

    StartTranslator(Generic::EngineApplicationLanguage::GetApplicationLanguageCode());

    const ServiceEndpoints endpoints = ChooseEnvironment();
    if (coordinator_) {
        coordinator_->Initialize(endpoints);
    } else {
        Generic::Logger::Console::Log("Start-up without a coordinator; endpoints: Monolith " + endpoints.Monolith +
                                      ", Platform " + endpoints.Platform + ", Ixtal " + endpoints.Ixtal);
    }
}

void ConfigurationLoader::OnApplicationQuit() {
    Toggles::Choose(Features::EditorMode, [this] {
        if (!settings_.ClearPreferencesOnQuit || !preferences_) return;
        // The backend choice has to be read before DeleteAll, which would take it along with the
        // rest. Save comes last so that it covers both the deletion and the value written back.
        const std::string backend = preferences_->GetString(Configuration::BackendPreferenceKey);
        preferences_->DeleteAll();
        preferences_->SetString(Configuration::BackendPreferenceKey, backend);
        preferences_->Save();
        Generic::Logger::Console::Log("Preferences cleared on quit; kept " +
                                      std::string(Configuration::BackendPreferenceKey));
    });
}

}  // namespace Korvane::Tallorin::Shell::Coordination
