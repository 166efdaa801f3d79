#include "Foundation/Utilities/Configuration.h"

#include <utility>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Configuration {
namespace {

constexpr std::string_view kRandomOpponentId = "TID_kv3_opponent_random";

Secrets& Installed() {
    static Secrets secrets;
    return secrets;
}

}  // namespace

std::string RandomOpponentName() {
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    // Before the start-up has made a translator, the id stands as a missing one would.
    if (!translator) return Text::ToUpperAscii(kRandomOpponentId);
    return translator->Translate(kRandomOpponentId);
}

void SetSecrets(Secrets secrets) {
    Installed() = std::move(secrets);
}

const Secrets& GetSecrets() {
    return Installed();
}

}  // namespace Korvane::Tallorin::Configuration
