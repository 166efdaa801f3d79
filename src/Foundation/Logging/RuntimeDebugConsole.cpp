/*
 * Collects timed messages on one component and draws them as boxes. Log finds or creates that
 * component and stamps the message with its running time, which Update advances; OnGUI removes
 * expired messages before drawing the others.
 */
#include "Foundation/Logging/RuntimeDebugConsole.h"

#ifdef TALLORIN_DEBUG_TOOLS

#include <algorithm>

#include "Platform/Engine/GameObject.h"

namespace Korvane::Generic::Logger {

namespace {
std::weak_ptr<RuntimeDebugConsole>& Held() {
    // Weak, so that this static does not keep a console alive.
    static std::weak_ptr<RuntimeDebugConsole> held;
    return held;
}
}  // namespace

void LogMessage::Show(DebugDrawing& drawing) const {
    drawing.Box(message, color, drawing.ScreenWidth() / 2);
}

RuntimeDebugConsole& RuntimeDebugConsole::Instance(Engine::Host& host) {
    auto console = Held().lock();
    // A console of another host counts as missing, so a message lands on the host it was logged
    // for.
    if (!console || console->IsDestroyed() || &console->Host() != &host) {
        console = host.CreateObject("RuntimeDebugConsole")->AddComponent<RuntimeDebugConsole>();
        Held() = console;
    }
    return *console;
}

void RuntimeDebugConsole::Log(Engine::Host& host, const std::string& message, float timeToLive, Color color) {
    auto& console = Instance(host);
    console.messages_.push_back(LogMessage{message, timeToLive, console.realTime_, color});
}

void RuntimeDebugConsole::Update() {
    realTime_ += Host().Time().UnscaledDeltaTime();
}

void RuntimeDebugConsole::OnGUI(DebugDrawing& drawing) {
    float now = realTime_;
    // Expiry happens only in this pass: a message stamped at 10 with 2 seconds to live is kept at
    // 12 and removed after that.
    messages_.erase(
        std::remove_if(messages_.begin(), messages_.end(), [now](const LogMessage& m) { return m.TTLCompleted(now); }),
        messages_.end());
    drawing.SetScale(2);
    drawing.BeginVertical();
    for (const auto& message : messages_) message.Show(drawing);
    drawing.EndVertical();
}

}  // namespace Korvane::Generic::Logger

#endif
