/*
 * Shows one voter group in a fullscreen modal window: a header with the name and description above
 * a body that switches between a summary and a focus group page. The constructor creates the parts
 * and then calls Resize, which centres a panel on the screen, sized by the screen and the number
 * of effects to list, and places each part against it. Both pages stay alive, and changing tabs
 * only flips their visibility and the buttons' selected state. The tab callback has no object of
 * its own, so it reaches the window through PTheWindow.
 */
#include "GUI_VoterDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_AtlasCloseButton.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_EffectsList.h"
#include "GUI_FocusGroup.h"
#include "GUI_GameBackground.h"
#include "GUI_TextContainer.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "GUI_VoterDetailsSummary.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_NeuralEffect.h"
#include "SIM_VoterType.h"

GUI_VoterDetails::GUI_VoterDetails(SIM_VoterType* group) : PGroup(group)
{
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    PTheWindow = this;
    HeaderBackground.AddShadow();
    HeaderBackground.SetTexture(GUI_WindowBackground::PANEL);
    BodyBackground.AddShadow();
    BodyBackground.SetTexture(GUI_WindowBackground::PANEL);

    PCloseButton = AddNewButton<GUI_AtlasCloseButton>(Close, CLOSE_NAME);

    PSummary = new GUI_VoterDetailsSummary(group);
    PSummary->Initialise();
    AddChild(PSummary);
    PDescription = AddNewChild<GUI_TextContainer>();
    PDescription->Colour = DESCRIPTION_TEXT.Packed();
    // A group without members gets neither the page nor its tab. Both pointers are set together or
    // stay null, which is why Resize tests only PFocusGroup before using the button too.
    if (!group->Members.empty())
    {
        PFocusGroup = new GUI_FocusGroup(group);
        PFocusGroup->BVisible = false;
        AddChild(PFocusGroup);
        PFocusGroupButton = AddNewButton<GUI_ButtonText>("VOTDET_FOCUSGROUP", SetTab, 1);
    }
    if (!group->Picture.empty())
    {
        Picture.SetTexture(group->Picture);
        Picture.width = PICTURE_WIDTH;
        Picture.height = PICTURE_HEIGHT;
        BPictureShown = true;
    }
    PSummaryButton = new GUI_ButtonText("VOTDET_SUMMARY", SetTab, 0);
    PSummaryButton->BSelected = true;
    AddButton(PSummaryButton);
    // Resize uses the close button, summary, description and summary button without null checks,
    // so it can run only after they all exist. The focus group is initialised afterwards, when its
    // position has been set.
    Resize();
    if (PFocusGroup)
        PFocusGroup->Initialise(1);
}

GUI_VoterDetails::~GUI_VoterDetails()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
}

void GUI_VoterDetails::Create(SIM_VoterType* group)
{
    GAssert(group != nullptr, "GUI_VoterDetails", 40, "%s", "pvotertype");
    // The constructor reads the group's members and picture straight away, so a null group has to
    // stop here even after the assertion.
    if (!group)
        return;
    ReplaceWithTransition(group);
}

void GUI_VoterDetails::SetTab(unsigned long tab)
{
    GUI_VoterDetails* window = PTheWindow;
    if (!window || tab > 1)
        return;
    // Asking for tab 1 when there is no focus group leaves the present tab as it is, instead of
    // hiding the summary with nothing to replace it.
    const bool focus = tab == 1 && window->PFocusGroup;
    if (tab == 1 && !focus)
        return;
    window->PSummary->BVisible = !focus;
    if (window->PFocusGroup)
        window->PFocusGroup->BVisible = focus;
    window->PSummaryButton->BSelected = !focus;
    if (window->PFocusGroupButton)
        window->PFocusGroupButton->BSelected = focus;
}

bool GUI_VoterDetails::HasMinistersOrIntel() const
{
    return GUI_VoterDetailsSummary::HasSympatheticMinister(PGroup) ||
           GUI_VoterDetailsSummary::HasRecruitingPressureGroup(PGroup);
}

// Counts the inputs with a visible host whose current or predicted effect is not zero, so an
// effect that is still 0 but predicted to change already takes a row. The campaign rows are added
// even when no input counts.
int GUI_VoterDetails::CountNeededEffects() const
{
    int count = 0;
    for (SIM_NeuralEffect* link : PGroup->GetInputs())
    {
        const SIM_Neuron* host = link->PHost;
        if (host && !host->BHidden && (link->PredictFinalEffect() != 0 || link->GetEffect() != 0))
            ++count;
    }
    return count + (SIM_IsCampaignEnabled() ? CAMPAIGN_ROWS : 0);
}

// Picks the base height, then on a tall screen adds one ROW_STEP for each effect beyond
// ROWS_BEFORE_GROWING, so two extra effects add two steps. The limit is tested before each step,
// so the result can pass GROWN_HEIGHT by less than one step, and a base already at the limit does
// not grow.
int GUI_VoterDetails::PanelHeight(int screenHeight, bool ministersOrIntel, int neededEffects)
{
    int height = ministersOrIntel ? HEIGHT_WITH_PANELS : HEIGHT;
    if (screenHeight >= TALL_SCREEN && neededEffects > ROWS_BEFORE_GROWING)
        for (int row = ROWS_BEFORE_GROWING; row < neededEffects && height < GROWN_HEIGHT; ++row)
            height += ROW_STEP;
    return height;
}

void GUI_VoterDetails::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int W = screen.Width, H = screen.Height;
    // The window itself covers the whole screen; the visible panel is WindowRect, from which the
    // parts below are placed.
    SetSize(float(W), float(H));
    PlaceCentral();
    const int halfWidth = W >= WIDE_SCREEN ? HALF_WIDTH_WIDE : HALF_WIDTH;
    const int height = PanelHeight(H, HasMinistersOrIntel(), CountNeededEffects());
    // Half the height is taken as a float so that an odd height survives: on a 1080 screen a
    // height of 701 runs from 189 to 890, where integer halves would give only 700.
    WindowRect = RECT{W / 2 - halfWidth, int(float(H / 2) - float(height) / 2.0f), W / 2 + halfWidth,
                      int(float(H / 2) + float(height) / 2.0f)};
    const RECT& window = WindowRect;
    HeaderRect = RECT{window.left, window.top, window.right, window.top + HEADER_HEIGHT};
    BodyRect = RECT{window.left + BODY_LEFT, HeaderRect.bottom, window.right, window.bottom};
    HeaderBackground.SetPosition(HeaderRect, GUI_WindowBackground::PANEL_BORDER, true);
    BodyBackground.SetPosition(BodyRect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, window);
    PSummary->SetPosition(float(window.left + SUMMARY_LEFT), float(BodyRect.top),
                          float(window.right - BODY_INSET), float(window.bottom - BODY_INSET));
    // The description's rectangle depends on the panel, so its text is set again on every resize.
    PDescription->Initialise(PGroup->FirstText,
                             RECT{window.left + TEXT_LEFT, window.top + TEXT_TOP, window.right - TEXT_RIGHT,
                                  HeaderRect.bottom - TEXT_BOTTOM});
    if (PFocusGroup)
    {
        PFocusGroup->SetPosition(float(window.left + FOCUS_LEFT), float(BodyRect.top),
                                 float(window.right - BODY_INSET), float(window.bottom - BODY_INSET));
        PFocusGroupButton->SetPosition(float(window.right - FOCUS_TAB_LEFT), float(window.top + TAB_TOP),
                                       float(window.right - FOCUS_TAB_RIGHT), float(window.top + TAB_BOTTOM));
    }
    if (BPictureShown)
        Picture.PlaceLocal(float(window.left + PICTURE_X), float(H / 2 + PICTURE_Y));
    PSummaryButton->SetPosition(float(window.right - SUMMARY_TAB_LEFT), float(window.top + TAB_TOP),
                                float(window.right - SUMMARY_TAB_RIGHT), float(window.top + TAB_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_VoterDetails::Draw()
{
    GUI_GetGameBackground().Draw({&HeaderBackground, &BodyBackground});
    GEngine* engine = GEngine::GetEngine();
    if (BPictureShown)
    {
        // Point filtering is for the picture alone; linear filtering is restored so that the
        // sprites drawn after it are not affected.
        engine->SetPointFilter();
        Picture.Draw();
        engine->SetLinearFilter();
    }
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    // The width given to the title is the distance from its left edge to the left edge of the
    // summary tab, so it has to change along with either position.
    GUI_TitleBar::DrawTitle(PGroup->GUIName, float(WindowRect.left + NAME_X), float(WindowRect.top + NAME_Y),
                            NAME_COLOUR.Packed(),
                            float(WindowRect.right - SUMMARY_TAB_LEFT - WindowRect.left - NAME_X),
                            LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    // Queued texts are flushed last, after the panels, children and buttons have been drawn, so
    // that they land on top of them.
    text.ProcessTextQueue(-1);
}
