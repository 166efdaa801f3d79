/*
 * Checks that shared texts and files are recorded in call order, text first and path second in
 * each record, until a reset.
 */
#include <gtest/gtest.h>

#include "Platform/Native/ShareSheet.h"

namespace Korvane::Native {
namespace {

TEST(ShareSheetTest, RecordsTextsAndFilesInOrder) {
    ShareSheet sheet;
    sheet.ShareText("Play with me");
    sheet.ShareFile("/data/log.txt", "");
    EXPECT_EQ(sheet.Shared(), (std::vector<ShareSheet::Share>{{"Play with me", ""}, {"", "/data/log.txt"}}));
    sheet.Reset();
    EXPECT_TRUE(sheet.Shared().empty());
}

}  // namespace
}  // namespace Korvane::Native
