/*
 * Plays clips over time and sends their events to the owning object, in two ways. Animator picks a
 * state from triggers and follows it from clip to clip; Animation plays a clip by name and keeps
 * the time in each state. In both, Update passes the frame time to Advance, which works out the
 * stretch of clip covered and has FireClipEvents send the events inside it. Event handlers run in
 * the middle of Advance and may change the same component, so Advance works on copies and checks
 * the state again before storing the new time.
 */
#include "Platform/Ui/Animator.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Ui {

namespace detail {
void FireClipEvents(const AnimationClip& clip, float from, float to, bool inclusive, Engine::GameObject& object) {
    const auto events = clip.Events();  // a handler may add events to the clip
    for (const auto& e : events) {
        // The start is normally left out because the previous step already covered it: with steps
        // 0 to 0.1 and 0.1 to 0.2, an event at 0.1 fires once. Only an inclusive start lets an
        // event at time 0 fire.
        const bool after = inclusive ? e.time >= from : e.time > from;
        if (after && e.time <= to) object.SendMessage(e.functionName);
    }
}
}  // namespace detail

// ---- Animator ---------------------------------------------------------------------------------------------

AnimationClipPtr Animator::FindClip(const std::string& name) const {
    for (const auto& clip : clips_) {
        if (clip && clip->Name() == name) return clip;
    }
    return nullptr;
}

float Animator::ClipLength(const std::string& name) const {
    auto clip = FindClip(name);
    return clip ? clip->Length() : 0.0f;
}

void Animator::AddState(State state) {
    // The first state added becomes the default when none is set yet. It is not entered here;
    // Rebind does that.
    if (defaultState_.empty()) defaultState_ = state.name;
    states_.push_back(std::move(state));
}

void Animator::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
}

void Animator::AddTransition(std::string trigger, std::string toState) {
    transitions_.emplace_back(std::move(trigger), std::move(toState));
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    // Recorded even when the trigger is already set. Consuming or resetting a trigger leaves the
    // history alone, so TriggerCount counts calls, not transitions.
    history_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    return static_cast<int>(std::count(history_.begin(), history_.end(), name));
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

float Animator::GetLayerWeight(int layer) const {
    const auto found = layerWeights_.find(layer);
    if (found != layerWeights_.end()) return found->second;
    return layer == 0 ? 1.0f : 0.0f;
}

void Animator::Rebind() {
    // Only triggers are cleared; bools, numbers, layer weights and the history survive a rebind.
    for (auto& [name, set] : triggers_) set = false;
    Enter(defaultState_);
}

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0.0f;
    // Makes the next step include its start, so that events at time 0 of the new state fire.
    entered_ = true;
}

void Animator::Update() {
    Advance(Host().Time().DeltaTime());
}

void Animator::Advance(float seconds) {
    // Holds a reference to this component until the step ends, since an event handler may drop the
    // last other one.
    auto keep = shared_from_this();
    for (const auto& [trigger, to] : transitions_) {
        if (IsTriggerSet(trigger)) {
            triggers_[trigger] = false;
            Enter(to);
            // One transition per step, the earliest added winning; other set triggers wait for
            // later steps.
            break;
        }
    }
    const State* state = FindState(current_);
    if (!state) return;
    auto clip = FindClip(state->clip);
    if (!clip) return;
    // Copied because a handler may add states, which can move the vector's elements and leave
    // `state` dangling.
    const std::string stateName = state->name;
    const bool loop = state->loop || clip->Loop();
    const std::string next = state->next;
    float from = time_;
    float to = time_ + seconds * speed_;
    bool inclusive = entered_;
    entered_ = false;
    auto owner = ObjectPtr();
    if (!owner) return;
    const float length = clip->Length();
    // A looping clip of zero length must not enter the loop below, where subtracting zero would
    // never end it.
    if (loop && length > 0.0f) {
        // Each pass finishes one lap. With length 1.0, a step of 0.3 from 0.9 reaches 1.2: events
        // in (0.9, 1.0] fire, then those in [0, 0.2], and the time becomes 0.2.
        while (to >= length) {
            detail::FireClipEvents(*clip, from, length, inclusive, *owner);
            if (current_ != stateName) return;  // an event handler moved the animator on
            from = 0.0f;
            to -= length;
            inclusive = true;
        }
        detail::FireClipEvents(*clip, from, to, inclusive, *owner);
        if (current_ == stateName) time_ = to;
        return;
    }
    // Time stops at the clip's end. While the last frame is held, later steps cover an empty
    // stretch from length to length and fire nothing again.
    const float end = std::min(to, length);
    detail::FireClipEvents(*clip, from, end, inclusive, *owner);
    if (current_ != stateName) return;
    time_ = end;
    // The time left over past the end is dropped: the next state starts at 0 and its events wait
    // for the next step.
    if (to >= length && !next.empty()) Enter(next);
}

// ---- Animation --------------------------------------------------------------------------------------------

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    if (!clip) return;
    // The null check above has to come first, as the clip supplies the default name.
    if (name.empty()) name = clip->Name();
    states_.push_back({std::move(name), std::move(clip)});
}

bool Animation::Play(const std::string& name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it == states_.end()) return false;
    for (auto& s : states_) {
        if (&s != &*it) {
            s.playing = false;
            s.time = 0.0f;
        }
    }
    // A clip that is already playing carries on from where it is; only a stopped one is rewound
    // and marked as started.
    if (!it->playing) {
        it->playing = true;
        it->time = 0.0f;
        it->started = true;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name && s.playing; });
}

void Animation::Update() {
    Advance(Host().Time().DeltaTime());
}

void Animation::Advance(float seconds) {
    auto keep = shared_from_this();
    auto owner = ObjectPtr();
    if (!owner) return;
    // Goes by index and looks the state up afresh each time, because a handler may call AddClip
    // and move the vector's elements.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].playing) continue;
        auto clip = states_[i].clip;
        const std::string name = states_[i].name;
        // Taken before the state is reset below, since the events still have to cover the stretch
        // from the old time.
        const float from = states_[i].time;
        const bool inclusive = states_[i].started;
        states_[i].started = false;
        const float length = clip->Length();
        float to = from + seconds;
        const bool ends = to >= length;
        if (ends && !clip->Loop()) {
            // Stopped before the events run, so that a handler may play it again.
            states_[i].playing = false;
            states_[i].time = 0.0f;
            detail::FireClipEvents(*clip, from, length, inclusive, *owner);
            continue;
        }
        if (ends && length > 0.0f) {
            detail::FireClipEvents(*clip, from, length, inclusive, *owner);
            while (to >= length) to -= length;
            detail::FireClipEvents(*clip, 0.0f, to, true, *owner);
        } else {
            detail::FireClipEvents(*clip, from, to, inclusive, *owner);
        }
        // A handler may have stopped this state, and storing the time then would undo its rewind
        // to 0.
        if (i < states_.size() && states_[i].name == name && states_[i].playing) states_[i].time = to;
    }
}

}  // namespace Korvane::Ui
