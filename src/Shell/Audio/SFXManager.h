#pragma once

#include <memory>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Unit.h"

namespace Korvane::Tallorin::Shell::Audio {

// The interface's sound effects, one source per kind of sound. Each operation plays its source from the start;
// the unit argument lets it stand directly as a click handler. A source the scene left unset plays nothing.
class SFXManager final : public Korvane::Engine::Component {
public:
    using Source = std::shared_ptr<Korvane::Audio::AudioSource>;

    // Scene settings.
    Source StandardButton, PlayButton, DeleteButton, BackButton, ClaimReward, PopUp, Purchase;
    // The match summary's entry sounds of a won and a lost match; played by the summary itself.
    Source Won, Lost;

    void PlayStandard(Rx::Unit = {}) { Play(StandardButton); }
    void PlayNewGame(Rx::Unit = {}) { Play(PlayButton); }
    void PlayDelete(Rx::Unit = {}) { Play(DeleteButton); }
    void PlayBack(Rx::Unit = {}) { Play(BackButton); }
    void PlayClaimReward(Rx::Unit = {}) { Play(ClaimReward); }
    void PlayPopUp(Rx::Unit = {}) { Play(PopUp); }
    void PlayPurchase(Rx::Unit = {}) { Play(Purchase); }

private:
    static void Play(const Source& source) {
        if (source) source->Play();
    }
};

}  // namespace Korvane::Tallorin::Shell::Audio
