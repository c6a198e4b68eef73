/*
 * Draws a department's tab and makes that department the new-policies window's current group on a
 * click. The tab keeps no chosen state: Draw compares its group with the window's each time, so
 * the highlight moves as soon as the window's group changes. Resize prepares the cropped caption
 * that Draw centres.
 */
#include "GUI_PolicyListTab.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_NewPolicies.h"
#include "GUI_PolicyList.h"
#include "GUI_Sounds.h"
#include "GUI_TextureCache.h"
#include "GUI_TutorialHighlighter.h"
#include "LibTextEngine.h"
#include "SIM_PolicyGroup.h"

GUI_PolicyListTab::GUI_PolicyListTab(SIM_PolicyGroup* group) : PGroup(group)
{
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_BUTTON);
    SetName(ELEMENT_NAME);
    BTab = true;
}

void GUI_PolicyListTab::Resize()
{
    // Cropping measures the text, so the font must be the one Draw uses, or the caption could be
    // cut at the wrong width.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    Caption =
        GetTextEngine().GetCroppedToDots(Width - CAPTION_ROOM, PGroup ? PGroup->GUIName : std::string());
    GUI_WindowBase::Resize();
}

void GUI_PolicyListTab::Draw()
{
    const bool over = MouseInside();
    if (over)
        SetCursorClickable();
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        GEngine::GetEngine()->FillRect(&Rect, 0xffffffff);
    GUI_NewPolicies* window = GUI_NewPolicies::PTheWindow;
    const bool chosen = window && window->PCurrentGroup == PGroup;
    Background.SetColor(over || chosen ? CHOSEN : PLAIN);
    Background.SetPosition(Rect, BORDER, true);
    Background.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(Caption, float(Rect.left), float(Rect.top + CAPTION_TOP), game.ColorBlack,
                        float(Width), LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
}

bool GUI_PolicyListTab::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    if (GUI_NewPolicies* window = GUI_NewPolicies::PTheWindow)
    {
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
        window->SetCurrentGroup(PGroup);
    }
    // A click inside the tab counts as taken even when there is no window to change.
    return true;
}
