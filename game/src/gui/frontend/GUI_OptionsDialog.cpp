/*
 * Shows the game's options as sliders and check boxes and writes the player's changes back to
 * them. The constructor builds the controls from the current options, and Resize then lays them
 * out. The actions are static functions that get a number and not the dialog, so those that need
 * its controls find them through PTheWindow. A slider's change goes to the options and on to the
 * sounds; a box's click goes to the options or, for full screen, to the engine.
 */
#include "GUI_OptionsDialog.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GFile.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckButton.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_IconButton.h"
#include "GUI_OptionsSlider.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "LibTextEngine.h"

namespace
{
// In the order of the SLIDER enum, as SLIDER_OPTIONS is: the constructor takes both by the same
// index. A slider always calls back with 0, which is why each has a function of its own.
void (*const SLIDER_CALLBACKS[GUI_OptionsDialog::SLIDER_COUNT])(unsigned long) = {
    GUI_OptionsDialog::SFXChanged, GUI_OptionsDialog::MusicChanged, GUI_OptionsDialog::MasterVolumeChanged};

// Stores the slider's value under its option and lets it be heard at once.
void StoreVolume(GUI_OptionsDialog::SLIDER slider)
{
    GUI_OptionsDialog* dialog = GUI_OptionsDialog::PTheWindow;
    if (!dialog || !dialog->Sliders[slider])
        return;
    APP_GetOptions().Set(GUI_OptionsDialog::SLIDER_OPTIONS[slider], dialog->Sliders[slider]->GetValue());
    GUI_GetSounds().UpdateVolumes();
}
} // namespace

GUI_OptionsDialog::GUI_OptionsDialog()
{
    PTheWindow = this;
    const APP_ModSupport& mods = APP_GetModSupport();
    const bool campaign = mods.IsEnabled("campaigncraft_osx") || mods.IsEnabled("campaigncraft");
    // The campaign height is one box row (40) more. The tenth box ends 520 below the top, and the
    // reset button then starts at 594 - 50 = 544; without that box it starts at 504, in the free
    // place.
    SetSize(float(WIDTH), float(campaign ? CAMPAIGN_HEIGHT : HEIGHT));
    PlaceCentral();
    AddToGUI();
    Title = GTranslation::GetString("OPTIONS_TITLE");

    APP_Options& options = APP_GetOptions();
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        Sliders[i] = AddNewChild<GUI_OptionsSlider>(options.Get(SLIDER_OPTIONS[i]), SLIDER_OPTIONS[i],
                                                    SLIDER_CALLBACKS[i]);
    }
    for (int i = 0; i < BOX_COUNT; ++i)
    {
        // Stored even for a box that is not offered, so the names keep the same indices as the
        // boxes.
        OptionNames[i] = BOX_OPTIONS[i];
        if (i == CAMPAIGN_BOX && !campaign)
            continue;
        // The index passed here comes back as the argument of ToggleCheckBox.
        auto* box = AddNewButton<GUI_CheckButton>(BOX_OPTIONS[i], ToggleCheckBox, static_cast<unsigned long>(i));
        box->ClickSound = SOUND_HEAVYCLICK;
        box->SetTooltip((OptionNames[i] + "_TT").c_str(), TOOLTIP_DELAY);
        CheckBoxes[i] = box;
    }
    UpdateCheckBoxes();

    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    PCloseButton->ClickSound = SOUND_HEAVYCLICK;
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    PResetButton = new GUI_ButtonText("OPTIONS_RESET_TUTORIAL", ResetTutorial, 0);
    PResetButton->ClickSound = SOUND_HEAVYCLICK;
    AddButton(PResetButton);
    // Last, because Resize uses the sliders and both buttons without a null check; only the boxes
    // may be missing.
    Resize();
}

GUI_OptionsDialog::~GUI_OptionsDialog()
{
    LeaveTheWindow();
    // Each reports its own failure; the screen is left all the same.
    APP_GetOptions().Save();
    GEngine* engine = GEngine::GetEngine();
    GetGame().WritePrefs(engine->RequestedMode, engine->BWindowed);
}

void GUI_OptionsDialog::Create()
{
    Replace();
}

void GUI_OptionsDialog::Resize()
{
    PlaceCentral();
    // Read after PlaceCentral, which may have moved the rectangle.
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        // The tops are 80, 160 and 240 below the dialog's, so the last slider ends at 300, 20
        // above the first row of boxes.
        const int top = t + SLIDER_TOP + i * SLIDER_STEP;
        Sliders[i]->SetPosition(float(l + SLIDER_INSET), float(top), float(r - SLIDER_INSET),
                                float(top + SLIDER_HEIGHT));
    }
    for (int i = 0; i < BOX_COUNT; ++i)
    {
        if (!CheckBoxes[i])
            continue;
        // Even indices go left and odd ones right, two to a row: box 5 is in the right column, in
        // row 5 / 2 = 2, at 320 + 2 * 40 = 400 below the top.
        const int x = l + (i % 2 == 0 ? BOX_LEFT : BOX_RIGHT_COLUMN), y = t + BOX_TOP + BOX_HEIGHT * (i / 2);
        CheckBoxes[i]->SetPosition(float(x), float(y), float(x + BOX_WIDTH), float(y + BOX_HEIGHT));
    }
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    PResetButton->SetPosition(float(l + RESET_LEFT), float(b - RESET_ABOVE_BOTTOM), float(l + RESET_RIGHT),
                              float(b - RESET_ABOVE_BOTTOM + RESET_HEIGHT));
    GUI_WindowBase::Resize();
}

void GUI_OptionsDialog::Draw()
{
    Background.Draw();
    DrawButtons();
    APP_Game& game = GetGame();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_TOP, game.ColorBlack);
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    text.ProcessTextQueue(-1);
}

void GUI_OptionsDialog::Quit(unsigned long)
{
    // The mode change comes last, and nothing of the dialog is used after it, because leaving the
    // options deletes the window.
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}

void GUI_OptionsDialog::ToggleCheckBox(unsigned long index)
{
    if (index == FULLSCREEN_BOX)
    {
        // The box has turned its own mark over; the display follows, and no option is written.
        GEngine::GetEngine()->ToggleFullscreen();
        return;
    }
    GUI_OptionsDialog* dialog = PTheWindow;
    if (!dialog || index >= BOX_COUNT)
        return;
    APP_Options& options = APP_GetOptions();
    const std::string& name = dialog->OptionNames[index];
    // GetBool decides, not the mark on the box: 1 becomes 0, while 0 or a missing option becomes
    // 1. A stored -1 shows as checked, yet it also becomes 1.
    options.Set(name, options.GetBool(name) ? 0.0f : 1.0f);
    // Sets the marks from the stored values again, so the clicked box shows what was stored
    // whatever its own click did to the mark.
    dialog->UpdateCheckBoxes();
}

void GUI_OptionsDialog::UpdateCheckBoxes()
{
    APP_Options& options = APP_GetOptions();
    for (int i = 0; i < BOX_COUNT; ++i)
    {
        if (!CheckBoxes[i])
            continue;
        // Full screen has no stored option; its mark is the opposite of the engine's windowed
        // flag.
        if (i == FULLSCREEN_BOX)
            CheckBoxes[i]->BChecked = !GEngine::GetEngine()->BWindowed;
        else
            CheckBoxes[i]->BChecked = options.Get(OptionNames[i]) != 0;
    }
}

void GUI_OptionsDialog::SFXChanged(unsigned long)
{
    StoreVolume(SLIDER_SFX);
}

void GUI_OptionsDialog::MusicChanged(unsigned long)
{
    StoreVolume(SLIDER_MUSIC);
}

void GUI_OptionsDialog::MasterVolumeChanged(unsigned long)
{
    StoreVolume(SLIDER_MASTER);
}

void GUI_OptionsDialog::ResetTutorial(unsigned long)
{
    // A missing file is only logged by the delete; the tutorial starts over all the same.
    GFile::Delete(GetGame().UserDirectory + "/" + TUTORIAL_FILE);
    GUI_GetTutorial().Initialise();
}
