#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Korvane::Engine {

class GameObject;

// A template of objects: the code that assembles one copy on a fresh object. The host instantiates it with
// the engine callbacks held back until the whole copy is assembled, as a scene file would be read.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, std::function<void(GameObject&)> build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    std::function<void(GameObject&)> build_;
};

}  // namespace Korvane::Engine
