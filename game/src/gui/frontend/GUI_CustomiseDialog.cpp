/*
 * Builds the mission set-up dialog in two stages and hands its state to the new game. The
 * constructor makes the sliders and the two buttons; SetMission adds the party lists, the term
 * groups and the option boxes, then fills them from the mission. Resize can run at either stage,
 * so it places the later controls only once they exist. Play and Quit are static callbacks: Play
 * finds the dialog through PTheWindow and copies what the controls hold into a Choices record,
 * while Quit only changes the game mode.
 */
#include "GUI_CustomiseDialog.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckBoxGroup.h"
#include "GUI_CheckButton.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_DropDownList.h"
#include "GUI_IconButton.h"
#include "GUI_Message.h"
#include "GUI_OptionsSlider.h"
#include "GUI_TitleBar.h"
#include "IniLoader.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PartyManager.h"
#include "TextHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
// Narrows a half-open range from both ends. Text of blanks alone gives an empty string: the first
// loop brings begin up to end, and the second then has nothing to do.
std::string Trimmed(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
} // namespace

GUI_CustomiseDialog::GUI_CustomiseDialog()
{
    PTheWindow = this;
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    PCloseButton->ClickSound = SOUND_HEAVYCLICK;
    PPlayButton = new GUI_ButtonText("MISSION_DETAILS_PLAY", Play, 0);
    PPlayButton->SetTooltip("MISSION_DETAILS_PLAY_TT", TOOLTIP_DELAY);
    PPlayButton->ClickSound = SOUND_HEAVYCLICK;
    AddButton(PPlayButton);
    for (int i = 0; i < SLIDER_COUNT; ++i)
        SliderLabels[i] = GTranslation::GetString(SLIDER_KEYS[i]);
    for (GUI_OptionsSlider*& slider : Sliders)
    {
        slider = AddNewChild<GUI_OptionsSlider>(0.5f, "", nullptr);
    }
    AddToGUI();
    // The lists, groups and boxes are still null here; SetMission calls Resize again once it has
    // made them.
    Resize();
}

GUI_CustomiseDialog::~GUI_CustomiseDialog()
{
    LeaveTheWindow();
}

void GUI_CustomiseDialog::Create()
{
    Replace();
}

// The order matters: the options are initialised first because InitialiseCheckboxes reads which
// are active, and Resize follows the creation of the controls it places. Each call adds a new set
// of lists, groups and boxes, so call it once per dialog. The mission must outlive the dialog's
// use of it, as Play passes the same pointer on.
void GUI_CustomiseDialog::SetMission(SIM_Mission* mission)
{
    PMission = mission;
    SIM_GetMissionOptions().Initialise(mission);
    InitialisePartyLists();
    InitialiseCheckboxes();
    Resize();
    // The mission counts its term in turns, the group in years: 16 turns tick the box for 4 years.
    PTermLength->SetValue(mission->TermLength / SIM_MissionOptions::TURNS_PER_YEAR);
    PTermLimit->SetValue(mission->TermLimit);
    // Only the apathy comes from the mission; the other sliders stay at the 0.5 given in the
    // constructor.
    Sliders[SLIDER_APATHY]->SetValue(mission->Apathy);
}

// A name is the key of an entry, so anything after an equals sign is dropped: "Second Party =
// ignored" gives "Second Party".
std::vector<std::string> GUI_CustomiseDialog::ReadPartyNames(const std::string& file)
{
    IniLoader section;
    section.LoadSection("names", file);
    std::vector<std::string> names;
    for (const IniLoader::KeyValue& entry : section.GetEntries())
    {
        std::string name = Trimmed(entry.Key);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

void GUI_CustomiseDialog::InitialisePartyLists()
{
    PPlayerList = AddNewChild<GUI_DropDownList>();
    POppositionList = AddNewChild<GUI_DropDownList>();
    PlayerLabel = GTranslation::GetString("CUSTOMISE_PLAYER_PARTY");
    OppositionLabel = GTranslation::GetString("CUSTOMISE_OPP_PARTY");
    const std::vector<std::string> names = ReadPartyNames(PartyNamesFile);
    // Only the drop-down entries depend on the height; the proposed names below are set on every
    // screen.
    if (GEngine::GetEngine()->CurrentMode.Height > LIST_MIN_SCREEN_HEIGHT)
        for (const std::string& name : names)
        {
            PPlayerList->AddEntry(name);
            POppositionList->AddEntry(name);
        }
    // Without names both boxes start empty and the player types.
    std::vector<std::string> shuffled = names;
    // Shuffles from the front, swapping each element with one at or before its own place. With two
    // names there is a single draw: an even number swaps them, an odd one leaves them. The first
    // and last places then hold different entries of the file, except when it has just one name,
    // which goes to both parties and is refused by Play.
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[size_t(GInterfaceRandom::Rand()) % (i + 1)]);
    PPlayerList->SetText(shuffled.empty() ? std::string() : shuffled.front());
    POppositionList->SetText(shuffled.empty() ? std::string() : shuffled.back());
}

void GUI_CustomiseDialog::InitialiseCheckboxes()
{
    PTermLength = AddNewChild<GUI_CheckBoxGroup>(GTranslation::GetString("CUSTOMISE_TERM_LENGTH"));
    for (int years : TERM_YEARS)
        PTermLength->AddOption(years);
    PTermLength->Resize();
    PTermLimit = AddNewChild<GUI_CheckBoxGroup>(GTranslation::GetString("CUSTOMISE_TERM_LIMIT"));
    for (int terms : TERM_LIMITS)
        PTermLimit->AddOption(terms);
    PTermLimit->Resize();
    const SIM_MissionOptions& options = SIM_GetMissionOptions();
    // The index ties a box to its label and its option name, so Play can turn OptionBoxes[i] back
    // into OPTION_NAMES[i]. Keep the arrays in the same order.
    for (int i = 0; i < OPTION_COUNT; ++i)
    {
        auto* box = new GUI_CheckButton(OPTION_LABELS[i], CheckOption, static_cast<unsigned long>(i));
        box->ClickSound = SOUND_HEAVYCLICK;
        AddButton(box);
        box->BChecked = options.IsOptionActive(OPTION_NAMES[i]);
        OptionBoxes[i] = box;
    }
}

void GUI_CustomiseDialog::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    // On a screen of 1280 by 800 this gives left 144, top 130, right 1136 and bottom 670.
    SetPosition(float(screen.Width / 2 - HALF_WIDTH), float(screen.Height / 2 - HALF_HEIGHT),
                float(screen.Width / 2 + HALF_WIDTH), float(screen.Height / 2 + HALF_HEIGHT));
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    const float x = float(l + r) / 2;
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    PPlayButton->SetPosition(float(r - PLAY_LEFT), float(b - PLAY_TOP), float(r - PLAY_RIGHT), float(b - PLAY_BOTTOM));
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        // Sliders fill the rows from left to right: 0 and 1 share the upper row, 2 and 3 the
        // lower, so the order of the SLIDER values sets the layout.
        const int row = i / 2;
        const bool left = i % 2 == 0;
        Sliders[i]->SetPosition(left ? float(l + INSET) : x + float(COLUMN_GAP), float(t + SLIDER_ROWS[row][0]),
                                left ? x - float(COLUMN_GAP) : float(r - INSET), float(t + SLIDER_ROWS[row][1]));
    }
    const int w = Width;
    if (PTermLength && PTermLimit)
    {
        // c is the middle of the gap between the groups. At a width of 992, an eighth is (992 -
        // 40) / 8 = 119, so c lies 377 from the left; the first group ends at 371 and the second
        // starts at 383.
        const int c = l + INSET + LENGTH_EIGHTHS * ((w - 2 * INSET) / 8);
        PTermLength->SetPosition(float(l + INSET), float(t + GROUPS_TOP), float(c - GROUP_GAP / 2),
                                 float(t + GROUPS_BOTTOM));
        PTermLimit->SetPosition(float(c + GROUP_GAP / 2), float(t + GROUPS_TOP), float(r - INSET),
                                float(t + GROUPS_BOTTOM));
        // Each box gets (992 - 40) / 4 = 238 pixels.
        const int q = (w - 2 * INSET) / OPTION_COUNT;
        for (int i = 0; i < OPTION_COUNT; ++i)
            if (OptionBoxes[i])
                OptionBoxes[i]->SetPosition(float(l + INSET + i * q), float(t + BOXES_TOP),
                                            float(l + INSET + (i + 1) * q), float(t + BOXES_BOTTOM));
    }
    if (PPlayerList && POppositionList)
    {
        PPlayerList->SetPosition(float(l + LIST_INSET), float(t + LISTS_TOP), x - float(LIST_INSET),
                                 float(t + LISTS_BOTTOM));
        POppositionList->SetPosition(x + float(LIST_INSET), float(t + LISTS_TOP), float(r - LIST_INSET),
                                     float(t + LISTS_BOTTOM));
    }
    GUI_WindowBase::Resize();
}

void GUI_CustomiseDialog::Draw()
{
    // The labels are rebuilt from the translated text every frame, before the children are drawn,
    // so they follow a slider as it moves. A difficulty of 0.5 times 200 shows as (100%), an
    // apathy of 0.3 times 100 as (30%).
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        char percent[32];
        snprintf(percent, sizeof percent, " (%.0f%%)", double(Sliders[i]->GetValue() * SLIDER_FACTORS[i]));
        Sliders[i]->Label = SliderLabels[i] + percent;
    }
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    if (PMission)
    {
        GUI_TitleBar::DrawTitle(PMission->GUIName, float(Rect.left + TITLE_X), float(Rect.top + TITLE_Y),
                                game.ColorBlack, float(Width - 2 * TITLE_X), LibTextEngine::ALIGN_LEFT);
    }
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    if (PPlayerList && POppositionList)
    {
        // Set again so that the captions don't depend on the font the children and buttons leave
        // behind.
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        text.AddQueueString(PlayerLabel, float(PPlayerList->Rect.left), float(PPlayerList->Rect.top - LABEL_ABOVE_LIST),
                            game.ColorBlack, float(PPlayerList->Width), LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(OppositionLabel, float(POppositionList->Rect.left),
                            float(POppositionList->Rect.top - LABEL_ABOVE_LIST), game.ColorBlack,
                            float(POppositionList->Width), LibTextEngine::ALIGN_LEFT);
    }
    text.ProcessTextQueue(-1);
}

void GUI_CustomiseDialog::Play(unsigned long)
{
    GUI_CustomiseDialog* dialog = PTheWindow;
    // Without a mission the lists, groups and boxes used below would still be null.
    if (!dialog || !dialog->PMission)
        return;
    SIM_MissionOptions::Choices choices;
    // Only ticked boxes are passed on. An option the mission itself switches on stays active even
    // when its box is cleared, as the monarchy does in varnholm.
    for (int i = 0; i < OPTION_COUNT; ++i)
        if (dialog->OptionBoxes[i]->BChecked)
            choices.Options.push_back(OPTION_NAMES[i]);
    choices.PlayerPartyName = dialog->PPlayerList->GetText();
    choices.OppositionPartyName = dialog->POppositionList->GetText();
    // The group's value goes over as it is, with -1 for no limit.
    choices.TermLimit = dialog->PTermLimit->CurrentValue;
    choices.TermYears = dialog->PTermLength->CurrentValue;
    choices.Difficulty = dialog->Sliders[SLIDER_DIFFICULTY]->GetValue();
    choices.Apathy = dialog->Sliders[SLIDER_APATHY]->GetValue();
    choices.Socialism = dialog->Sliders[SLIDER_SOCIAL]->GetValue();
    choices.Liberalism = dialog->Sliders[SLIDER_LIBERAL]->GetValue();
    // On its way, the loading screen takes over, which deletes this dialog: nothing of it is
    // used after.
    if (!SIM_GetGameplay().NewGame(dialog->PMission, choices))
        GUI_Message::Create(GTranslation::GetString("CUSTOMISE_PARTY_NAMES_TITLE"),
                            GTranslation::GetString("CUSTOMISE_SAME_PARTY_NAMES"));
}

void GUI_CustomiseDialog::Quit(unsigned long)
{
    // The mode change closes this dialog, so nothing of it may be used afterwards.
    GetGame().SetGameMode(APP_Game::MODE_CHOOSEMISSION);
}
