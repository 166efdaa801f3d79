/*
 * Switches the mark-word loop, checking its source for null here, whereas StopAll leaves that
 * check to the Stop helper.
 */
#include "Common/Game/SoundEffects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

void SoundEffects::SetMarkWordLoop(bool status) {
    if (!MarkWordsLoop) return;
    if (status) {
        MarkWordsLoop->PlayDelayed(MarkWordLoopDelay);
    } else {
        MarkWordsLoop->Stop();
    }
}

void SoundEffects::StopAll() {
    Stop(MarkWordsLoop);
    Stop(SubmitWord);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
