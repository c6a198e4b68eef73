/*
 * Works out once, on construction, how far a simulated value has moved from its inherited start,
 * and keeps the result as text, arrow and colour. Initialise depends on the rectangle, so it has
 * to run once the strip is placed and again after a move; it also wraps the name, whose line count
 * decides through Drop how low the arrow and the number stand. Draw uses what these two steps
 * stored, so a later change in the value shows only on a new strip.
 */
#include "GUI_PollsChangeStrip.h"

#include "APP_Game.h"
#include "GUI_ChangeSense.h"
#include "GUI_SimValueDetails.h"
#include "GUI_Sounds.h"
#include "GUI_TileGrid.h"
#include "GUI_WrappedName.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_SimValue.h"

#include <cmath>
#include <cstdio>

GUI_PollsChangeStrip::GUI_PollsChangeStrip(SIM_SimValue* value, float) : PSimValue(value)
{
    ValueIcon.SetTexture(value->IconFile);
    ValueIcon.SetVertexColor(ICON_TINT);
    IconBase.SetTexture(ICON_BASE);
    IconBase.SetColorGradient(BASE_TOP, BASE_BOTTOM);
    Arrow.width = Arrow.height = ARROW_SIZE;
    NameLines = {value->GUIName};

    const float current = value->Value;
    const float start = SIM_GetGameplay().GetInheritedValue(value->Name);
    LibColor colour = STILL_COLOUR;
    // Up to one percentage point either way counts as still: 0.500 to 0.505 leaves ChangeText
    // empty and the arrow untinted.
    if (std::fabs(current - start) <= STILL)
    {
        Arrow.SetTexture(ARROW_BOTH);
        Arrow.angle = 0;
    }
    else
    {
        const bool rise = current > start;
        char text[64];
        // Values are fractions, so 0.40 to 0.45 reads +5.00%. Only a rise needs its sign written,
        // as a negative number prints its own minus.
        std::snprintf(text, sizeof text, rise ? "+%.2f%%" : "%.2f%%", double((current - start) * 100.0f));
        ChangeText = text;
        Arrow.SetTexture(ARROW);
        Arrow.angle = rise ? 0 : FALL_ANGLE;
        colour = GUI_ChangeSense::Pick(GUI_ChangeSense::Of(value, current - start), GOOD, BAD, NEUTRAL);
        Arrow.SetVertexColor(colour);
    }
    ChangeColour[0] = colour.r;
    ChangeColour[1] = colour.g;
    ChangeColour[2] = colour.b;
    ChangeColour[3] = colour.a;
}

GUI_PollsChangeStrip::~GUI_PollsChangeStrip() = default;

void GUI_PollsChangeStrip::Initialise()
{
    const float h = float(Height);
    const float x = float(Rect.left) + CENTRE_SHARE * h;
    const float y = float(Rect.top + Rect.bottom) * 0.5f;
    // At a height of 95 the base is 85.5 wide around a centre 42.75 from the left, so its left
    // edge meets the strip's. The text's left edge comes from the same share, here and in Draw.
    IconBase.width = IconBase.height = BASE_SHARE * h;
    IconBase.PlaceLocal(x, y);
    ValueIcon.width = ValueIcon.height = ICON_SHARE * h;
    ValueIcon.PlaceLocal(x, y);
    InnerRect = Rect;
    InflateRect(&InnerRect, -INSET, -INSET);
    const int baseRight = int(float(Rect.left) + BASE_SHARE * h);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // A long name wraps and keeps its last word whole, a little short of the tile's inner edge.
    NameLines =
        GUI_WrapName(PSimValue->GUIName, InnerRect.right - NAME_END_GAP - (baseRight + NAME_GAP), NAME_LINES);
    // Has to follow the wrapping, because Drop counts the lines in NameLines.
    Arrow.PlaceLocal(x + ValueIcon.width * 0.5f + ARROW_GAP, float(Rect.top + ARROW_DOWN + Drop()));
}

int GUI_PollsChangeStrip::Drop() const
{
    return NameLines.size() > 1 ? TWO_LINE_DROP : 0;
}

bool GUI_PollsChangeStrip::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_SimValueDetails::Create(PSimValue);
    return true;
}

void GUI_PollsChangeStrip::ProcessInput()
{
    if (MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

void GUI_PollsChangeStrip::Draw()
{
    GUI_TileGrid::DrawWash(InnerRect, MouseInside());
    IconBase.Draw();
    ValueIcon.Draw();
    Arrow.Draw();
    const int baseRight = int(float(Rect.left) + BASE_SHARE * float(Height));
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // One line starts 20 below the top; two start at 4 and 28, and the number moves from 50 to 56.
    float y = float(Rect.top + NAME_TOP - (NameLines.size() > 1 ? TWO_LINE_RAISE : 0));
    for (const std::string& line : NameLines)
    {
        GetTextEngine().AddQueueString(line, float(baseRight + NAME_GAP), y, LibColor(0, 0, 0, 255).Packed(),
                                       0, LibTextEngine::ALIGN_LEFT);
        y += float(LINE_HEIGHT);
    }
    // Draws the queued name while its own font is still set; the number below uses a larger one.
    GetTextEngine().ProcessTextQueue(-1);
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    GetTextEngine().AddQueueString(
        ChangeText, float(baseRight + CHANGE_LEFT), float(Rect.top + CHANGE_TOP + Drop()),
        LibColor(ChangeColour[0], ChangeColour[1], ChangeColour[2], ChangeColour[3]).Packed(), 0,
        LibTextEngine::ALIGN_LEFT);
    GetTextEngine().ProcessTextQueue(-1);
}
