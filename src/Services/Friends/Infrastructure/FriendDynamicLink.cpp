/*
 * Builds the long link from the configured domain, the fixed application ids and the encoded
 * invite code, then has the dynamic-link service shorten it. The long link is put together when
 * GetFriendInviteLink is called, while the shortening request goes out at each subscription. The
 * answer crosses from the service's callback to the main-thread queue, where the observer gets one
 * link and the completion.
 */
#include "Services/Friends/Infrastructure/FriendDynamicLink.h"

#include <nlohmann/json.hpp>

#include "Foundation/Web/UrlEncoding.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Tallorin::Services::Friends::Infrastructure {

FriendDynamicLink::FriendDynamicLink()
    : FriendDynamicLink(SchemaSetting(), Native::DynamicLinks::Device(), Engine::Host::Current().MainThread()) {}

FriendDynamicLink::FriendDynamicLink(std::string schema, Native::DynamicLinks& links,
                                     std::shared_ptr<Rx::MainThreadQueue> mainThread)
    : schema_(std::move(schema)), links_(links), mainThread_(std::move(mainThread)) {}

std::string FriendDynamicLink::SchemaSetting() {
    const auto record = Storage::FileResources(Storage::FileResources::DefaultRoot()).LoadRecord(SettingsPath);
    if (record && record->is_object()) {
        const auto domain = record->find("DynamicLinkDomain");
        if (domain != record->end() && domain->is_string()) return domain->get<std::string>();
    }
    // Reached alike for a missing record, a record that is no object, a missing key and a value
    // that is no string, so the default constructor throws instead of building links without a
    // domain.
    throw Storage::ResourceFormatError(std::string(SettingsPath) + ": no text \"DynamicLinkDomain\"");
}

std::string FriendDynamicLink::LongLink(std::string_view inviteCode) const {
    return schema_ + "?apn=" + std::string(BundleIdAndroid) + "&ibi=" + std::string(BundleIdIos) +
           "&isi=" + std::string(Isi) + "&link=" + std::string(Link) + Web::Utilities::PercentEncode(inviteCode);
}

Rx::Observable<std::string> FriendDynamicLink::GetFriendInviteLink(const std::string& inviteCode) {
    // The long link and the queue pointer are held by copy, the service by reference: the service
    // must outlive every subscription, this object need not.
    return Rx::Observable<std::string>::Create(
        [longLink = LongLink(inviteCode), &links = links_, mainThread = mainThread_](
            const Rx::Observer<std::string>& observer) {
            // The answer comes on the service's thread: only the hand-over happens there, and the observer moves
            // on with it, so that nothing of the stream is left to be released on that thread.
            links.GetShortLink(longLink, Native::DynamicLinks::PathLength::Short,
                               [longLink, mainThread, observer](const Maybe<std::string>& shortLink) mutable {
                                   mainThread->Post([observer = std::move(observer),
                                                     link = shortLink ? *shortLink : longLink] {
                                       observer.OnNext(link);
                                       observer.OnCompleted();
                                   });
                               });
            // The Disposable is empty: disposing the subscription does not withdraw the request,
            // and the callback still posts its link.
            return Rx::Disposable();
        });
}

}  // namespace Korvane::Tallorin::Services::Friends::Infrastructure
