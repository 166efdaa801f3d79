#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Utilities/GameObjectPool.h"
#include "Match/Delivery/Engine/WordScoreItem.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/ScrollRect.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// A word of a round with what each side scored for it; 0 or less: that side did not find it.
struct WordEntry {
    std::string Word;
    int PlayerScore = 0;
    int OpponentScore = 0;
    friend bool operator==(const WordEntry&, const WordEntry&) = default;
};

// The popup listing every word of a round. The lines come from a pool and are shown a page at a time on the
// main-thread timer, so that a long list never holds up a frame.
class RoundWordsView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;
    static constexpr std::size_t PageSize = 10;
    static constexpr double PageInterval = 0.016;  // seconds

    // Scene settings.
    ObjectPtr Content;  // the container of the lines
    std::shared_ptr<Ui::ScrollRect> ScrollRect;
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::AnimationClip> CloseAnimation;  // its length is the closing time
    std::shared_ptr<Ui::Button> ClosePopup;
    std::shared_ptr<Ui::Button> BackgroundPopup;
    ObjectPtr BackgroundInput, Panel, Background, TopBar, Title, ExitButton, scroll;
    std::shared_ptr<Ui::CanvasGroup> CanvasGroup;

    RoundWordsView();

    // The pool the lines come from; set once, by the summary presenter.
    void SetPool(std::shared_ptr<Generic::GameObjectPool> pool) { pool_ = std::move(pool); }
    void Open(std::vector<WordEntry> words);
    Rx::Observable<Rx::Unit> OnClosePopup() const;
    // On; a close still waiting for its clip finishes at once first, so that it cannot take the new list away.
    void Show() override;
    // Fades out; once the closing clip is over the feed stops, the lines go back to the pool and the popup off.
    void Hide() override;

    // The lines shown so far, in order.
    const std::vector<std::shared_ptr<WordScoreItem>>& Lines() const { return lines_; }
    bool IsShown() const;

private:
    void ShowPage(std::shared_ptr<const std::vector<WordEntry>> words, std::size_t page);
    void ShowEntry(const WordEntry& entry);
    void SetOpenParts(bool on);
    void FinishClose();

    std::shared_ptr<Generic::GameObjectPool> pool_;
    std::vector<std::shared_ptr<WordScoreItem>> lines_;
    Rx::SerialDisposable wordAdder_;
    Rx::SerialDisposable pendingClose_;
    bool closing_ = false;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
