/*
 * Checks a matcher that tries a chain of cases against one input. Match takes a default output and
 * gives its result at Done, while MatchDo has no output and only runs actions. The cases test by
 * value, by predicate or by class, over plain values, object handles, exception pointers and
 * variants. In each form the first case that applies wins, so the order of the chain matters.
 */
#include "Foundation/Utilities/Matcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/Reactive/Streams.h"

namespace Korvane::Generic {
namespace {

using namespace Korvane::Testing;

enum class ResourceKind { Undefined, MarkWord, Coins };

// A name that equals neither text falls through to the default, Undefined. The comparison is
// exact, so other capitals or a trailing space give Undefined too.
ResourceKind KindOf(const std::string& name) {
    return Matcher<>::Match(name, ResourceKind::Undefined)
        .Case("mark word", ResourceKind::MarkWord)
        .Case("coins", ResourceKind::Coins)
        .Done();
}

TEST(MatcherTest, ValueCasesCompareExactly) {
    const std::pair<std::string, ResourceKind> cases[] = {
        {"coins", ResourceKind::Coins},      {"mark word", ResourceKind::MarkWord}, {"Coins", ResourceKind::Undefined},
        {"coins ", ResourceKind::Undefined}, {"", ResourceKind::Undefined},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KindOf(name), kind);
    }
    // A text literal as input is matched as a text.
    EXPECT_EQ(Matcher<>::Match("coins", 0).Case(std::string("coi") + "ns", 1).Done(), 1);
}

TEST(MatcherTest, TheFirstCaseThatAppliesWinsAndLaterOnesAreNotEvaluated) {
    int laterTests = 0;
    std::vector<std::string> ran;
    // 4 > 10 fails and 4 % 2 == 0 holds, so the result is settled at the second case. The two
    // cases after it would also fit 4, and the counter shows that the third one's predicate is not
    // even called.
    auto result = Matcher<>::Match(4, std::string("none"))
                      .Case([](int v) { return v > 10; }, [] { return std::string("big"); })
                      .Case([](int v) { return v % 2 == 0; }, [] { return std::string("even"); })
                      .Case(
                          [&laterTests](int) {
                              ++laterTests;
                              return true;
                          },
                          [] { return std::string("any"); })
                      .Case(4, "four")
                      .Done();
    EXPECT_EQ(result, "even");
    EXPECT_EQ(laterTests, 0);
}

TEST(MatcherTest, AnActionCaseLeavesTheEmptyOutputNotTheDefault) {
    int actions = 0;
    // The action returns nothing, so the matched case leaves an empty string. The default is kept
    // for inputs that no case matches.
    auto text = Matcher<>::Match(1, std::string("default"))
                    .Case([](int v) { return v == 1; }, [&actions] { ++actions; })
                    .Done();
    EXPECT_EQ(text, "");
    // The same rule with a number as output: the action runs and the result is 0, not the default
    // 5.
    auto number =
        Matcher<>::Match(std::string("x"), 5).Case<std::string>([&actions](const std::string&) { ++actions; });
    EXPECT_EQ(number.Done(), 0);
    EXPECT_EQ(actions, 2);
    // 2 does not fit the predicate, so the action is skipped and the default 5 stands.
    EXPECT_EQ(Matcher<>::Match(2, 5).Case([](int v) { return v == 1; }, [] {}).Done(), 5);
}

TEST(MatcherTest, ErrorCasesTakeTheClassAndItsSubclassesInChainOrder) {
    // The subclass has to come before its base class here, or the base case would take both kinds
    // of error.
    auto describe = [](const std::exception_ptr& error) {
        return Matcher<>::Match(error, std::string("unknown"))
            .Case<DerivedError>([](const DerivedError& e) { return "derived: " + e.Message(); })
            .Case<BaseError>([](const BaseError& e) { return "base: " + e.Message(); })
            .Done();
    };
    // An error of an unrelated class and a null pointer both fit neither case and give the
    // default.
    const std::pair<std::exception_ptr, std::string> cases[] = {
        {Raise<DerivedError>("d"), "derived: d"},
        {Raise<BaseError>("b"), "base: b"},
        {Raise<OtherError>("o"), "unknown"},
        {nullptr, "unknown"},
    };
    for (const auto& [error, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(describe(error), expected);
    }
    // With the base class first, it catches the subclass too.
    EXPECT_EQ(Matcher<>::Match(Raise<DerivedError>("d"), 0)
                  .Case<BaseError>([](const BaseError&) { return 1; })
                  .Case<DerivedError>([](const DerivedError&) { return 2; })
                  .Done(),
              1);
}

// The virtual destructor makes the class polymorphic, which a run-time test of an object's class
// through a Shape handle needs.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {
    int radius = 3;
};
struct Disc final : Circle {};
struct Square final : Shape {};

TEST(MatcherTest, TypeCasesOverHandlesSeeTheInputAsTheMatchedClass) {
    auto name = [](const std::shared_ptr<Shape>& shape) {
        return Matcher<>::Match(shape, std::string("?"))
            .Case<Square>([](const Square&) { return std::string("square"); })
            .Case<Circle>([](const std::shared_ptr<Circle>& c) { return "circle " + std::to_string(c->radius); })
            .Done();
    };
    // Disc has no case of its own and is taken by the one for its base class Circle. That action
    // receives a Circle handle, so it can read the radius, 3.
    EXPECT_EQ(name(std::make_shared<Disc>()), "circle 3");
    EXPECT_EQ(name(std::make_shared<Square>()), "square");
    EXPECT_EQ(name(std::make_shared<Shape>()), "?");
    EXPECT_EQ(name(nullptr), "?");

    // A null handle does not even match a case for the value nullptr, so the default 0 comes back.
    const std::shared_ptr<Shape> none;
    EXPECT_EQ(Matcher<>::Match(none, 0).Case(nullptr, 1).Done(), 0);
}

TEST(MatcherTest, MatchDoRunsTheFirstFittingActionAsTheCaseIsAdded) {
    using State = std::variant<int, std::string>;
    std::vector<std::string> ran;
    auto matcher = Matcher<>::MatchDo(State(std::string("drag")));
    // The state holds a string, so the int case does nothing and leaves the matcher open for the
    // next one.
    matcher.Case<int>([&ran](int) { ran.push_back("int"); });
    EXPECT_TRUE(ran.empty());
    matcher.Case<std::string>([&ran](const std::string& s) { ran.push_back(s); });
    EXPECT_EQ(ran, std::vector<std::string>{"drag"});
    // This case fits too, but an earlier one has already run, so ran keeps its single entry.
    matcher.Case<std::string>([&ran](const std::string&) { ran.push_back("again"); });
    EXPECT_EQ(ran, std::vector<std::string>{"drag"});

    // The error is not a BaseError and its pointer is not null, so neither action runs and ran
    // stays as it was.
    Matcher<>::MatchDo(Raise<OtherError>("o"))
        .Case<BaseError>([&ran](const BaseError&) { ran.push_back("base"); })
        .Case([](const std::exception_ptr& e) { return e == nullptr; }, [&ran] { ran.push_back("null"); });
    EXPECT_EQ(ran, std::vector<std::string>{"drag"});
}

}  // namespace
}  // namespace Korvane::Generic
