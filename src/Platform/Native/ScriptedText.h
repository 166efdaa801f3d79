#pragma once

#include <string>
#include <utility>

#include "Platform/Maybe.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Native::Android {

// What a scripted Java method that answers a text does: answer a text, answer Java's null, or throw a Java
// exception.
class ScriptedText {
public:
    static ScriptedText Text(std::string text) { return ScriptedText(Kind::Text, std::move(text)); }
    static ScriptedText Null() { return ScriptedText(Kind::Null, {}); }
    // Thrown as a java.lang.RuntimeException with the message.
    static ScriptedText Failure(std::string message) { return ScriptedText(Kind::Failure, std::move(message)); }

    // The answer on the Java side; JavaException for a failure.
    JavaValue Answer() const {
        switch (kind_) {
            case Kind::Text:
                return text_;
            case Kind::Null:
                return javaNull;
            case Kind::Failure:
                break;
        }
        throw JavaException("java.lang.RuntimeException", text_);
    }
    bool Fails() const { return kind_ == Kind::Failure; }

private:
    enum class Kind { Text, Null, Failure };
    ScriptedText(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    Kind kind_;
    std::string text_;
};

// The activity argument every plug-in here takes first: IllegalArgumentException unless it is the current one.
void ExpectCurrentActivity(const std::string& className, const JavaValue& argument);

}  // namespace Korvane::Native::Android
