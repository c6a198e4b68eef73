/*
 * Shows the cabinet window: the posts, the selected minister, a button to the available ministers
 * and, if that option is on, political capital. The constructor builds the children, picks a group
 * and then calls Resize, which places them all inside one centred panel. A selection goes through
 * SetGroup to the selected minister child, while Refresh passes updates down to the children.
 * Resize has two layouts, the tighter one used when a tutorial page would cover the panel's lower
 * edge.
 */
#include "GUI_Cabinet.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CabinetCapital.h"
#include "GUI_CurrentCabinet.h"
#include "GUI_GameBackground.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_SelectedMinister.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"

#include <algorithm>

namespace Style = GUI_GovernmentStyle;

GUI_Cabinet::GUI_Cabinet()
{
    PTheWindow = this;
    SetModal(true);
    BFullscreen = true;
    AddToGUI();

    PCloseButton = Style::MakeCloseButton(Close);
    PCloseButton->SetName(CLOSE_NAME);
    AddButton(PCloseButton);

    PCurrentCabinet = AddNewChild<GUI_CurrentCabinet>();
    PSelectedMinister = AddNewChild<GUI_SelectedMinister>();
    // A tutorial page keeps clear of the posts, the one picked and the way to the others.
    PCurrentCabinet->SetName(POSTS_NAME);
    PSelectedMinister->SetName(SELECTED_NAME);
    PCurrentCabinet->Initialise();
    PSelectedMinister->Initialise();

    PShowAvailable = AddNewButton<GUI_ButtonText>("CAB_SHOWPOT", ShowPotentialMinisters, 0);
    PShowAvailable->SetName(SHOW_AVAILABLE_NAME);

    // With the option off no capital child is made, so Refresh and Resize test PCapital before
    // using it.
    if (APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL"))
    {
        PCapital = AddNewChild<GUI_CabinetCapital>();
        PCapital->SetName(CAPITAL_NAME); // read with the posts, so a tutorial page leaves it clear
        PCapital->Initialise();
    }

    // An unfilled post comes up first, as it needs attention. This has to follow the creation of
    // PSelectedMinister, which SetGroup passes the group to.
    if (!SelectEmpty())
        SelectFirst();
    Background.AddShadow();
    Background.SetTexture(Style::BACKGROUND);
    GUI_GetTutorial().StartTutorial("Cabinet");
    // Comes last because it positions the children and buttons made above, and the tutorial just
    // started may claim a band of the screen.
    Resize();
}

GUI_Cabinet::~GUI_Cabinet()
{
    LeaveTheWindow();
    GUI_GetTransition().InitiateTransition();
    // The top strip may not exist when this window goes, hence the test.
    if (GUI_TopStrip::PTheWindow)
        GUI_TopStrip::PTheWindow->Refresh();
}

void GUI_Cabinet::Create()
{
    ReplaceWithTransition();
}

// The argument is ignored; it gives Create the signature of a button callback.
void GUI_Cabinet::StaticCreate(unsigned long)
{
    Create();
}

void GUI_Cabinet::ShowPotentialMinisters(unsigned long)
{
    Close(0);
    GUI_PotentialMinisters::Create(nullptr);
}

// Keeps the selected group: a post that has become empty is not picked here.
void GUI_Cabinet::Refresh()
{
    PCurrentCabinet->Refresh();
    if (PCapital)
        PCapital->Refresh();
    PSelectedMinister->Refresh();
}

// The window itself stores no selection.
void GUI_Cabinet::SetGroup(SIM_PolicyGroup* group)
{
    PSelectedMinister->SetGroup(group);
}

bool GUI_Cabinet::SelectEmpty()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        if (!group->GetMinister())
        {
            SetGroup(group);
            return true;
        }
    }
    return false;
}

// Called once SelectEmpty has failed, when every group has a minister, so the first group is
// taken. With no groups at all nothing is selected.
void GUI_Cabinet::SelectFirst()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        if (group->GetMinister())
        {
            SetGroup(group);
            return;
        }
    }
}

void GUI_Cabinet::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    Area = Style::CentredPanel(screen.Width, screen.Height, AREA_WIDTH, AREA_HEIGHT);
    Style::PlaceCloseButton(PCloseButton, Area);
    const int third = (Area.bottom - BUTTON_ROOM - Area.top) / CABINET_PARTS;
    const int centre = screen.Width / 2;
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    if (PCapital)
        PCapital->BBeside = false;
    // Both compact settings are cleared on each call, or they would outlast the tutorial page that
    // needed them.
    PCurrentCabinet->ButtonShift = 0;
    // A panel that already ends above the band keeps the normal layout.
    if (manager.PageBand > 0 && Area.bottom > manager.RoomBottom())
    {
        // A tutorial page holds the band at the screen's bottom: the window keeps above it. The
        // way to the available ministers stands beside the reshuffle, the capital's description
        // beside its figures, the selected post keeps the height of its rows and the posts take
        // what is left, their cards smaller.
        const int room = manager.RoomBottom(), width = Area.right - Area.left - 2 * INSET;
        int capital = 0;
        if (PCapital)
        {
            PCapital->BBeside = true;
            capital = PCapital->HeightBeside(width) + BUTTON_GAP;
        }
        const int selected = std::min(third, SELECTED_LEAST);
        // The posts get a third at most, or what remains above the band. With a top of 50, an
        // inset of 10, room 500, selected 120 and capital 90, 230 remains: a third of 200 is used
        // whole, one of 250 is cut to 230.
        const int strip = std::min(third, room - Area.top - INSET - selected - capital);
        const int stripBottom = Area.top + INSET + strip;
        PCurrentCabinet->ButtonShift = -(BUTTON_WIDTH + BUTTON_GAP) / 2;
        PCurrentCabinet->SetPosition(float(Area.left + INSET), float(Area.top + INSET),
                                     float(Area.right - STRIP_RIGHT), float(stripBottom));
        // The two shifts centre the pair of buttons on the strip. With a width of 200 and a gap of
        // 10, the reshuffle moves 105 left and this button starts 5 right of the centre.
        const int beside = (Area.left + INSET + Area.right - STRIP_RIGHT) / 2 + BUTTON_GAP / 2;
        PShowAvailable->SetPosition(float(beside), float(stripBottom - BUTTON_HEIGHT), float(beside + BUTTON_WIDTH),
                                    float(stripBottom));
        PSelectedMinister->SetPosition(float(Area.left + INSET), float(stripBottom), float(Area.right - INSET),
                                       float(stripBottom + selected));
        if (PCapital)
            PCapital->SetPosition(float(Area.left + INSET), float(stripBottom + selected + BUTTON_GAP),
                                  float(Area.right - INSET), float(room));
    }
    else
    {
        // Posts and selected minister take a third each, the button follows, and the capital gets
        // the rest down to the panel's bottom.
        const int stripBottom = Area.top + INSET + third;
        PCurrentCabinet->SetPosition(float(Area.left + INSET), float(Area.top + INSET),
                                     float(Area.right - STRIP_RIGHT), float(stripBottom));
        PSelectedMinister->SetPosition(float(Area.left + INSET), float(stripBottom), float(Area.right - INSET),
                                       float(stripBottom + third));
        const int buttonTop = stripBottom + third + BUTTON_GAP;
        PShowAvailable->SetPosition(float(centre - BUTTON_WIDTH / 2), float(buttonTop),
                                    float(centre + BUTTON_WIDTH / 2), float(buttonTop + BUTTON_HEIGHT));
        if (PCapital)
            PCapital->SetPosition(float(Area.left + INSET), float(buttonTop + BUTTON_HEIGHT + BUTTON_GAP),
                                  float(Area.right - INSET), float(Area.bottom));
    }
    Background.SetPosition(Area, Style::BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_Cabinet::Draw()
{
    GUI_GetGameBackground().Draw({&Background});
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    // Flushed last, so that text queued by the children and buttons lands on top of them.
    GetTextEngine().ProcessTextQueue(-1);
}
