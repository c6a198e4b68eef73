/*
 * Lays a row of department posts over a reshuffle button and keeps both in step with the
 * simulation. Initialise builds the posts and the button, and must come before Refresh and Resize,
 * which use the button without a check. Refresh updates the existing posts and does not look for
 * new departments. The button's action goes through the open cabinet window, as a static callback
 * has no strip at hand.
 */
#include "GUI_CurrentCabinet.h"

#include "APP_Options.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_CabinetPost.h"
#include "SIM_Format.h"
#include "SIM_MinisterManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"

#include <algorithm>

GUI_CurrentCabinet::~GUI_CurrentCabinet()
{
    Posts.clear();
}

void GUI_CurrentCabinet::Initialise()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        auto* post = new GUI_CabinetPost;
        AddChild(post);
        post->Initialise(group);
        Posts.push_back(post);
    }
    PReshuffleButton = new GUI_ButtonText("", Reshuffle, 0);
    PReshuffleButton->SetTooltip("CABINET_RESHUFFLE_TT", TOOLTIP_DELAY);
    AddButton(PReshuffleButton);
    InitButton();
}

void GUI_CurrentCabinet::InitButton()
{
    std::string text;
    const int cost = SIM_MinisterManager::ReshuffleCost();
    if (APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL"))
        text = SIM_Format("%s (%d %s)", GTranslation::GetString("CABINET_RESHUFFLE").c_str(), cost,
                          GTranslation::GetString("CABINET_RESHUFFLE_CAPITAL").c_str());
    else
        text = GTranslation::GetString("CABINET_RESHUFFLE");
    PReshuffleButton->SetRawText(text.substr(0, MAX_BUTTON_TEXT));
    PReshuffleButton->BEnabled = SIM_MinisterManager::CanReshuffle();
}

void GUI_CurrentCabinet::Reshuffle(unsigned long)
{
    SIM_GetMinisters().ReshuffleCabinet();
    if (GUI_Cabinet::PTheWindow)
        GUI_Cabinet::PTheWindow->Refresh();
}

void GUI_CurrentCabinet::Refresh()
{
    for (GUI_CabinetPost* post : Posts)
        post->Refresh();
    InitButton();
}

int GUI_CurrentCabinet::PostWidth(int stripWidth, int posts)
{
    // A strip 732 wide gives (732 - 32) / 7 = 100 for up to seven posts and 70 for ten. The larger
    // divisor also keeps an empty strip from dividing by zero.
    return (stripWidth - STRIP_MARGIN) / std::max(ROOM_FOR, posts);
}

void GUI_CurrentCabinet::Resize()
{
    const int w = PostWidth(Rect.right - Rect.left, int(Posts.size()));
    int x = Rect.left + STRIP_MARGIN / 2;
    for (GUI_CabinetPost* post : Posts)
    {
        // Two pixels off both sides leave four between neighbours; the 40 kept at the bottom holds
        // the 30-pixel button and a gap of 10.
        post->SetPosition(float(x + POST_GAP), float(Rect.top), float(x + w - POST_GAP),
                          float(Rect.bottom - BUTTON_ROOM));
        x += w;
    }
    const int centre = (Rect.left + Rect.right) / 2 + ButtonShift;
    PReshuffleButton->SetPosition(float(centre - BUTTON_WIDTH / 2), float(Rect.bottom - BUTTON_HEIGHT),
                                  float(centre + BUTTON_WIDTH / 2), float(Rect.bottom));
    GUI_WindowBase::Resize();
}

void GUI_CurrentCabinet::Draw()
{
    DrawChildren();
    DrawButtons();
}
