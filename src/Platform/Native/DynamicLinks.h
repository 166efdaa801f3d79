#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Native/NativeThread.h"
#include "Platform/Native/SdkCall.h"

namespace Korvane::Native {

// The platform's dynamic-link service: it shortens a long link, and it raises an event when a link opens the
// application. Like the real service it answers on a thread of its own: the shortening's answer and every
// received-link event reach their callbacks there, never on the caller's thread. Every call is recorded; tests
// script the shortening's answers and raise the events. Any thread may call it.
class DynamicLinks {
public:
    // How the short link's path is made: the service's short suffix, or one nobody can guess.
    enum class PathLength { Default = 0, Short = 1, Unguessable = 2 };

    // The event arguments of a link that opened the application.
    struct ReceivedDynamicLink {
        std::string Url;
    };
    // Any other arguments the event may carry.
    struct OtherEventArgs {
        std::string Description;
    };
    using LinkEventArgs = std::variant<ReceivedDynamicLink, OtherEventArgs>;
    using LinkHandler = std::function<void(const LinkEventArgs&)>;
    // The short link, or nothing when the shortening failed.
    using ShortLinkCallback = std::function<void(const Maybe<std::string>& shortLink)>;

    // The one service of the process.
    static DynamicLinks& Device();

    // Asks for a short form of the long link; `done` runs on the service's thread.
    void GetShortLink(const std::string& longLink, PathLength pathLength, ShortLinkCallback done);
    // Adds a handler of the received-link event; the id removes it.
    std::int64_t AddLinkReceivedHandler(LinkHandler handler);
    void RemoveLinkReceivedHandler(std::int64_t id);
    std::size_t LinkReceivedHandlerCount() const;

    // ---- scripting and the record ------------------------------------------------------------------------
    // The answers of the coming shortenings, in turn; once they are used up each shortening answers a short link
    // of its own on the long link's host.
    void ScriptShortLinks(std::vector<Maybe<std::string>> answers);
    // Raises the received-link event, on the service's thread, to every handler added by then.
    void RaiseLinkReceived(LinkEventArgs args);
    // Waits until every answer and event so far has reached its callbacks. Never call it from those callbacks.
    void Flush() { thread_.Flush(); }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }
    // Forgets the record, the scripts and the handlers.
    void Reset();

private:
    Maybe<std::string> NextAnswer(const std::string& longLink);

    SdkRecorder recorder_;
    mutable std::mutex mutex_;
    std::vector<Maybe<std::string>> scripted_;
    std::size_t nextScripted_ = 0;
    std::int64_t made_ = 0;
    std::int64_t nextHandler_ = 1;
    std::map<std::int64_t, LinkHandler> handlers_;
    NativeThread thread_;  // last: it stops before the state it reads goes
};

}  // namespace Korvane::Native
