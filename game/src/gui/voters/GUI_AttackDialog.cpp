/*
 * Turns an attack's name, success text and group picture into a modal window, draws it and cleans
 * up after it. Create switches off an open report's closing transition, then has Replace put the
 * new one in its place. The constructor builds the contents and ends with Resize, which lays them
 * out. The first Draw starts the sound and keeps its id, which the destructor needs to stop it.
 */
#include "GUI_AttackDialog.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_Intel.h"
#include "GUI_PicturePanel.h"
#include "GUI_Sounds.h"
#include "GUI_Transition.h"
#include "SIM_Attack.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_VoterType.h"

GUI_AttackDialog::GUI_AttackDialog(SIM_Attack* attack)
{
    PTheWindow = this;
    // The text decides the panel's size, so this comes before PlaceCentral.
    GUI_PicturePanel::SizeToText(*this, attack->SuccessText, GUI_PicturePanel::TEXT_WIDTH);
    PlaceCentral();
    SetModal(true);
    BFullscreen = true;
    AddToGUI();

    // Made before the Resize call below, which dereferences it.
    PFinishButton = new GUI_ButtonText(FINISH_KEY, Close, 0);
    PFinishButton->SetTooltip(FINISH_TOOLTIP_KEY, GUI_PicturePanel::TOOLTIP_DELAY);
    AddButton(PFinishButton);
    Backdrop.SetTexture(GUI_Intel::BACKDROP);
    Backdrop.width = Backdrop.height = float(GUI_Intel::BACKDROP_SIZE);
    Title = attack->GUIName;
    Background.SetTexture(GUI_WindowBackground::PANEL);
    const std::string picture = PictureOf(attack);
    if (!picture.empty())
        Picture.SetTexture(picture);
    Picture.width = float(GUI_PicturePanel::PICTURE_WIDTH);
    Picture.height = float(GUI_PicturePanel::PICTURE_HEIGHT);
    Body = attack->SuccessText;
    Resize();
}

GUI_AttackDialog::~GUI_AttackDialog()
{
    if (BTransitionOnClose)
        GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    // Still -1 when the report goes before its first Draw; then there is nothing to stop.
    if (SoundId != -1)
        GUI_GetSounds().StopSound(SoundId);
}

std::string GUI_AttackDialog::PictureOf(const SIM_Attack* attack)
{
    // A missing link on the way to the voter group gives an empty name, and the constructor then
    // sets no picture texture.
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
    GUI_PicturePanel::Place(*this, *PFinishButton, Picture, Background);
    Backdrop.PlaceLocal(float(screen.Width / 2), float(screen.Height / 2));
    GUI_WindowBase::Resize();
}

void GUI_AttackDialog::Draw()
{
    // Started here and not in the constructor, which can run on the worker thread; clearing the
    // flag keeps it to one start per report.
    if (BSoundPending)
    {
        BSoundPending = false;
        SoundId = GUI_GetSounds().Play2DSound(GUI_Intel::SOUND, GUI_Intel::SOUND_VOLUME, false, true);
    }
    Backdrop.Draw();
    Background.Draw();
    GUI_WindowBase::Draw();
    Picture.Draw();
    const RECT titleSpan{Rect.left, Rect.top, Rect.left + Width, Rect.bottom};
    GUI_PicturePanel::Write(*this, Title, titleSpan, Body, Rect.left + GUI_PicturePanel::TEXT_LEFT,
                            Width - 2 * GUI_PicturePanel::TEXT_LEFT);
}
