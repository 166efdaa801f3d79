/*
 * These tests cover the dispatcher that hands events, purchases and user changes to a list of
 * taggers, and the user info object it keeps. Two recording taggers write into one shared journal,
 * so the order across taggers can be checked line by line. An event passes the rules for each
 * tagger in turn, in the order of registration; purchases skip the rules. User changes are stored
 * first and then announced to each listener with the full set of values.
 */
#include "Analytics/EventTagger.h"

#include <gtest/gtest.h>

#include "Analytics/RecordingTagger.h"
#include "Analytics/TagRules/Rules.h"
#include "Platform/Error.h"

namespace Korvane::Analytics {
namespace {

using Data::Properties;
using Testing::RecordingTagger;
using Lines = std::vector<std::string>;

class EventTaggerTest : public ::testing::Test {
protected:
    std::shared_ptr<Testing::Journal> journal = std::make_shared<Testing::Journal>();
    std::shared_ptr<RecordingTagger> first = std::make_shared<RecordingTagger>("first", journal);
    std::shared_ptr<RecordingTagger> second = std::make_shared<RecordingTagger>("second", journal);

    std::shared_ptr<EventTagger> Make() {
        auto tagger = EventTagger::With({first, second});
        // Registration writes to the journal too, so those lines are removed before the test
        // begins.
        journal->lines.clear();
        return tagger;
    }
};

// Each tagger gets the keys before it is registered as a provider, and the first tagger is
// finished before the second begins. The key object is shared, not copied. A tagger passed to With
// counts as a revenue tagger too, and one that was never passed in is not found.
TEST_F(EventTaggerTest, EachTaggerTakesTheKeysAndRegistersInArrayOrder) {
    auto keys = User::UserPropertyKeys::New();
    auto tagger = EventTagger::With(keys, {first, second});
    EXPECT_EQ(journal->lines, (Lines{"first keys", "first provider", "second keys", "second provider"}));
    EXPECT_EQ(first->Keys(), keys);
    EXPECT_EQ(tagger->GetUserPropertyKeys(), keys);
    EXPECT_TRUE(tagger->HasTagger(*first));
    EXPECT_TRUE(tagger->HasRevenueTagger(*second));
    EXPECT_FALSE(tagger->HasTagger(RecordingTagger("third", journal)));
}

TEST_F(EventTaggerTest, WithoutKeysTheTaggersGetTheStandardKeyNames) {
    EventTagger::With({first});
    ASSERT_NE(first->Keys(), nullptr);
    EXPECT_EQ(first->Keys()->EMAIL(), "email");
    EXPECT_EQ(first->Keys()->APPSFLYER_MEDIA_SOURCE(), "appsflyer_media_source");
}

// The journal also keeps the address of each bag it was given. Equal addresses prove that the
// taggers see the caller's own object and that no copy is made for them.
TEST_F(EventTaggerTest, EveryTaggerReceivesTheVeryBagInRegistrationOrder) {
    auto tagger = Make();
    Properties bag(Properties::Map{{"from", "dashboard"}});
    tagger->TagEvent("nav_shop", bag);
    EXPECT_EQ(journal->lines, (Lines{"first event nav_shop Key: from - Value: dashboard\n",
                                     "second event nav_shop Key: from - Value: dashboard\n"}));
    EXPECT_EQ(journal->bags, (std::vector<const Properties*>{&bag, &bag}));
}

TEST_F(EventTaggerTest, AnEventWithoutABagCarriesAnEmptyOne) {
    auto tagger = Make();
    tagger->TagEvent("nav_logout_button");
    EXPECT_EQ(journal->lines, (Lines{"first event nav_logout_button ", "second event nav_logout_button "}));
}

TEST_F(EventTaggerTest, AMissingBagOrPurchaseFailsBeforeAnyTaggerRuns) {
    auto tagger = Make();
    try {
        // The cast picks the pointer overload. The null is refused before the loop over the
        // taggers, so the journal stays empty and no tagger is left with half an event.
        tagger->TagEvent("nav_shop", static_cast<const Properties*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Properties cannot be null");
    }
    try {
        tagger->TagRevenueEvent(static_cast<const Data::RevenueProperties*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Revenue Properties cannot be null");
    }
    EXPECT_TRUE(journal->lines.empty());
}

// The first tagger writes its line and then throws, and the second is never reached. The error
// does not remove or disable any tagger: once the failure is cleared, the next event gives two
// lines.
TEST_F(EventTaggerTest, AFailingTaggerStopsTheChainAndTheErrorReachesTheCaller) {
    auto tagger = Make();
    first->failure = std::make_exception_ptr(Error("sdk down"));
    EXPECT_THROW(tagger->TagEvent("nav_shop"), Error);
    EXPECT_EQ(journal->lines, Lines{"first event nav_shop "});

    journal->lines.clear();
    first->failure = nullptr;
    tagger->TagEvent("nav_shop");
    EXPECT_EQ(journal->lines.size(), 2u) << "the next event reaches both again";
}

// The rule is tied to the second tagger, which therefore misses nav_shop. The first has no rule of
// its own and accepts both events.
TEST_F(EventTaggerTest, ARuleForOneTaggerFiltersThatTaggerOnly) {
    auto tagger = Make();
    tagger->Rules()->AddRule(std::make_shared<TagRules::AcceptOnly>("mon_banner"), *second);
    tagger->TagEvent("nav_shop");
    tagger->TagEvent("mon_banner");
    EXPECT_EQ(journal->lines, (Lines{"first event nav_shop ", "first event mon_banner ", "second event mon_banner "}));
}

TEST_F(EventTaggerTest, PurchasesReachEveryRevenueTaggerWhateverTheRules) {
    auto tagger = Make();
    // This rule refuses every name, so the purchase line from the first tagger shows that rules
    // are not asked for purchases.
    tagger->Rules()->AddRule(std::make_shared<TagRules::CustomRule>([](const std::string&) { return false; }), *first);
    tagger->TagRevenueEvent(Data::RevenueProperties::With("coins_100", 1, 0.99, {}, {}));
    EXPECT_EQ(journal->lines, (Lines{"first revenue coins_100", "second revenue coins_100"}));
}

// A repeated registration is neither refused nor merged. It is added at the end, which gives the
// order first, second, first.
TEST_F(EventTaggerTest, ATaggerRegisteredTwiceReceivesEachEventTwice) {
    auto tagger = Make();
    tagger->RegisterTagger(first);
    tagger->TagEvent("nav_shop");
    EXPECT_EQ(journal->lines, (Lines{"first event nav_shop ", "second event nav_shop ", "first event nav_shop "}));
}

// Each change causes one call per listener, however many properties it carries: the two properties
// set together give one line each for first and second. Every line shows the whole stored state,
// so changing the coins from 10 to 12 sends the username again.
TEST_F(EventTaggerTest, EveryUserChangeCallsEachListenerOnceInOrder) {
    auto tagger = Make();
    tagger->SetUserId("42");
    tagger->SetUserProperties(Properties(Properties::Map{{"username", "ana"}, {"coins_balance", "10"}}));
    tagger->SetUserProperty("coins_balance", "12");
    EXPECT_EQ(journal->lines, (Lines{
                                  "first user 42 ",
                                  "second user 42 ",
                                  "first user 42 Key: username - Value: ana\nKey: coins_balance - Value: 10\n",
                                  "second user 42 Key: username - Value: ana\nKey: coins_balance - Value: 10\n",
                                  "first user 42 Key: username - Value: ana\nKey: coins_balance - Value: 12\n",
                                  "second user 42 Key: username - Value: ana\nKey: coins_balance - Value: 12\n",
                              }));
    EXPECT_EQ(tagger->UserId(), "42");
    EXPECT_TRUE(tagger->UserInfo().ContainsProperty("username"));
}

// The listener a hears id 1 and is then removed by its token. The last "b 2" comes from
// NotifyUpdate, which calls the listeners even though nothing has changed.
TEST(UserInfoTest, AListenerRemovedByItsTokenHearsNoMoreAndTheOthersKeepTheirOrder) {
    User::UserInfo info;
    std::vector<std::string> heard;
    auto a = info.OnUserInfoUpdated().Add([&](const User::UserInfo& i) { heard.push_back("a " + i.Id()); });
    info.OnUserInfoUpdated().Add([&](const User::UserInfo& i) { heard.push_back("b " + i.Id()); });
    info.SetUserId("1");
    info.OnUserInfoUpdated().Remove(a);
    info.SetUserId("2");
    info.NotifyUpdate();
    EXPECT_EQ(heard, (Lines{"a 1", "b 1", "b 2", "b 2"}));
}

// An update merges into what is stored. The new value 3 for b takes the old one's place in the
// order, while the new key c goes to the end.
TEST(UserInfoTest, PropertiesAccumulateAndALaterValueReplacesAnEarlierOne) {
    User::UserInfo info;
    info.UpdateProperties(Properties(Properties::Map{{"a", "1"}, {"b", "2"}}));
    info.UpdateProperties(Properties(Properties::Map{{"b", "3"}}));
    info.UpdateProperty("c", "4");
    EXPECT_EQ(info.Properties().GetLog(), "Key: a - Value: 1\nKey: b - Value: 3\nKey: c - Value: 4\n");
}

}  // namespace
}  // namespace Korvane::Analytics
