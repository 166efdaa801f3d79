#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// One language button of the chooser.
struct ButtonWithLanguage {
    std::string languageCode;
    std::shared_ptr<Ui::Button> button;
    std::shared_ptr<Ui::Text> label;
};

// The board-language dropdown: a header showing the current language and a list of language buttons. Every choice,
// and the first default, is stored at once under "BoardLanguage".
class ChangeLanguageView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> headerButton;
    std::shared_ptr<Ui::Text> headerText;
    std::vector<ButtonWithLanguage> LanguageButtons;
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Korvane::Engine::GameObject> SelectMark;
    std::shared_ptr<Ui::Button> CloseLanguageSelector;
    // The list of languages: it shows and takes touches while the chooser is open and only then, since closed, its
    // buttons would lie over the screen's own controls.
    std::shared_ptr<Ui::CanvasGroup> List;
    float SelectorHorizontalPosition = 0.0f;
    Ui::Color SelectedLanguageColor;
    Ui::Color BaseLanguageColor;
    std::shared_ptr<Storage::Preferences> Preferences;

    ChangeLanguageView();

    // Each access is a new pipeline, shared by its subscribers: the default language's button first, then every
    // click. Each button is coloured, marked, the dropdown closed, the code stored and its button locked, then the
    // code is emitted, and then the header shows it.
    Rx::Observable<std::string> OnLanguageSelected();
    Rx::Observable<Rx::Unit> OnHeader() const { return headerButton->OnClickAsObservable(); }
    void HideDropdown();

    // The stored code, else the device's board language upper-cased.
    std::string GetDefaultLanguage() const;
    // The button of the default code; a code outside the buttons takes the button of the same language ("EU_ES"
    // is "EU", "NO" is "NW"), any other the first button. Null when there are no buttons.
    const ButtonWithLanguage* FindDefaultLanguageButton() const;
    // The chooser's code of a device default outside its codes, or the code itself.
    static std::string SameLanguageCode(const std::string& code);

    static const std::string& Language(const ButtonWithLanguage& button) { return button.languageCode; }
    const std::vector<ButtonWithLanguage>& AllButtons() const { return LanguageButtons; }
    static void Activate(const ButtonWithLanguage& button) { button.button->SetInteractable(true); }
    static void Deactivate(const ButtonWithLanguage& button) { button.button->SetInteractable(false); }
    static Rx::Observable<Rx::Unit> ObserveButton(const ButtonWithLanguage& button) {
        return button.button->OnClickAsObservable();
    }

    bool IsOpen() const { return open_; }
    const std::string& CurrentLanguageCode() const { return currentLanguageCode_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Toggle();
    // Shows the list and lets it take touches when open, hides it and lets touches through when closed.
    void ShowList();
    void ShowHeader(const std::string& code);
    void Handle(const ButtonWithLanguage& chosen);
    const ButtonWithLanguage* ButtonOf(const std::string& code) const;

    std::map<std::string, std::string> languageButtonsLocalization_;
    bool open_ = false;
    std::string currentLanguageCode_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
