/*
 * Equips an existing object as a board-language chooser: a header button, a list of languages laid
 * out in a grid, and a button across the screen that closes the list. The list is always present
 * and is merely made invisible and untouchable while closed.
 */
#include "Dashboard/Delivery/Engine/ChangeLanguageAssembly.h"

#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Layout.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

using namespace Ui::Assembly;

// Four columns of 220 with three gaps of 10 make a full row 910 wide.
constexpr Korvane::Engine::Vector2 LanguageCell{220, 100};
constexpr float LanguageSpacing = 10;
constexpr int LanguageColumns = 4;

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
    // Under the chooser, so that a tap beside the open list closes it and a tap on the list chooses.
    auto close = Hidden(Stretched(screen, "CloseLanguageSelector"));
    // Taking the chooser's index pushes the chooser one place up: if it was at 3, the closing
    // button is now 3 and the chooser 4. Indexes compare only among siblings, hence the check.
    if (object.Parent() == &screen) close->SetSiblingIndex(object.SiblingIndex());
    AddImage(*close, "", true);
    chooser->CloseLanguageSelector = close->AddComponent<Ui::Button>();
    auto list = Stretched(object, "Languages");
    // Closed until its header is tapped.
    chooser->List = list->AddComponent<Ui::CanvasGroup>();
    chooser->List->SetAlpha(0.0f);
    // Needed besides the zero alpha, since an invisible list would otherwise still catch taps.
    chooser->List->SetBlocksRaycasts(false);
    auto grid = list->AddComponent<Ui::GridLayoutGroup>();
    grid->SetCellSize(LanguageCell);
    grid->SetSpacing({LanguageSpacing, LanguageSpacing});
    grid->SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount, LanguageColumns);
    // Codes fill the grid in order, so with five codes the fifth starts a second row.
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
