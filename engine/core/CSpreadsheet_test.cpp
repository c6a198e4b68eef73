/*
 * Tests the row filter, the length limit and unusable paths by writing small files to a temporary
 * folder and loading them. The fixture starts the debug log in a second temporary folder before
 * each test, so a test can check what was reported by searching the log's text.
 */
#include "CSpreadsheet.h"
#include "GDebugEngine.h"

#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::RunIn;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
class SpreadsheetTest : public ::testing::Test
{
  protected:
    void SetUp() override { GetDebug().Initialise(Home.Path); }
    void TearDown() override { GetDebug().Shutdown(); }
    std::string DebugLog() { return ReadFile(Home / "debug/debug.txt"); }
    TempFolder Home;
    TempFolder Files;
};
} // namespace

TEST_F(SpreadsheetTest, RowsAreTheLinesBeginningWithHash)
{
    std::string path = Files / "policies.csv";
    // A space before the '#' or a '#' further in makes no row, a bare "#" does, and the last row
    // needs no line end.
    WriteFile(path, "Name,Cost\r\n#Tax,\"1,5\",x\r\n #indented\r\n\r\nnote # here\r\n#\r\n#Last,2");
    auto sheet = CSpreadsheet::Create(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Rows, (std::vector<std::string>{"#Tax,\"1,5\",x", "#", "#Last,2"}));
}

TEST_F(SpreadsheetTest, MissingFilesAndShortPaths)
{
    std::string missing = Files / "missing.csv";
    auto sheet = CSpreadsheet::Create(missing);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->Rows.empty());
    EXPECT_NE(DebugLog().find("Failed to find spreadsheet: " + missing), std::string::npos);

    auto shortPath = CSpreadsheet::Create("x");
    ASSERT_NE(shortPath, nullptr);
    EXPECT_TRUE(shortPath->Rows.empty());
    // One character is below the two that Create asks for, so it returns before trying to load and
    // reports no missing file.
    EXPECT_EQ(DebugLog().find("Failed to find spreadsheet: x\n"), std::string::npos);
}

TEST_F(SpreadsheetTest, LongRowIsCutAndTheCutLogged)
{
    std::string path = Files / "long.csv";
    WriteFile(path, "heading\n#" + std::string(5000, 'a') + "\n#next\n");
    auto sheet = CSpreadsheet::Create(path);
    ASSERT_EQ(sheet->Rows.size(), 2u);
    EXPECT_EQ(sheet->Rows[0].size(), CSpreadsheet::MaxRowLength);
    EXPECT_EQ(sheet->Rows[1], "#next");
    EXPECT_NE(DebugLog().find("Spreadsheet row cut to 4095 characters: " + path + " line 2"),
              std::string::npos);
}

TEST_F(SpreadsheetTest, RowsFromAnArchiveMember)
{
    WriteFile(Files / "pack/data/simulation/sliders.csv", "#a,1\n#b,2\n");
    // zip runs inside pack so that member names begin with data/, as the path after mod.qzmod does
    // below.
    ASSERT_TRUE(RunIn(Files / "pack", "zip -q -r ../mod.qzmod data"));
    auto sheet = CSpreadsheet::Create(Files / "mod.qzmod/data/simulation/sliders.csv");
    EXPECT_EQ(sheet->Rows, (std::vector<std::string>{"#a,1", "#b,2"}));
}
