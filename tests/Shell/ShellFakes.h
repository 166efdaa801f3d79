#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Error.h"
#include "Shell/Audio/UIParticleSystem.h"
#include "Shell/Navigation/ErrorPresentation.h"
#include "Shell/Navigation/Loader.h"

// Stand-ins for what the shell's navigation drives, each writing what is asked of it into one shared journal, so
// that a test reads the order of everything that happened.
namespace Korvane::Tallorin::Shell::Testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal NewJournal() {
    return std::make_shared<std::vector<std::string>>();
}

// An action that writes its name.
inline std::function<void()> Note(const Journal& journal, std::string name) {
    return [journal, name = std::move(name)] { journal->push_back(name); };
}

class RecordingLoader final : public Navigation::Loader {
public:
    explicit RecordingLoader(Journal journal) : journal_(std::move(journal)) {}
    void ActivateWelcome() override { journal_->push_back("ActivateWelcome"); }
    void DeactivateWelcome() override { journal_->push_back("DeactivateWelcome"); }
    void ActivateLoading() override { journal_->push_back("ActivateLoading"); }
    void DeactivateLoading() override { journal_->push_back("DeactivateLoading"); }

private:
    Journal journal_;
};

// Writes "present <error class>" and keeps each accept action, to run by hand.
class RecordingErrorPresenter final : public Navigation::ErrorPresentation {
public:
    explicit RecordingErrorPresenter(Journal journal) : journal_(std::move(journal)) {}
    void Present(const std::exception_ptr& error, std::function<void()> whenAccepted) override {
        journal_->push_back("present " + ErrorTypeName(error));
        accepts.push_back(std::move(whenAccepted));
    }
    std::vector<std::function<void()>> accepts;

private:
    Journal journal_;
};

class RecordingParticles final : public Audio::UIParticleSystem {
public:
    void HideAll() override { calls.emplace_back("HideAll"); }
    void ShowHomeEvent() override { calls.emplace_back("ShowHomeEvent"); }
    std::vector<std::string> calls;
};

}  // namespace Korvane::Tallorin::Shell::Testing
