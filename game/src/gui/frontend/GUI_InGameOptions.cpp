/*
 * Lets the player change volumes, save or quit from within a game. The constructor fills the
 * sliders from the stored options; a moved slider calls its static callback, and StoreVolume then
 * finds the dialog through PTheWindow, reads the slider back, stores the value and has the sounds
 * updated. The two buttons close the dialog before they start their own action.
 */
#include "GUI_InGameOptions.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GUI_ButtonText.h"
#include "GUI_OptionsSlider.h"
#include "GUI_SaveGame.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"

namespace
{
// Indexed by SLIDER, like SLIDER_OPTIONS: the constructor uses one index for both, so a change of
// order in the enum must be made in all three places or a slider would store its value under
// another's option.
void (*const IN_GAME_SLIDER_CALLBACKS[GUI_InGameOptions::SLIDER_COUNT])(unsigned long) = {
    GUI_InGameOptions::SFXChanged, GUI_InGameOptions::MusicChanged, GUI_InGameOptions::MasterVolumeChanged};

void StoreVolume(GUI_InGameOptions::SLIDER slider)
{
    GUI_InGameOptions* dialog = GUI_InGameOptions::PTheWindow;
    // The callbacks carry no dialog pointer, so the open one is looked up. PTheWindow is set
    // before the sliders are made, so a callback during construction would find a null entry and
    // store nothing.
    if (!dialog || !dialog->Sliders[slider])
        return;
    APP_GetOptions().Set(GUI_InGameOptions::SLIDER_OPTIONS[slider], dialog->Sliders[slider]->GetValue());
    GUI_GetSounds().UpdateVolumes();
}
} // namespace

GUI_InGameOptions::GUI_InGameOptions() : GUI_Dialog(true)
{
    PTheWindow = this;
    SetModal(true);
    SetSize(float(WIDTH), float(HEIGHT));
    PQuitButton = new GUI_ButtonText("OPTIONS_QUIT", MainMenu, 0);
    PQuitButton->SetTooltip("OPTIONS_QUIT_TT", TOOLTIP_DELAY);
    AddButton(PQuitButton);
    PSaveButton = new GUI_ButtonText("OPTIONS_SAVE", SaveGame, 0);
    PSaveButton->SetTooltip("OPTIONS_SAVE_TT", TOOLTIP_DELAY);
    AddButton(PSaveButton);
    APP_Options& options = APP_GetOptions();
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        Sliders[i] =
            new GUI_OptionsSlider(options.Get(SLIDER_OPTIONS[i]), SLIDER_OPTIONS[i], IN_GAME_SLIDER_CALLBACKS[i]);
        AddChild(Sliders[i]);
    }
    // Has to follow the creation of the buttons and sliders, because Resize uses all their
    // pointers without a null test.
    Resize();
    SetTitle("GUI_INGAMEOPTIONS_TITLE");
}

GUI_InGameOptions::~GUI_InGameOptions()
{
    LeaveTheWindow();
}

void GUI_InGameOptions::Create()
{
    Replace();
}

void GUI_InGameOptions::MainMenu(unsigned long)
{
    Close();
    // The menu first: the game screen lets its windows go before the game they show.
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    SIM_GetGameplay().Release();
}

void GUI_InGameOptions::SaveGame(unsigned long)
{
    Close();
    GUI_SaveGame::Create();
}

void GUI_InGameOptions::SFXChanged(unsigned long)
{
    StoreVolume(SLIDER_SFX);
}

void GUI_InGameOptions::MusicChanged(unsigned long)
{
    StoreVolume(SLIDER_MUSIC);
}

void GUI_InGameOptions::MasterVolumeChanged(unsigned long)
{
    StoreVolume(SLIDER_MASTER);
}

void GUI_InGameOptions::Resize()
{
    PlaceCentral();
    UpdateClientArea();
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    const float cx = float(l + r) / 2;
    const int cb = ClientArea.bottom;
    for (int i = 0; i < SLIDER_COUNT; ++i)
    {
        // With the dialog's top at 100 the sliders start at 180, 260 and 340; each is 60 high,
        // which leaves 20 between neighbours.
        const int top = t + SLIDER_TOP + i * SLIDER_STEP;
        Sliders[i]->SetPosition(float(l + SLIDER_INSET), float(top), float(r - SLIDER_INSET),
                                float(top + SLIDER_HEIGHT));
    }
    // Both buttons are 300 wide around the centre line. Measured up from the client area's bottom,
    // Save covers 80 to 50 and Quit 40 to 10, so a gap of 10 separates them.
    PSaveButton->SetPosition(cx - float(BUTTON_HALF_WIDTH), float(cb - SAVE_TOP),
                             cx + float(BUTTON_HALF_WIDTH), float(cb - SAVE_BOTTOM));
    PQuitButton->SetPosition(cx - float(BUTTON_HALF_WIDTH), float(cb - QUIT_TOP),
                             cx + float(BUTTON_HALF_WIDTH), float(cb - QUIT_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_InGameOptions::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
