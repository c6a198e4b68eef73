/*
 * Holds the text and caret of a one-line edit box, takes in characters and keys, and draws the
 * result. Typed characters pass the filter in HandleCharacter, while spaces come by key and go
 * straight to AddCharacter, which enforces the length limit. SetFocus first ends editing in every
 * registered box, so one box at a time edits and blinks its caret. Clicks and drawing both lay the
 * text out through the shared text engine queue, so each use must empty it again.
 */
#include "GUI_TextEditWindow.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "LibTextEngine.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cstring>

// Holds plain pointers without owning them; the constructor adds a box and the destructor takes it
// out.
std::list<GUI_TextEditWindow*> GUI_TextEditWindow::All;

namespace
{
constexpr unsigned CLICK_TEXT_COLOUR = 0xFFFFFFFF; // laid out for measuring only, never drawn
} // namespace

GUI_TextEditWindow::GUI_TextEditWindow(const char* text, int maxLength) : MaxLength(maxLength)
{
    // Needs MaxLength already set, since Fill cuts the text to it. A null text counts as empty.
    Fill(text ? text : "");
    All.push_back(this);
}

GUI_TextEditWindow::~GUI_TextEditWindow()
{
    // Without these steps the game could keep a keyboard handler, and the list an entry, pointing
    // at a destroyed box.
    GetGame().FreeKeyboardHandler(this);
    StopEditing();
    All.remove(this);
}

bool GUI_TextEditWindow::Accepts(char c) const
{
    return IsTypedCharacter(c, BFileNameChars);
}

void GUI_TextEditWindow::HandleCharacter(char c)
{
    if (Accepts(c))
        AddCharacter(c);
}

void GUI_TextEditWindow::AddCharacter(char c)
{
    if (int(Text.size()) >= MaxLength)
        return;
    // CaretPos can be set from outside, so it is brought into range before it serves as an insert
    // position.
    CaretPos = std::clamp(CaretPos, 0, int(Text.size()));
    Text.insert(Text.begin() + CaretPos, c);
    ++CaretPos;
}

void GUI_TextEditWindow::Backspace()
{
    // With the caret at 2, "hello" becomes "hllo" and the caret moves to 1. An out-of-range caret
    // changes nothing.
    if (CaretPos <= 0 || CaretPos > int(Text.size()))
        return;
    Text.erase(size_t(CaretPos - 1), 1);
    --CaretPos;
}

void GUI_TextEditWindow::DeleteNextCharacter()
{
    if (CaretPos >= 0 && CaretPos < int(Text.size()))
        Text.erase(size_t(CaretPos), 1);
}

void GUI_TextEditWindow::HandleKey(unsigned int scancode)
{
    switch (scancode)
    {
    case KEY_RETURN:
        GetGame().FreeKeyboardHandler(this);
        StopEditing();
        break;
    case KEY_BACKSPACE:
        Backspace();
        break;
    case KEY_SPACE:
        // Bypasses Accepts, which refuses a space, but still obeys the limit.
        AddCharacter(' ');
        break;
    case KEY_HOME:
        // Home and End need BEditing; the other keys act without it.
        if (BEditing)
            CaretPos = 0;
        break;
    case KEY_DELETE:
        DeleteNextCharacter();
        break;
    case KEY_END:
        if (BEditing)
            CaretPos = int(Text.size());
        break;
    case KEY_RIGHT:
        if (CaretPos < int(Text.size()))
            ++CaretPos;
        break;
    case KEY_LEFT:
        if (CaretPos > 0)
            --CaretPos;
        break;
    default:
        break;
    }
}

void GUI_TextEditWindow::Fill(const std::string& text)
{
    Text.clear();
    CaretPos = 0;
    // The limit counts the characters offered, whether the filter keeps them or not.
    const size_t count = std::min(text.size(), size_t(std::max(MaxLength, 0)));
    for (size_t i = 0; i < count; ++i)
    {
        // The filter would drop spaces, so they go round it. With a limit of 2, "a'b" gives "a":
        // the apostrophe uses up the second place.
        if (text[i] == ' ')
            AddCharacter(' ');
        else
            HandleCharacter(text[i]);
    }
    CaretPos = int(Text.size());
}

void GUI_TextEditWindow::SetText(const std::string& text)
{
    Fill(text);
    GetGame().FreeKeyboardHandler(this);
    StopEditing();
}

void GUI_TextEditWindow::SetFileNameChars(bool on)
{
    BFileNameChars = on;
    const int caret = CaretPos;
    // A copy is needed because Fill clears Text before reading its argument.
    const std::string text = Text;
    Fill(text);
    // Fill leaves the caret at the end, so the old place is restored, cut to the new length: 23
    // becomes 20 when three characters are dropped.
    CaretPos = std::min(caret, int(Text.size()));
}

void GUI_TextEditWindow::StopEditing()
{
    BEditing = false;
}

void GUI_TextEditWindow::StopEditingAll()
{
    for (GUI_TextEditWindow* box : All)
    {
        GetGame().FreeKeyboardHandler(box);
        box->StopEditing();
    }
}

void GUI_TextEditWindow::SetFocus()
{
    // Must come before BEditing is set, as this box is in the list too.
    StopEditingAll();
    BEditing = true;
    CaretTimer.StartTimer();
    BCaretOn = true;
    GetGame().SetKeyboardHandler(this);
}

bool GUI_TextEditWindow::CheckClick(float x, float y)
{
    // MouseInside decides whether the box was hit; x and y only pick the letter.
    if (!MouseInside())
    {
        GetGame().FreeKeyboardHandler(this);
        StopEditing();
        return false;
    }
    SetFocus();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    // Clicks come between frames, when nothing else should be queued; starting from an empty
    // queue makes glyph n of the box glyph n of the queue.
    engine.ClearTextQueue();
    engine.AddWrappedString(Text, float(Rect.left + TEXT_LEFT), float(Rect.top + CLICK_TEXT_TOP),
                            float(Width - TEXT_SIDES), CLICK_TEXT_COLOUR, -1);
    // Each glyph takes four queue entries.
    const int queued = engine.GetQueuedCount() / 4;
    // Stays at the end if no glyph is hit, as in a gap between words.
    CaretPos = int(Text.size());
    const POINT point{int(x), int(y)};
    int glyph = 0;
    for (size_t i = 0; i < Text.size(); ++i)
    {
        // Spaces have no glyph, so text index and glyph number drift apart: in "ab      cd" the c
        // is index 8 but glyph 2.
        if (Text[i] == ' ')
            continue;
        if (glyph < queued)
        {
            RECT bounds = engine.GetCharacterBounds(glyph);
            // No break here, so the later letter wins where quads overlap.
            if (PtInRect(&bounds, point))
                CaretPos = int(i);
        }
        ++glyph;
    }
    engine.ClearTextQueue();
    return true;
}

void GUI_TextEditWindow::Draw()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    const unsigned colour = GetGame().ColorBlack;
    const float left = float(Rect.left + TEXT_LEFT), top = float(Rect.top + TEXT_TOP);
    const float wrap = float(Width - TEXT_SIDES);
    engine.AddWrappedString(Text, left, top, wrap, colour, -1);
    // Draws the text now, so that clearing the caret's measuring layout below cannot discard it.
    engine.ProcessTextQueue(-1);

    if (!BEditing)
        return;
    CaretTimer.Update();
    if (CaretTimer.TotalTime > BLINK_MS)
    {
        CaretTimer.TotalTime = 0;
        BCaretOn = !BCaretOn;
    }
    if (!BCaretOn)
        return;
    float x, y;
    if (Text.empty())
    {
        x = left;
        y = top;
    }
    else if (CaretPos <= 0)
    {
        x = left;
        y = float(Rect.top + CLICK_TEXT_TOP);
    }
    else
    {
        // Where the pen stops after the characters before the caret; a run of spaces alone
        // leaves it on the first line.
        engine.LastLineY = top;
        engine.AddWrappedString(Text.substr(0, size_t(std::min(CaretPos, int(Text.size())))), left, top, wrap,
                                colour, -1);
        x = engine.LastPenX;
        y = engine.LastLineY;
        engine.ClearTextQueue();
    }
    RECT caret{int(x + CARET_LEFT), int(y + CARET_TOP), int(x + CARET_RIGHT), int(y + CARET_BOTTOM)};
    GEngine::GetEngine()->FillRect(&caret, colour);
}
