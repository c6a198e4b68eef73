#include "GUI_GameOver.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_Flag.h"
#include "GUI_MusicManager.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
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
    POK->SetTooltip(OK_TOOLTIP_KEY, TOOLTIP_DELAY);
    AddButton(POK);

    Background.SetTexture(BACKGROUND);
    // Without a protagonist the picture stays empty and is not drawn.
    BPicture = !attack->ProtagonistTexture.empty();
    if (BPicture)
        Picture.SetTexture(attack->ProtagonistTexture);
    Picture.width = float(PICTURE_WIDTH);
    Picture.height = float(PICTURE_HEIGHT);
    BFirstDraw = true;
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
    return BPicture ? WIDTH - BESIDE_PICTURE_LEFT - BESIDE_PICTURE_RIGHT : MEASURE_WIDTH;
}

void GUI_GameOver::Resize()
{
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float textHeight = GetTextEngine().GetWrappedHeight(Text.c_str(), float(TextWidth()));
    SetSize(float(WIDTH), float(int(textHeight) + FRAME_HEIGHT));
    PlaceCentral();
    POK->SetPosition(float(Rect.left + BUTTON_INSET), float(Rect.bottom - BUTTON_TOP),
                     float(Rect.right - BUTTON_INSET), float(Rect.bottom - BUTTON_BOTTOM));
    Picture.PlaceLocal(float(Rect.left), float(Rect.top + Rect.bottom) / 2);
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_GameOver::Draw()
{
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
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    // Beside the picture, when there is one, the title is centred over the text's column.
    const int besideLeft = BPicture ? BESIDE_PICTURE_LEFT : 0,
              besideRight = BPicture ? BESIDE_PICTURE_RIGHT : 0;
    const RECT titleSpan{Rect.left + besideLeft, Rect.top, Rect.left + Width - besideRight, Rect.bottom};
    GUI_TitleBar::DrawCentredTitle(Title, titleSpan, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Text, float(Rect.left + (BPicture ? BESIDE_PICTURE_LEFT : TEXT_LEFT)),
                          float(Rect.top + TEXT_TOP), float(TextWidth()), game.ColorBlack, -1);
    text.ProcessTextQueue(-1);
}
