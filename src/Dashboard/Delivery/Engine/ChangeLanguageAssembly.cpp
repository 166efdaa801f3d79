#include "Dashboard/Delivery/Engine/ChangeLanguageAssembly.h"

#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

using namespace Ui::Assembly;

std::shared_ptr<Ui::Button> AddButton(Korvane::Engine::GameObject& parent, std::string name) {
    auto object = Child(parent, std::move(name), Center, {160, 60});
    AddImage(*object, object->Name(), true);
    return object->AddComponent<Ui::Button>();
}

}  // namespace

std::shared_ptr<ChangeLanguageView> BuildChangeLanguageView(Korvane::Engine::GameObject& object,
                                                            Korvane::Engine::GameObject& screen,
                                                            const ChangeLanguageLooks& looks,
                                                            std::shared_ptr<Storage::Preferences> preferences) {
    auto chooser = object.AddComponent<ChangeLanguageView>();
    chooser->Preferences = std::move(preferences);
    chooser->headerButton = AddButton(object, "Header");
    chooser->headerText = AddText(chooser->headerButton->Object(), "HeaderText", Center, {160, 40});
    chooser->Animator = object.AddComponent<Ui::Animator>();
    auto close = Hidden(Stretched(screen, "CloseLanguageSelector"));
    AddImage(*close, "", true);
    chooser->CloseLanguageSelector = close->AddComponent<Ui::Button>();
    auto list = Stretched(object, "Languages");
    for (const auto& code : looks.LanguageCodes) {
        auto button = AddButton(*list, code);
        chooser->LanguageButtons.push_back(
            {code, button, AddText(button->Object(), "Label", Center, {160, 40})});
    }
    chooser->SelectMark = Hidden(Child(*list, "SelectMark", Center, {20, 20}));
    chooser->SelectorHorizontalPosition = looks.SelectorHorizontalPosition;
    chooser->SelectedLanguageColor = looks.SelectedLanguageColor;
    chooser->BaseLanguageColor = looks.BaseLanguageColor;
    return chooser;
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
