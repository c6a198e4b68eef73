/*
 * Builds and runs the panel shown when an attack ends the game. Create refuses a null attack and
 * otherwise has Replace open the window; the constructor takes the texts, sound name and picture
 * from the attack and lays them out. BPicture, settled there, steers both the wrap width in
 * TextWidth and the title's span in Draw, so measured and drawn text agree. The button's Close
 * starts the transition, closes the window, switches to the main menu and releases the game.
 */
#include "GUI_GameOver.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_Flag.h"
#include "GUI_MusicManager.h"
#include "GUI_Sounds.h"
#include "GUI_Transition.h"
#include "SIM_Attack.h"
#include "SIM_Gameplay.h"

GUI_GameOver::GUI_GameOver(SIM_Attack* attack)
{
    PTheWindow = this;
    Title = attack->GUIName;
    Text = attack->SuccessText;
    Sound = attack->GUISound;
    BFullscreen = true;
    SetModal(true);
    AddToGUI();

    POK = new GUI_ButtonText(OK_KEY, Close, 0);
    POK->SetTooltip(OK_TOOLTIP_KEY, GUI_PicturePanel::TOOLTIP_DELAY);
    AddButton(POK);

    Background.SetTexture(GUI_WindowBackground::PANEL);
    // Without a protagonist the picture stays empty and is not drawn.
    BPicture = !attack->ProtagonistTexture.empty();
    if (BPicture)
        Picture.SetTexture(attack->ProtagonistTexture);
    Picture.width = float(GUI_PicturePanel::PICTURE_WIDTH);
    Picture.height = float(GUI_PicturePanel::PICTURE_HEIGHT);
    BFirstDraw = true;
    // Comes last: the layout reads Text, POK, the picture's size and, through TextWidth, BPicture.
    Resize();
}

GUI_GameOver::~GUI_GameOver()
{
    LeaveTheWindow();
}

void GUI_GameOver::Create(SIM_Attack* attack)
{
    GAssert(attack != nullptr, __FILE__, __LINE__, "%s", "pattack");
    if (!attack)
        return;
    Replace(attack);
}

void GUI_GameOver::Close(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    GUI_SingleWindow::Close();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    SIM_GetGameplay().Release();
}

int GUI_GameOver::TextWidth() const
{
    // Beside a picture 550 - 144 - 20 = 386 pixels, otherwise 446.
    return BPicture ? GUI_PicturePanel::WIDTH - BESIDE_PICTURE_LEFT - BESIDE_PICTURE_RIGHT : MEASURE_WIDTH;
}

void GUI_GameOver::Resize()
{
    GUI_PicturePanel::SizeToText(*this, Text, TextWidth());
    GUI_PicturePanel::Place(*this, *POK, Picture, Background);
    GUI_WindowBase::Resize();
}

void GUI_GameOver::Draw()
{
    // Sound and tune wait for the first frame instead of starting at construction; an empty sound
    // name skips the sound but not the tune.
    if (BFirstDraw)
    {
        if (!Sound.empty())
            GUI_GetSounds().Play2DSound(Sound, 1);
        BFirstDraw = false;
        GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_FAILURE);
    }
    GUI_GetFlag().Draw();
    Background.Draw();
    GUI_WindowBase::Draw();
    if (BPicture)
        Picture.Draw();
    // Beside the picture, when there is one, the title is centred over the text's column.
    const int besideLeft = BPicture ? BESIDE_PICTURE_LEFT : 0,
              besideRight = BPicture ? BESIDE_PICTURE_RIGHT : 0;
    const RECT titleSpan{Rect.left + besideLeft, Rect.top, Rect.left + Width - besideRight, Rect.bottom};
    GUI_PicturePanel::Write(*this, Title, titleSpan, Text,
                            Rect.left + (BPicture ? BESIDE_PICTURE_LEFT : GUI_PicturePanel::TEXT_LEFT), TextWidth());
}
