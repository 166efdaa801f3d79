#pragma once

#include <vector>

#include "Platform/Rx/Disposable.h"

namespace Korvane::Utilities::Rx {

// An ordered list of subscriptions released together.
class Disposer {
public:
    static Disposer Create() { return {}; }

    Disposer& Add(const ::Korvane::Rx::Disposable& disposable);

    // Disposes the entries in the order they were added, then empties the list. If one of them throws, that
    // error passes to the caller, the later entries stay undisposed and the list keeps every entry.
    void Dispose();

private:
    std::vector<::Korvane::Rx::Disposable> entries_;
};

}  // namespace Korvane::Utilities::Rx
