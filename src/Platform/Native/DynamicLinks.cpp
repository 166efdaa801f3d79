/*
 * Imitates the link service with a recorder, a queue of scripted answers, a map of handlers and a
 * thread that runs the callbacks. GetShortLink and RaiseLinkReceived settle what to deliver on the
 * caller's thread and post it to thread_. The mutex guards the script, the counters and the
 * handlers, and is not held while callbacks run, so they may call back into the service.
 */
#include "Platform/Native/DynamicLinks.h"

namespace Korvane::Native {

namespace {

// "https://host" of a link, or the whole text when it has no scheme.
std::string Origin(const std::string& link) {
    const auto scheme = link.find("://");
    if (scheme == std::string::npos) return link;
    const auto path = link.find_first_of("/?#", scheme + 3);
    return link.substr(0, path);
}

}  // namespace

DynamicLinks& DynamicLinks::Device() {
    static DynamicLinks device;
    return device;
}

void DynamicLinks::GetShortLink(const std::string& longLink, PathLength pathLength, ShortLinkCallback done) {
    recorder_.Record({"GetShortLink", {longLink, static_cast<std::int64_t>(pathLength)}, {}});
    // Chosen here and not on the service's thread, so the scripted answers are used up in the
    // order of the calls.
    auto answer = NextAnswer(longLink);
    thread_.Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

Maybe<std::string> DynamicLinks::NextAnswer(const std::string& longLink) {
    std::lock_guard lock(mutex_);
    // An absent scripted answer also uses up its turn and is delivered as a failure. With two
    // answers scripted on a fresh service, the third call gets the first made link, ending in
    // "/s1".
    if (nextScripted_ < scripted_.size()) return scripted_[nextScripted_++];
    return Origin(longLink) + "/s" + std::to_string(++made_);
}

std::int64_t DynamicLinks::AddLinkReceivedHandler(LinkHandler handler) {
    recorder_.Record({"AddLinkReceivedHandler", {}, {}});
    std::lock_guard lock(mutex_);
    const std::int64_t id = nextHandler_++;
    handlers_[id] = std::move(handler);
    return id;
}

void DynamicLinks::RemoveLinkReceivedHandler(std::int64_t id) {
    recorder_.Record({"RemoveLinkReceivedHandler", {id}, {}});
    std::lock_guard lock(mutex_);
    handlers_.erase(id);
}

std::size_t DynamicLinks::LinkReceivedHandlerCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
}

void DynamicLinks::ScriptShortLinks(std::vector<Maybe<std::string>> answers) {
    std::lock_guard lock(mutex_);
    scripted_ = std::move(answers);
    nextScripted_ = 0;
}

void DynamicLinks::RaiseLinkReceived(LinkEventArgs args) {
    // The handlers are copied at the time of the raise. One removed afterwards still receives this
    // event, and one added afterwards does not.
    std::vector<LinkHandler> handlers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, handler] : handlers_) handlers.push_back(handler);
    }
    thread_.Post([handlers = std::move(handlers), args = std::move(args)] {
        for (const auto& handler : handlers) handler(args);
    });
}

void DynamicLinks::Reset() {
    // Waits before taking the lock, since a pending callback may need mutex_ to finish. For the
    // same reason Reset must not be called from a callback. nextHandler_ is left running, so an
    // old id cannot remove a handler added after the reset.
    thread_.Flush();
    recorder_.Reset();
    std::lock_guard lock(mutex_);
    scripted_.clear();
    nextScripted_ = 0;
    made_ = 0;
    handlers_.clear();
}

}  // namespace Korvane::Native
