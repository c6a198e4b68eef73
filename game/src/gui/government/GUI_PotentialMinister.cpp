/*
 * Lays out and draws a single minister on offer: portrait card, text rows, bars and an optional
 * button that passes the minister on to the list window. The constructor fixes the texts and
 * decides which optional parts exist; Resize places the parts and gives the bars their values;
 * Draw queues the texts and flushes them. Resize and Draw both take the right-hand column from
 * ColumnX, so bars and texts line up. That column hangs on the portrait's rectangle, so Resize has
 * to run before Draw.
 */
#include "GUI_PotentialMinister.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_Minister.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_PolicyGroup.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace Style = GUI_GovernmentStyle;

// A null minister is accepted: name and capital stay empty, Resize leaves the experience and
// loyalty bars unplaced, and Draw stops after the buttons.
GUI_PotentialMinister::GUI_PotentialMinister(SIM_Minister* minister, bool withHireButton) : PMinister(minister)
{
    PCard = new GUI_Minister(minister);
    AddChild(PCard);
    // Read once here, so a card already built keeps its choice if the option changes later.
    BShowCapital = APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL");
    if (withHireButton)
    {
        PHireButton = new GUI_ButtonText("CABINET_HIRE", Hire, reinterpret_cast<unsigned long>(this));
        PHireButton->ClickSound = SOUND_HEAVYCLICK;
        PHireButton->SetName(HIRE_NAME);
        AddButton(PHireButton);
    }
    Name = minister ? minister->FullName : std::string();
    DesiredLabel = GTranslation::GetString("CABSEL_DESIRED");
    ExperienceLabel = GTranslation::GetString("CABSEL_EXPERIENCE");
    SympathiesLabel = GTranslation::GetString("CABSEL_SYMPATHIES");
    LoyaltyLabel = GTranslation::GetString("CABSEL_LOYALTY");
    PExperienceBar = new GUI_ValueBar;
    AddChild(PExperienceBar);
    PLoyaltyBar = new GUI_ValueBar;
    AddChild(PLoyaltyBar);
    // The plus sign is literal and one decimal is kept: 2.5 becomes "+2.5". The text is cut at 31
    // characters.
    CapitalValue =
        minister ? SIM_Format("+%.1f", double(minister->GetPoliticalCapital())).substr(0, MAX_CAPITAL_TEXT) : "";
    Background.SetTexture(Style::BACKGROUND);
    CapitalIcon.SetTexture(Style::ATLAS);
    CapitalIcon.SetUV(Style::ATLAS_ROWS, Style::ATLAS_COLUMNS, Style::CAPITAL_CELL);
    CapitalIcon.width = CapitalIcon.height = float(ICON_SIZE);
    CapitalIcon.SetVertexColor(GetGame().ColorDarkGrey);
    // From here on PCampaignBar doubles as the flag for the extra row: Resize and Draw test the
    // pointer, not the campaign setting. Without it CampaignLabel stays empty.
    if (SIM_IsCampaignEnabled())
    {
        CampaignLabel = GTranslation::GetString("ELECTION_MINISTER_CAMPAIGN");
        PCampaignBar = new GUI_ValueBar;
        AddChild(PCampaignBar);
    }
}

void GUI_PotentialMinister::Hire(unsigned long card)
{
    auto* self = reinterpret_cast<GUI_PotentialMinister*>(card);
    // Without a list window the click does nothing.
    if (GUI_PotentialMinisters::PTheWindow)
        GUI_PotentialMinisters::PTheWindow->Hire(self->PMinister);
}

// Selects the semibold font before measuring, since widths depend on the current font, and leaves
// it selected for the caller.
int GUI_PotentialMinister::LabelsWidth() const
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    int widest = 0;
    for (const std::string* label : {&DesiredLabel, &ExperienceLabel, &LoyaltyLabel, &CampaignLabel, &SympathiesLabel})
        widest = std::max(widest, text.GetStringLength(*label));
    return widest;
}

// Reads the portrait's rectangle, so it is right only once PCard is placed. With the portrait
// ending 116 from the card's left and a widest label of 120, the column starts at 116 + 10 + 120 +
// 10 = 256.
int GUI_PotentialMinister::ColumnX() const
{
    return PCard->Rect.right + TEXT_GAP + LabelsWidth() + TEXT_GAP;
}

void GUI_PotentialMinister::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    // Placed first because ColumnX, the capital icon and the button all take their positions from
    // this rectangle.
    PCard->SetPosition(float(l + CARD_LEFT), float(t + CARD_TOP), float(l + CARD_RIGHT), float(t + CARD_BOTTOM));
    const int bx = ColumnX();
    // Under the portrait, from its left edge, so that the icon and its figure stay clear of the
    // labels' column.
    CapitalIcon.PlaceLocal(float(PCard->Rect.left + ICON_SIZE / 2), float(PCard->Rect.bottom + ICON_DROP));
    // The bars are given their values here and not in Draw, so a change in the minister needs
    // another Resize to show.
    if (PMinister)
    {
        PExperienceBar->SetPosition(float(bx), float(t + EXPERIENCE_TOP), float(r - BAR_RIGHT),
                                    float(t + EXPERIENCE_TOP + BAR_HEIGHT));
        PExperienceBar->SetPercentage(PMinister->Experience, false);
        PLoyaltyBar->SetPosition(float(bx), float(t + LOYALTY_TOP), float(r - BAR_RIGHT),
                                 float(t + LOYALTY_TOP + BAR_HEIGHT));
        PLoyaltyBar->SetPercentage(PMinister->Loyalty, false);
    }
    if (PCampaignBar)
    {
        PCampaignBar->SetPosition(float(bx), float(t + CAMPAIGN_TOP), float(r - BAR_RIGHT),
                                  float(t + CAMPAIGN_TOP + BAR_HEIGHT));
        if (PMinister)
            PCampaignBar->SetPercentage(PMinister->CampaignRating, false);
    }
    if (PHireButton)
    {
        const int x = PCard->Rect.right + TEXT_GAP;
        // The row after the sympathies label: 164 + 26 + 10 = 200 below the card's top, or 226
        // with the campaign row. The button then ends 4 above the height HeightFor gives, 234 or
        // 260.
        const int y = t + SYMPATHY_TOP + (PCampaignBar ? 2 : 1) * ROW + HIRE_DROP;
        PHireButton->SetPosition(float(x), float(y), float(x + HIRE_WIDTH), float(y + HIRE_HEIGHT));
    }
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

// Only queues the name, cropped to end 16 short of the card's right edge; the flush at the end of
// Draw puts it on screen. A null group leaves its row blank.
void GUI_PotentialMinister::DrawJob(float x, float y, const SIM_PolicyGroup* group)
{
    if (!group)
        return;
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(text.GetCroppedToDots(Rect.right - VALUE_RIGHT - int(x), group->GUIName), x, y,
                        GetGame().ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
}

void GUI_PotentialMinister::Draw()
{
    Background.Draw();
    if (BShowCapital)
        CapitalIcon.Draw();
    DrawChildren();
    DrawButtons();
    if (!PMinister)
        return;
    LibTextEngine& text = GetTextEngine();
    // One font for every card, whichever button drew last: the queue draws in the font of its
    // flush, so the card flushes its own texts below.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const unsigned black = GetGame().ColorBlack;
    const float x = float(PCard->Rect.right + TEXT_GAP), t = float(Rect.top);
    // The label column is as wide as its widest label; every text keeps to the card, cut only
    // where a name is longer than the card can hold.
    const float bx = float(ColumnX());
    // The room shrinks as the text starts further right: on a card 500 wide, a text starting at
    // 256 gets 500 - 16 - 256 = 228 pixels.
    const auto queue = [&](const std::string& s, float qx, float qy)
    {
        const float room = float(Rect.right - VALUE_RIGHT) - qx;
        text.AddQueueString(text.GetCroppedToDots(int(room), s), qx, qy, black, 0, LibTextEngine::ALIGN_LEFT);
    };
    queue(Name, x, t + NAME_TOP);
    queue(DesiredLabel, x, t + DESIRED_TOP);
    queue(ExperienceLabel, x, t + EXPERIENCE_LABEL_TOP);
    queue(LoyaltyLabel, x, t + LOYALTY_LABEL_TOP);
    float y = t + SYMPATHY_TOP;
    // The campaign row pushes the sympathies label down from 164 to 190; sy below repeats the same
    // shift for the group names and must stay in step with it.
    if (PCampaignBar)
    {
        queue(CampaignLabel, x, y);
        y += ROW;
    }
    queue(SympathiesLabel, x, y);
    if (BShowCapital)
        queue(CapitalValue, CapitalIcon.GetCenterX() + CapitalIcon.width * 0.5f + TEXT_GAP_ICON,
              CapitalIcon.GetCenterY() - CAPITAL_TEXT_LIFT);
    DrawJob(bx, t + DESIRED_TOP, PMinister->PDesiredJob1);
    DrawJob(bx, t + DESIRED_TOP + ROW, PMinister->PDesiredJob2);
    DrawJob(bx, t + DESIRED_TOP + 2 * ROW, PMinister->PDesiredJob3);
    const float sy = t + SYMPATHY_TOP + (PCampaignBar ? ROW : 0);
    if (PMinister->PSympathyGroup1)
        queue(PMinister->PSympathyGroup1->GUIName, bx, sy);
    // Keeps to the second row even when the first group is null, so the rows don't close up.
    if (PMinister->PSympathyGroup2)
        queue(PMinister->PSympathyGroup2->GUIName, bx, sy + ROW);
    text.ProcessTextQueue(-1);
}
