/*
 * Checks the class name, message and kind of the economy and friend errors. A table of factories
 * makes each error as an exception pointer, and the helpers for type name, message and kind are
 * applied to it. Two further tests look at the kept cause and at the recorded place of raising.
 */
#include "Services/EconomyErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Foundation/Web/Errors.h"
#include "Services/FriendErrors.h"

namespace Korvane::Tallorin::Services {
namespace {

// A fixed place lets the table state whole messages; its parts appear there as "file/member
// line:41".
const CallSite Shop{"Metagame/Infrastructure/HttpShopService.cpp", "Trade", 41};

TEST(EconomyErrorsTest, MessagesClassNamesAndWhichAreShopErrors) {
    const std::string located = "Metagame/Infrastructure/HttpShopService.cpp/Trade line:41";
    struct Case {
        std::string type;
        std::function<std::exception_ptr()> make;
        std::string message;
        bool shopError;
    };
    // The trade and coin errors put ". " and the reason after the place, while the resource error
    // has no reason and ends in a space. The first two also count as ShopException, which a
    // handler for that base type relies on.
    const std::vector<Case> cases = {
        {"ShopException", [] { return MakeError<ShopException>("closed"); }, "closed", true},
        {"CouldNotTrade", [] { return MakeError<CouldNotTrade>(R"({"error":"no coins"})", Shop); },
         "error trading: " + located + R"(. {"error":"no coins"})", true},
        {"CouldNotPurchaseCoins", [] { return MakeError<CouldNotPurchaseCoins>("refused", Shop); },
         "error purchasing coins: " + located + ". refused", true},
        {"CouldNotConsumeResources", [] { return MakeError<CouldNotConsumeResources>(Shop); },
         "error consuming resources: " + located + " ", false},
        {"IAPServiceBuyProductFail", [] { return MakeError<IAPServiceBuyProductFail>(); }, "Unrecognized product",
         false},
        {"IAPServiceBuyProductFail",
         [] { return MakeError<IAPServiceBuyProductFail>("com.tallorin.coins_500", "UserCancelled"); },
         "Product: 'com.tallorin.coins_500', Reason: UserCancelled", false},
        {"CouldNotAddFriend", [] { return MakeError<CouldNotAddFriend>(); }, "Could not add friend", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto error = c.make();
        EXPECT_EQ(ErrorTypeName(error), c.type);
        EXPECT_EQ(ErrorMessage(error), c.message);
        EXPECT_EQ(IsError<ShopException>(error), c.shopError);
    }
}

TEST(EconomyErrorsTest, AFriendErrorKeepsTheFailedAcceptanceAsItsCause) {
    const auto refused = MakeError<Web::Client::Error::NetworkException>("timed out");
    const CouldNotAddFriend error(refused);
    EXPECT_EQ(error.Cause(), refused);
}

TEST(EconomyErrorsTest, ALocatedShopErrorNamesItsRaiser) {
    // The error must be built on the very next line, because the expected number is this line plus
    // one. Putting anything between the two breaks the check.
    const auto line = __LINE__ + 1;
    const CouldNotTrade error("{}");
    // TestBody is the method in which GoogleTest places the body of a TEST.
    EXPECT_EQ(error.Site().Member, "TestBody");
    EXPECT_EQ(error.Site().Line, static_cast<std::uint32_t>(line));
}

}  // namespace
}  // namespace Korvane::Tallorin::Services
