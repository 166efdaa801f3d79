/*
 * Drives a language dropdown whose choices arrive in one stream: the default button first, then
 * the clicks. Subscribing to OnLanguageSelected is what applies the default; Awake and Start only
 * wire the open and close buttons and name the entries. Handle applies each choice, after which
 * the code goes out and the header is redrawn. open_ decides what the list and header show, and
 * currentLanguageCode_ keeps the last choice for redrawing the header on a toggle.
 */
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Utilities/Configuration.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

using DisplayTexts::Translate;

ChangeLanguageView::ChangeLanguageView() {
    // Maps each code to its text id, so "PT-BR" gets "kv3_PT-BR"; a button whose code is not
    // listed here keeps the label it already has.
    for (const char* code : {"EN", "EN-UK", "ES", "PT", "PT-BR", "FR", "DE", "IT", "GA", "CA", "SV", "EU", "NL", "NW",
                             "RU", "TR"})
        languageButtonsLocalization_[code] = std::string("kv3_") + code;
}

void ChangeLanguageView::Awake() {
    auto toggle = [this](Rx::Unit) { Toggle(); };
    Lifetime().Add(headerButton->OnClickAsObservable().Subscribe(toggle));
    if (CloseLanguageSelector) Lifetime().Add(CloseLanguageSelector->OnClickAsObservable().Subscribe(toggle));
}

void ChangeLanguageView::Start() {
    for (const auto& entry : LanguageButtons) {
        const auto id = languageButtonsLocalization_.find(entry.languageCode);
        if (entry.label && id != languageButtonsLocalization_.end()) entry.label->SetText(Translate(id->second));
    }
}

std::string ChangeLanguageView::GetDefaultLanguage() const {
    // A stored code is returned exactly as saved. The device's code is upper-cased because
    // ButtonOf compares exactly and the codes known here are upper case.
    const std::string key(Configuration::BoardLanguageKey);
    if (Preferences && Preferences->HasKey(key)) return Preferences->GetString(key);
    return Text::ToUpper(Generic::EngineApplicationLanguage::GetBoardLanguage());
}

std::string ChangeLanguageView::SameLanguageCode(const std::string& code) {
    // The device table's Basque carries a region, and its Norwegian is the ISO code rather than the board's.
    const auto language = code.substr(0, code.find('_'));
    // With no underscore, find gives npos and the whole code is kept: "PT-BR" stays whole, while
    // "EU_ES" is cut to "EU".
    return language == "NO" ? "NW" : language;
}

const ButtonWithLanguage* ChangeLanguageView::ButtonOf(const std::string& code) const {
    for (const auto& entry : LanguageButtons) {
        if (entry.languageCode == code) return &entry;
    }
    return nullptr;
}

const ButtonWithLanguage* ChangeLanguageView::FindDefaultLanguageButton() const {
    const auto code = GetDefaultLanguage();
    if (const auto* found = ButtonOf(code)) return found;
    if (const auto* same = ButtonOf(SameLanguageCode(code))) return same;
    return LanguageButtons.empty() ? nullptr : &LanguageButtons.front();
}

Rx::Observable<std::string> ChangeLanguageView::OnLanguageSelected() {
    std::vector<Rx::Observable<std::size_t>> clicks;
    for (std::size_t i = 0; i < LanguageButtons.size(); ++i) {
        // Each click is turned into its button's index, so the buttons must be filled in before
        // this call and keep their order afterwards.
        clicks.push_back(LanguageButtons[i].button->OnClickAsObservable().Select([i](Rx::Unit) { return i; }));
    }
    // Deferred so that the default is looked up at subscription, with the code stored by then, and
    // not when the pipeline is built.
    auto first = Rx::Observable<std::size_t>::Defer([this] {
        const auto* found = FindDefaultLanguageButton();
        if (!found) return Rx::Observable<std::size_t>::Empty();
        return Rx::Observable<std::size_t>::Return(static_cast<std::size_t>(found - LanguageButtons.data()));
    });
    // Concat subscribes to the clicks only after the default has completed, so the default is
    // applied before any click.
    auto chosen = first.Concat(Rx::Observable<std::size_t>::Merge(std::move(clicks)));
    // The header follows the delivery of each code to every subscriber.
    return Rx::Observable<std::string>::Create([this, chosen](const Rx::Observer<std::string>& observer) {
               // Share wraps this from outside, so Handle runs once for each choice however many
               // subscribers there are.
               return chosen.Subscribe(
                   [this, observer](std::size_t index) {
                       // A copy, so the header still gets this code if a subscriber changes the
                       // buttons while handling OnNext.
                       const auto code = LanguageButtons[index].languageCode;
                       Handle(LanguageButtons[index]);
                       observer.OnNext(code);
                       ShowHeader(code);
                   },
                   [observer](const std::exception_ptr& error) { observer.OnError(error); },
                   [observer] { observer.OnCompleted(); });
           })
        .Share();
}

// Resets every label before colouring the chosen one, so no earlier choice has to be remembered.
void ChangeLanguageView::Handle(const ButtonWithLanguage& chosen) {
    for (const auto& entry : LanguageButtons) {
        if (entry.label) entry.label->SetColor(BaseLanguageColor);
    }
    if (chosen.label) chosen.label->SetColor(SelectedLanguageColor);
    if (SelectMark) {
        auto& owner = chosen.button->Object();
        owner.SetActive(true);
        SelectMark->SetParent(&owner);
        // Set after the mark has moved under the chosen button, since a local position is measured
        // from the parent.
        SelectMark->Transform().SetLocalPosition({SelectorHorizontalPosition, 0.0f, 0.0f});
        SelectMark->SetSiblingIndex(0);
    }
    HideDropdown();
    currentLanguageCode_ = chosen.languageCode;
    if (Preferences) {
        Preferences->SetString(Configuration::BoardLanguageKey, chosen.languageCode);
        Preferences->Save();
    }
    // Unlocking all before locking one frees the previous choice and leaves just the current
    // language unable to be picked again.
    for (const auto& entry : LanguageButtons) entry.button->SetInteractable(true);
    chosen.button->SetInteractable(false);
}

void ChangeLanguageView::Toggle() {
    // The trigger is chosen from the state before the flip: a closed dropdown gets "FadeIn" and
    // then becomes open.
    if (Animator) Animator->SetTrigger(open_ ? "FadeOut" : "FadeIn");
    open_ = !open_;
    if (CloseLanguageSelector) CloseLanguageSelector->Object().SetActive(open_);
    if (SelectMark) SelectMark->SetActive(open_);
    ShowHeader(currentLanguageCode_);
    ShowList();
}

void ChangeLanguageView::ShowHeader(const std::string& code) {
    if (!headerText) return;
    const auto id = languageButtonsLocalization_.find(code);
    // For "PT-BR" an open dropdown shows the translation of "kv3_PT-BR" and a closed one the bare
    // "PT-BR"; a code without a text id is shown as it is.
    headerText->SetText(open_ && id != languageButtonsLocalization_.end() ? Translate(id->second) : code);
}

void ChangeLanguageView::HideDropdown() {
    open_ = false;
    if (Animator) Animator->SetTrigger("FadeOut");
    if (CloseLanguageSelector) CloseLanguageSelector->Object().SetActive(false);
    ShowList();
}

void ChangeLanguageView::ShowList() {
    if (!List) return;
    List->SetAlpha(open_ ? 1.0f : 0.0f);
    List->SetBlocksRaycasts(open_);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
