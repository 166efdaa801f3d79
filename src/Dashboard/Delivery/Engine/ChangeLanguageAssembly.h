#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// What a scene sets on a board-language chooser.
struct ChangeLanguageLooks {
    std::vector<std::string> LanguageCodes;  // the buttons, in the order shown
    float SelectorHorizontalPosition = 0.0f;
    Ui::Color SelectedLanguageColor, BaseLanguageColor;
};

// A chooser on `object`: its header, one labelled button per code under it, the marker, and the closing button that
// covers `screen` while the list is open. Choices are stored in `preferences`.
std::shared_ptr<ChangeLanguageView> BuildChangeLanguageView(Korvane::Engine::GameObject& object,
                                                            Korvane::Engine::GameObject& screen,
                                                            const ChangeLanguageLooks& looks,
                                                            std::shared_ptr<Storage::Preferences> preferences);

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
