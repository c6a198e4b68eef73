// The text controls: the one-line text box (typed into through SDL's text events, its filter,
// limit, keys, caret and focus), the drop-down list built on it, the word-wrapped text
// container with its scroll bar, and a screen holding all of them with a scroll bar of its own,
// typed into, scrolled and clicked.
#include "APP_Game.h"
#include "APP_Input.h"
#include "GEngine.h"
#include "GUI_ButtonBase.h"
#include "GUI_CheckBoxGroup.h"
#include "GUI_CheckButton.h"
#include "GUI_DropDownList.h"
#include "GUI_DropDownListContainer.h"
#include "GUI_DropDownListEntry.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TextContainer.h"
#include "GUI_TextEditWindow.h"
#include "GUI_ValueBar.h"
#include "GVertexCache.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"
#include "WidgetScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace uitest;

namespace
{
constexpr int TEXT_W = 800, TEXT_H = 600;
constexpr unsigned PANEL_COLOUR = 0xFFEAE4DC; // r 0xDC, g 0xE4, b 0xEA
constexpr unsigned FIELD_COLOUR = 0xFFFFFFFF;
constexpr unsigned FIELD_FRAME = 0xFF8C7A6A;
constexpr Colour PANEL{0xDC, 0xE4, 0xEA};
constexpr Colour WHITE{255, 255, 255};
constexpr Colour INK{0, 0, 0};

// The test screen's panel: a card that draws the fields' backgrounds (text boxes draw only
// their text) and holds the controls as children.
class Panel : public GUI_WindowBase
{
  public:
    explicit Panel(RECT r)
    {
        SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
        AddToGUI();
    }
    void Draw() override
    {
        GEngine* engine = GEngine::GetEngine();
        engine->FillRect(&Rect, PANEL_COLOUR);
        for (const RECT& field : Fields)
        {
            engine->FillRect(&field, FIELD_COLOUR);
            engine->FrameRect(&field, FIELD_FRAME);
        }
        DrawChildren();
    }
    template <class T> T* Add(T* child, RECT r, bool field = false)
    {
        child->SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
        AddChild(child);
        if (field)
            Fields.push_back(r);
        return child;
    }
    std::vector<RECT> Fields;
};

void Remove(GUI_WindowBase* window)
{
    RenderLocked lock;
    delete window;
}

// Each character as a text event of its own, as a keyboard delivers them, in one pass.
void Type(UIHarness& ui, const std::string& text)
{
    for (char c : text)
    {
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = c;
        UIHarness::Push(event);
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
}

// Made under the render lock, as its scroll bar's pictures are loaded then.
GUI_TextContainer* MakeContainer()
{
    RenderLocked lock;
    GUI_TextContainer* box = new GUI_TextContainer;
    box->AddToGUI();
    return box;
}

void ClickIn(UIHarness& ui, const RECT& r)
{
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, UIHarness::Frames::Drawn);
}

// The rectangles of the glyphs the box lays out for a click, as the box does.
std::vector<RECT> ClickGlyphs(const GUI_TextEditWindow& box)
{
    RenderLocked lock;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    engine.ClearTextQueue();
    engine.AddWrappedString(box.Text, float(box.Rect.left + GUI_TextEditWindow::TEXT_LEFT),
                            float(box.Rect.top + GUI_TextEditWindow::CLICK_TEXT_TOP),
                            float(box.Width - GUI_TextEditWindow::TEXT_SIDES), 0xFFFFFFFF, -1);
    std::vector<RECT> glyphs;
    for (int n = 0; n < engine.GetQueuedCount() / 4; ++n)
        glyphs.push_back(engine.GetCharacterBounds(n));
    engine.ClearTextQueue();
    return glyphs;
}

bool AnyInk(UIHarness& ui, const RECT& r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
        {
            Colour c = ui.PixelAt(x, y);
            if (c.R + c.G + c.B < 200)
                return true;
        }
    return false;
}

int Glyphs(const std::string& text)
{
    return int(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
}

constexpr RECT BOX_A{100, 100, 400, 130};
constexpr RECT BOX_B{100, 200, 400, 230};

const char* const REPORT =
    "The cabinet met on Tuesday to weigh the harbour levy against the rail subsidy. Ministers "
    "agreed that the levy would fall on freight alone, sparing the ferries that carry commuters "
    "across the bay. The treasury asked for a review of the tunnel tolls before the spring "
    "statement, and the transport office promised figures by the end of the month. Opposition "
    "members called the plan a tax on the islands; the chamber will vote after the recess.";
using TextBox = WidgetScreenTest<TEXT_W, TEXT_H>;
using TextContainer = WidgetScreenTest<TEXT_W, TEXT_H>;
using DropDownList = WidgetScreenTest<TEXT_W, TEXT_H>;
using TextControls = WidgetScreenTest<TEXT_W, TEXT_H>;
} // namespace

TEST_F(TextBox, TypedCharactersPassTheFilter)
{
    struct Case
    {
        const char* Typed;
        bool FileNames;
        const char* Kept;
    };
    const Case cases[] = {
        {"a/b:c", true, "abc"},
        {"a/b:c", false, "a/b:c"},
        {"AZaz09!$%()+,-=[]^_@", true, "AZaz09!$%()+,-=[]^_@"},
        {"*./:<>?\\", false, "*./:<>?\\"},
        {"*./:<>?\\", true, ""},
        {"#&';{|}~\"`", false, ""},
        {"a b", false, "ab"}, // a space is typed through its key, not as text
        {"\t\r\x7f", false, ""},
    };
    Panel* panel = new Panel(RECT{50, 50, 750, 550});
    GUI_TextEditWindow* box = panel->Add(new GUI_TextEditWindow("", 32), BOX_A, true);
    for (const Case& c : cases)
    {
        box->SetText("");
        box->SetFileNameChars(c.FileNames);
        ClickIn(Ui, BOX_A);
        ASSERT_TRUE(box->BEditing);
        Type(Ui, c.Typed);
        EXPECT_EQ(box->Text, c.Kept) << c.Typed << (c.FileNames ? " (file names)" : "");
    }
    // A space through its key; two bytes of one character give nothing.
    box->SetText("");
    ClickIn(Ui, BOX_A);
    Type(Ui, "a");
    Ui.PressKey(SDL_SCANCODE_SPACE);
    Type(Ui, "b");
    Ui.TypeText("\xC2\xA3");
    Ui.TypeText("\xC3\xA9");
    EXPECT_EQ(box->Text, "a b");
    // The pound sign of the code page is let through when it arrives as one character.
    box->HandleCharacter(char(0xA3));
    EXPECT_EQ(box->Text, "a b\xA3");
    Remove(panel);
}

TEST_F(TextBox, SetTextAndTheInitialTextPassTheFilterAndTheLimit)
{
    struct Case
    {
        const char* Text;
        int Limit;
        const char* Kept;
    };
    // The limit counts the characters offered, so a dropped apostrophe still takes a place.
    const Case cases[] = {
        {"a'b", 32, "ab"},     {"a'b", 2, "a"}, {"two words", 32, "two words"},
        {"abcdef", 4, "abcd"}, {"", 5, ""},
    };
    for (const Case& c : cases)
    {
        GUI_TextEditWindow box("", c.Limit);
        box.SetFocus();
        box.SetText(c.Text);
        EXPECT_EQ(box.Text, c.Kept) << c.Text << " / " << c.Limit;
        EXPECT_EQ(box.CaretPos, int(box.Text.size()));
        EXPECT_FALSE(box.BEditing);
        EXPECT_EQ(GetGame().PCurrentMode->PKeyboardHandler, nullptr);

        GUI_TextEditWindow made(c.Text, c.Limit);
        EXPECT_EQ(made.Text, c.Kept) << "constructed with " << c.Text;
        EXPECT_EQ(made.CaretPos, int(made.Text.size()));
    }
    // A box turned to file names drops what that mode refuses from what it already holds.
    GUI_TextEditWindow saved("Term 2/Budget:final.sav", 32);
    EXPECT_EQ(saved.Text, "Term 2/Budget:final.sav");
    saved.SetFileNameChars(true);
    EXPECT_EQ(saved.Text, "Term 2Budgetfinalsav");
    EXPECT_LE(saved.CaretPos, int(saved.Text.size()));
}

TEST_F(TextBox, LimitKeysAndCaret)
{
    Panel* panel = new Panel(RECT{50, 50, 750, 550});
    GUI_TextEditWindow* box = panel->Add(new GUI_TextEditWindow("", 32), BOX_A, true);

    // Typing stops at 32 characters; Backspace makes room again.
    const std::string full(32, 'x');
    ClickIn(Ui, BOX_A);
    Type(Ui, std::string(30, 'x') + "xxyy");
    EXPECT_EQ(box->Text, full);
    Ui.PressKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(box->Text, full);
    Ui.PressKey(SDL_SCANCODE_BACKSPACE);
    Type(Ui, "z");
    EXPECT_EQ(box->Text, std::string(31, 'x') + "z");

    struct Case
    {
        const char* What;
        bool Editing;
        int From;
        unsigned Key;
        int Caret;
        const char* Text;
    };
    const Case cases[] = {
        {"Home while editing", true, 3, GUI_TextEditWindow::KEY_HOME, 0, "hello"},
        {"End while editing", true, 1, GUI_TextEditWindow::KEY_END, 5, "hello"},
        {"Home while not editing", false, 3, GUI_TextEditWindow::KEY_HOME, 3, "hello"},
        {"End while not editing", false, 1, GUI_TextEditWindow::KEY_END, 1, "hello"},
        {"Left while not editing", false, 3, GUI_TextEditWindow::KEY_LEFT, 2, "hello"},
        {"Right while not editing", false, 3, GUI_TextEditWindow::KEY_RIGHT, 4, "hello"},
        {"Left at 0", true, 0, GUI_TextEditWindow::KEY_LEFT, 0, "hello"},
        {"Right at the end", true, 5, GUI_TextEditWindow::KEY_RIGHT, 5, "hello"},
        {"Backspace at 0", true, 0, GUI_TextEditWindow::KEY_BACKSPACE, 0, "hello"},
        {"Delete at the end", true, 5, GUI_TextEditWindow::KEY_DELETE, 5, "hello"},
        {"Backspace inside", true, 2, GUI_TextEditWindow::KEY_BACKSPACE, 1, "hllo"},
        {"Delete inside", true, 2, GUI_TextEditWindow::KEY_DELETE, 2, "helo"},
        {"a space at the caret", true, 2, GUI_TextEditWindow::KEY_SPACE, 3, "he llo"},
    };
    for (const Case& c : cases)
    {
        box->SetText("hello");
        box->BEditing = c.Editing;
        box->CaretPos = c.From;
        box->HandleKey(c.Key);
        EXPECT_EQ(box->CaretPos, c.Caret) << c.What;
        EXPECT_EQ(box->Text, c.Text) << c.What;
    }
    // Through the keyboard: typed at the caret, and Return gives the keyboard back.
    box->SetText("held");
    ClickIn(Ui, RECT{BOX_A.right - 20, BOX_A.top, BOX_A.right, BOX_A.bottom});
    Ui.PressKey(SDL_SCANCODE_HOME);
    Type(Ui, "U");
    Ui.PressKey(SDL_SCANCODE_END);
    Ui.PressKey(SDL_SCANCODE_LEFT);
    Type(Ui, "e");
    EXPECT_EQ(box->Text, "Uheled");
    Ui.PressKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(box->BEditing);
    Type(Ui, "x");
    EXPECT_EQ(box->Text, "Uheled");
    Remove(panel);
}

TEST_F(TextBox, AClickPlacesTheCaretBeforeTheLetterHit)
{
    Panel* panel = new Panel(RECT{50, 50, 750, 550});
    GUI_TextEditWindow* box = panel->Add(new GUI_TextEditWindow("ab      cd", 32), BOX_A, true);
    const std::vector<RECT> glyphs = ClickGlyphs(*box);
    ASSERT_EQ(glyphs.size(), 4u);
    const int y = (glyphs[0].top + glyphs[0].bottom) / 2;
    ASSERT_GE(y, BOX_A.top);
    // Glyph quads overlap their neighbours; a later letter wins where they do, so each letter
    // is hit just inside its left edge, before the next quad starts.
    struct Case
    {
        const char* What;
        int X;
        int Caret;
    };
    const Case cases[] = {
        {"a", glyphs[0].left + 1, 0},
        {"b", glyphs[1].left + 1, 1},
        {"c", glyphs[2].left + 1, 8},
        {"d, anywhere in it", glyphs[3].right - 2, 9},
        {"the gap between the words", glyphs[1].right + 2, 10},
        {"past the text", glyphs[3].right + 20, 10},
    };
    ASSERT_LT(glyphs[1].right + 2, glyphs[2].left) << "the spaces leave a gap with no glyph";
    for (const Case& c : cases)
    {
        Ui.Click(c.X, y);
        EXPECT_TRUE(box->BEditing) << c.What;
        EXPECT_EQ(box->CaretPos, c.Caret) << c.What;
    }
    Remove(panel);
}

TEST_F(TextBox, FocusMovesBetweenBoxesAndTheCaretBlinks)
{
    Panel* panel = new Panel(RECT{50, 50, 750, 550});
    GUI_TextEditWindow* a = panel->Add(new GUI_TextEditWindow("", 32), BOX_A, true);
    GUI_TextEditWindow* b = panel->Add(new GUI_TextEditWindow("", 32), BOX_B, true);
    GUI_WindowBase*& holder = GetGame().PCurrentMode->PKeyboardHandler;

    ClickIn(Ui, BOX_A);
    Type(Ui, "first");
    EXPECT_TRUE(a->BEditing);
    EXPECT_EQ(holder, a);
    ClickIn(Ui, BOX_B);
    EXPECT_FALSE(a->BEditing);
    EXPECT_TRUE(b->BEditing);
    EXPECT_EQ(holder, b);
    Type(Ui, "second");
    EXPECT_EQ(a->Text, "first");
    EXPECT_EQ(b->Text, "second");
    // A click outside every box gives the keyboard back.
    Ui.Click(600, 400);
    EXPECT_FALSE(a->BEditing);
    EXPECT_FALSE(b->BEditing);
    EXPECT_EQ(holder, nullptr);

    // The caret is on from the focus and turns off once more than 200 ms have passed, frame by
    // frame at the fixed 1000/60 ms.
    ClickIn(Ui, BOX_A);
    ASSERT_TRUE(a->BCaretOn);
    RenderLocked lock;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddWrappedString("first", float(BOX_A.left + 8), float(BOX_A.top + 1), 300, 0, -1);
    const int caretX = int(GetTextEngine().LastPenX) + 3, caretY = BOX_A.top + 1 + 10;
    GetTextEngine().ClearTextQueue();
    Ui.CheckProbes({{caretX, caretY, INK}});
    int frames = 0;
    double before = 0;
    while (a->BCaretOn && frames < 100)
    {
        before = a->CaretTimer.TotalTime;
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        ++frames;
    }
    // Off at the first frame that took the time past 200 ms, and the time set back to 0.
    EXPECT_LE(before, 200.0);
    EXPECT_GT(before + 1000.0 / 60.0, 200.0);
    EXPECT_GE(frames, 11);
    EXPECT_EQ(a->CaretTimer.TotalTime, 0.0);
    Ui.CheckProbes({{caretX, caretY, WHITE}});
    Ui.StepFrames(12);
    EXPECT_TRUE(a->BCaretOn);
    Remove(panel);
}

TEST_F(TextContainer, FitScrollAndWrap)
{
    RenderLocked lock;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    constexpr int LEFT = 100, TOP = 100, WIDTH = 300;
    const float wrapped = engine.GetWrappedHeight(REPORT, WIDTH - 10);
    ASSERT_GT(wrapped, engine.Size * 3);
    struct Case
    {
        const char* What;
        int Width, Height;
        bool Fits;
        bool HasLines;
    };
    const Case cases[] = {
        {"exact fit: wrapped height + 12", WIDTH, int(wrapped) + 12, true, false},
        {"a pixel short", WIDTH, int(wrapped) + 11, false, true},
        {"30 wide: no room for a line", 30, 60, false, false},
        {"31 wide: one pixel per line", 31, 60, false, true},
        {"10 wide: nothing at all", 10, 60, false, false},
    };
    for (const Case& c : cases)
    {
        GUI_TextContainer* box = MakeContainer();
        box->Initialise(REPORT, RECT{LEFT, TOP, LEFT + c.Width, TOP + c.Height});
        EXPECT_EQ(box->BFits, c.Fits) << c.What;
        EXPECT_EQ(!box->Lines.empty(), c.HasLines) << c.What;
        EXPECT_EQ(box->PScrollBar->Rect.left, LEFT + c.Width - 20) << c.What;
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        const RECT text{LEFT + 5, TOP + 2, LEFT + std::max(c.Width - 20, 5), TOP + c.Height};
        EXPECT_EQ(AnyInk(Ui, text), c.Fits || c.HasLines) << c.What;
        if (c.Fits)
        {
            EXPECT_EQ(box->PCache->GetCount(), 4 * Glyphs(REPORT)) << c.What;
            EXPECT_EQ(box->PScrollBar->StartArea.bottom, 0) << "the scroll bar was drawn";
        }
        Remove(box);
    }
}

TEST_F(TextContainer, LastPositionAndTheWheel)
{
    const RECT r{100, 100, 400, 250};
    GUI_TextContainer* box = MakeContainer();
    box->Initialise(REPORT, r);
    Ui.StepFrames(1);
    ASSERT_FALSE(box->BFits);
    GUI_ScrollingWindow& bar = *box->PScrollBar;
    const int lines = int(box->Lines.size());
    const int shown = int(bar.PageSize);
    // 150 high: lines start 6 down and end at least 6 above the bottom.
    EXPECT_EQ(shown, int((r.bottom - r.top - 12) / GetTextEngine().Size));
    EXPECT_EQ(bar.GetMaxScrollPos(), lines - shown);

    // Scrolled to the end: the last lines that fit are the ones drawn.
    bar.SetScrollPos(1000);
    Ui.StepFrames(1);
    EXPECT_EQ(bar.GetScrollPos(), lines - shown);
    int glyphs = 0;
    for (int i = lines - shown; i < lines; ++i)
        glyphs += Glyphs(box->Lines[size_t(i)]);
    EXPECT_EQ(box->PCache->GetCount(), 4 * glyphs);

    // The wheel: one line over the text, two over the scroll bar, none outside.
    struct Case
    {
        const char* What;
        int X, Y, Up, Moved;
    };
    const Case cases[] = {
        {"over the text", 200, 150, 1, 1},
        {"over the scroll bar", r.right - 10, 175, 1, 2},
        {"outside", 600, 150, 1, 0},
        {"down over the scroll bar", r.right - 10, 175, -1, -2},
    };
    for (const Case& c : cases)
    {
        bar.SetScrollPos(2);
        Ui.MoveMouse(c.X, c.Y);
        Ui.Wheel(c.Up);
        EXPECT_EQ(bar.GetScrollPos(), 2 - c.Moved) << c.What;
    }

    // With every line shown the wheel changes nothing.
    box->Initialise("A short note.", r);
    Ui.StepFrames(1);
    ASSERT_TRUE(box->BFits);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    Ui.MoveMouse(r.right - 10, 175);
    Ui.Wheel(-1);
    Ui.Wheel(-1);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    Remove(box);
}

TEST_F(TextContainer, AWordWiderThanTheLineIsBrokenAndTheRestShown)
{
    const std::string text =
        "Read the Intergovernmentalparliamentarycommitteereport before the vote on Friday";
    const RECT r{100, 100, 260, 200};
    GUI_TextContainer* box = MakeContainer();
    box->Initialise(text, r);
    ASSERT_FALSE(box->BFits);
    std::string joined;
    for (const std::string& line : box->Lines)
    {
        EXPECT_LT(GetTextEngine().GetStringLength(line), 130 + 20) << line;
        joined += line + " ";
    }
    auto squeeze = [](std::string s)
    {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    EXPECT_EQ(squeeze(joined), squeeze(text));
    EXPECT_EQ(box->Lines.back().substr(box->Lines.back().size() - 6), "Friday");
    // Scrolled to the end, the words after the long one are drawn.
    Ui.StepFrames(1);
    box->PScrollBar->SetScrollPos(1000);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_GT(box->PScrollBar->GetScrollPos(), 0);
    EXPECT_TRUE(AnyInk(Ui, RECT{r.left + 5, r.top + 6, r.right - 20, r.bottom}));
    Ui.SaveShot("broken-word");
    Remove(box);
}

namespace
{
int Chosen = 0;
void OnChosen(unsigned long)
{
    ++Chosen;
}
int BackdropClicks = 0;
void OnBackdrop(unsigned long)
{
    ++BackdropClicks;
}
} // namespace

TEST_F(DropDownList, UnfoldFoldAndChoose)
{
    // A button of the screen under where the list unfolds: a folding click must not reach it.
    GUI_ButtonBase* behind = new GUI_ButtonBase(OnBackdrop, 0);
    behind->SetPosition(600, 400, 700, 450);
    Screen.AddButton(behind);
    Panel* panel = new Panel(RECT{50, 50, 450, 300});
    const RECT field{100, 100, 400, 130};
    GUI_DropDownList* list = panel->Add(new GUI_DropDownList, field);
    list->PSelectionCallback = OnChosen;
    GUI_DropDownListContainer& container = *list->PContainer;

    // Without rows it still unfolds as a modal window; the next click anywhere folds it.
    ClickIn(Ui, field);
    EXPECT_TRUE(container.BUnfolded);
    EXPECT_TRUE(GUI_GetWindowManager().HasModal());
    Ui.Click(650, 425);
    EXPECT_FALSE(container.BUnfolded);
    EXPECT_FALSE(GUI_GetWindowManager().HasModal());
    EXPECT_EQ(BackdropClicks, 0);

    // After AddEntry the field shows the last row.
    for (const char* name : {"Liberty Party", "Commonwealth Party", "Reform Union"})
        list->AddEntry(name);
    EXPECT_EQ(list->GetText(), "Reform Union");
    list->SetText("Our Party");

    // A click on the field of an unfolded list folds it.
    ClickIn(Ui, field);
    ASSERT_TRUE(container.BUnfolded);
    EXPECT_EQ(container.Children.size(), 3u);
    const RECT second = container.Rows[1]->Rect;
    EXPECT_EQ(second.top, field.bottom + 20);
    EXPECT_EQ(second.left, field.left + 10);
    ClickIn(Ui, field);
    EXPECT_FALSE(container.BUnfolded);
    EXPECT_TRUE(container.Children.empty());

    // Typed text, then a row chosen: the row replaces it, and the callback runs once.
    ClickIn(Ui, field);
    ASSERT_TRUE(container.BUnfolded);
    Type(Ui, " Typed");
    EXPECT_EQ(list->GetText(), "Our PartyTyped");
    Ui.MoveMouse((second.left + second.right) / 2, (second.top + second.bottom) / 2,
                 UIHarness::Frames::Drawn);
    Ui.SaveShot("unfolded");
    Ui.CheckProbes({{second.left + 3, second.top + 3, Colour{0xC8, 0xC8, 0xC8}},
                    {second.left + 3, second.bottom + 3, WHITE}});
    ClickIn(Ui, second);
    EXPECT_EQ(list->GetText(), "Commonwealth Party");
    EXPECT_EQ(Chosen, 1);
    EXPECT_FALSE(container.BUnfolded);
    EXPECT_FALSE(GUI_GetWindowManager().HasModal());
    EXPECT_EQ(BackdropClicks, 0);
    // The last row lies below the container's own rectangle and is still reached.
    ClickIn(Ui, field);
    ClickIn(Ui, container.Rows[2]->Rect);
    EXPECT_EQ(list->GetText(), "Reform Union");
    EXPECT_EQ(Chosen, 2);
    Remove(panel);
}

// Every control on one screen, used as a player would: typed into, unfolded and chosen from,
// scrolled with the wheel and the arrows, a bar dragged and a box of a group checked.
TEST_F(TextControls, ScreenWithEveryControl)
{
    const RECT PANEL_RECT{40, 40, 760, 560};
    const RECT NAME{80, 90, 380, 120}, NOTE{420, 90, 720, 120}, PARTY{80, 170, 380, 200};
    const RECT REPORT_BOX{420, 170, 720, 380}, BAR{80, 470, 720, 490};
    const RECT TERMS{80, 240, 380, 330}, POLL{90, 360, 370, 376};
    RenderLocked lock;
    Panel* panel = new Panel(PANEL_RECT);
    GUI_TextEditWindow* name = panel->Add(new GUI_TextEditWindow("", 32), NAME, true);
    name->SetFileNameChars(true);
    GUI_TextEditWindow* note = panel->Add(new GUI_TextEditWindow("", 40), NOTE, true);
    GUI_DropDownList* party = panel->Add(new GUI_DropDownList, PARTY);
    for (const char* entry : {"Liberty Party", "Commonwealth Party", "Reform Union"})
        party->AddEntry(entry);
    GUI_TextContainer* report = new GUI_TextContainer;
    panel->AddChild(report);
    report->Initialise(REPORT, REPORT_BOX);
    panel->Fields.push_back(REPORT_BOX);
    GUI_ScrollingWindow* bar =
        panel->Add(new GUI_ScrollingWindow(GUI_ScrollingWindow::STYLE_HORIZONTAL), BAR);
    bar->Setup(12, 3);
    bar->SetMaxScrollPos(9);
    GUI_CheckBoxGroup* terms = panel->Add(new GUI_CheckBoxGroup("Term length in years"), TERMS);
    for (int years : {3, 4, 5})
        terms->AddOption(years);
    terms->SetValue(3);
    terms->Resize();
    GUI_ValueBar* poll = panel->Add(new GUI_ValueBar, POLL);
    poll->SetPercentage(0.72f, false);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("start");

    ClickIn(Ui, NAME);
    Type(Ui, "Budget/Spring:2");
    EXPECT_EQ(name->Text, "BudgetSpring2");
    ClickIn(Ui, NOTE);
    Type(Ui, "Levy");
    Ui.PressKey(SDL_SCANCODE_SPACE);
    Type(Ui, "vote");
    Ui.PressKey(SDL_SCANCODE_SPACE);
    Type(Ui, "(Friday)");
    EXPECT_EQ(note->Text, "Levy vote (Friday)");
    EXPECT_FALSE(name->BEditing);
    EXPECT_TRUE(AnyInk(Ui, NAME));
    EXPECT_TRUE(AnyInk(Ui, NOTE));

    ClickIn(Ui, PARTY);
    Ui.MoveMouse(200, PARTY.bottom + 30, UIHarness::Frames::Drawn);
    Ui.SaveShot("unfolded");
    Ui.Click(200, PARTY.bottom + 30);
    EXPECT_EQ(party->GetText(), "Commonwealth Party");

    // The report scrolls by the wheel over its text and by its down arrow.
    ASSERT_FALSE(report->BFits);
    Ui.MoveMouse(500, 250);
    Ui.Wheel(-1);
    Ui.Click(REPORT_BOX.right - 10, REPORT_BOX.bottom - 10);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 2);

    // The horizontal bar: a step by its right arrow, then the thumb dragged to the end.
    Ui.Click(BAR.right - 10, (BAR.top + BAR.bottom) / 2);
    EXPECT_EQ(bar->GetScrollPos(), 1);
    Ui.StepFrames(1);
    const int thumbX = (bar->ThumbArea.left + bar->ThumbArea.right) / 2, barY = (BAR.top + BAR.bottom) / 2;
    Ui.MoveMouse(thumbX, barY);
    SDL_Event press = {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = thumbX;
    press.button.y = barY;
    UIHarness::Push(press);
    Ui.StepFrames(1);
    Ui.MoveMouse(BAR.right - 40, barY);
    press.button.x = BAR.right - 40; // released where the drag ended
    press.type = SDL_MOUSEBUTTONUP;
    press.button.state = SDL_RELEASED;
    UIHarness::Push(press);
    Ui.StepFrames(1);
    EXPECT_EQ(bar->GetScrollPos(), 9);

    // The group's second square: its value becomes the group's, and only its box is checked.
    const RECT four = terms->Options[1]->Rect;
    Ui.Click(four.left + GUI_CheckButton::BOX_X, four.top + GUI_CheckButton::BOX_Y, UIHarness::Frames::Drawn);
    EXPECT_EQ(terms->CurrentValue, 4);
    EXPECT_FALSE(terms->Options[0]->BChecked);
    EXPECT_TRUE(terms->Options[1]->BChecked);
    // The poll's fill, 72 % in the upper band, is drawn green.
    const Colour fill = Ui.PixelAt(POLL.left + 60, (POLL.top + POLL.bottom) / 2);
    EXPECT_GT(fill.G, fill.R + 40);
    EXPECT_GT(fill.G, fill.B + 40);

    ClickIn(Ui, NAME);
    Ui.MoveMouse(600, 520);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.CheckProbes({{60, 60, PANEL}, {NOTE.left + 3, NOTE.top + 3, WHITE}});
    Ui.SaveShot("used");
    Remove(panel);
}
