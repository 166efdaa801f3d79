/*
 * Compares the activity argument with the device's current one; a value that is no Java object, a
 * null object and another object are all refused alike.
 */
#include "Platform/Native/ScriptedText.h"

namespace Korvane::Native::Android {

void ExpectCurrentActivity(const std::string& className, const JavaValue& argument) {
    const auto* activity = std::get_if<JavaObjectPtr>(&argument);
    if (!activity || !*activity || *activity != JavaVm::Device().CurrentActivity()) {
        throw JavaException("java.lang.IllegalArgumentException", className + " needs the current activity");
    }
}

}  // namespace Korvane::Native::Android
