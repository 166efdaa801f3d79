/*
 * Checks what each tagger passes on, by comparing the full list of recorded SDK calls or printed
 * lines, order included. An AnalyticsSdks object records the calls for the product-analytics and
 * the attribution SDK separately; each recorded call has a name, a list of arguments and a map.
 * The usual path is to build a tagger, wrap it in an EventTagger, forget the start-up calls, act,
 * and then compare. Product analytics gets values with their kinds, attribution gets text, and the
 * log tagger gets console lines. Some tests switch the global locale to show that numbers are
 * written without it.
 */
#include <gtest/gtest.h>

#include <locale>
#include <memory>

#include "Analytics/AnalyticsSdks.h"
#include "Analytics/EventTagger.h"
#include "Analytics/Metrics/LogTagger.h"
#include "Analytics/Taggers/AmplitudeTagger.h"
#include "Analytics/Taggers/AppsFlyerTagger.h"
#include "Support/ConsoleCapture.h"

namespace Korvane::Analytics::Taggers {
namespace {

using Data::Properties;
using Data::RevenueProperties;
using Native::SdkCall;
using Native::SdkMap;
using Native::SdkValue;
using Testing::AnalyticsSdks;
using Calls = std::vector<SdkCall>;
using Lines = std::vector<std::string>;

// A bag with one value of every kind.
Properties EveryKind() {
    // The kinds are spelled out, as in std::int64_t{3}, because the product-analytics test expects
    // each value to arrive with exactly this kind.
    return Properties(Properties::Map{{"from", std::string("dashboard")},
                                      {"turn_number", std::int64_t{3}},
                                      {"ratio", 0.25},
                                      {"is_buyer", true},
                                      {"none", std::monostate()}});
}

// A global locale whose numbers use a decimal comma and a point between thousands, as in much of Europe.
class CommaLocale {
public:
    // The new locale takes ownership of the facet, so the bare new needs no delete.
    // std::locale::global returns the locale it replaces, which is kept for the destructor to put
    // back.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~CommaLocale() { std::locale::global(previous_); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with the value 3, not the digit: groups of three digits. Streams that
        // follow this locale write 1200 as 1.200 and 0.5 as 0,5.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous_;
};

class TaggersTest : public ::testing::Test {
protected:
    // Built before each test body and so before any tagger, since taggers call their SDK as soon
    // as they are constructed.
    AnalyticsSdks sdks;
};

TEST_F(TaggersTest, TheProductAnalyticsTaggerStartsTheSdkAndSendsEventsAndTheUserAsTheyAre) {
    auto tagger = std::make_shared<AmplitudeTagger>("amp-key");
    // Session tracking and logging are set before Init, and the comparison fixes that order.
    EXPECT_EQ(sdks.ProductCalls(), (Calls{{"TrackSessionEvents", {true}, {}},
                                          {"SetLogging", {true}, {}},
                                          {"Init", {std::string("amp-key")}, {}}}));
    auto eventTagger = EventTagger::With({tagger});
    // Drops the start-up calls, so the list below holds only what the event and the user changes
    // caused.
    sdks.Forget();

    eventTagger->TagEvent("nav_shop", EveryKind());
    eventTagger->SetUserId("42");
    eventTagger->SetUserProperty("coins_balance", std::string("120"));
    const SdkMap everyKind{{"from", std::string("dashboard")},
                           {"turn_number", std::int64_t{3}},
                           {"ratio", 0.25},
                           {"is_buyer", true},
                           {"none", std::monostate()}};
    // Each user change sends the whole user again, not just the difference: SetUserId gives the id
    // and an empty property map, and SetUserProperty then repeats the id before the map with the
    // coin balance.
    EXPECT_EQ(sdks.ProductCalls(), (Calls{{"LogEvent", {std::string("nav_shop")}, everyKind},
                                          {"SetUserId", {std::string("42")}, {}},
                                          {"SetUserProperties", {}, {}},
                                          {"SetUserId", {std::string("42")}, {}},
                                          {"SetUserProperties", {}, {{"coins_balance", std::string("120")}}}}));
    // A tagger must reach its own SDK only; the other recorder stays empty.
    EXPECT_TRUE(sdks.AttributionCalls().empty());
}

TEST_F(TaggersTest, APurchaseReachesTheProductAnalyticsSdkWithReceiptDataOnlyWhenBothPartsArePresent) {
    struct Case {
        const char* name;
        Maybe<std::string> receipt;
        Maybe<std::string> signature;
        std::vector<SdkValue> expected;
    };
    // Product id, quantity and price, in this order. Receipt and signature follow as a fourth and
    // fifth argument only as a pair, so a lone half is dropped and the purchase is still logged.
    const std::vector<SdkValue> plain{std::string("coins_100"), std::int64_t{2}, 0.5};
    const Case cases[] = {
        {"both",
         std::string("receipt-text"),
         std::string("signature-text"),
         {std::string("coins_100"), std::int64_t{2}, 0.5, std::string("receipt-text"), std::string("signature-text")}},
        {"receipt alone", std::string("receipt-text"), {}, plain},
        {"signature alone", {}, std::string("signature-text"), plain},
        {"neither", {}, {}, plain},
    };
    auto tagger = std::make_shared<AmplitudeTagger>("amp-key");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tagger serves all the cases; forgetting here clears its start-up calls in the first
        // round and the previous purchase in later ones.
        sdks.Forget();
        tagger->RevenueTagEvent(RevenueProperties::With("coins_100", 2, 0.5, c.receipt, c.signature));
        EXPECT_EQ(sdks.ProductCalls(), (Calls{{"LogRevenue", c.expected, {}}}));
    }
}

TEST_F(TaggersTest, TheAttributionTaggerStartsTheSdkWithItsDebugFlagAndWhetherAListenerCame) {
    // The taggers are temporaries: all the calls checked below come from construction, so neither
    // needs to be kept.
    std::make_shared<AppsFlyerTagger>("af-key", "482915736", true);
    std::make_shared<AppsFlyerTagger>("af-key", "482915736",
                                      std::make_shared<Native::AttributionSdk::MessageListener>(), false);
    // The last argument of InitSdk tells whether a listener was given: false for the first tagger,
    // true for the second. The debug flag has to be set before the SDK is initialised, and
    // StartSdk comes last.
    EXPECT_EQ(sdks.AttributionCalls(), (Calls{{"SetIsDebug", {true}, {}},
                                              {"InitSdk", {std::string("af-key"), std::string("482915736"), false}, {}},
                                              {"StartSdk", {}, {}},
                                              {"SetIsDebug", {false}, {}},
                                              {"InitSdk", {std::string("af-key"), std::string("482915736"), true}, {}},
                                              {"StartSdk", {}, {}}}));
    EXPECT_TRUE(sdks.ProductCalls().empty());
}

TEST_F(TaggersTest, TheAttributionTaggerSendsEveryValueAsTextAndOnlyTheUsersId) {
    auto tagger = std::make_shared<AppsFlyerTagger>("af-key", "", false);
    auto eventTagger = EventTagger::With({tagger});
    // EventTagger::With hands its property keys to the taggers while it is being built, so the
    // tagger must hold the same pointer without any further call.
    EXPECT_EQ(tagger->Keys(), eventTagger->GetUserPropertyKeys()) << "it keeps the keys it is given";
    sdks.Forget();

    eventTagger->TagEvent("gmp_turn_finished", EveryKind());
    eventTagger->SetUserId("42");
    eventTagger->SetUserProperty("coins_balance", std::string("120"));
    // Every value is turned into text: 3 becomes "3", true becomes "true", and none becomes an
    // empty text with its key still present. Both user changes send only the id, so the coin
    // balance does not appear in the calls and the second change looks like the first.
    EXPECT_EQ(sdks.AttributionCalls(), (Calls{{"SendEvent",
                                               {std::string("gmp_turn_finished")},
                                               {{"from", std::string("dashboard")},
                                                {"turn_number", std::string("3")},
                                                {"ratio", std::string("0.25")},
                                                {"is_buyer", std::string("true")},
                                                {"none", std::string()}}},
                                              {"SetCustomerUserId", {std::string("42")}, {}},
                                              {"SetCustomerUserId", {std::string("42")}, {}}}));
}

TEST_F(TaggersTest, APurchaseReachesTheAttributionSdkAsThreeEntriesWithAPointInThePriceWhateverTheLocale) {
    auto tagger = std::make_shared<AppsFlyerTagger>("af-key", "", false);
    sdks.Forget();
    // Switched on after the tagger is built and put back when the test body ends, so other tests
    // keep their locale.
    CommaLocale comma;
    // The quantity of 1200 is large enough to need a thousands separator, and the price has a
    // fraction, so either would show a conversion that follows the locale: "1.200" or "0,5"
    // instead of "1200" and "0.5".
    tagger->RevenueTagEvent(RevenueProperties::With("coins_100", 1200, 0.5, std::string("r"), {}));
    tagger->RevenueTagEvent(RevenueProperties::With("bundle", 1, 4.99, {}, {}));
    // The receipt given with the first purchase is not passed on: both events have the same three
    // keys.
    EXPECT_EQ(sdks.AttributionCalls(), (Calls{{"SendEvent",
                                               {std::string("af_purchase")},
                                               {{"af_content_id", std::string("coins_100")},
                                                {"af_revenue", std::string("0.5")},
                                                {"af_quantity", std::string("1200")}}},
                                              {"SendEvent",
                                               {std::string("af_purchase")},
                                               {{"af_content_id", std::string("bundle")},
                                                {"af_revenue", std::string("4.99")},
                                                {"af_quantity", std::string("1")}}}}));
}

TEST(LogTaggerTest, WritesEventsUsersAndPurchasesWithReceiptsAndSignaturesCut) {
    // Has to exist before the first line is written, as the test compares everything printed from
    // here on.
    Korvane::Testing::ConsoleCapture console;
    auto tagger = std::make_shared<Generic::Metrics::LogTagger>();
    auto eventTagger = EventTagger::With({tagger});
    CommaLocale comma;

    eventTagger->TagEvent("nav_shop", Properties(Properties::Map{{"from", std::string("dashboard")}, {"n", 0.5}}));
    eventTagger->TagEvent("nav_dashboard");
    eventTagger->SetUserId("42");
    eventTagger->SetUserProperties(
        Properties(Properties::Map{{"username", std::string("ana")}, {"is_buyer", std::string("false")}}));
    // Both texts are longer than ten characters. The log keeps the first ten and adds dots, so
    // MIIT4wYJKoZI... is written as "MIIT4wYJKo... " and the full receipt never reaches the
    // console.
    tagger->RevenueTagEvent(RevenueProperties::With("coins_100", 2, 0.5, std::string("MIIT4wYJKoZIhvcNAQcCoIIT1DCCE9A"),
                                                    std::string("c2lnbmF0dXJlLW9mLXRoZS1zdG9yZQ==")));
    tagger->RevenueTagEvent(RevenueProperties::With("bundle", 1, 4.99, {}, {}));

    // The spaces are part of the format: an event without properties still ends in two of them,
    // and a user without properties ends in a comma and a space. An absent receipt or signature
    // leaves its label with nothing after it, not even the dots.
    EXPECT_EQ(console.Lines(),
              (Lines{"Metrics:  nav_shop: from = dashboard, n = 0.5 ", "Metrics:  nav_dashboard:  ",
                     "Metrics:  User Id: 42, ", "Metrics:  User Id: 42, username = ana, is_buyer = false",
                     "Metrics: : price=0.5, product id=coins_100, quantity=2, receipt=MIIT4wYJKo... , "
                     "receipt signature=c2lnbmF0dX... ",
                     "Metrics: : price=4.99, product id=bundle, quantity=1, receipt=, receipt signature="}));
}

}  // namespace
}  // namespace Korvane::Analytics::Taggers
