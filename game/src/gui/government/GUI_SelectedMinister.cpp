/*
 * Shows one cabinet post and lets the player dismiss its minister or look for a new one.
 * Initialise creates the buttons and bars, SetGroup copies the post's and minister's values into
 * them and into ready-made strings, and Draw lays those out in four columns beside the card.
 * PMinister decides between the two forms of the panel: full details with the fire button, or the
 * title with the hire button. Values are not followed live, so a change in the simulation shows
 * after the next SetGroup.
 */
#include "GUI_SelectedMinister.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_Minister.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace
{
std::string Translated(const char* key)
{
    return GTranslation::GetString(key);
}

// A null department gives an empty string; the static keeps the returned reference valid after the
// call, so Draw can pass the result on without a test.
const std::string& DepartmentName(const SIM_PolicyGroup* group)
{
    static const std::string none;
    return group ? group->GUIName : none;
}

const std::string& GroupName(const SIM_VoterType* group)
{
    static const std::string none;
    return group ? group->GUIName : none;
}
} // namespace

GUI_SelectedMinister::GUI_SelectedMinister()
    : DesiredLabel(Translated("CABSEL_DESIRED")), CapitalLabel(Translated("CABSEL_CAPITAL")),
      LoyaltyLabel(Translated("CABSEL_LOYALTY")), ExperienceLabel(Translated("CABSEL_EXPERIENCE")),
      SympathiesLabel(Translated("CABSEL_SYMPATHIES")), NameLabel(Translated("CABSEL_NAME")),
      EffectivenessLabel(Translated("CABSEL_EFFECTIVENESS")), CampaignLabel(Translated("ELECTION_MINISTER_CAMPAIGN"))
{
    PCard = AddNewChild<GUI_Minister>(nullptr);
    // Like the labels above, the option is read once, so a later change of it shows only in a new
    // panel.
    BShowCapital = APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL");
    Background.SetTexture(GUI_GovernmentStyle::BACKGROUND);
}

// Has to run before SetGroup, Resize or Draw: they use both buttons without a test, and SetGroup
// also uses the loyalty, experience and effectiveness bars that way.
void GUI_SelectedMinister::Initialise()
{
    const unsigned long self = reinterpret_cast<unsigned long>(this);
    PHireButton = new GUI_ButtonText("CABINET_HIRE", Hire, self);
    PHireButton->ClickSound = SOUND_HEAVYCLICK;
    PHireButton->SetName(HIRE_NAME);
    AddButton(PHireButton);
    PFireButton = new GUI_ButtonText("CABINET_FIRE", Fire, self);
    PFireButton->ClickSound = SOUND_HEAVYCLICK;
    PFireButton->SetName(FIRE_NAME);
    AddButton(PFireButton);
    for (GUI_ValueBar** bar : {&PLoyaltyBar, &PExperienceBar, &PEffectivenessBar})
    {
        *bar = new GUI_ValueBar;
        AddChild(*bar);
    }
    if (SIM_IsCampaignEnabled())
    {
        PCampaignBar = AddNewChild<GUI_ValueBar>();
    }
    Resize();
}

// Asks the post for its minister on each call, so repeating it with the same group, as Refresh
// does, picks up an appointment or dismissal. A null group gives an empty title and hides both
// buttons.
void GUI_SelectedMinister::SetGroup(SIM_PolicyGroup* group)
{
    PGroup = group;
    PMinister = group ? group->GetMinister() : nullptr;
    PCard->SetMinister(PMinister);
    PostTitle = group ? group->CabinetTitle : std::string();
    if (PMinister)
    {
        PFireButton->BVisible = PFireButton->BEnabled = true;
        PHireButton->BVisible = PHireButton->BEnabled = false;
        CapitalValue = SIM_Format("%.1f", double(PMinister->GetPoliticalCapital()));
        Name = PMinister->FullName.substr(0, MAX_TEXT);
        PLoyaltyBar->SetPercentage(PMinister->Loyalty, false);
        PExperienceBar->SetPercentage(PMinister->Experience, false);
        PEffectivenessBar->SetPercentage(PMinister->Effectiveness, false);
        if (PCampaignBar)
            PCampaignBar->SetPercentage(PMinister->CampaignRating, false);
    }
    else
    {
        // The texts and bars keep their last values: nothing of them is drawn for a vacancy.
        PFireButton->BVisible = PFireButton->BEnabled = false;
        PHireButton->BVisible = PHireButton->BEnabled = group != nullptr;
    }
    // A vacancy counts as cost 0, which is not seen because its fire button is hidden. With
    // capital shown, a cost of 12 puts 12 and the capital word in brackets after the fire text.
    const int cost = PMinister ? PMinister->GetFireCost() : 0;
    const std::string fire = BShowCapital ? SIM_Format("%s (%d %s)", Translated("CABINET_FIRE").c_str(), cost,
                                                       Translated("CABINET_FIRE_CAPITAL").c_str())
                                          : Translated("CABINET_FIRE");
    PFireButton->SetRawText(fire.substr(0, MAX_TEXT));
    // Placed after the label is set, because the button's width depends on it.
    PlaceButtons();
    // The option is read again: the text above follows the panel's own flag.
    if (PMinister)
        PFireButton->BEnabled = SIM_GetPoliticalCapital().CanAfford(cost);
}

// SetGroup shows this button only for a post without a minister, so PGroup is not null here; a
// null group would open the list without its appoint buttons.
void GUI_SelectedMinister::Hire(unsigned long panel)
{
    auto* self = reinterpret_cast<GUI_SelectedMinister*>(panel);
    // The list comes first: closing the cabinet deletes this panel.
    GUI_PotentialMinisters::Create(self->PGroup);
    GUI_Cabinet::Close(0);
}

void GUI_SelectedMinister::Fire(unsigned long panel)
{
    auto* self = reinterpret_cast<GUI_SelectedMinister*>(panel);
    if (!self->PMinister)
        return;
    // PMinister is not cleared here; it changes only when SetGroup next reads the post.
    SIM_GetMinisters().FireMinister(self->PMinister);
    if (GUI_Cabinet::PTheWindow)
        GUI_Cabinet::PTheWindow->Refresh();
}

void GUI_SelectedMinister::PlaceButtons()
{
    // As wide as the bars' column, or wider to the left for a label that needs it (the fire
    // cost in capital).
    const int r = Rect.right - BUTTON_RIGHT, t = Rect.top + BUTTON_TOP;
    const auto place = [&](GUI_ButtonText* button, int bottom)
    {
        // The least width is 220 - 30 = 190 pixels. A label needing 240 moves the left edge to 270
        // from the panel's right, while the right edge stays at 30.
        const int width = std::max(BUTTON_LEFT - BUTTON_RIGHT, button->WidthForLabel());
        button->SetPosition(float(r - width), float(t), float(r), float(Rect.top + bottom));
    };
    place(PHireButton, HIRE_BOTTOM);
    place(PFireButton, FIRE_BOTTOM);
}

void GUI_SelectedMinister::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    PCard->SetPosition(float(l + CARD_INSET), float(t + CARD_INSET), float(l + CARD_INSET + CARD_SIZE),
                       float(t + CARD_INSET + CARD_SIZE));
    PlaceButtons();
    int y = t + BAR_TOP;
    // The order must match the labels in Draw's third column. The bars start 76, 102, 128 and 154
    // below the panel's top, each 6 below its label's row at 70, 96, 122 and 148. The optional bar
    // is last, so its absence leaves no gap.
    for (GUI_ValueBar* bar : {PLoyaltyBar, PExperienceBar, PEffectivenessBar, PCampaignBar})
    {
        if (!bar)
            continue;
        bar->SetPosition(float(r - BUTTON_LEFT), float(y), float(r - BUTTON_RIGHT), float(y + BAR_HEIGHT));
        y += BAR_STEP;
    }
    Background.SetPosition(Rect, GUI_GovernmentStyle::BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_SelectedMinister::Draw()
{
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    Background.Draw();
    const float x1 = float(PCard->Rect.right + TEXT_GAP);
    const float y1 = float(Rect.top + ROWS_TOP), y2 = y1 + ROW;
    // Four equal columns share the space right of the card, in whole pixels: in a panel 900 wide
    // the card ends at 210, so (900 - 210 - 40) / 4 gives 162, and each text is cropped to 152.
    const float step = float((Rect.right - PCard->Rect.right - COLUMN_MARGIN) / COLUMNS);
    game.SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // A title too long for the room left of the shown button is drawn smaller rather than under it.
    const GUI_ButtonText* shown = PFireButton->BVisible ? PFireButton : PHireButton;
    text.AddQueueStringFitted(PostTitle, x1, float(Rect.top + TITLE_TOP), game.ColorDarkGrey, 0,
                              LibTextEngine::ALIGN_LEFT, float(shown->Rect.left - TEXT_GAP) - x1);
    if (PMinister)
    {
        // The card and the bars are children, so leaving this out for a vacancy keeps their old
        // values off the screen.
        DrawChildren();
        // Each text keeps to its column.
        const auto queue = [&](const std::string& s, float x, float y, unsigned colour)
        {
            text.AddQueueString(text.GetCroppedToDots(int(step) - TEXT_GAP, s), x, y, colour, 0,
                                LibTextEngine::ALIGN_LEFT);
        };
        game.SetFont(APP_Game::FONT_BOLD);
        queue(NameLabel, x1, y1, game.ColorDarkGrey);
        queue(DesiredLabel, x1, y2, game.ColorDarkGrey);
        if (BShowCapital)
            queue(CapitalLabel, x1, y1 + CAPITAL_ROW, game.ColorDarkGrey);
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        const float x2 = x1 + step;
        queue(Name, x2, y1, game.ColorMidGrey);
        queue(DepartmentName(PMinister->PDesiredJob1), x2, y2, game.ColorMidGrey);
        queue(DepartmentName(PMinister->PDesiredJob2), x2, y2 + ROW, game.ColorMidGrey);
        queue(DepartmentName(PMinister->PDesiredJob3), x2, y2 + 2 * ROW, game.ColorMidGrey);
        if (BShowCapital)
            queue(CapitalValue, x2, y1 + CAPITAL_ROW, game.ColorMidGrey);
        game.SetFont(APP_Game::FONT_BOLD);
        const float x3 = x2 + step;
        queue(LoyaltyLabel, x3, y1, game.ColorDarkGrey);
        queue(ExperienceLabel, x3, y2, game.ColorDarkGrey);
        queue(EffectivenessLabel, x3, y2 + ROW, game.ColorDarkGrey);
        float y4 = y2 + 2 * ROW;
        // The campaign row pushes the sympathies down by one: they start 174 below the panel's top
        // instead of 148.
        if (PCampaignBar)
        {
            queue(CampaignLabel, x3, y4, game.ColorDarkGrey);
            y4 += ROW;
        }
        queue(SympathiesLabel, x3, y4, game.ColorDarkGrey);
        const float x4 = x3 + step;
        queue(GroupName(PMinister->PSympathyGroup1), x4, y4, game.ColorMidGrey);
        queue(GroupName(PMinister->PSympathyGroup2), x4, y4 + ROW, game.ColorMidGrey);
    }
    DrawButtons();
    text.ProcessTextQueue(-1);
}
