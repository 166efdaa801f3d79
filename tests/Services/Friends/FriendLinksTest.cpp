/*
 * Checks both directions of friend invitations: making an invite link for a code, and reporting
 * the code from a link that was opened. The link service answers on its own thread and hands
 * results to a main-thread queue, so each test first flushes the service and then drains the queue
 * before it looks at the recorder. Listening for incoming links begins with the dashboard's first
 * readiness signal and ends with the receiving service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Platform/Native/DynamicLinks.h"
#include "Services/Friends/Infrastructure/FriendDynamicLink.h"
#include "Services/Friends/Infrastructure/FriendRequestThroughLink.h"
#include "Support/ConsoleCapture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Services::Friends::Infrastructure {
namespace {

using Native::DynamicLinks;

class FriendLinksTest : public ::testing::Test {
protected:
    void TearDown() override { links.Reset(); }

    // Waits for the service's thread, then runs what it handed to the main thread.
    void Settle() {
        // The order matters: draining before the flush could miss work that the service's thread
        // has not handed over yet.
        links.Flush();
        mainThread->Drain();
    }

    DynamicLinks links;
    std::shared_ptr<Rx::MainThreadQueue> mainThread = std::make_shared<Rx::MainThreadQueue>();
    Korvane::Testing::ConsoleCapture console;
};

TEST_F(FriendLinksTest, TheInviteLinkIsTheShortLinkOrTheLongLinkWhenShorteningFails) {
    FriendDynamicLink service("https://links.example/", links, mainThread);
    const std::string longLink =
        "https://links.example/?apn=com.korvane.lumbrique.lite&ibi=com.korvane.quindaretos&isi=482915736"
        "&link=http://invite?id=AB12";
    EXPECT_EQ(service.LongLink("AB12"), longLink);
    // The first request receives this short link; the second gets none and has to fall back on the
    // long link.
    links.ScriptShortLinks({std::string("https://links.example/s1"), {}});

    Korvane::Testing::Recorder<std::string> shortened(service.GetFriendInviteLink("AB12"));
    // Just the flush is done here, without the drain, to show that a finished answer waits in the
    // queue until the main thread runs it.
    links.Flush();
    EXPECT_TRUE(shortened.Values().empty()) << "only on the main thread";
    mainThread->Drain();
    EXPECT_EQ(shortened.Values(), std::vector<std::string>{"https://links.example/s1"});
    EXPECT_TRUE(shortened.Completed());

    Korvane::Testing::Recorder<std::string> failed(service.GetFriendInviteLink("AB12"));
    Settle();
    EXPECT_EQ(failed.Values(), std::vector<std::string>{longLink});
    // A failed shortening is hidden from the subscriber, who receives a usable link and no error.
    EXPECT_FALSE(failed.Error());

    const auto calls = links.Calls();
    // One call for each GetFriendInviteLink; LongLink builds its text without asking the service.
    ASSERT_EQ(calls.size(), 2u);
    // A code cannot add parameters of its own to the long link.
    EXPECT_EQ(service.LongLink("a&b=c d").substr(longLink.size() - 4), "a%26b%3Dc%20d");
}

TEST_F(FriendLinksTest, OnlyInviteLinksWithASoundCodeAreReportedOncePerLinkFromTheFirstReadiness) {
    FriendRequestThroughLink service(links, mainThread);
    Korvane::Testing::Recorder<std::string> received(service.OnFriendReceived());

    // This link comes before anyone listens. It is not delivered later either, as the final count
    // of two shows.
    links.RaiseLinkReceived(DynamicLinks::ReceivedDynamicLink{"http://invite?id=EARLY"});
    Settle();
    EXPECT_TRUE(received.Values().empty()) << "not listening before the dashboard is ready";

    service.DashboardReady().OnNext(Rx::unit);
    // A second readiness signal must not add another handler, or each link would be reported
    // twice.
    service.DashboardReady().OnNext(Rx::unit);
    EXPECT_EQ(links.LinkReceivedHandlerCount(), 1u);

    // A code is accepted with letters, digits, "-" and "_". An empty or absent id, another host,
    // an escaped "&" and a code of 65 characters are dropped silently.
    const struct {
        const char* url;
        const char* code;  // null: ignored
    } cases[] = {
        {"http://invite?id=XY9", "XY9"},
        {"http://invite?id=a-b_C", "a-b_C"},
        {"http://invite?id=", nullptr},
        {"http://invite", nullptr},
        {"http://invite?other=1", nullptr},
        {"http://invite?id=a%26b", nullptr},
        {"https://elsewhere.example/?id=XY9", nullptr},
        {"http://invite?id=XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", nullptr},  // 65
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Comparing with the count before the link shows exactly what this one link added, so a
        // refused link cannot pass by leaving an older value at the back.
        const auto before = received.Values().size();
        links.RaiseLinkReceived(DynamicLinks::ReceivedDynamicLink{c.url});
        Settle();
        if (c.code) {
            ASSERT_EQ(received.Values().size(), before + 1);
            EXPECT_EQ(received.Values().back(), c.code);
        } else {
            EXPECT_EQ(received.Values().size(), before);
        }
    }
    // Event arguments of another type must be passed over without a report.
    links.RaiseLinkReceived(DynamicLinks::OtherEventArgs{"something else"});
    Settle();
    // The two values are XY9 and a-b_C, the accepted codes of the table.
    EXPECT_EQ(received.Values().size(), 2u);
}

TEST_F(FriendLinksTest, TheHandlerGoesWithTheService) {
    {
        // The inner scope destroys the service while the links object lives on. A handler left
        // behind would then be called for a service that no longer exists.
        FriendRequestThroughLink service(links, mainThread);
        service.DashboardReady().OnNext(Rx::unit);
        EXPECT_EQ(links.LinkReceivedHandlerCount(), 1u);
    }
    EXPECT_EQ(links.LinkReceivedHandlerCount(), 0u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Friends::Infrastructure
