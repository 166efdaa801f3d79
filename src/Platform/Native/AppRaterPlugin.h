#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Native::Android {

// The device side of the rating plug-in: each object is made with the application's activity, configured with a
// number of attempts and asked to show its dialog with five texts. It records what each object was asked.
class AppRaterPlugin final : public JavaClassScript {
public:
    static constexpr const char* ClassName = "com.korvane.apprater.AppRater";

    struct Dialog {
        std::string Title;
        std::string Message;
        std::string RateNowLabel;
        std::string RateLaterLabel;
        std::string NotNowLabel;
        friend bool operator==(const Dialog&, const Dialog&) = default;
    };
    struct Rater {
        std::uint64_t ObjectId = 0;
        std::uint64_t ActivityId = 0;
        Maybe<std::int32_t> AttemptsToShow;  // absent until configured
        std::vector<Dialog> Requests;
    };

    // The plug-in defined on the device's Java side, or null when it was taken away.
    static std::shared_ptr<AppRaterPlugin> Device();

    // Every object made from the class, in the order they were made.
    std::vector<Rater> Raters() const;

    void Construct(JavaObject& object, const std::vector<JavaValue>& arguments) override;
    JavaValue Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    Rater* Find(std::uint64_t objectId);

    mutable std::mutex mutex_;
    std::vector<Rater> raters_;
};

}  // namespace Korvane::Native::Android
