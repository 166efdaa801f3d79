#pragma once

#include "Shell/Coordination/ServiceEndpoints.h"

namespace Korvane::Tallorin::Shell::Coordination {

// Turns the chosen endpoints into the running application: builds the registry, starts the audio and the
// feature contexts and wires them. The start-up calls it once.
class Coordinator {
public:
    virtual ~Coordinator() = default;
    virtual void Initialize(ServiceEndpoints endpoints) = 0;
};

}  // namespace Korvane::Tallorin::Shell::Coordination
