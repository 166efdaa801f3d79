#pragma once

namespace Korvane::Engine::Debug {

// Whether the program is a debug build (the engine's development-build flag): true in the dev preset, false in
// an optimised build.
constexpr bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace Korvane::Engine::Debug
