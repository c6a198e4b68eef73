/*
 * Builds, shows and closes the pop-up in two stages. Create constructs it under the render lock,
 * and the constructor registers it with the window lists and ActiveWindows; the first Draw then
 * makes the child widgets and starts the sound and fireworks. Until that draw the progress bar and
 * button are null, which Resize and the destructor have to allow for. Close and CloseAll delete
 * pop-ups, and the destructor takes each out of ActiveWindows.
 */
#include "GUI_AchievementUnlocked.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_AchievementProgress.h"
#include "GUI_CloseButton.h"
#include "GUI_Fireworks.h"
#include "GUI_Flag.h"
#include "GUI_IconButton.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Achievement.h"
#include "SIM_Gameplay.h"

#include <algorithm>

GUI_AchievementUnlocked::GUI_AchievementUnlocked(SIM_Achievement* achievement)
    : GUI_Dialog(false), PAchievement(achievement)
{
    SetSize(float(WIDTH), float(HEIGHT));
    // Both flags are set before the window is added again, because BFullscreen decides which list
    // it joins. BOverEveryMode keeps it standing when CloseFullscreens clears the others.
    BFullscreen = true;
    BOverEveryMode = true;
    // The dialog registered itself as an ordinary window: it moves to the full-screen list.
    AddToGUI();
    IconSprite.width = IconSprite.height = ICON_SIZE;
    ActiveWindows.push_back(this);
    SetModal(true);
    Resize();
}

GUI_AchievementUnlocked::~GUI_AchievementUnlocked()
{
    GUI_GetFireworks().StopDisplay();
    // The id is still -1 when the pop-up goes before its first draw, and then there is no cheer to
    // stop.
    if (CheerSoundID != -1)
        GUI_GetSounds().StopSound(CheerSoundID);
    ActiveWindows.erase(std::remove(ActiveWindows.begin(), ActiveWindows.end(), this), ActiveWindows.end());
}

void GUI_AchievementUnlocked::Create(SIM_Achievement* achievement)
{
    if (!achievement)
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    // The pointer is not kept here: the constructor has already put the pop-up into the lists
    // through which it is later found and deleted.
    new GUI_AchievementUnlocked(achievement);
    engine->UnlockRenderer();
}

void GUI_AchievementUnlocked::Close(unsigned long popup)
{
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1);
    delete reinterpret_cast<GUI_AchievementUnlocked*>(popup);
    // Checked after the delete, whose destructor has just shortened the list. With two pop-ups
    // open, the first close leaves one and the return to the menu waits for the second.
    if (ActiveWindows.empty() && BQuitToMain)
    {
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
        SIM_GetGameplay().Release();
        BQuitToMain = false;
    }
}

void GUI_AchievementUnlocked::CloseAll()
{
    // Each leaves the list in its destructor.
    while (!ActiveWindows.empty())
        delete ActiveWindows.back();
    BQuitToMain = false;
}

void GUI_AchievementUnlocked::Resize()
{
    // The order matters: the client area follows from the window's new position, and the icon and
    // the bar are placed from the client area.
    PlaceCentral();
    UpdateClientArea();
    IconSprite.PlaceLocal(float(ClientArea.left + ICON_CENTRE_X), float(ClientArea.top + ICON_CENTRE_Y));
    if (PCloseButtonIcon)
        GUI_CloseButton::PlaceAtCorner(*PCloseButtonIcon, Rect);
    if (PProgress)
        PProgress->SetPosition(float(ClientArea.left), float(ClientArea.bottom - PROGRESS_HEIGHT),
                               float(ClientArea.right), float(ClientArea.bottom));
    GUI_Dialog::Resize();
}

void GUI_AchievementUnlocked::Draw()
{
    if (!BInitialised)
    {
        IconSprite.SetTexture(PAchievement->Icon);
        PProgress = AddNewChild<GUI_AchievementProgress>();
        PProgress->Initialise();
        PCloseButtonIcon = new GUI_IconButton("ui_atlas1.dds", Close, reinterpret_cast<unsigned long>(this));
        PCloseButtonIcon->Sprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS,
                                       GUI_CloseButton::CELL);
        PCloseButtonIcon->HighlightSprite.SetUV(GUI_CloseButton::ATLAS_ROWS, GUI_CloseButton::ATLAS_COLUMNS,
                                                GUI_CloseButton::HIGHLIGHT_CELL);
        // Close plays the click itself, also when called without the button.
        PCloseButtonIcon->BSilent = true;
        AddButton(PCloseButtonIcon);
        // The constructor's Resize ran before the bar and the button existed, so they are placed
        // now.
        Resize();
        SetTitle("ACHIEVEMENT_UNLOCKED");
        BInitialised = true;
        CheerSoundID = GUI_GetSounds().Play2DSound(CHEER_SOUND, 1);
        GUI_GetFireworks().Start(FIREWORKS_MS);
    }
    // The flag goes down first as the backdrop, and the fireworks are drawn last, over the texts.
    GUI_GetFlag().Draw();
    GUI_Dialog::Draw();
    DrawChildren();
    IconSprite.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    // The icon is 128 wide with its centre 64 from the client area's left, so it ends at 128 and
    // the texts begin at about 148.
    const float textLeft = IconSprite.vertices[3].x + float(TEXT_GAP);
    const float textWidth = float(ClientArea.right - DESCRIPTION_RIGHT) - textLeft;
    game.SetFont(APP_Game::FONT_BOLD);
    text.AddQueueString(PAchievement->Title, textLeft, float(ClientArea.top + NAME_TOP), game.ColorBlack, textWidth,
                        LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(PAchievement->Description, textLeft, float(ClientArea.top + DESCRIPTION_TOP), textWidth,
                          game.ColorBlack, -1);
    text.ProcessTextQueue(-1);
    GUI_GetFireworks().Draw();
}
