/*
 * Implements the behaviour of the operable elements: buttons, toggles, dropdowns and text fields.
 * Player actions first ask whether the element is interactable, which combines its own flag, its
 * active state and the canvas groups above it. Setters called from code skip that question. A
 * change is stored and shown on the linked graphics before listeners are told, so a listener reads
 * the new state, and the variants without notification stop after showing it.
 */
#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Toggle.h"

namespace Korvane::Ui {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so the two bytes of
// "é" count as one.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Drops the last character (code point) of UTF-8 text.
void PopCodePoint(std::string& text) {
    while (!text.empty()) {
        // Continuation bytes are removed until the lead byte has gone too, so no partial character
        // remains at the end.
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80;
        text.pop_back();
        if (!continuation) break;
    }
}
}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    return GroupRulesOf(Object()).interactable;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    auto keep = shared_from_this();  // a listener may destroy the button
    ++clicks_;
    onClick_.Invoke(Rx::unit);
    return true;
}

// ---- Toggle -----------------------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on) {
    // Setting the same value raises no event, which also ends the recursion when a listener sets
    // the toggle to the value it was given.
    if (isOn_ == on) return;
    isOn_ = on;
    ShowCheck();
    auto keep = shared_from_this();
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(std::shared_ptr<Graphic> graphic) {
    check_ = std::move(graphic);
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (check_) check_->SetEnabled(isOn_);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

// ---- Dropdown ---------------------------------------------------------------------------------------------

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options_.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The selection goes back to the first index without an event, even if another option was
    // chosen.
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. Otherwise 5 among three options becomes 2.
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    value = Clamped(value);
    // Compared after clamping, so an out-of-range request that lands on the current option raises
    // no event.
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    auto keep = shared_from_this();
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::SetCaption(std::shared_ptr<Text> caption) {
    caption_ = std::move(caption);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!caption_) return;
    // The empty list is handled apart because index 0 then has no option behind it.
    caption_->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::Show() {
    if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() {
    expanded_ = false;
}

bool Dropdown::Choose(int index) {
    if (!expanded_ || !IsInteractable() || index < 0 || index >= static_cast<int>(options_.size())) return false;
    // Closed before the value changes, so listeners see the list collapsed. Choosing the current
    // option still returns true, though no event follows.
    expanded_ = false;
    SetValue(index);
    return true;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    // Closing needs no permission, so a list left open can be closed after the element stops being
    // interactable; opening goes through the check in Show.
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

// ---- InputField -------------------------------------------------------------------------------------------

void InputField::SetText(std::string text) {
    // The limit counts characters, not bytes, and zero or less means none. Text is cut before it
    // is compared, so typing "d" after "abc" with a limit of 3 changes nothing and raises no
    // event.
    if (characterLimit_ > 0) {
        while (CodePoints(text) > static_cast<std::size_t>(characterLimit_)) PopCodePoint(text);
    }
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    auto keep = shared_from_this();
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Refresh();
}

std::string InputField::DisplayedText() const {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
        // One asterisk for each character, not each byte, so accented letters do not lengthen the
        // mask.
        return std::string(CodePoints(text_), '*');
    }
    return text_;
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Refresh();
}

void InputField::SetTextComponent(std::shared_ptr<Text> text) {
    textComponent_ = std::move(text);
    Refresh();
}

void InputField::SetPlaceholder(std::shared_ptr<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    Refresh();
}

void InputField::Refresh() {
    if (textComponent_) textComponent_->SetText(DisplayedText());
    // Depends on the stored text, so the placeholder shows only while nothing has been entered.
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that submits or disables the field returns early
    // above and editing ends once for each focus.
    focused_ = false;
    auto keep = shared_from_this();
    onEndEdit_.Invoke(text_);
}

bool InputField::Type(const std::string& characters) {
    if (!focused_ || !IsInteractable()) return false;
    // Goes through SetText, so typed text meets the same limit and events as text set from code.
    SetText(text_ + characters);
    return true;
}

bool InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return false;
    // Edits a copy, because SetText compares with the stored text to detect the change.
    std::string shorter = text_;
    PopCodePoint(shorter);
    SetText(std::move(shorter));
    return true;
}

bool InputField::Submit() {
    if (!focused_) return false;
    DeactivateInputField();
    return true;
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends the edit and tells listeners, so the text typed so far is
    // still reported.
    DeactivateInputField();
}

}  // namespace Korvane::Ui
