/*
 * Builds the whole window in its constructor: the texts are looked up once, the group list and the
 * policy gauges become children, and Resize then lays everything out. Resize derives one panel
 * rectangle from the screen size and the number of groups, and places the list, gauges, close
 * button and background from it. Draw paints from those stored rectangles, so the panel keeps its
 * height until Resize runs again.
 */
#include "GUI_Intel.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_AtlasCloseButton.h"
#include "GUI_CloseButton.h"
#include "GUI_IntelInputs.h"
#include "GUI_PressureGroupList.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Neuron.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_Simulation.h"

#include <algorithm>

GUI_Intel::GUI_Intel()
{
    PTheWindow = this;
    BFullscreen = true;
    SetModal(true);
    AddToGUI();

    PCloseButton = AddNewButton<GUI_AtlasCloseButton>(Close, CLOSE_NAME);

    Backdrop.SetTexture(BACKDROP);
    Backdrop.width = Backdrop.height = float(BACKDROP_SIZE);

    GroupHeading = GTranslation::GetString("INTEL_GROUPNAME");
    MembershipHeading = GTranslation::GetString("INTEL_MEMBERSHIP");
    ThreatHeading = GTranslation::GetString("INTEL_THREAT");
    Title = GTranslation::GetString("INTEL_TITLE");
    // The security neuron may be null, and the line then shows the band for zero. The text is made
    // once here, so it does not follow the neuron while the window stays open.
    const SIM_Neuron* security = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY];
    Effectiveness = GTranslation::GetString("INTEL_EFFECTIVENESS") + " " +
                    GTranslation::GetValueName(security ? security->Value : 0.0f, BANDS);

    PPressureGroups = new GUI_PressureGroupList;
    PPressureGroups->SetName(GROUPS_NAME); // a tutorial page keeps clear of it
    PPressureGroups->Initialise();
    AddChild(PPressureGroups);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    PInputs = new GUI_IntelInputs;
    PInputs->SetName(GAUGES_NAME);
    PInputs->Initialise();
    AddChild(PInputs);

    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    BSoundPending = true;
    // Has to come after the close button, list and gauges exist, since Resize dereferences all
    // three, and after Effectiveness is set, since its width places the gauges.
    Resize();
    GUI_GetTutorial().StartTutorial("Intel");
}

GUI_Intel::~GUI_Intel()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    // SoundId is still -1 when the window closes before its first draw, and there is then nothing
    // to stop.
    if (SoundId != -1)
        GUI_GetSounds().StopSound(SoundId);
}

void GUI_Intel::Create()
{
    ReplaceWithTransition();
}

int GUI_Intel::ListHeight(int groups)
{
    // A negative count is treated as none. The cap is 760 - 195 = 565 pixels: 22 groups take 550
    // and fit whole, while 23 would need 575 and are cut to 565.
    return std::min(std::max(groups, 0) * ROW_HEIGHT, MAX_HEIGHT - FRAME_HEIGHT);
}

void GUI_Intel::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    // Above a tutorial page's band, when one stands below: the list shows fewer rows (it scrolls).
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    const int cx = screen.Width / 2, cy = std::min(screen.Height, manager.RoomBottom()) / 2;
    int listHeight = ListHeight(int(SIM_GetPressureGroups().Groups.size()));
    // Dividing and multiplying by ROW_HEIGHT rounds the room down to whole rows: with the room
    // ending at 600, (600 - 195) / 25 gives 16 rows, or 400 pixels. One row is kept however small
    // the room is, and a list that is already shorter keeps its height.
    if (manager.PageBand > 0)
        listHeight = std::min(listHeight, std::max(ROW_HEIGHT, (manager.RoomBottom() - FRAME_HEIGHT) /
                                                                   ROW_HEIGHT * ROW_HEIGHT));
    const int panelHeight = listHeight + FRAME_HEIGHT;
    Panel = RECT{cx - HALF_WIDTH, cy - panelHeight / 2, cx + HALF_WIDTH, cy + panelHeight / 2};
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Panel);
    ListRect = RECT{Panel.left, Panel.top + LIST_TOP, Panel.right, Panel.top + LIST_TOP + listHeight};
    PPressureGroups->SetPosition(float(ListRect.left), float(ListRect.top), float(ListRect.right),
                                 float(ListRect.bottom));
    PPressureGroups->ArrangeIcons();
    Backdrop.PlaceLocal(float(cx), float(cy));
    // The line has to be measured in the font Draw uses for it, or the gauges would start at the
    // wrong distance from its end.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int lineWidth = GetTextEngine().GetStringLength(Effectiveness);
    // INPUTS_GAP counts from the panel's edge, so it includes the 30 pixel indent of the text and
    // leaves 30 pixels between the text and the gauges.
    PInputs->SetPosition(float(Panel.left + lineWidth + INPUTS_GAP), float(ListRect.bottom + INPUTS_TOP),
                         float(Panel.right - INPUTS_RIGHT), float(Panel.bottom - INPUTS_BOTTOM));
    Background.SetPosition(Panel, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_Intel::Draw()
{
    if (BSoundPending)
    {
        BSoundPending = false;
        SoundId = GUI_GetSounds().Play2DSound(SOUND, SOUND_VOLUME, false, true);
    }
    Backdrop.Draw();
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, Panel, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float headingY = float(Panel.top + HEADING_TOP);
    text.AddQueueString(GroupHeading, float(Panel.left + GROUP_X), headingY, game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(MembershipHeading, float(Panel.left + MEMBERSHIP_X), headingY, game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(ThreatHeading, float(Panel.left + THREAT_X), headingY, game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    // Flushes the headings before the children draw, instead of leaving them queued until the
    // effectiveness line.
    text.ProcessTextQueue(-1);
    DrawChildren();
    DrawButtons();
    // Selected again because the children and buttons drawn in between may have set another font.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(Effectiveness, float(Panel.left + EFFECTIVENESS_X),
                        float((PInputs->Rect.top + PInputs->Rect.bottom) / 2), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
}
