/*
 * Shows the mission last handed to SetMission and leads on to its customisation or back to the
 * main menu. Resize derives the picture's place and StatsRect from Rect, and Draw works from those
 * results, so the panel must be sized before a mission is drawn. While PMission is null, Draw
 * leaves out the texts and picture but still draws the background and buttons. Play and Quit are
 * static button callbacks; Play gets its panel back from the integer registered in the
 * constructor.
 */
#include "GUI_MissionDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_IconButton.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"

#include <algorithm>

GUI_MissionDetails::GUI_MissionDetails()
{
    PPlayButton = new GUI_ButtonText("MISSION_DETAILS_PLAY", Play, reinterpret_cast<unsigned long>(this));
    PPlayButton->SetTooltip("MISSION_DETAILS_PLAY_TT", TOOLTIP_DELAY);
    PPlayButton->ClickSound = SOUND_HEAVYCLICK;
    // Nothing to play until a mission is shown.
    PPlayButton->BEnabled = false;
    PPlayButton->BVisible = false;
    AddButton(PPlayButton);
    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    Picture.width = Picture.height = PICTURE_SIZE;
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

void GUI_MissionDetails::SetMission(SIM_Mission* mission)
{
    // The mission is dereferenced at once, so null is not accepted; only the pointer is kept, so
    // the mission must outlive its use here.
    PMission = mission;
    Picture.SetTexture(mission->DetailsImage);
    PPlayButton->BEnabled = true;
    PPlayButton->BVisible = true;
}

void GUI_MissionDetails::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    // With a side of 240 and a centre 140 in, the picture keeps 140 - 120 = 20 pixels from the
    // left and bottom edges.
    Picture.PlaceLocal(float(l + PICTURE_CENTRE), float(b - PICTURE_CENTRE));
    // Vertices 0 and 3 serve as the top left and bottom right corners, so they are read only after
    // the picture has been placed.
    const RECT picture{int(Picture.vertices[0].x), int(Picture.vertices[0].y), int(Picture.vertices[3].x),
                       int(Picture.vertices[3].y)};
    StatsRect = RECT{picture.right + STATS_GAP, picture.top, r - STATS_GAP, picture.bottom};
    PPlayButton->SetPosition(float(r - PLAY_LEFT), float(b - PLAY_TOP), float(r - PLAY_RIGHT), float(b - PLAY_BOTTOM));
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    GUI_WindowBase::Resize();
}

void GUI_MissionDetails::Draw()
{
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    if (PMission)
    {
        const float left = float(Rect.left + TEXT_INSET);
        GUI_TitleBar::DrawTitle(PMission->GUIName, left, float(Rect.top + TEXT_INSET), game.ColorDarkGrey,
                                float(Width - 2 * TEXT_INSET), LibTextEngine::ALIGN_LEFT);
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        const float width = float(Width - 2 * TEXT_INSET);
        // In a panel 500 high the picture begins at 500 - 260 = 240, which leaves 240 - 6 - 75 =
        // 159 pixels for the description.
        const float room = float(StatsRect.top - DESCRIPTION_GAP - (Rect.top + DESCRIPTION_TOP));
        const float size = text.Size;
        const char* description = PMission->Description.c_str();
        const float smallest = std::max(size * LibTextEngine::MIN_FIT_SCALE, SMALLEST_TEXT);
        float fitted = size;
        // Steps down one pixel at a time until the wrapped text fits. From 24 with a smallest of
        // 14, sizes 24 to 15 are measured; 14 is then taken unmeasured, and DrawDescription
        // shortens whatever still overflows.
        while (fitted - 1 >= smallest)
        {
            text.Size = fitted;
            if (text.GetWrappedHeight(description, width) + fitted * DESCENDER_SHARE <= room)
                break;
            fitted -= 1;
        }
        // Measuring changed the engine's shared Size, so the old value goes back before the fit
        // begins.
        text.Size = size;
        text.BeginFit(fitted);
        DrawDescription(left, float(Rect.top + DESCRIPTION_TOP), width, room);
        // The queue is emptied before EndFit, so that the description is drawn while the fitted
        // size still holds.
        text.ProcessTextQueue(-1);
        text.EndFit();
        Picture.Draw();
        game.SetFont(APP_Game::FONT_BOLD);
        // Rows start at 2, 30, 58 and so on; the 240-pixel area has room for eight, the eighth
        // starting at 198.
        float y = float(StatsRect.top + STAT_TOP);
        const float columnWidth = float(STAT_VALUE_X - STAT_LABEL_X);
        for (const auto& [label, value] : PMission->Stats)
        {
            text.AddQueueString(label, float(StatsRect.left + STAT_LABEL_X), y, game.ColorDarkGrey, columnWidth,
                                LibTextEngine::ALIGN_LEFT);
            text.AddQueueString(value, float(StatsRect.left + STAT_VALUE_X), y, game.ColorDarkGrey,
                                float(StatsRect.right - StatsRect.left - STAT_VALUE_X), LibTextEngine::ALIGN_LEFT);
            y += float(STAT_STEP);
        }
        text.ProcessTextQueue(-1);
    }
    // The statistics leave the bold font set, so the buttons' font is chosen again here.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawButtons();
    text.ProcessTextQueue(-1);
}

void GUI_MissionDetails::DrawDescription(float left, float top, float width, float room) const
{
    LibTextEngine& text = GetTextEngine();
    // With 159 pixels of room and size 24 this gives (159 - 4.8) / 24, cut to 6 lines; at least
    // one line is kept however small the room.
    const int lines = std::max(1, int((room - text.Size * DESCENDER_SHARE) / text.Size));
    text.AddWrappedString(text.GetShortenedToLines(int(width), PMission->Description, lines), left, top, width,
                          GetGame().ColorMidGrey, -1);
}

void GUI_MissionDetails::Play(unsigned long details)
{
    SIM_Mission* mission = reinterpret_cast<GUI_MissionDetails*>(details)->PMission;
    if (!mission)
        return;
    GUI_GetTransition().InitiateTransition();
    // Leaving the choice deletes this panel with the browser: only the mission is used after.
    GetGame().SetGameMode(APP_Game::MODE_CUSTOMISEMISSION);
    // The mode change must have created the dialog by now; the test below still guards the pointer
    // should execution continue after the assertion.
    GAssert(GUI_CustomiseDialog::PTheWindow != nullptr, "game/src/GUI_MissionBrowser", __LINE__, "%s",
            "GUI_CustomiseDialog::PTheWindow");
    if (GUI_CustomiseDialog::PTheWindow)
        GUI_CustomiseDialog::PTheWindow->SetMission(mission);
}

void GUI_MissionDetails::Quit(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}
