#pragma once

#include "Match/Delivery/Engine/ContinuePopupView.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The rewarded-video continue popup: its continue button asks for the video.
class VideoContinueView final : public ContinuePopupView {};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
