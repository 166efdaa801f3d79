#include "Foundation/Reactive/Utilities/Rx/Disposer.h"

namespace Korvane::Utilities::Rx {

Disposer& Disposer::Add(const ::Korvane::Rx::Disposable& disposable) {
    entries_.push_back(disposable);
    return *this;
}

void Disposer::Dispose() {
    // By index: an entry added while the list is being disposed is disposed too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        ::Korvane::Rx::Disposable entry = entries_[i];
        if (entry) entry.Dispose();
    }
    entries_.clear();
}

}  // namespace Korvane::Utilities::Rx
