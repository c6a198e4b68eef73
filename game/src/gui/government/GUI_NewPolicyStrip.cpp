/*
 * Draws one row of the policy list and hands a click on to the details panel. Resize settles the
 * affordable flag, the two frame colours and the wrapped name, and Draw only picks among them, so
 * a change in capital shows after the next Resize. The details are reached through
 * GUI_NewPolicies::PTheWindow, which is tested for null at each use.
 */
#include "GUI_NewPolicyStrip.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_Sounds.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_WrappedName.h"
#include "LibTextEngine.h"
#include "SIM_Policy.h"
#include "SIM_PoliticalCapital.h"

#include <algorithm>

GUI_NewPolicyStrip::GUI_NewPolicyStrip(SIM_Policy* policy) : PPolicy(policy)
{
    Icon.SetTexture(policy->IconFile);
    Icon.SetVertexColor(ICON_TINT);
    Background.SetTexture(GUI_WindowBackground::PANEL);
    SetName(ELEMENT_NAME);
}

int GUI_NewPolicyStrip::HeightFor(int width) const
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // Must match the room Resize wraps to, or the height would not fit the lines drawn. For a
    // width of 300 both give 300 - (4 + 43 + 10) - 10 = 233.
    const int room = width - (ICON_INSET + ONE_LINE_HEIGHT - ICON_ROOM + NAME_GAP) - NAME_RIGHT;
    // An empty wrap still counts as one line, so the height never falls below 51; two lines give
    // 51 + 24 = 75.
    const int lines = std::max(1, int(GUI_WrapName(PPolicy->GUIName, room, NAME_LINES).size()));
    return ONE_LINE_HEIGHT + (lines - 1) * LINE_HEIGHT;
}

void GUI_NewPolicyStrip::Resize()
{
    // The cap keeps the icon at 43 pixels in a two-line strip, so the name starts at the same x in
    // both kinds.
    const float side = float(std::min(Height, ONE_LINE_HEIGHT) - ICON_ROOM);
    Icon.width = Icon.height = side;
    Icon.PlaceLocal(float(Rect.left + ICON_INSET) + side / 2, float(Rect.top + Rect.bottom) / 2);
    const bool dear = !SIM_GetPoliticalCapital().CanAfford(PPolicy->IntroduceCost);
    BAffordable = !dear;
    Colour = dear ? DEAR : PLAIN;
    MouseoverColour = dear ? DEAR_OVER : PLAIN_OVER;
    Background.SetPosition(Rect, BORDER, true);
    const int iconRight = Rect.left + ICON_INSET + int(side);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    NameLines = GUI_WrapName(PPolicy->GUIName, Rect.right - (iconRight + NAME_GAP) - NAME_RIGHT, NAME_LINES);
    GUI_WindowBase::Resize();
}

void GUI_NewPolicyStrip::ProcessInput()
{
    if (MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

bool GUI_NewPolicyStrip::IsSelected() const
{
    const GUI_NewPolicies* window = GUI_NewPolicies::PTheWindow;
    return window && BAffordable && window->PDetails && window->PDetails->PPolicy == PPolicy;
}

void GUI_NewPolicyStrip::Draw()
{
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        GEngine::GetEngine()->FillRect(&Rect, 0xffffffff);
    // Selection outranks the pointer, and the pointer outranks the resting colour.
    Background.SetColor(IsSelected() ? SELECTED : MouseInside() ? MouseoverColour : Colour);
    Background.Draw();
    Icon.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float iconRight = float(Rect.left + ICON_INSET) + Icon.width;
    float y = float(Rect.top + NAME_TOP);
    for (const std::string& line : NameLines)
    {
        // This box is NAME_RIGHT wider than the room the name was wrapped to, which leaves slack
        // for a line that only just fits.
        text.AddQueueString(line, iconRight + NAME_GAP, y, game.ColorBlack,
                            float(Rect.right) - iconRight - NAME_GAP, LibTextEngine::ALIGN_LEFT);
        y += float(LINE_HEIGHT);
    }
    text.ProcessTextQueue(-1);
}

bool GUI_NewPolicyStrip::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_NewPolicies* window = GUI_NewPolicies::PTheWindow;
    if (window && window->PDetails)
    {
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
        // An unaffordable policy can be shown too; SetPolicy then decides whether its button is
        // enabled.
        window->PDetails->SetPolicy(PPolicy);
    }
    // Last: the tutorial step this click ends may open windows of its own.
    Click();
    return true;
}
