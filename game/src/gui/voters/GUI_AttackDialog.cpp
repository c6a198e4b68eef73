#include "GUI_AttackDialog.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Attack.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_VoterType.h"

GUI_AttackDialog::GUI_AttackDialog(SIM_Attack* attack)
{
    PTheWindow = this;
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float textHeight = GetTextEngine().GetWrappedHeight(attack->SuccessText.c_str(), float(TEXT_WIDTH));
    SetSize(float(WIDTH), float(int(textHeight) + FRAME_HEIGHT));
    PlaceCentral();
    SetModal(true);
    BFullscreen = true;
    AddToGUI();

    PFinishButton = new GUI_ButtonText(FINISH_KEY, Close, 0);
    PFinishButton->SetTooltip(FINISH_TOOLTIP_KEY, TOOLTIP_DELAY);
    AddButton(PFinishButton);
    Backdrop.SetTexture(BACKDROP);
    Backdrop.width = Backdrop.height = float(BACKDROP_SIZE);
    Title = attack->GUIName;
    Background.SetTexture(BACKGROUND);
    const std::string picture = PictureOf(attack);
    if (!picture.empty())
        Picture.SetTexture(picture);
    Picture.width = float(PICTURE_WIDTH);
    Picture.height = float(PICTURE_HEIGHT);
    Body = attack->SuccessText;
    Resize();
}

GUI_AttackDialog::~GUI_AttackDialog()
{
    if (BTransitionOnClose)
        GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    if (SoundId != -1)
        GUI_GetSounds().StopSound(SoundId);
}

std::string GUI_AttackDialog::PictureOf(const SIM_Attack* attack)
{
    if (!attack || !attack->PGroup || !attack->PGroup->BaseGroup)
        return "";
    return attack->PGroup->BaseGroup->Picture;
}

void GUI_AttackDialog::Create(SIM_Attack* attack)
{
    GAssert(attack != nullptr, __FILE__, __LINE__, "%s", "pattack");
    if (!attack)
        return;
    // Replaced on the worker during a turn: a transition would draw the whole screen mode from
    // that thread, and the new report covers the old one at once anyway.
    if (PTheWindow)
        PTheWindow->BTransitionOnClose = false;
    Replace(attack);
}

void GUI_AttackDialog::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    PlaceCentral();
    PFinishButton->SetPosition(float(Rect.left + BUTTON_INSET), float(Rect.bottom - BUTTON_TOP),
                               float(Rect.right - BUTTON_INSET), float(Rect.bottom - BUTTON_BOTTOM));
    Backdrop.PlaceLocal(float(screen.Width / 2), float(screen.Height / 2));
    Background.SetPosition(Rect, BORDER, true);
    Picture.PlaceLocal(float(Rect.left), float(Rect.top + Rect.bottom) / 2);
    GUI_WindowBase::Resize();
}

void GUI_AttackDialog::Draw()
{
    if (BSoundPending)
    {
        BSoundPending = false;
        SoundId = GUI_GetSounds().Play2DSound(SOUND, SOUND_VOLUME, false, true);
    }
    Backdrop.Draw();
    Background.Draw();
    GUI_WindowBase::Draw();
    Picture.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Body, float(Rect.left + BODY_LEFT), float(Rect.top + BODY_TOP),
                          float(Width - 2 * BODY_LEFT), game.ColorBlack, -1);
    text.ProcessTextQueue(-1);
}
