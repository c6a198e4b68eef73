/*
 * Runs a timed playback in which one clock drives the chart line, the crowd sounds and the moment
 * the results appear. Draw does the work of each frame: it opens the tutorial once, starts the
 * speech when no tutorial page is open, updates the sounds and ends the speech when GetProgress
 * reaches 1. The chart reads its progress through the static GetProgress, and the sounds in turn
 * take their targets from the chart. PTheWindow must therefore be set before either is used.
 */
#include "GUI_SpeechProgress.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Sounds.h"
#include "GUI_SpeechEffects.h"
#include "GUI_SpeechWorm.h"
#include "GUI_TitleBar.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <algorithm>

GUI_SpeechProgress::GUI_SpeechProgress() : GUI_Dialog(false)
{
    PTheWindow = this;
    BorderSide = BORDER_SIDE;
    BorderTop = BORDER_TOP_BOTTOM;
    BorderBottom = BORDER_TOP_BOTTOM;
    PWorm = new GUI_SpeechWorm;
    // A tutorial page keeps clear of the line, the panel and the way on.
    PWorm->SetName(WORM_NAME);
    PWorm->Initialise();
    AddChild(PWorm);
    PEffects = new GUI_SpeechEffects;
    PEffects->SetName(EFFECTS_NAME);
    PEffects->Initialise();
    AddChild(PEffects);
    PContinueButton = new GUI_ButtonText(CONTINUE_KEY, Continue, 0);
    PContinueButton->SetName(CONTINUE_NAME);
    PContinueButton->BEnabled = false;
    AddButton(PContinueButton);
    SetModal(true);
    TitleText = GTranslation::GetString(TITLE_KEY);
    // Nothing is drawn before the frame, and the chart's grid and the effects' panel lie
    // under nothing but what is drawn after them: all three stand still over the speech.
    BKeptBeneath = true;
    Resize();
}

void GUI_SpeechProgress::DrawStill()
{
    // A hidden chart is left out because its Draw, which resets the mark that the grid is already
    // drawn, returns early.
    if (PWorm->BVisible)
        PWorm->DrawGridBeneath();
    if (PEffects->BVisible)
        PEffects->Background.DrawBeneath();
}

GUI_SpeechProgress::~GUI_SpeechProgress()
{
    LeaveTheWindow();
}

void GUI_SpeechProgress::Create()
{
    Replace();
}

void GUI_SpeechProgress::Continue(unsigned long)
{
    Close();
}

float GUI_SpeechProgress::GetProgress()
{
    if (!PTheWindow || !PTheWindow->BStarted)
        return 0;
    // Elapsed milliseconds over 20000, so 5000 ms gives 0.25. The clamp keeps it at 1 once the
    // time is up, since the timer goes on being updated.
    return float(std::clamp(PTheWindow->SpeechTimer.GetTotalTime() / SPEECH_MS, 0.0, 1.0));
}

void GUI_SpeechProgress::Resize()
{
    const int screen = GEngine::GetEngine()->CurrentMode.Width;
    SetSize(float(std::min(MAX_WIDTH, screen)), float(HEIGHT));
    PlaceCentral();
    // Above a tutorial page's band, when one stands below: the line's chart gives up the height.
    GUI_GetWindowManager().KeepAbovePageBand(*this);
    // Must follow the sizing and the move above the page band, as the children below are placed
    // from ClientArea.
    UpdateClientArea();
    const RECT& c = ClientArea;
    // The effects keep their fixed 200 at the bottom, and the chart takes whatever height is left.
    PWorm->SetPosition(float(c.left), float(c.top), float(c.right), float(c.bottom - EFFECTS_HEIGHT));
    PEffects->SetPosition(float(c.left), float(PWorm->Rect.bottom), float(c.right), float(c.bottom));
    const float cx = (Rect.left + Rect.right) * 0.5f;
    PContinueButton->SetPosition(cx - BUTTON_W / 2, float(Rect.bottom - BUTTON_BOTTOM), cx + BUTTON_W / 2,
                                 float(Rect.bottom - BUTTON_BOTTOM_GAP));
    GUI_WindowBase::Resize();
}

void GUI_SpeechProgress::CrowdTargets(float h, float& boo, float& applause, float& cheer)
{
    // At h = 0.3 applause is 0.4 and cheering 0.3; at h = -0.6 booing is 0.6 and applause, worked
    // out as -0.2, is clamped to 0. Applause is gone from 0.5 either way.
    if (h >= 0)
    {
        boo = 0;
        applause = 1 - 2 * h;
        cheer = h;
    }
    else
    {
        boo = -h;
        applause = 1 + 2 * h;
        cheer = 0;
    }
    boo = std::clamp(boo, 0.0f, 1.0f);
    applause = std::clamp(applause, 0.0f, 1.0f);
    cheer = std::clamp(cheer, 0.0f, 1.0f);
}

float GUI_SpeechProgress::StepVolume(float volume, float target)
{
    // The step counts per call, not per second: from 0 to 1 takes about 100 frames. The min and
    // max stop it at the target.
    if (target > volume)
        return std::min(volume + VOLUME_STEP, target);
    return std::max(volume - VOLUME_STEP, target);
}

void GUI_SpeechProgress::StartSounds()
{
    GUI_Sounds& sounds = GUI_GetSounds();
    // All three start at volume 0 and run together, so the mix changes only through their volumes.
    BooSound = sounds.Play2DSound(BOO_SOUND, 0);
    ApplauseSound = sounds.Play2DSound(APPLAUSE_SOUND, 0);
    CheerSound = sounds.Play2DSound(CHEER_SOUND, 0);
    SoundTimer.StartTimer();
    UpdateSounds();
}

void GUI_SpeechProgress::UpdateSounds()
{
    SoundTimer.Update();
    // Targets are taken afresh once more than 100 ms have passed, while the volumes below move a
    // step on every call. Until the first renewal the targets are 0, so the speech opens in
    // silence.
    if (SoundTimer.GetTotalTime() > TARGET_MS)
    {
        SoundTimer.StartTimer();
        CrowdTargets(PWorm->GetRelativeHappiness(), BooTarget, ApplauseTarget, CheerTarget);
    }
    BooVolume = StepVolume(BooVolume, BooTarget);
    ApplauseVolume = StepVolume(ApplauseVolume, ApplauseTarget);
    CheerVolume = StepVolume(CheerVolume, CheerTarget);
    // A sound that could not be started has the id -1, which the player ignores.
    GUI_Sounds& sounds = GUI_GetSounds();
    sounds.UpdateVolume(BooVolume, BooSound);
    sounds.UpdateVolume(ApplauseVolume, ApplauseSound);
    sounds.UpdateVolume(CheerVolume, CheerSound);
}

void GUI_SpeechProgress::Draw()
{
    // Comes before the start check below, so that a page opened here already holds the speech back
    // in this same frame.
    if (BFirstDraw)
    {
        BFirstDraw = false;
        GUI_GetTutorial().StartTutorial(TUTORIAL);
    }
    if (!BStarted && !GUI_TutorialWindow::PTheWindow)
    {
        BStarted = true;
        SpeechTimer.StartTimer();
        StartSounds();
    }
    if (BStarted)
    {
        SpeechTimer.Update();
        UpdateSounds();
    }
    // BFinished lets the ending run only once; until then the button is kept disabled in every
    // frame.
    if (!BFinished)
    {
        if (GetProgress() >= 1.0f)
        {
            PContinueButton->BEnabled = true;
            PEffects->ShowData();
            BFinished = true;
        }
        else
            PContinueButton->BEnabled = false;
    }
    GUI_Dialog::Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(TitleText, *this, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    text.ProcessTextQueue(-1);
}
