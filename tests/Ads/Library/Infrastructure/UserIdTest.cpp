/*
 * These tests pin how a user id is turned into a decimal text and how it is handed to several
 * threads. The first group checks the hash, its device form and the normaliser with fixed inputs.
 * The second group uses a fixture that sets the engine's device identifier to a known text. There,
 * reads answer from a cached id and leave a refresh with the host's main thread, so a new id shows
 * only after a frame or a drain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <string>
#include <thread>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Infrastructure/IdHash.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Platform/Engine/DeviceIdentifier.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Zupo::Scripts::Infrastructure {
namespace {

using Testing::SettableUserId;

// The empty text still gives a non-zero hash, 371857150. The text with an embedded zero is built
// with an explicit length of 3, because a plain literal would end at the zero and never carry the
// b.
TEST(IdHashTest, HashesTheUtf16UnitsInTwoAccumulators) {
    const struct {
        std::string text;
        std::int32_t hash;
    } cases[] = {
        {"abc", 1099313834},
        {"", 371857150},
        {"abcd", -1664220650},
        {"j8dBmm", -2147483648},
        {"\xC3\xA9", 372029253},              // one unit
        {"\xF0\x9F\x98\x80", 1126268081},     // a surrogate pair: two units
        {std::string("a\0b", 3), 372029373},  // the walk stops at the first zero unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IdHash(c.text), c.hash);
    }
}

// "abcd" hashes to -1664220650 and loses its sign here. "j8dBmm" hashes to -2147483648, which has
// no positive counterpart in 32 bits, so its sign has to survive.
TEST(IdHashTest, DeviceIdIsTheAbsoluteHashButTheMostNegativeStaysNegative) {
    EXPECT_EQ(DeviceUserId("abc"), "1099313834");
    EXPECT_EQ(DeviceUserId("abcd"), "1664220650");
    EXPECT_EQ(DeviceUserId("j8dBmm"), "-2147483648");
}

// Order matters: a text that reads as a 64-bit decimal is kept before it is tried as a UUID, and
// what is neither is hashed. A UUID is folded from its two 64-bit halves and made absolute: halves
// 1 and 2 give 3, and halves -1 and 0 give 1. The lowest 64-bit value has no positive counterpart
// and stays negative. A brace without its partner or a digit such as g makes the text no UUID.
TEST(IdHashTest, NormalisesDecimalsUuidsAndOtherTexts) {
    const struct {
        std::string raw;
        std::string normalized;
    } cases[] = {
        {"42", "42"},
        {" 42 ", " 42 "},  // a decimal with blanks is kept as written
        {"-9223372036854775808", "-9223372036854775808"},
        {"+7", "+7"},
        {"9223372036854775808", std::to_string(IdHash("9223372036854775808"))},  // past 64 bits: hashed
        {"4 2", std::to_string(IdHash("4 2"))},
        {"00000000-0000-0001-0000-000000000002", "3"},
        {"{00000000-0000-0001-0000-000000000002}", "3"},
        {"(00000000-0000-0001-0000-000000000002)", "3"},
        {"0000000000000001000000000000000a", "11"},
        {"00000000000000010000000000000002", "00000000000000010000000000000002"},  // a decimal before a UUID
        {"FFFFFFFF-FFFF-FFFF-0000-000000000000", "1"},
        {"ffffffff-ffff-ffff-0000-000000000000", "1"},
        {"80000000-0000-0000-0000-000000000000", "-9223372036854775808"},
        {"{00000000-0000-0001-0000-000000000002", std::to_string(IdHash("{00000000-0000-0001-0000-000000000002"))},
        {"0000000g-0000-0001-0000-000000000002", std::to_string(IdHash("0000000g-0000-0001-0000-000000000002"))},
        {"abc", "1099313834"},
        {"", std::to_string(IdHash("device-7"))},  // the device identifier's signed hash, not the identifier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(NormalizedUserId(c.raw, "device-7"), c.normalized);
    }
    EXPECT_EQ(NormalizedUserId("", "j8dBmm"), "-2147483648");
}

class DeviceIdentifierFixture : public ::testing::Test {
protected:
    DeviceIdentifierFixture() { Korvane::Engine::SetDeviceUniqueIdentifier("abc"); }
    ~DeviceIdentifierFixture() override { Korvane::Engine::SetDeviceUniqueIdentifier(""); }
    Korvane::Engine::Host host;
};

// Both suppliers take the identifier while they are built, so the later change to "changed" must
// not show in either answer. The first gives the absolute hash of "abc", the second the raw text.
TEST_F(DeviceIdentifierFixture, DefaultSuppliersReadTheEnginesIdentifierOnceBuilt) {
    DeviceIdSupplier deviceId;
    DefaultAdDeviceIdentifierSupplier identifier;
    Korvane::Engine::SetDeviceUniqueIdentifier("changed");
    EXPECT_EQ(deviceId.Execute(), "1099313834");
    EXPECT_EQ(identifier.Execute(), "abc");
}

TEST(DeviceIdentifierTest, TheMachinesOwnIdentifierIsStableAndNotEmptyWhereAMachineIdExists) {
    const auto first = Korvane::Engine::DeviceUniqueIdentifier();
    EXPECT_EQ(Korvane::Engine::DeviceUniqueIdentifier(), first);
    if (first.empty()) GTEST_SKIP() << "no machine id on this machine";
    EXPECT_EQ(first.size(), 32u);
    // The cast is needed because isxdigit is undefined for a negative char.
    for (char c : first) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << first;
}

// Each supplier reads "first" when built. The first reads after the change still answer the old id
// but ask for a refresh, which the frame then runs. Once the raw id is empty, the normaliser falls
// back to the hash of the device identifier "abc".
TEST_F(DeviceIdentifierFixture, CachingSuppliersAnswerThePreviousIdUntilTheMainThreadRefreshed) {
    auto raw = std::make_shared<SettableUserId>("first");
    SafeThreadUserIdSupplier safe(raw);
    NormalizerUserIdSupplier normalizer(raw, std::make_shared<DefaultAdDeviceIdentifierSupplier>());
    raw->Set("42");
    EXPECT_EQ(safe.Execute(), "first");
    EXPECT_EQ(normalizer.Execute(), std::to_string(IdHash("first")));
    host.RunFrame(0.0f);
    EXPECT_EQ(safe.Execute(), "42");
    EXPECT_EQ(normalizer.Execute(), "42");
    raw->Set("");
    normalizer.Execute();
    host.RunFrame(0.0f);
    EXPECT_EQ(normalizer.Execute(), std::to_string(IdHash("abc")));
}

TEST_F(DeviceIdentifierFixture, ReadsFromAForeignThreadPostOneRefreshAndNeverRunTheInnerSupplierThere) {
    auto raw = std::make_shared<SettableUserId>("7");
    SafeThreadUserIdSupplier safe(raw);
    // Counted after construction, so the supplier's own first read of the inner id is not part of
    // the comparison.
    const int callsAtStart = raw->calls;
    std::thread reader([&] {
        for (int i = 0; i < 1000; ++i) EXPECT_EQ(safe.Execute(), "7");
    });
    reader.join();
    EXPECT_EQ(raw->calls, callsAtStart);
    // A thousand reads leave a single task waiting: a refresh already posted is not posted again
    // until it has run.
    EXPECT_EQ(host.MainThread()->Pending(), 1u);
    host.RunFrame(0.0f);
    EXPECT_EQ(raw->calls, callsAtStart + 1);
}

TEST_F(DeviceIdentifierFixture, AReaderOnAnotherThreadSeesOneWholeIdOrTheOther) {
    // Each id is one letter repeated, so a mixture of the two would differ from both and be
    // counted as torn.
    const std::string a(40, 'a');
    const std::string b(40, 'b');
    auto raw = std::make_shared<SettableUserId>(a);
    SafeThreadUserIdSupplier safe(raw);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            const auto seen = safe.Execute();
            if (seen != a && seen != b) ++torn;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        raw->Set(i % 2 ? a : b);
        // Draining on this thread runs the refresh that the reader posted, which swaps the cached
        // id while the reader goes on reading.
        host.MainThread()->Drain();
    }
    // The flag must be set before the join, since the reader loops until it sees it.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure
