#pragma once

#include <string>

namespace Korvane::Engine {

// The device's unique identifier text, as the engine reports it: the one given by the device stand-in, else
// one derived from the machine's id (stable per machine, not the machine id itself), else empty. Main thread.
std::string DeviceUniqueIdentifier();
// Sets the identifier the device reports (a test, or a window driver that knows better); empty text goes
// back to the machine's own.
void SetDeviceUniqueIdentifier(std::string identifier);

}  // namespace Korvane::Engine
