#pragma once

#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Platform::Purchases::Actions {

// What an action made without its collaborators answers unless a substitute overrides it.
class ActionWithoutCollaboratorsError final : public Korvane::Error {
public:
    ActionWithoutCollaboratorsError() : Korvane::Error("The action was made without its collaborators") {}
    std::string_view TypeName() const override { return "ActionWithoutCollaboratorsError"; }
};

template <class T>
Rx::Observable<T> WithoutCollaborators() {
    return Rx::Observable<T>::Throw(ActionWithoutCollaboratorsError());
}

}  // namespace Korvane::Platform::Purchases::Actions
