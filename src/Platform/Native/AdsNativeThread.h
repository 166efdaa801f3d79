#pragma once

#include "Platform/Native/NativeThread.h"

namespace Korvane::Native {

// The advertising library stand-ins report back on a native thread of their own.
using AdsNativeThread = NativeThread;

}  // namespace Korvane::Native
