/*
 * Answers the Java call getAndroidId from one mutex-guarded script that Answer replaces, and
 * leaves other method names to the base class.
 */
#include "Platform/Native/UniqueIdPlugin.h"

namespace Korvane::Native::Android {

std::shared_ptr<UniqueIdPlugin> UniqueIdPlugin::Device() {
    // A script of another type under this name also gives null.
    return std::dynamic_pointer_cast<UniqueIdPlugin>(JavaVm::Device().Script(ClassName));
}

void UniqueIdPlugin::Answer(ScriptedText answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

JavaValue UniqueIdPlugin::CallStatic(const std::string& className, const std::string& method,
                                     const std::vector<JavaValue>& arguments) {
    if (method != "getAndroidId") return JavaClassScript::CallStatic(className, method, arguments);
    ExpectArguments(className, method, arguments, {});
    // Held until the answer is made, so a concurrent Answer cannot swap the script midway.
    std::lock_guard lock(mutex_);
    return answer_.Answer();
}

}  // namespace Korvane::Native::Android
