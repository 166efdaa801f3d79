/*
 * Waits for the first readiness value, then registers one link handler and turns received links
 * into invite codes. The constructor subscribes Listen to the readiness subject; the handler
 * copies the URL onto the main-thread queue, and there InviteCodeOf decides between the subject
 * behind OnFriendReceived and the log. The handler and its hand-overs hold the shared state weakly
 * and never touch the service object itself.
 */
#include "Services/Friends/Infrastructure/FriendRequestThroughLink.h"

#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Engine/Host.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Utf8.h"
#include "Services/Friends/Infrastructure/FriendDynamicLink.h"

namespace Korvane::Tallorin::Services::Friends::Infrastructure {

namespace {

// How much of a dropped link the log keeps.
constexpr std::size_t LoggedLinkLength = 80;

// Accepts single ASCII bytes only, so the bytes of a multi-byte UTF-8 character fail and such a
// code is refused.
bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || Text::IsAsciiUpper(c) || Text::IsAsciiDigit(c) || c == '-' || c == '_';
}

}  // namespace

// What the main thread's hand-overs reach: it lives with the service, and a hand-over that comes after the
// service has gone finds nothing.
struct FriendRequestThroughLink::State {
    Rx::Subject<std::string> onFriendReceived;
};

FriendRequestThroughLink::FriendRequestThroughLink()
    : FriendRequestThroughLink(Native::DynamicLinks::Device(), Engine::Host::Current().MainThread()) {}

FriendRequestThroughLink::FriendRequestThroughLink(Native::DynamicLinks& links,
                                                   std::shared_ptr<Rx::MainThreadQueue> mainThread)
    : links_(links), mainThread_(std::move(mainThread)), state_(std::make_shared<State>()) {
    // The callback holds a bare this, which is why the destructor has to dispose the subscription.
    readiness_ = onDashboardReady_.AsObservable().Subscribe([this](Rx::Unit) { Listen(); });
}

FriendRequestThroughLink::~FriendRequestThroughLink() {
    // Readiness ends first, so that no later value can call Listen and register a handler after
    // the removal below. The handler id is absent when the dashboard was never ready.
    readiness_.Dispose();
    if (handler_) links_.RemoveLinkReceivedHandler(*handler_);
}

Rx::Observable<std::string> FriendRequestThroughLink::OnFriendReceived() const {
    return state_->onFriendReceived.AsObservable();
}

void FriendRequestThroughLink::Listen() {
    if (handler_) return;
    handler_ = links_.AddLinkReceivedHandler(
        [mainThread = mainThread_, state = std::weak_ptr<State>(state_)](const Native::DynamicLinks::LinkEventArgs& args) {
            const auto* link = std::get_if<Native::DynamicLinks::ReceivedDynamicLink>(&args);
            // Other kinds of link event are passed over without a log entry.
            if (!link) return;
            mainThread->Post([state, url = link->Url] {
                // The locked pointer keeps the subject alive through OnNext, even if an observer
                // destroys the service meanwhile.
                const auto alive = state.lock();
                if (!alive) return;
                if (auto code = InviteCodeOf(url)) {
                    alive->onFriendReceived.OnNext(*code);
                } else {
                    Generic::Logger::Console::Log("Ignored a received link that is no invitation: " +
                                                  std::string(Text::FirstCodePoints(url, LoggedLinkLength)));
                }
            });
        });
}

Maybe<std::string> FriendRequestThroughLink::InviteCodeOf(std::string_view url) {
    constexpr std::string_view deepLink = FriendDynamicLink::Link;
    // The prefix is cut after the "?", at 14 characters, so that "id" may stand anywhere in the
    // query: "x=1&id=abc12" gives "abc12" just as "id=abc12" does.
    const std::string_view base = deepLink.substr(0, deepLink.find('?') + 1);  // "http://invite?"
    if (!url.starts_with(base)) return {};
    const auto parameters = Generic::StringExtensions::ParseUrlParameters(url);
    const auto id = parameters.find("id");
    if (id == parameters.end()) return {};
    const std::string& code = id->second;
    // A code of 64 bytes passes and one of 65 is refused whole, not shortened.
    if (code.empty() || code.size() > LongestInviteCode) return {};
    for (char c : code) {
        if (!IsCodeCharacter(c)) return {};
    }
    return code;
}

}  // namespace Korvane::Tallorin::Services::Friends::Infrastructure
