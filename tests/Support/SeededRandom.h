#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Foundation/Utilities/MathHelper.h"

namespace Korvane::Testing {

// The seed statistical tests draw from, so that a test that fails fails the same way on every run and can be
// looked into.
inline constexpr std::uint32_t kRandomSeed = 20240611;

// The process's random source starts every test from that seed.
class SeededRandom : public ::testing::Test {
protected:
    void SetUp() override { Generic::Math::MathHelper::Random().seed(kRandomSeed); }
};

}  // namespace Korvane::Testing
