/*
 * Shows how an optional value passes through its query operators, and how type and message are
 * read from an exception pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane {
namespace {

TEST(MaybeTest, QueryOperatorsActOnlyOnAPresentValue) {
    Maybe<int> present(4);
    Maybe<int> absent;
    EXPECT_EQ(present.Select([](int v) { return std::to_string(v); }), Maybe<std::string>("4"));
    EXPECT_EQ(absent.Select([](int v) { return v + 1; }), Maybe<int>());
    EXPECT_EQ(present.SelectMany([](int v) { return v > 3 ? Maybe<int>(v * 2) : Maybe<int>(); }), Maybe<int>(8));
    EXPECT_EQ(present.Where([](int v) { return v > 5; }), Maybe<int>());
    EXPECT_EQ(present.Or(9), 4);
    EXPECT_EQ(absent.Or(9), 9);
    // The fallback may also be a function that makes the value.
    EXPECT_EQ(absent.Or([] { return 7; }), 7);
    EXPECT_EQ(present.Match([](int v) { return v; }, [] { return -1; }), 4);
    EXPECT_EQ(absent.Match([](int v) { return v; }, [] { return -1; }), -1);
}

TEST(MaybeTest, IfPresentAndIfAbsentRunExactlyOneSide) {
    int present = 0;
    int absent = 0;
    // Each chain must run one callback, so after a present and an absent value both counters stand
    // at 1.
    Maybe<int>(1).IfPresent([&](int) { ++present; }).IfAbsent([&] { ++absent; });
    Maybe<int>().IfPresent([&](int) { ++present; }).IfAbsent([&] { ++absent; });
    EXPECT_EQ(present, 1);
    EXPECT_EQ(absent, 1);
}

class NamedError : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "NamedError"; }
};

TEST(ErrorTest, ReadsClassNameAndMessageFromAnExceptionPointer) {
    auto named = std::make_exception_ptr(NamedError("told"));
    auto standard = std::make_exception_ptr(std::out_of_range("range"));
    EXPECT_EQ(ErrorTypeName(named), "NamedError");
    EXPECT_EQ(ErrorMessage(named), "told");
    EXPECT_EQ(ErrorTypeName(standard), "std::out_of_range");
    EXPECT_TRUE(IsError<Error>(named));
    EXPECT_FALSE(IsError<Error>(standard));
    // The check follows inheritance: std::out_of_range derives from std::logic_error, but not from
    // this project's Error.
    EXPECT_TRUE(IsError<std::logic_error>(standard));
}

}  // namespace
}  // namespace Korvane
