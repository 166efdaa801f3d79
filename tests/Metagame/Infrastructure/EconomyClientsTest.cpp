/*
 * Checks the resources, shop, reward and image clients one call at a time against the local
 * backend. A test seeds the economy or scripts a raw reply, runs the call, and compares the
 * returned values or error with the request the backend recorded and the balance it now holds.
 * Seeded tests cover both sides together; scripted replies show how a client reads bodies and
 * failures.
 */
#include <gtest/gtest.h>

#include "Foundation/Web/Errors.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/EconomyFixture.h"

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

using Backend::Reply;
using Domain::Services::TimeSpan;
using Domain::Services::Dto::ClaimedReward;
using Domain::Services::Dto::ConsumedPowerUps;
using Domain::Services::Dto::Product;
using Domain::Services::Dto::UserResources;
using namespace std::chrono_literals;

class EconomyClientsTest : public EconomyFixture {};

TEST_F(EconomyClientsTest, TheBalanceIsTheSignedInPlayersInAnyKeyCase) {
    Economy().SetBalance(player, {{"coins", 120}, {"mark word", 2}, {"time freeze", 7}});
    auto fetched = Run(resources->FetchUserResources());
    ASSERT_EQ(fetched->Values().size(), 1u) << fetched->ErrorMessage();
    // Coins are the first field, mark word the second and time freeze the last.
    EXPECT_EQ(fetched->Values()[0], (UserResources{120, 2, 0, 0, 0, 7}));
    // The search uses only the tail of the path, so the full path is compared separately below.
    const auto sent = RequestsTo("/resources" + UserPath());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, "GET");
    EXPECT_EQ(sent[0].Path, Api() + "/resources" + UserPath());

    // The reply changes the case of the keys and leaves four resources out: "COINS" fills the
    // first field, "TimeFreeze" the last, and the missing ones read as zero.
    backend.Answer("GET", Api() + "/resources" + UserPath(), Reply(200, R"({"COINS":5,"TimeFreeze":1})"));
    auto scripted = Run(resources->FetchUserResources());
    ASSERT_EQ(scripted->Values().size(), 1u);
    EXPECT_EQ(scripted->Values()[0], (UserResources{5, 0, 0, 0, 0, 1}));
}

TEST_F(EconomyClientsTest, HttpFailuresBecomeTheOperationsErrors) {
    const auto resourcesPath = Api() + "/resources" + UserPath();
    backend.Answer("GET", resourcesPath, Reply(500, "boom"));
    auto failed = Run(resources->FetchUserResources());
    ASSERT_TRUE(failed->FailedWith<Domain::Services::CouldNotFetchResources>());
    // Calling rfind with position 0 and expecting 0 means "starts with". The prefix stops before
    // the line number, which may change freely.
    EXPECT_EQ(failed->ErrorMessage().rfind("error fetching resources: Metagame/Infrastructure/HttpResourcesService/"
                                           "FetchUserResources line:",
                                           0),
              0u);
    // This message ends in a blank, without the reply's body "boom". The products error below does
    // append its body.
    EXPECT_EQ(failed->ErrorMessage().back(), ' ');

    backend.Answer("GET", Api() + "/shop/products", Reply(500, "catalogue down"));
    auto products = Run(shop->FetchProducts());
    ASSERT_TRUE(products->FailedWith<Domain::Services::CouldNotFetchProducts>());
    EXPECT_EQ(products->ErrorMessage().rfind("error fetching products: Metagame/Infrastructure/HttpShopService/"
                                             "FetchProducts line:",
                                             0),
              0u);
    EXPECT_NE(products->ErrorMessage().find(". catalogue down"), std::string::npos);

    backend.Answer("PUT", resourcesPath, Reply(500, "no"));
    // Here the failure comes back through the returned stream.
    EXPECT_TRUE(Run(resources->ConsumePowerUps({}))->FailedWith<Tallorin::Services::CouldNotConsumeResources>());
    // The one operation that reports its own failure.
    auto reportedItself = Run(resources->ConsumeResource("coins", 5));
    // The caller sees a plain completion and the error goes to the bus. The count of one also
    // shows that the failed ConsumePowerUps before it, which has the same error type, was not
    // reported there.
    EXPECT_TRUE(reportedItself->Completed());
    EXPECT_EQ(Reported<Tallorin::Services::CouldNotConsumeResources>(), 1);
}

TEST_F(EconomyClientsTest, AReportLowersTheBalanceNeverBelowZeroAndKeepsTheBodysOrder) {
    Economy().SetBalance(player, {{"double score", 5}, {"mark word", 1}});
    // Double score goes from 5 to 3. Mark word would go from 1 to -2 and stops at 0.
    const ConsumedPowerUps report{{{"double score", 2}, {"mark word", 3}}};
    auto sent = Run(resources->ConsumePowerUps(report));
    EXPECT_TRUE(sent->Completed()) << sent->ErrorMessage();
    const auto requests = RequestsTo("/resources" + UserPath());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "PUT");
    // The body is compared as text, so the order of the power-ups and of the fields inside each
    // one counts.
    EXPECT_EQ(requests[0].Body, R"({"powerUps":[{"id":"double score","quantity":2},{"id":"mark word","quantity":3}]})");
    const auto balance = Economy().Balance(player);
    EXPECT_EQ(balance.at("double score"), 3);
    EXPECT_EQ(balance.at("mark word"), 0);
}

TEST_F(EconomyClientsTest, AnotherPlayersPathIsRefused) {
    const auto other = world.Accounts().AddUser({.Email = "bo@example.com"});
    // The request is sent through the authenticated client directly because FetchUserResources()
    // of the service takes no player id and can't ask for someone else's balance.
    auto answer = Run(authenticated->Get(ixtal->FetchUserResources(other)));
    ASSERT_TRUE(answer->FailedWith<Web::Client::Error::HttpWebResponseError>());
    IfError<Web::Client::Error::HttpWebResponseError>(answer->Error(),
                                                      [](const auto& error) { EXPECT_EQ(error.StatusCode(), 403); });
}

TEST_F(EconomyClientsTest, TheCatalogueListsTheShopsProducts) {
    auto fetched = Run(shop->FetchProducts());
    ASSERT_EQ(fetched->Values().size(), 1u) << fetched->ErrorMessage();
    const auto& products = fetched->Values()[0];
    EXPECT_EQ(products.size(), Backend::Economy::StandardCatalogue().size());
    const auto lists = Domain::Services::Dto::Catalogue::Split(products, Domain::Services::Dto::StorePlatform::Editor);
    // These counts are tied to the standard catalogue and may need changing with it; the size
    // check above follows it by itself.
    EXPECT_EQ(lists.PowerUps.size(), 15u);
    EXPECT_EQ(lists.Coins.size(), 2u);
    EXPECT_EQ(lists.OfferBundles.size(), 3u);
    EXPECT_EQ(lists.AdsFree.size(), 2u);
}

TEST_F(EconomyClientsTest, ATradeIsPricedByTheBackendAndAFailedOneCarriesTheAnswer) {
    Economy().SetBalance(player, {{"coins", 500}});
    auto traded = Run(shop->Trade({"suggest_words_5", "coins"}));
    ASSERT_EQ(traded->Values().size(), 1u) << traded->ErrorMessage();
    // 500 coins less the price of 400 leave 100, and the product adds 5 suggest words. The client
    // sends no price, as the body below shows.
    EXPECT_EQ(traded->Values()[0], (UserResources{100, 0, 0, 5, 0, 0}));
    const auto sent = RequestsTo("/shop/trade" + UserPath());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, "POST");
    EXPECT_EQ(sent[0].Body, R"({"productId":"suggest_words_5","paymentMethodId":"coins"})");

    auto refused = Run(shop->Trade({"suggest_words_5", "coins"}));  // 100 coins left, 400 needed
    ASSERT_TRUE(refused->FailedWith<Tallorin::Services::CouldNotTrade>());
    EXPECT_EQ(refused->ErrorMessage().rfind("error trading: Metagame/Infrastructure/HttpShopService/Trade line:", 0),
              0u);
    // The backend's reply is appended to the message after ". ", so the reason for the refusal
    // reaches the caller.
    EXPECT_NE(refused->ErrorMessage().find(R"(. {"message":"Not enough coins"})"), std::string::npos);
    // Code that handles the general ShopException also gets this error.
    EXPECT_TRUE(IsError<Tallorin::Services::ShopException>(refused->Error()));
    EXPECT_TRUE(Run(shop->Trade({"suggest_words_5", "gems"}))->FailedWith<Tallorin::Services::CouldNotTrade>());
    // Neither the unaffordable trade nor the one with an unknown payment method took coins.
    EXPECT_EQ(Economy().Balance(player).at("coins"), 100);
}

TEST_F(EconomyClientsTest, AClaimGrantsOneOfThreeRewardsAndTheNextOneIsADayAway) {
    // Fixing the three rewards lets the claim be compared exactly.
    Economy().ScriptNextRewards(player, {{"time freeze", 2}, {"coins", 50}, {"mark word", 1}});
    auto claimed = Run(rewards->GrantReward());
    ASSERT_EQ(claimed->Values().size(), 1u) << claimed->ErrorMessage();
    EXPECT_EQ(claimed->Values()[0], (ClaimedReward{{"time freeze", 2}, {"coins", 50}, {"mark word", 1}}));
    // The first of the three is the one credited: time freeze goes up to 2.
    EXPECT_EQ(Economy().Balance(player).at("time freeze"), 2);
    const auto sent = RequestsTo("/rewards" + UserPath());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, "POST");
    EXPECT_EQ(sent[0].Body, "");

    // None due: 601 ends the claim quietly.
    auto none = Run(rewards->GrantReward());
    EXPECT_TRUE(none->Completed());
    EXPECT_TRUE(none->Values().empty());
    // Still 2, so the second claim credited nothing.
    EXPECT_EQ(Economy().Balance(player).at("time freeze"), 2);

    auto next = Run(rewards->FetchNextRewardTime());
    ASSERT_EQ(next->Values().size(), 1u) << next->ErrorMessage();
    // A day is 86400 seconds; the tolerance of 2 covers the time that passes between the claim and
    // this question.
    EXPECT_NEAR(next->Values()[0].count(), 86400, 2);
    EXPECT_EQ(RequestsTo("/rewards/next-reward-time" + UserPath()).size(), 1u);
}

TEST_F(EconomyClientsTest, TheNextRewardTimeReadsTheTimeSpanFormsAndRefusesOthers) {
    const auto path = "/ixtal/rewards/next-reward-time" + UserPath();
    // The form is an optional sign, optional days before a dot, then hours, minutes and seconds
    // with an optional fraction. "1.02:00:00" is one day and two hours, 26 * 3600 = 93600 seconds.
    const std::pair<const char*, double> good[] = {
        {"05:12:33", 5 * 3600 + 12 * 60 + 33}, {"1.02:00:00", 26 * 3600}, {"-00:00:05", -5}, {"00:00:00.5", 0.5}};
    for (const auto& [text, seconds] : good) {
        SCOPED_TRACE(text);
        // The key is in capitals here, so the reading must not depend on its case.
        backend.Answer("GET", path, Reply(200, std::string(R"({"NEXTREWARD":")") + text + "\"}"));
        auto next = Run(rewards->FetchNextRewardTime());
        ASSERT_EQ(next->Values().size(), 1u) << next->ErrorMessage();
        EXPECT_DOUBLE_EQ(next->Values()[0].count(), seconds);
    }
    // In turn: text that is no time, hours beyond 23 that would need a day part, an array in place
    // of the object, and a body that is no JSON. Each must end as an error of the stream.
    for (const char* bad : {R"({"nextReward":"soon"})", R"({"nextReward":"25:00:00"})", "[]", "not json"}) {
        SCOPED_TRACE(bad);
        backend.Answer("GET", path, Reply(200, bad));
        EXPECT_TRUE(Run(rewards->FetchNextRewardTime())->Failed());
    }
    backend.Answer("GET", path, Reply(500, "rewards down"));
    auto refused = Run(rewards->FetchNextRewardTime());
    // The reward client's message is the reply's body alone, without the prefix that the resources
    // and shop errors carry.
    EXPECT_EQ(refused->ErrorMessage(), "rewards down");
    backend.Answer("POST", "/ixtal/rewards" + UserPath(), Reply(502, "claims down"));
    EXPECT_EQ(Run(rewards->GrantReward())->ErrorMessage(), "claims down");
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing

#include "Metagame/Infrastructure/HttpFetchImageService.h"

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

TEST_F(EconomyClientsTest, AnImageIsFetchedWithoutSigningInAsItsRawBytes) {
    // The length is given because the bytes contain a zero, where a plain C string would end and
    // lose the last two.
    const std::string png("\x89PNG\r\n\x1a\n\0\x01", 10);
    backend.Answer("GET", "/images/offer.png", Backend::Reply(200, png, {}, "image/png"));
    backend.Answer("GET", "/images/missing.png", Backend::Reply(404, "gone"));
    Infrastructure::HttpFetchImageService images(plainClient);
    auto fetched = Run(images.Fetch(backend.BaseUrl() + "/images/offer.png"));
    ASSERT_EQ(fetched->Values().size(), 1u) << fetched->ErrorMessage();
    EXPECT_EQ(fetched->Values()[0], std::vector<std::uint8_t>(png.begin(), png.end()));
    // The client used here is the plain one, so the image host is sent no credentials.
    EXPECT_FALSE(RequestsTo("/images/offer.png")[0].Header("Authorization").IsPresent());
    EXPECT_TRUE(Run(images.Fetch(backend.BaseUrl() + "/images/missing.png"))
                    ->FailedWith<Web::Client::Error::HttpWebResponseError>());
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing
