#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"

namespace Korvane::Ui {

// A text entry. A click activates it; typed text goes in while it is focused; submitting (or leaving) ends the
// edit. In password mode the shown text is one '*' per character and the entered text is never shown.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    InputField() {
        Lifetime().Add(onValueChanged_.Closer());
        Lifetime().Add(onEndEdit_.Closer());
    }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // What the player sees in the field.
    std::string DisplayedText() const;
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // In characters (code points); 0 for none.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    void SetTextComponent(std::shared_ptr<Text> text);
    void SetPlaceholder(std::shared_ptr<Graphic> placeholder);

    Engine::Event<std::string>& OnValueChanged() { return onValueChanged_; }
    Engine::Event<std::string>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void Select() { ActivateInputField(); }
    void ActivateInputField();
    void DeactivateInputField();
    // Player input while focused: typed characters, deleting the last one, and the return key.
    bool Type(const std::string& characters);
    bool Backspace();
    bool Submit();

    void OnPointerClick(const PointerEventData&) override;

protected:
    void OnDisable() override;

private:
    void Refresh();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    std::shared_ptr<Text> textComponent_;
    std::shared_ptr<Graphic> placeholder_;
    Engine::Event<std::string> onValueChanged_;
    Engine::Event<std::string> onEndEdit_;
};

}  // namespace Korvane::Ui
