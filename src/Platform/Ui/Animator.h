#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Ui/AnimationClip.h"

namespace Korvane::Ui {

// A state machine of clips driven by named parameters. The scene gives it its clips, states and trigger
// transitions (from any state); without them it still records every parameter set on it, which is what the
// game's views rely on. Each frame, while enabled, it takes the first transition whose trigger is set
// (consuming the trigger), then moves the current state's clip on by the frame time, firing the clip's events;
// a clip that ends goes to its state's next state, loops, or holds its last frame.
class Animator : public Engine::Component {
public:
    struct State {
        std::string name;
        std::string clip;
        bool loop = false;
        std::string next;  // entered when a clip that does not loop ends
    };

    // ---- the controller (scene data) ----------------------------------------------------------------
    void AddClip(AnimationClipPtr clip) { clips_.push_back(std::move(clip)); }
    const std::vector<AnimationClipPtr>& Clips() const { return clips_; }
    AnimationClipPtr FindClip(const std::string& name) const;
    // 0 for a clip it does not have.
    float ClipLength(const std::string& name) const;
    void AddState(State state);
    void SetDefaultState(std::string name);
    void AddTransition(std::string trigger, std::string toState);

    // ---- parameters ---------------------------------------------------------------------------------
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Every trigger set, in order.
    const std::vector<std::string>& TriggerHistory() const { return history_; }
    int TriggerCount(const std::string& name) const;
    void ClearHistory() { history_.clear(); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    // The weight of a layer of the controller: the base layer 0 counts fully, the layers above it not until set.
    void SetLayerWeight(int layer, float weight) { layerWeights_[layer] = Engine::Clamp01(weight); }
    float GetLayerWeight(int layer) const;

    // ---- playback -----------------------------------------------------------------------------------
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Back to the default state with no trigger set.
    void Rebind();
    // The frame step, also callable by hand.
    void Advance(float seconds);

protected:
    void Awake() override { Rebind(); }
    void Update() override;

private:
    const State* FindState(const std::string& name) const;
    void Enter(const std::string& state);

    std::vector<AnimationClipPtr> clips_;
    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> transitions_;
    std::string defaultState_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<int, float> layerWeights_;
    std::vector<std::string> history_;
    std::string current_;
    float time_ = 0.0f;
    bool entered_ = false;
    float speed_ = 1.0f;
};

// The clip-based animation component: named clips played one at a time.
class Animation : public Engine::Component {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float time = 0.0f;
        bool playing = false;
        bool started = false;
    };

    void AddClip(AnimationClipPtr clip, std::string name = {});
    const std::vector<State>& States() const { return states_; }
    // Plays the named clip from its start (stopping the others); false when no state has that name.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void Advance(float seconds);

protected:
    void Update() override;

private:
    std::vector<State> states_;
};

namespace detail {
// Fires the clip's events in (from, to], or [from, to] when `inclusive`, on the object's components.
void FireClipEvents(const AnimationClip& clip, float from, float to, bool inclusive, Engine::GameObject& object);
}  // namespace detail

}  // namespace Korvane::Ui
