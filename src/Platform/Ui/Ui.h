#pragma once

// The UI toolkit stand-in: headless elements that keep what a player would see, and the touch router.
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/ParticleSystem.h"
#include "Platform/Ui/PointerEvents.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/Toggle.h"
