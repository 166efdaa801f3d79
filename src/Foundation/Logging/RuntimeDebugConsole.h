#pragma once

#ifdef TALLORIN_DEBUG_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic::Logger {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Immediate-mode drawing of labels and boxes, as a GUI pass offers it.
class DebugDrawing {
public:
    virtual ~DebugDrawing() = default;
    virtual float ScreenWidth() const = 0;  // in GUI units
    virtual void SetScale(float scale) = 0;
    virtual void BeginVertical() = 0;
    virtual void EndVertical() = 0;
    // A box whose text is aligned middle-left, tinted with the colour.
    virtual void Box(const std::string& text, Color tint, float width) = 0;
};

struct LogMessage {
    std::string message;
    float timeToLive = 0;
    float timestamp = 0;  // seconds since the application started, real time
    Color color;

    bool TTLCompleted(float currentTime) const { return timeToLive < currentTime - timestamp; }
    void Show(DebugDrawing& drawing) const;
};

// Short-lived messages drawn over the screen.
class RuntimeDebugConsole : public Engine::Component {
public:
    // The one console, made on its own scene object at first use.
    static RuntimeDebugConsole& Instance(Engine::Host& host);
    static void Log(Engine::Host& host, const std::string& message, float timeToLive, Color color = {});

    // One GUI drawing pass.
    void OnGUI(DebugDrawing& drawing);
    const std::vector<LogMessage>& Messages() const { return messages_; }
    float RealTime() const { return realTime_; }

protected:
    void Update() override;

private:
    std::vector<LogMessage> messages_;
    float realTime_ = 0;  // unscaled: pauses do not hold it
};

}  // namespace Korvane::Generic::Logger

#endif
