/*
 * Keeps one Rater record for each Java object constructed from the class, keyed by the object's
 * id. Construct appends the record, and Call later finds it by the same id and writes the
 * configured attempts or the requested dialog into it. Construct, Call and Raters each hold mutex_
 * while they touch the list, and Raters hands out a copy, so a reader never sees a half-written
 * record.
 */
#include "Platform/Native/AppRaterPlugin.h"

namespace Korvane::Native::Android {

std::shared_ptr<AppRaterPlugin> AppRaterPlugin::Device() {
    // The cast also gives null when the script under this name is of another type.
    return std::dynamic_pointer_cast<AppRaterPlugin>(JavaVm::Device().Script(ClassName));
}

std::vector<AppRaterPlugin::Rater> AppRaterPlugin::Raters() const {
    std::lock_guard lock(mutex_);
    return raters_;
}

void AppRaterPlugin::Construct(JavaObject& object, const std::vector<JavaValue>& arguments) {
    ExpectArguments(object.ClassName(), "<init>", arguments, {JavaType::Object});
    const auto* activity = std::get_if<JavaObjectPtr>(&arguments[0]);
    // The class name is compared as well, so an object of another class is refused before a record
    // is made.
    if (!activity || !*activity || (*activity)->ClassName() != JavaVm::ActivityClass) {
        throw JavaException("java.lang.IllegalArgumentException", "the rater needs the current activity");
    }
    std::lock_guard lock(mutex_);
    raters_.push_back({object.Id(), (*activity)->Id(), {}, {}});
}

// Takes no lock itself: the caller must hold mutex_ and keep it while using the pointer, because a
// later push_back may move the records.
AppRaterPlugin::Rater* AppRaterPlugin::Find(std::uint64_t objectId) {
    for (auto& rater : raters_) {
        if (rater.ObjectId == objectId) return &rater;
    }
    return nullptr;
}

JavaValue AppRaterPlugin::Call(JavaObject& object, const std::string& method,
                               const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    std::lock_guard lock(mutex_);
    Rater* rater = Find(object.Id());
    if (rater && method == "configureAppRater") {
        ExpectArguments(object.ClassName(), method, arguments, {T::Int});
        rater->AttemptsToShow = std::get<std::int32_t>(arguments[0]);
        return javaNull;
    }
    if (rater && method == "showAppRateDialog") {
        ExpectArguments(object.ClassName(), method, arguments, {T::String, T::String, T::String, T::String, T::String});
        auto text = [&](std::size_t i) {
            // An argument that holds no string, such as a Java null, is recorded as an empty text.
            const auto* value = std::get_if<std::string>(&arguments[i]);
            return value ? *value : std::string();
        };
        rater->Requests.push_back({text(0), text(1), text(2), text(3), text(4)});
        return javaNull;
    }
    return JavaClassScript::Call(object, method, arguments);
}

}  // namespace Korvane::Native::Android
