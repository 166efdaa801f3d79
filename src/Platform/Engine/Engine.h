#pragma once

// The engine stand-in: game objects, components, scenes and the frame loop.
#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EngineErrors.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
