#pragma once

namespace Korvane::Native::Recording {

// Whether the stand-ins keep a record of the calls made to them. On by default, for the tests that read the
// records; the program turns it off, since nothing reads them there and they would grow with every call (a few
// for each analytics event) for as long as it runs. Scripted answers and failures work either way.
bool IsOn();
void SetOn(bool on);

}  // namespace Korvane::Native::Recording
