// The key indicators and the quotes: bar colours by sense and level, trend arrows, the panel's
// cells on a real screen and their click, a missing value; quotes files written by other
// programs, the shuffle and a missing file.
#include "GInterfaceRandom.h"
#include "GUI_KeyIndicator.h"
#include "GUI_KeyIndicators.h"
#include "GUI_Quote.h"
#include "GUI_Quotes.h"
#include "GUI_SimValueDetails.h"
#include "GUI_Sounds.h"
#include "GUI_ValueBar.h"
#include "MainScreenSupport.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <set>

using namespace uitest;
using testsupport::TempFolder;

namespace
{
std::vector<std::pair<std::string, std::string>> Drawn(GUI_Quotes& quotes, size_t count)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < count; ++i)
    {
        const GUI_Quote* quote = quotes.GetNext();
        if (!quote)
            break;
        out.emplace_back(quote->Text, quote->Author);
    }
    return out;
}

SIM_SimValue* Value(const char* name)
{
    SIM_SimValue* value = SIM_GetSimValueManager().GetSimValue(name);
    EXPECT_NE(value, nullptr) << name;
    return value;
}
} // namespace

TEST(Quotes, FilesFromOtherProgramsGiveTheirQuotesWhole)
{
    TempFolder folder;
    // Python's csv module ends lines with CR LF and quotes the fields that hold commas.
    ASSERT_TRUE(testsupport::Run("cd " + folder.Path + R"( && python3 -c "
import csv
with open('python.csv', 'w', newline='') as f:
    f.write('Heading line, not a row\r\n')
    w = csv.writer(f)
    w.writerow(['#', 'Taxes, like tides, come in.', 'A. Writer'])
    w.writerow(['#', 'Plain words', 'Someone, of somewhere'])
    w.writerow(['#', 'No author'])
    w.writerow(['not a row', 'x', 'y'])
")"));
    // A file saved by an editor that writes a byte-order mark before the first row.
    testsupport::WriteFile(folder / "bom.csv", "\xEF\xBB\xBF#,First of all,Editor\n#,Second,Editor\n");

    struct Case
    {
        const char* File;
        std::set<std::pair<std::string, std::string>> Expected;
    };
    const Case cases[] = {
        {"python.csv",
         {{"Taxes, like tides, come in.", "A. Writer"}, {"Plain words", "Someone, of somewhere"}, {"No author", ""}}},
        {"bom.csv", {{"First of all", "Editor"}, {"Second", "Editor"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.File);
        GUI_Quotes quotes;
        quotes.FileName = folder / c.File;
        const auto drawn = Drawn(quotes, c.Expected.size());
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()), c.Expected);
        EXPECT_EQ(quotes.Quotes.size(), c.Expected.size());
    }
}

TEST(Quotes, EveryQuoteComesOnceBeforeAnyRepeatsAndAMissingFileIsSoughtAgain)
{
    TempFolder folder;
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += "#,Quote " + std::to_string(i) + ",Author " + std::to_string(i) + "\n";
    testsupport::WriteFile(folder / "quotes.csv", text);

    GInterfaceRandom::Srand(4242);
    GUI_Quotes quotes;
    quotes.FileName = folder / "quotes.csv";
    const auto first = Drawn(quotes, 7);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 7u);
    EXPECT_EQ(Drawn(quotes, 7), first);
    // The order is the screens' stream's: the same seed shuffles alike.
    GInterfaceRandom::Srand(4242);
    GUI_Quotes again;
    again.FileName = quotes.FileName;
    EXPECT_EQ(Drawn(again, 7), first);
    std::vector<std::pair<std::string, std::string>> fileOrder;
    for (int i = 0; i < 7; ++i)
        fileOrder.emplace_back("Quote " + std::to_string(i), "Author " + std::to_string(i));
    EXPECT_NE(first, fileOrder);

    GUI_Quotes missing;
    missing.FileName = folder / "later.csv";
    EXPECT_EQ(missing.GetNext(), nullptr);
    EXPECT_EQ(missing.GetNext(), nullptr);
    testsupport::WriteFile(folder / "later.csv", "#,At last,Someone\n");
    const GUI_Quote* quote = missing.GetNext();
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->Text, "At last");

    // The game's own file has quotes.
    EXPECT_NE(GUI_GetQuotes().GetNext(), nullptr);
}

TEST(KeyIndicators, BarsArrowsCellsAndClicks)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());

    // Bar colours by the value's sense and level.
    struct BarCase
    {
        const char* Name; // GDP is high-good, crime high-bad
        float Level;
        LibColor Top;
    };
    const BarCase bars[] = {
        {"GDP", 0.2f, GUI_ValueBar::RED_TOP},         {"GDP", 0.33f, GUI_ValueBar::AMBER_TOP},
        {"GDP", 0.8f, GUI_ValueBar::GREEN_TOP},       {"CrimeRate", 0.2f, GUI_ValueBar::GREEN_TOP},
        // Judged on 1 - 0.33 = 0.67.
        {"CrimeRate", 0.33f, GUI_ValueBar::GREEN_TOP}, {"CrimeRate", 0.8f, GUI_ValueBar::RED_TOP},
    };
    ASSERT_EQ(Value("GDP")->Direction, SIM_SimValue::HIGH_GOOD);
    ASSERT_EQ(Value("CrimeRate")->Direction, SIM_SimValue::HIGH_BAD);
    for (const BarCase& c : bars)
    {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Level));
        SIM_SimValue* value = Value(c.Name);
        const float saved = value->Value;
        value->Value = c.Level;
        RenderLocked lock;
        GUI_KeyIndicator cell(value);
        cell.Initialise();
        EXPECT_EQ(cell.PBar->FillTop.r, c.Top.r);
        EXPECT_EQ(cell.PBar->FillTop.g, c.Top.g);
        value->Value = saved;
    }

    // Arrows by the change since the last turn: pointing the way the value went, green when
    // that is good for it and red when bad (more crime is red).
    struct ArrowCase
    {
        const char* Name;
        float Change;
        bool Shown;
        LibColor Colour;
        bool Mirrored;
    };
    const ArrowCase arrows[] = {
        {"Health", 0.02f, false, {}, false},
        {"Health", -0.02f, false, {}, false},
        {"Health", 0.03f, false, {}, false},
        {"Health", -0.03f, false, {}, false},
        {"Health", 0.05f, true, GUI_KeyIndicator::GOOD, false},
        {"Health", -0.05f, true, GUI_KeyIndicator::BAD, true},
        {"CrimeRate", 0.05f, true, GUI_KeyIndicator::BAD, false},
        {"CrimeRate", -0.05f, true, GUI_KeyIndicator::GOOD, true},
    };
    for (const ArrowCase& c : arrows)
    {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Change));
        SIM_SimValue* value = Value(c.Name);
        const float savedValue = value->Value, savedBefore = value->History[1];
        value->History[1] = 0.47f;
        value->Value = 0.47f + c.Change;
        RenderLocked lock;
        GUI_KeyIndicator cell(value);
        value->Value = savedValue;
        value->History[1] = savedBefore;
        EXPECT_EQ(cell.BShowArrow, c.Shown);
        if (!c.Shown)
            continue;
        const _D3DTLVERTEX& topLeft = cell.Arrow.vertices[0];
        EXPECT_EQ(topLeft.u, c.Mirrored ? 1.0f : 0.0f);
        EXPECT_EQ(topLeft.diffuse, c.Colour.Packed());
    }

    // The panel on screen: six cells in two rows, each with its blue badge and name.
    GUI_KeyIndicators* panel = nullptr;
    {
        RenderLocked lock;
        panel = new GUI_KeyIndicators;
        panel->Initialise();
        panel->AddToGUI();
        panel->SetPosition(0, 300, 1024, 480);
        panel->Resize();
    }
    ui.MoveMouse(5, 760);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("key_indicators");
    const float column = (1024 - 60) / 3.0f;
    for (int i = 0; i < GUI_KeyIndicators::COUNT; ++i)
    {
        SCOPED_TRACE(GUI_KeyIndicators::NAMES[i]);
        GUI_KeyIndicator* cell = panel->Indicators[i];
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->PValue->Name, GUI_KeyIndicators::NAMES[i]);
        EXPECT_EQ(cell->Rect.left, int(30 + column * float(i % 3)));
        EXPECT_EQ(cell->Rect.top, 310 + int(GUI_KeyIndicators::ROW_STEP) * (i / 3));
        EXPECT_EQ(cell->Rect.bottom - cell->Rect.top, 64);
        // The badge: a good part of its square is its blue.
        const int middle = (cell->Rect.top + cell->Rect.bottom) / 2;
        int blue = 0;
        const int half = int(GUI_KeyIndicator::BADGE_SIZE) / 2;
        const int centreX = cell->Rect.left + int(GUI_KeyIndicator::BADGE_X);
        for (int y = middle - half; y < middle + half; ++y)
            for (int x = centreX - half; x < centreX + half; ++x)
            {
                const Colour c = ui.PixelAt(x, y);
                blue += c.B > c.R + 60;
            }
        EXPECT_GT(blue, 4 * half * half / 5);
        // The name is dark text above the bar.
        const RECT bar = cell->PBar->Rect;
        EXPECT_LT(DarkestIn(ui, RECT{bar.left, bar.top - 30, bar.left + 60, bar.top - 8}), 80);
    }

    // The second row's badges stand clear below the first row's.
    EXPECT_GE(panel->Indicators[3]->Rect.top - panel->Indicators[0]->Rect.top, int(GUI_KeyIndicator::BADGE_SIZE));

    // As narrow as the new game's briefing: a name too long for its cell is drawn smaller and
    // ends before the next cell's badge.
    {
        RenderLocked lock;
        panel->SetPosition(112, 300, 912, 480);
        panel->Resize();
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("key_indicators_narrow");
    for (int i : {0, 1, 3, 4})
    {
        SCOPED_TRACE(GUI_KeyIndicators::NAMES[i]);
        const RECT cell = panel->Indicators[i]->Rect, bar = panel->Indicators[i]->PBar->Rect;
        const RECT next = panel->Indicators[i + 1]->Rect;
        EXPECT_LT(DarkestIn(ui, RECT{bar.left, bar.top - 30, bar.left + 60, bar.top - 8}), 80);
        EXPECT_GE(DarkestIn(ui, RECT{cell.right - 4, bar.top - 30, next.left + 30, bar.top - 8}), 80);
    }
    {
        RenderLocked lock;
        panel->SetPosition(0, 300, 1024, 480);
        panel->Resize();
    }
    ui.StepFrames(1);

    // A click on a cell opens the value's details, with the click sound; beside it nothing.
    const RECT unemployment = panel->Indicators[3]->Rect;
    ui.Click(unemployment.right - 30, unemployment.top + 5);
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue->Name, "Unemployment");
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    GUI_GetSounds().PlayingSounds.clear();
    PointAt(float(unemployment.left + 5), float(unemployment.bottom + 2));
    EXPECT_FALSE(panel->Indicators[3]->CheckClick(0, 0));
    PointAt(float(unemployment.left + 5), float(unemployment.bottom - 2));
    {
        RenderLocked lock;
        EXPECT_TRUE(panel->Indicators[3]->CheckClick(0, 0));
    }
    EXPECT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    // The click, and the window's own sound as it opens.
    ASSERT_FALSE(GUI_GetSounds().PlayingSounds.empty());
    EXPECT_EQ(GUI_GetSounds().PlayingSounds.front().Name, GUI_GetSounds().InterfaceSounds[SOUND_CLICK]);

    // A value missing from the model is reported and its cell left out.
    SIM_SimValue* education = Value("Education");
    ui.ExpectReport("pval");
    {
        RenderLocked lock;
        delete panel;
        education->Name = "Education_gone";
        panel = new GUI_KeyIndicators;
        panel->Initialise();
        education->Name = "Education";
    }
    EXPECT_EQ(panel->Indicators[2], nullptr);
    EXPECT_EQ(panel->Children.size(), 5u);
    RenderLocked lock;
    delete panel;
}
