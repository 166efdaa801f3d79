/*
 * Covers the rules that decide whether an event key reaches a tagger, the set that combines them,
 * and the default rule set that stores them per tagger id. A key passes a set only when all its
 * rules accept it, so an empty set lets everything through and each added rule can only narrow it.
 * Rules and sets are held by shared pointers, and identity matters: the tests separate the same
 * object from an equal one, and a stored set from one lent for a single call.
 */
#include "Analytics/TagRules/TagRules.h"

#include <gtest/gtest.h>

#include "Analytics/TagRules/DefaultRuleSet.h"
#include "Analytics/TagRules/Rules.h"

namespace Korvane::Analytics::TagRules {
namespace {

// Does nothing but carry a chosen id, which is all the rule set needs to find its rules.
class NamedTagger final : public Taggers::Design::ITagEvent {
public:
    explicit NamedTagger(std::string id) : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    void TagEvent(const std::string&, const Data::Properties&) override {}

private:
    std::string id_;
};

TEST(TagRulesTest, AnEventPassesWhenEveryRuleAcceptsIt) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ITagRule>> rules;
        std::vector<std::pair<const char*, bool>> keys;
    };
    // In "accept and reject", a is on the accept list and not on the reject list, so it passes; b
    // is on both and is refused; c and d fail because the accept list lacks them. An accept list
    // without entries refuses the key tried, unlike a set without rules, which even passes the
    // empty key. Matching is case-sensitive.
    const Case cases[] = {
        {"no rules", {}, {{"nav_shop", true}, {"", true}}},
        {"accept only", {std::make_shared<AcceptOnly>("nav_shop", "mon_banner")},
         {{"nav_shop", true}, {"mon_banner", true}, {"nav_dashboard", false}, {"NAV_SHOP", false}}},
        {"reject only", {std::make_shared<RejectOnly>("nav_shop")}, {{"nav_shop", false}, {"mon_banner", true}}},
        {"custom", {std::make_shared<CustomRule>([](const std::string& key) { return key.rfind("gmp_", 0) == 0; })},
         {{"gmp_resign", true}, {"nav_shop", false}}},
        {"accept and reject", {std::make_shared<AcceptOnly>("a", "b"), std::make_shared<RejectOnly>("b", "c")},
         {{"a", true}, {"b", false}, {"c", false}, {"d", false}}},
        {"accept nothing", {std::make_shared<AcceptOnly>()}, {{"a", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rules = TagRules::With(c.rules);
        for (const auto& [key, passes] : c.keys) {
            SCOPED_TRACE(key);
            EXPECT_EQ(rules->ShouldTag(key), passes);
        }
    }
}

TEST(TagRulesTest, TheSameRuleObjectIsHeldOnceButAnEqualRuleIsAnotherRule) {
    auto rules = TagRules::None();
    auto rule = std::make_shared<AcceptOnly>("a");
    rules->Add(rule);
    // The second Add of the same pointer changes nothing, while the separately built rule below
    // counts although its list is equal.
    rules->Add(rule);
    EXPECT_EQ(rules->Rules().size(), 1u);
    rules->Add(std::make_shared<AcceptOnly>("a"));
    EXPECT_EQ(rules->Rules().size(), 2u);
    // Compares the pointers, not the contents: a shared empty set would let a rule added by one
    // holder affect another.
    EXPECT_NE(TagRules::None(), TagRules::None()) << "every None is a new set";
}

TEST(TagRulesTest, AnAcceptRuleKeepsTheListItWasBuiltWithAndACustomRuleNamesNoKeys) {
    auto keys = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
    AcceptRule rule(keys);
    EXPECT_FALSE(rule.ShouldTag("b"));
    // The rule shares the caller's list instead of copying it, so a key added after construction
    // is accepted at once.
    keys->push_back("b");
    EXPECT_TRUE(rule.ShouldTag("b"));
    EXPECT_EQ(rule.Tags(), keys);

    CustomRule custom([](const std::string&) { return true; });
    EXPECT_EQ(custom.Tags(), nullptr);
    custom.SetTags(keys);
    // Setting a list on a custom rule only stores it: z is not in the list and still passes.
    EXPECT_TRUE(custom.ShouldTag("z")) << "its predicate alone decides";

    RejectOnly reject("a");
    // Without a list there is nothing to reject, so even the key from the constructor passes.
    reject.SetTags(nullptr);
    EXPECT_TRUE(reject.ShouldTag("a")) << "a rule without a list names nothing";
}

TEST(TagRulesTest, TheDefaultRuleSetKeepsRulesByTaggerIdAndGivesOthersANewEmptySet) {
    DefaultRuleSet set;
    NamedTagger amplitude("amplitude");
    NamedTagger sameId("amplitude");
    NamedTagger other("appsflyer");

    // The set has no rules for this id yet, so it hands out a fresh empty one; changes to it are
    // lost, and AddRule is the way to keep a rule.
    auto loose = set.RulesFor(other);
    loose->Add(std::make_shared<AcceptOnly>("x"));
    EXPECT_TRUE(set.RulesFor(other)->ShouldTag("nav_shop")) << "a rule added to a lent empty set is not kept";

    auto rule = std::make_shared<AcceptOnly>("nav_shop");
    set.AddRule(rule, amplitude);
    // Adding the rule twice for one tagger still leaves one, as in a plain rule set.
    set.AddRule(rule, amplitude);
    EXPECT_EQ(set.RulesFor(amplitude)->Rules().size(), 1u);
    // This tagger was never passed to AddRule, but it has the same id and so gets the same
    // restriction.
    EXPECT_FALSE(set.RulesFor(sameId)->ShouldTag("mon_banner")) << "the id picks the rules, not the object";
    EXPECT_TRUE(set.RulesFor(other)->ShouldTag("mon_banner"));
}

}  // namespace
}  // namespace Korvane::Analytics::TagRules
