/*
 * Lays out, fades and draws word-wrapped tips through one queue shared by the whole class. Ping
 * raises Opacity and Draw puts a visible tip in DrawList; later DrawAll runs ReallyDraw on the
 * queue, which lays out changed text, paints the tip and lowers Opacity. DrawAll then empties the
 * queue, so a tip has to be queued again for each frame. Sizes come before places: the placing
 * methods read Width and Height, which Calculate sets. Both ways of placing clamp the tip to the
 * screen first and then move it off the buttons.
 */
#include "GUI_Tooltip.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ButtonBase.h"
#include "GUI_InputManager.h"
#include "GUI_TextOwner.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<GUI_Tooltip*> GUI_Tooltip::DrawList;
LibColor GUI_Tooltip::Outline(31, 31, 31, 255);
LibColor GUI_Tooltip::Text(31, 31, 31, 255);
LibColor GUI_Tooltip::Fill(235, 235, 235, 255);

namespace
{
// Empty when no window manager is active; the tip then keeps off KeepClear alone.
std::vector<RECT> CloseButtonsShown()
{
    std::vector<RECT> shown;
    if (!GUI_WindowManager::_active)
        return shown;
    for (GUI_WindowBase* window : GUI_GetWindowManager().DrawnWindows())
        for (const GUI_ButtonBase* button : window->Buttons)
            if (button->BClosesWindow && button->BVisible)
                shown.push_back(button->Rect);
    return shown;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: a panel with
// its top at 74 may stand under a button with its bottom at 74.
bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

GUI_Tooltip::GUI_Tooltip(const char* text, int delay) : Delay(delay)
{
    Rect = FIRST_RECT;
    Width = FIRST_WIDTH;
    Height = FIRST_HEIGHT;
    Lines.emplace_back(text ? text : "");
}

GUI_Tooltip::~GUI_Tooltip()
{
    // DrawList holds plain pointers, so a tip destroyed between Draw and DrawAll must take itself
    // out.
    DrawList.erase(std::remove(DrawList.begin(), DrawList.end(), this), DrawList.end());
}

void GUI_Tooltip::SetText(const char* text)
{
    Lines.assign(1, text ? text : "");
    BLaidOut = false;
}

void GUI_Tooltip::AddText(const std::string& text)
{
    Lines.push_back(text);
    BLaidOut = false;
}

void GUI_Tooltip::Ping(bool force)
{
    // With a delay of 3 the fade starts at the fourth still frame.
    if (!force && GUI_GetInput().StillFrames <= Delay)
        return;
    // A hovered frame adds 0.25 here and ReallyDraw takes off 0.125. The cap above 1 makes the tip
    // linger: left at 1.375, it is drawn fully opaque for four more frames (1.375, 1.25, 1.125, 1)
    // before it pales.
    Opacity = std::min(Opacity + FADE_IN, MAX_OPACITY);
}

void GUI_Tooltip::SetPosition(float x, float y)
{
    // BLaidOut stays as it is, so a tip already laid out does not move until Calculate runs again.
    AnchorX = x;
    AnchorY = y;
}

void GUI_Tooltip::ReCalcPosition(float x, float y)
{
    SetPosition(x, y);
    Calculate();
}

float GUI_Tooltip::CalcWidth()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    int width = 0;
    for (const std::string& line : Lines)
        width = std::max(width, text.GetStringLength(line) + LINE_PAD);
    // A text 234 wide gives 240 and stays on one row; at 235 the width starts over from
    // MIN_WRAPPED and becomes that of the widest wrapped row.
    if (width > WRAP_WIDTH)
    {
        width = MIN_WRAPPED;
        for (const std::string& line : Lines)
            width = std::max(width, text.GetMaxWrapWidth(line.c_str(), WRAP_WIDTH));
    }
    return float(width + WIDTH_PAD);
}

void GUI_Tooltip::Calculate()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int width = static_cast<int>(CalcWidth());
    int height = 0;
    for (const std::string& line : Lines)
        height = static_cast<int>(float(height) + GetTextEngine().GetWrappedHeight(line.c_str(), WRAP_WIDTH));
    height += HEIGHT_PAD;
    Width = width;
    Height = height;
    // Both calls take the anchor by reference, so the corrected corner replaces the given one and
    // the next layout starts from it.
    KeepOnScreen(AnchorX, AnchorY);
    KeepOffButtons(AnchorX, AnchorY);
    BLaidOut = true;
    GUI_BaseElement::SetPosition(AnchorX, AnchorY);
}

void GUI_Tooltip::AutoPosition()
{
    const float mx = GUI_GetInput().MouseX, my = GUI_GetInput().MouseY;
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    float x = mx + MOUSE_GAP;
    // RIGHT_ROOM covers the gap of 30 and 10 more. On a screen 640 wide, a tip 120 wide flips once
    // the pointer passes 480, and then ends at the pointer without a gap.
    if (mx + float(Width) > float(screen.Width - RIGHT_ROOM))
        x = mx - float(Width);
    float y = my;
    if (my + float(Height) > float(screen.Height))
        y = my - float(Height);
    KeepOnScreen(x, y);
    KeepOffButtons(x, y);
    GUI_BaseElement::SetPosition(x, y);
}

void GUI_Tooltip::KeepOnScreen(float& x, float& y) const
{
    // The drawn panel reaches MARGIN beyond the text's rectangle on every side; a tooltip too
    // large for the screen keeps its top left corner in view.
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    // With a screen 640 wide and a Width of 100, x ends between 2 and 538. The max is applied
    // last, so the left and top limits win.
    x = std::max(std::min(x, float(screen.Width - Width - MARGIN)), float(MARGIN));
    y = std::max(std::min(y, float(screen.Height - Height - MARGIN)), float(MARGIN));
}

RECT GUI_Tooltip::PanelAt(float x, float y) const
{
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    return RECT{left - MARGIN, top - MARGIN, left + Width + MARGIN, top + Height + MARGIN};
}

void GUI_Tooltip::KeepOffButtons(float& x, float& y) const
{
    std::vector<RECT> keepOff = CloseButtonsShown();
    // An empty rectangle inside the panel would still pass the Overlap test, so it is not added.
    if (KeepClear.right > KeepClear.left && KeepClear.bottom > KeepClear.top)
        keepOff.push_back(KeepClear);
    const auto clear = [&](float cx, float cy)
    {
        const RECT panel = PanelAt(cx, cy);
        return std::none_of(keepOff.begin(), keepOff.end(), [&](const RECT& c) { return Overlap(panel, c); });
    };
    if (clear(x, y))
        return;
    // Beside each edge of each button it covers: below, above, left, right.
    float bestX = x, bestY = y, bestMove = std::numeric_limits<float>::infinity();
    const RECT panel = PanelAt(x, y);
    for (const RECT& c : keepOff)
    {
        if (!Overlap(panel, c))
            continue;
        // The panel's edge just meets the button's: below a bottom of 74 the text starts at 76 and
        // the panel at 74.
        const float beside[4][2] = {{x, float(c.bottom + MARGIN)},
                                    {x, float(c.top - MARGIN - Height)},
                                    {float(c.left - MARGIN - Width), y},
                                    {float(c.right + MARGIN), y}};
        for (const auto& place : beside)
        {
            float px = place[0], py = place[1];
            KeepOnScreen(px, py);
            const float move = std::fabs(px - x) + std::fabs(py - y);
            // Clamping may have pushed the place back over a button, so it is tested only now, and
            // against every rectangle. On a tie the earlier place stays.
            if (move < bestMove && clear(px, py))
            {
                bestX = px;
                bestY = py;
                bestMove = move;
            }
        }
    }
    x = bestX;
    y = bestY;
}

void GUI_Tooltip::Draw()
{
    if (Opacity <= 0)
        return;
    if (GetTextEngine().IsRecording())
    {
        QueuedLayer = GetTextEngine().LayersBegun();
        const GUI_BaseElement* by = GUI_TextOwner::Current();
        const GUI_WindowBase* window = dynamic_cast<const GUI_WindowBase*>(by);
        // A button stands for the window that owns it; another element that is no window leaves
        // this null.
        if (const auto* button = dynamic_cast<const GUI_ButtonBase*>(by))
            window = button->POwner;
        while (window && window->PParent)
            window = window->PParent;
        OwnerLayer = window;
    }
    // Queued once however often its owner draws in a frame (a kept picture's drawing to compare
    // draws twice): drawn twice, it would also fade twice as fast.
    if (std::find(DrawList.begin(), DrawList.end(), this) == DrawList.end())
        DrawList.push_back(this);
}

bool GUI_Tooltip::ReallyDraw()
{
    bool drew = false;
    const float shown = std::min(Opacity, 1.0f);
    if (shown > MIN_SHOWN)
    {
        const int alpha = static_cast<int>(shown * 255);
        if (!BLaidOut)
            Calculate();
        // Replaces the anchored place in each drawn frame, and needs the size from the layout
        // above.
        if (BAutoPosition == 1)
            AutoPosition();
        RECT panel = Rect;
        InflateRect(&panel, MARGIN, MARGIN);
        GEngine* engine = GEngine::GetEngine();
        engine->FillRect(&panel, LibColor(Fill.r, Fill.g, Fill.b, alpha).Packed());
        engine->FrameRect(&panel, LibColor(Outline.r, Outline.g, Outline.b, alpha).Packed());
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        const unsigned colour = LibColor(Text.r, Text.g, Text.b, alpha).Packed();
        float y = float(Rect.top);
        for (const std::string& line : Lines)
            y = GetTextEngine().AddWrappedString(line, float(Rect.left + TEXT_INSET), y, WRAP_WIDTH, colour,
                                                 -1);
        drew = true;
    }
    // Fades even when too faint to draw, so that Opacity reaches 0 and Draw stops queueing the
    // tip.
    Opacity = std::max(Opacity - FADE_OUT, 0.0f);
    return drew;
}

void GUI_Tooltip::DrawAll(bool all)
{
    for (size_t i = 0; i < DrawList.size(); ++i)
    {
        GUI_TextOwner owner(DrawList[i]);
        const bool drew = DrawList[i]->ReallyDraw();
        // Puts out this tip's text before the next panel is filled; otherwise its words would
        // appear on top of a later panel that covers it.
        if (drew && all)
            GetTextEngine().ProcessTextQueue(-1);
        // The tips after the first one drawn are dropped without fading, so their Opacity is
        // unchanged.
        if (drew && !all)
            break;
    }
    GetTextEngine().ProcessTextQueue(-1);
    DrawList.clear();
}
