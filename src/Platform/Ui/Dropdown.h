#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"

namespace Korvane::Ui {

// A list of options of which one is chosen; a click opens or closes the list while it is operable.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        Sprite image;
        friend bool operator==(const Option&, const Option&) = default;
    };

    Dropdown() { Lifetime().Add(onValueChanged_.Closer()); }

    const std::vector<Option>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Option>& options);
    void ClearOptions();
    int Value() const { return value_; }
    // Kept within the options; a change reaches the listeners.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Engine::Event<int>& OnValueChanged() { return onValueChanged_; }
    // The label that shows the chosen option.
    void SetCaption(std::shared_ptr<Text> caption);
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    // A player's choice of an option from the open list.
    bool Choose(int index);

    void OnPointerClick(const PointerEventData&) override;

private:
    int Clamped(int value) const;

    std::vector<Option> options_;
    int value_ = 0;
    bool expanded_ = false;
    std::shared_ptr<Text> caption_;
    Engine::Event<int> onValueChanged_;
};

}  // namespace Korvane::Ui
