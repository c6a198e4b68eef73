/*
 * Shows a policy's popularity as the size and colour of a circle, with the name and percentage
 * beside it. The percentage is written once by the constructor, while Initialise reads the
 * popularity again for the circle and needs the tile's rectangle to be set. Draw queues its text
 * without choosing a font or processing the queue, so the panel that draws the tile must do both.
 */
#include "GUI_PollsPopularity.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Sounds.h"
#include "GUI_TileGrid.h"
#include "GUI_WrappedName.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Policy.h"

#include <algorithm>
#include <cmath>

GUI_PollsPopularity::GUI_PollsPopularity(SIM_Policy* policy) : PPolicy(policy)
{
    Circle.SetTexture(CIRCLE);
    Icon.SetTexture(policy->IconFile);
    // The cast cuts the fraction off, so 0.678 reads 67%.
    PopularityText = SIM_Format("%s: %d%%", GTranslation::GetString("POLLSPOPULARITY").c_str(),
                                int(policy->GetPopularity() * 100.0f));
    NameLines = {policy->GUIName};
}

GUI_PollsPopularity::~GUI_PollsPopularity() = default;

float GUI_PollsPopularity::Diameter(float popularity, float room)
{
    // An inner box 91 high leaves 91 - 6 - 48 = 37 for growth, so a popularity of 0.75 gives 0.5 *
    // 37 + 48 = 66.5 and 0 or 1 gives 85. In a box under 54 the growth is zero and the circle
    // stays at 48.
    const float growth = std::clamp(room - 2 * CIRCLE_MARGIN - SMALLEST, 0.0f, GROWTH);
    return std::fabs((popularity - 0.5f) * 2.0f) * growth + SMALLEST;
}

LibColor GUI_PollsPopularity::CircleColour(float popularity)
{
    // Both limits belong to the coloured side: exactly 0.33 is red and exactly 0.66 is green.
    if (popularity <= UNPOPULAR)
        return RED;
    return popularity >= POPULAR ? GREEN : GREY;
}

void GUI_PollsPopularity::Initialise()
{
    const float popularity = PPolicy->GetPopularity();
    InnerRect = Rect;
    InflateRect(&InnerRect, -INSET, -INSET);
    const float d = Diameter(popularity, float(InnerRect.bottom - InnerRect.top));
    const float x = float(Rect.left + CENTRE_LEFT), y = float(Rect.top + Rect.bottom) * 0.5f;
    Circle.width = Circle.height = d;
    Circle.SetVertexColor(CircleColour(popularity));
    Circle.PlaceLocal(x, y);
    Icon.width = Icon.height = ICON_SHARE * d;
    Icon.PlaceLocal(x, y);
    // Set before wrapping so that the name is measured in the font the panel draws it with.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    NameLines = GUI_WrapName(PPolicy->GUIName, Rect.right - TEXT_RIGHT - (Rect.left + TEXT_LEFT), NAME_LINES);
}

bool GUI_PollsPopularity::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_PolicyDetails::Create(PPolicy, false);
    return true;
}

void GUI_PollsPopularity::ProcessInput()
{
    if (MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

void GUI_PollsPopularity::Draw()
{
    GUI_TileGrid::DrawWash(InnerRect, MouseInside());
    Circle.Draw();
    Icon.Draw();
    const uint32_t black = LibColor(0, 0, 0, 255).Packed();
    // Two lines give a raise of 12: the name stands at 8 and 32 and the number at 58. One line
    // gives none, leaving 20 and 46.
    const int raise = (int(NameLines.size()) - 1) * LINE_HEIGHT / 2;
    float y = float(Rect.top + NAME_TOP - raise);
    for (const std::string& line : NameLines)
    {
        GetTextEngine().AddQueueString(line, float(Rect.left + TEXT_LEFT), y, black, 0,
                                       LibTextEngine::ALIGN_LEFT);
        y += float(LINE_HEIGHT);
    }
    GetTextEngine().AddQueueStringFitted(
        PopularityText, float(Rect.left + TEXT_LEFT), float(Rect.top + NUMBER_TOP + raise), black, 0,
        LibTextEngine::ALIGN_LEFT, float(Rect.right - TEXT_RIGHT - (Rect.left + TEXT_LEFT)));
}
