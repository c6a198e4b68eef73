/*
 * Draws one voter group as a row with a colour swatch that switches it on or off, its name, and
 * three percentages. The switch is kept in the voter types window, which the constructor reads and
 * CheckClick writes, so a row made anew takes up the earlier state. Resize prepares the texts and
 * column widths that Draw uses. The backing can be drawn ahead of the text through
 * DrawPanelBeneath; otherwise Draw does it itself.
 */
#include "GUI_PollsVoterType.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_Polls.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_Sounds.h"
#include "GUI_VoterDetails.h"
#include "LibTextEngine.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Takes a fraction and keeps one decimal: 0.256 becomes 25.6%.
std::string PollsPercent(float share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", double(share * 100.0f));
    return text;
}

unsigned SwatchColour(const SIM_VoterType* group, bool on)
{
    return on ? group->Colour.Packed() : GUI_PollsVoterType::SWATCH_OFF;
}
} // namespace

GUI_PollsVoterType::GUI_PollsVoterType(SIM_VoterType* group) : PVoterType(group)
{
    Swatch.SetTexture(SWATCH);
    Swatch.width = SWATCH_WIDTH;
    Swatch.height = SWATCH_HEIGHT;
    Swatch.SetUV(0, 0, SWATCH_U, SWATCH_V);
    // Both windows have to exist before the stored switch can be read; otherwise BOn keeps its
    // initial value.
    if (GUI_Polls::PTheWindow && GUI_PollsVoterTypes::PTheWindow)
        BOn = GUI_PollsVoterTypes::PTheWindow->GetToggle(group);
    Swatch.SetVertexColor(SwatchColour(group, BOn));
    DisplayName = group->GUIName;
}

GUI_PollsVoterType::~GUI_PollsVoterType() = default;

void GUI_PollsVoterType::Resize()
{
    BNumbersShown = false;
    // The graph leaves every layout room for the numbers, the smallest screen's too.
    if (GUI_Polls::PTheWindow)
    {
        // These texts are taken only here, so changed figures show after the next Resize, whereas
        // the bar in DrawPanel reads the membership afresh at each drawing.
        MembershipText = PollsPercent(PVoterType->GetPercentage());
        CynicismText = PollsPercent(PVoterType->Cynicism.Value);
        ComplacencyText = PollsPercent(PVoterType->Complacency.Value);
        BNumbersShown = true;
    }
    // Needed before the cropping below, which keeps three of these columns free to the right of
    // the name.
    FigureStep = FigureColumn();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    DisplayName = GetTextEngine().GetCroppedToDots(
        BNumbersShown ? Width - TEXT_LEFT - NAME_GAP - 3 * FigureStep : Width - NAME_ROOM,
        PVoterType->GUIName);
    Swatch.PlaceLocal(float(Rect.left + SWATCH_CENTRE), float(Rect.top + Rect.bottom) * 0.5f);
    GUI_WindowBase::Resize();
}

int GUI_PollsVoterType::FigureColumn()
{
    // Measuring depends on the current font, so it is set here, and it stays set for the caller.
    GetGame().SetFont(APP_Game::FONT_BOLD);
    return GetTextEngine().GetStringLength(WIDEST_FIGURE) + FIGURE_GAP;
}

int GUI_PollsVoterType::RowWidth(const std::vector<SIM_VoterType*>& groups)
{
    GetGame().SetFont(APP_Game::FONT_BOLD);
    int widest = 0;
    for (const SIM_VoterType* group : groups)
        widest = std::max(widest, GetTextEngine().GetStringLength(group->GUIName));
    // The counterpart of the cropping in Resize: a row this wide leaves exactly the widest name's
    // length after the margins and figures. With no groups only the fixed parts remain.
    return TEXT_LEFT + widest + NAME_GAP + 3 * FigureColumn();
}

bool GUI_PollsVoterType::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    // Anywhere in the row but the swatch opens the group's details; only the swatch flips the
    // switch.
    if (!Swatch.IsPointInside(x, y))
    {
        GUI_VoterDetails::Create(PVoterType);
        return true;
    }
    BOn = !BOn;
    if (GUI_Polls::PTheWindow && GUI_PollsVoterTypes::PTheWindow)
        GUI_PollsVoterTypes::PTheWindow->SetToggle(PVoterType, BOn);
    Swatch.SetVertexColor(SwatchColour(PVoterType, BOn));
    return true;
}

void GUI_PollsVoterType::DrawPanelBeneath()
{
    DrawPanel(MouseInside());
    // Good for one drawing: the next Draw clears the flag and skips the panel, so this has to be
    // called again before each Draw that should leave the panel out.
    BPanelDrawnBeneath = true;
}

void GUI_PollsVoterType::DrawPanel(bool inside)
{
    const float centreY = float(Rect.top + Rect.bottom) * 0.5f;
    // Placed again at each drawing, so the swatch follows a row that has moved without a Resize.
    Swatch.PlaceLocal(float(Rect.left + SWATCH_CENTRE), centreY);
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    if (BOn)
    {
        RECT row = Rect;
        engine->FillRect(
            &row, LibColor(FILL_GREY, FILL_GREY, FILL_GREY, inside ? FILL_HOVER_ALPHA : FILL_ALPHA).Packed());
        // The bar covers the membership share of the space right of TEXT_LEFT, so 0.25 fills a
        // quarter of it, one pixel short of the row at top and bottom.
        RECT bar{Rect.left + TEXT_LEFT, Rect.top + 1,
                 Rect.left + TEXT_LEFT + int(float(Width - TEXT_LEFT) * PVoterType->GetPercentage()),
                 Rect.bottom - 1};
        engine->FillRect(&bar, LibColor(0, 0, BAR_BLUE, inside ? BAR_HOVER_ALPHA : BAR_ALPHA).Packed());
    }
    Swatch.Draw();
    if (inside)
    {
        // Cleared again because drawing the swatch puts its own texture in use, and the cover is
        // to be a plain colour. Coming last, the cover lies over the swatch too.
        engine->SetTexture(nullptr);
        RECT row = Rect;
        engine->FillRect(&row, LibColor(COVER_GREY, COVER_GREY, COVER_GREY, COVER_ALPHA).Packed());
    }
}

void GUI_PollsVoterType::Draw()
{
    const bool inside = MouseInside();
    if (inside)
        SetCursorClickable();
    if (BPanelDrawnBeneath)
        BPanelDrawnBeneath = false;
    else
        DrawPanel(inside);
    const float centreY = float(Rect.top + Rect.bottom) * 0.5f;
    const uint32_t colour = BOn ? GetGame().ColorDarkGrey : GetGame().ColorMidGrey;
    const float y = centreY - float(TEXT_RAISE);
    // The text is only queued, with no font set here, so the caller must choose the font and
    // process the queue.
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(DisplayName, float(Rect.left + TEXT_LEFT), y, colour, 0, LibTextEngine::ALIGN_LEFT);
    if (BNumbersShown)
    {
        // Leaves out the gap, so a figure shrunk to this room still stands clear of the next
        // column. The columns are counted back from the right edge, three, two and one steps.
        const float room = float(FigureStep - FIGURE_GAP);
        text.AddQueueStringFitted(MembershipText, float(Rect.right - 3 * FigureStep), y, colour, 0,
                                  LibTextEngine::ALIGN_LEFT, room);
        text.AddQueueStringFitted(CynicismText, float(Rect.right - 2 * FigureStep), y, colour, 0,
                                  LibTextEngine::ALIGN_LEFT, room);
        text.AddQueueStringFitted(ComplacencyText, float(Rect.right - FigureStep), y, colour, 0,
                                  LibTextEngine::ALIGN_LEFT, room);
    }
}
