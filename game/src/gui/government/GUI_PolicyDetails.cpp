/*
 * Shows one policy in a modal window and settles what becomes of it when the window closes. While
 * the window is open the policy itself carries the slider's setting, and InitialSetting remembers
 * where it began. The buttons and dialogs call static methods that find the window through
 * PTheWindow. AttemptToClose prices and confirms a change, Close marks the window as properly
 * closed and deletes it, and the destructor then cancels the policy or hands its setting to
 * SIM_PolicyActions. Resize lays out every panel, and Draw relies on that layout.
 */
#include "GUI_PolicyDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseIcon.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Finance.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_IconTextButton.h"
#include "GUI_Implementation.h"
#include "GUI_Message.h"
#include "GUI_PolicyDelay.h"
#include "GUI_PolicyEffects.h"
#include "GUI_PolicyFinanceHistory.h"
#include "GUI_PolicyMinister.h"
#include "GUI_PolicyPopularity.h"
#include "GUI_PolicySlider.h"
#include "GUI_Polls.h"
#include "GUI_TextContainer.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_Policy.h"
#include "SIM_PolicyActions.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PoliticalCapital.h"

#include <iterator>

GUI_PolicyDetails::GUI_PolicyDetails(SIM_Policy* policy, bool newPolicy)
    : PPolicy(policy), BNewPolicy(newPolicy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    PTheWindow = this;

    PCloseButton = GUI_CloseIcon::Add(*this, AttemptClose, CLOSE_NAME);

    PEffects = AddNewChild<GUI_PolicyEffects>(policy);
    PEffects->Initialise();
    // A policy without a group is shown with a null minister.
    PMinister =
        AddNewChild<GUI_PolicyMinister>(policy->PGroup ? policy->PGroup->GetMinister() : nullptr, policy);
    PMinister->SetName(MINISTER_NAME); // its rows stay readable beside a tutorial page on the slider
    PSlider = AddNewChild<GUI_PolicySlider>(policy, this);
    PSlider->Initialise();
    PDescription = new GUI_TextContainer;
    PDescription->Colour = GetGame().ColorMidGrey;
    PDescription->SetName(DESCRIPTION_NAME); // what a tutorial page on the policy leaves readable
    AddChild(PDescription);
    PDelay = AddNewChild<GUI_PolicyDelay>(policy->ImplementationDelay);
    PImplementation = AddNewChild<GUI_Implementation>(policy);
    PImplementation->Initialise();
    PPopularity = AddNewChild<GUI_PolicyPopularity>(policy);

    // RevertChanges goes back to this value and the closing code measures a change from it, so it
    // must be read before the player can move the slider.
    InitialSetting = policy->GetSlider();

    const auto addButton = [this](const char* label, const char* texture, const char* highlight,
                                  void (*action)(unsigned long), const char* name, bool enabled)
    {
        auto* button = new GUI_IconTextButton(label, texture, highlight, action, 0);
        button->ClickSound = SOUND_HEAVYCLICK;
        if (name)
            button->SetName(name);
        button->BEnabled = enabled;
        AddButton(button);
        return button;
    };
    // Apply runs the same AttemptClose as the close icon. A new policy can be applied as it
    // stands; an existing one has to wait until SetChangesMade enables the button.
    PApplyButton = addButton("POLICY_APPLY_BUTTON", "ui_policy_apply_button.dds",
                             "ui_policy_apply_button_h.dds", AttemptClose, APPLY_NAME, BNewPolicy);
    PCancelButton =
        addButton("POLICY_CANCEL_BUTTON", "ui_policy_cancel_button.dds", "ui_policy_cancel_button_h.dds",
                  AttemptCancel, nullptr, SIM_PolicyActions::CanCancel(policy));
    PRevertButton = addButton("POLICY_REVERT_BUTTON", "ui_policy_revert_button.dds",
                              "ui_policy_revert_button_h.dds", RevertChanges, REVERT_NAME, false);

    for (CTexturedSprite* divider : {&Divider1, &Divider2, &Divider3})
    {
        divider->SetTexture(DIVIDER_TEXTURE);
        divider->height = DIVIDER_THICKNESS;
    }
    Divider2.angle = Divider3.angle = DIVIDER_UPRIGHT;
    for (GUI_WindowBackground* background : {&UpperBackground, &CornerBackground})
    {
        background->SetTexture(BACKGROUND);
        background->AddShadow();
    }
    BChangesMade = false;
    // Resize positions every panel and button without checking for null, so it has to come after
    // all of them have been created.
    Resize();
}

GUI_PolicyDetails::~GUI_PolicyDetails()
{
    // Only Close sets BClosed. A window destroyed in another way, as when the whole interface
    // goes, skips the transition and all of these policy actions.
    if (BClosed)
    {
        GUI_GetTransition().InitiateTransition();
        // Cancelling comes first because the test of BActive below depends on its outcome. The
        // rebuild and refreshes follow only when Cancel reports success.
        if (BCancelPolicy && SIM_PolicyActions::Cancel(PPolicy))
        {
            // The main screen's managers are built again without the policy.
            SIM_Gameplay& gameplay = SIM_GetGameplay();
            gameplay.ReleaseGUI();
            gameplay.RebuildGUI();
            if (GUI_Finance::PTheWindow)
                GUI_Finance::PTheWindow->Refresh();
            if (GUI_Polls::PTheWindow)
                GUI_Polls::RefreshPolicies();
        }
        // A policy introduced and scrapped in one window never takes a setting.
        if (BNewPolicy && PPolicy->BActive)
            SIM_PolicyActions::TakeInitialSetting(PPolicy);
        else if (BChangesMade)
            SIM_PolicyActions::ChangeSetting(PPolicy, InitialSetting, PPolicy->GetSlider());
    }
    LeaveTheWindow();
    GUI_PolicyFinanceHistory::Close();
}

// Only one such window may exist, so a second request is dropped while the first is open. The
// pointer from new is not kept here, since the constructor stores it in PTheWindow.
void GUI_PolicyDetails::Create(SIM_Policy* policy, bool newPolicy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    GAssert(PTheWindow == nullptr, __FILE__, __LINE__, "%s", "!PTheWindow");
    if (!policy || PTheWindow)
        return;
    GUI_GetTransition().InitiateTransition();
    new GUI_PolicyDetails(policy, newPolicy);
}

void GUI_PolicyDetails::AttemptClose(unsigned long)
{
    if (PTheWindow)
        PTheWindow->AttemptToClose();
}

// Also serves as the confirmation dialog's callback, so the window may be looked up some time
// after the question was asked. The flag must be set before the delete, because the destructor
// reads it.
void GUI_PolicyDetails::Close(unsigned long)
{
    GUI_PolicyDetails* window = PTheWindow;
    if (!window)
        return;
    window->BClosed = true;
    delete window;
}

// Leaves BClosed unset, so the destructor neither cancels the policy nor passes on a changed
// setting.
void GUI_PolicyDetails::Discard()
{
    GUI_SingleWindow::Close();
}

void GUI_PolicyDetails::AttemptCancel(unsigned long)
{
    // Nothing happens to the policy until the player agrees, and a refusal has no callback to run.
    GUI_ConfirmDialog::Create(GTranslation::GetString("CONFIRM_POLICYCANCEL_TEXT"),
                              "CONFIRM_POLICYCANCEL_TITLE", CancelPolicy, nullptr);
}

void GUI_PolicyDetails::CancelPolicy(unsigned long)
{
    GAssert(PTheWindow != nullptr, __FILE__, __LINE__, "%s", "PTheWindow");
    if (!PTheWindow)
        return;
    GAssert(PTheWindow->PPolicy->CanBeCancelled(), __FILE__, __LINE__, "%s",
            "PTheWindow->PPolicy->CanBeCancelled()");
    // Putting the setting back first means AttemptToClose finds no change to price or confirm and
    // goes straight to Close. The destructor then sees BCancelPolicy, which must therefore be set
    // before the attempt. The window may be gone once AttemptToClose returns, so nothing may use
    // it afterwards.
    RevertChanges(0);
    PTheWindow->BCancelPolicy = true;
    PTheWindow->AttemptToClose();
}

// Used as the button's action, as the answer to a refused confirmation, and by the closing and
// cancelling code. It restores the policy's setting and clears the change flag and the pending
// cost together, so that a later close starts from a clean state.
void GUI_PolicyDetails::RevertChanges(unsigned long)
{
    GUI_PolicyDetails* window = PTheWindow;
    if (!window)
        return;
    window->PPolicy->SetSlider(window->InitialSetting);
    window->SetChangesMade(false);
    window->PendingCost = 0;
}

// Returns true only when the window has been deleted, so a caller must not touch it after that.
// False means it is still open, either because the change was too dear or because a dialog is
// waiting for an answer.
bool GUI_PolicyDetails::AttemptToClose()
{
    if (BNewPolicy)
    {
        // Close deletes this object; no member may be used between here and the return.
        Close(0);
        return true;
    }
    const float setting = PPolicy->GetSlider();
    // Moving from 0.4 to 0.6 is priced as one change between those two settings, whatever the
    // slider passed through. If it cannot be afforded, the setting returns to 0.4 and the window
    // stays open.
    if (setting != InitialSetting)
        PendingCost = SIM_PolicyActions::ChangeCost(PPolicy, InitialSetting, setting);
    if (setting != InitialSetting && !SIM_GetPoliticalCapital().CanAfford(PendingCost))
    {
        GUI_Message::Create(GTranslation::GetString("INSUFFICIENT_POLITICAL_CAPITAL_TITLE"),
                            GTranslation::GetString("INSUFFICIENT_POLITICAL_CAPITAL_TEXT"));
        RevertChanges(0);
        return false;
    }
    // This tests the flag and not the setting, so a slider moved and brought back can still ask
    // for confirmation while the flag is set. Agreeing runs Close; refusing reverts and leaves the
    // window open.
    if (BChangesMade)
    {
        GUI_ConfirmDialog::Create(GTranslation::GetString("CONFIRM_POLICYCHANGE_TEXT"),
                                  "CONFIRM_POLICYCHANGE_TITLE", Close, RevertChanges);
        return false;
    }
    Close(0);
    return true;
}

// Keeps the flag and the two buttons in step. Both buttons must exist, so it cannot be called
// until the constructor has added them.
void GUI_PolicyDetails::SetChangesMade(bool changed)
{
    BChangesMade = changed;
    PRevertButton->BEnabled = changed;
    PApplyButton->BEnabled = changed;
}

void GUI_PolicyDetails::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    BWide = screen.Width >= WIDE_SCREEN;
    const int h = BWide ? HALF_WIDTH_WIDE : HALF_WIDTH;
    const int cx = screen.Width / 2, cy = screen.Height / 2;
    WindowRect = RECT{cx - h, cy - HALF_HEIGHT, cx + h, cy + HALF_HEIGHT};
    const RECT& w = WindowRect;
    // The upper panel stops short of the right edge to leave the minister's column, and the corner
    // panel holds the buttons. The effects fill the full width between them, and the slider takes
    // what is left of the bottom row. Changing either rectangle therefore moves its neighbours
    // too.
    UpperRect = RECT{w.left, w.top, w.right - MINISTER_WIDTH, w.top + UPPER_HEIGHT};
    CornerRect = RECT{w.right - CORNER_WIDTH, w.bottom - CORNER_HEIGHT, w.right, w.bottom};
    PCloseButton->SetPosition(float(w.right - CLOSE_RIGHT), float(w.top + CLOSE_TOP),
                              float(w.right - CLOSE_RIGHT + CLOSE_SIZE),
                              float(w.top + CLOSE_TOP + CLOSE_SIZE));
    PEffects->SetPosition(float(w.left), float(UpperRect.bottom), float(w.right), float(CornerRect.top));
    PMinister->SetPosition(float(UpperRect.right), float(UpperRect.top), float(w.right),
                           float(UpperRect.bottom));
    PSlider->SetPosition(float(w.left), float(CornerRect.top), float(CornerRect.left),
                         float(CornerRect.bottom));

    DescRect = RECT{UpperRect.left + (BWide ? DESC_LEFT_WIDE : DESC_LEFT), UpperRect.top + DESC_TOP,
                    UpperRect.right - DESC_RIGHT, UpperRect.bottom - DESC_BOTTOM};
    // The icon is set up only on wide screens, and Draw tests the same flag before drawing it. The
    // description starts further right there to leave it room.
    if (BWide)
    {
        const float x = float(w.left + ICON_X), y = float(w.top + ICON_Y);
        IconBase.SetTexture(ICON_BASE);
        IconBase.width = IconBase.height = ICON_BASE_SIZE;
        IconBase.SetColorGradient(BASE_TOP, BASE_BOTTOM);
        IconBase.PlaceLocal(x, y);
        Icon.SetTexture(PPolicy->IconFile);
        Icon.width = Icon.height = ICON_SIZE;
        Icon.SetVertexColor(ICON_TINT);
        Icon.PlaceLocal(x, y);
    }
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    PDescription->Initialise(PPolicy->Description, DescRect);

    const int x0 = UpperRect.left + BAND_LEFT;
    // If the upper panel were 700 wide and BAND_RIGHT_ROOM 100, half would be 300; a
    // POPULARITY_SHARE of 40 would then make split 260. Implementation ends at split past the
    // delay note, and popularity starts PANEL_GAP after that.
    const int half = int(float(UpperRect.right - BAND_RIGHT_ROOM - UpperRect.left) * 0.5f);
    // Where implementation gives way to popularity, whose label is the longer.
    const int split = half - POPULARITY_SHARE;
    const float top = float(UpperRect.bottom - BAND_TOP), bottom = float(UpperRect.bottom - BAND_BOTTOM);
    PDelay->SetPosition(float(x0), top, float(x0 + DELAY_WIDTH), bottom);
    PImplementation->SetPosition(float(x0 + DELAY_WIDTH + PANEL_GAP), top, float(x0 + DELAY_WIDTH + split),
                                 bottom);
    PPopularity->SetPosition(float(x0 + DELAY_WIDTH + PANEL_GAP + split), top,
                             float(DescRect.right - POPULARITY_RIGHT), bottom);

    const int y0 = CornerRect.top + BUTTONS_TOP;
    GUI_IconTextButton* buttons[] = {PApplyButton, PCancelButton, PRevertButton};
    const int count = int(std::size(buttons));
    // If the corner were 170 high and BUTTONS_ROOM 20, each button would get a step of 50, of
    // which BUTTON_GAP is left empty below it. The whole-number division drops up to two pixels.
    const int step = (CornerRect.bottom - CornerRect.top - BUTTONS_ROOM) / count;
    for (int i = 0; i < count; ++i)
        buttons[i]->SetPosition(float(CornerRect.left + BUTTON_INSET), float(y0 + i * step),
                                float(CornerRect.right - BUTTON_INSET),
                                float(y0 + (i + 1) * step - BUTTON_GAP));

    // The dividers are measured from the implementation panel's rectangle, so that panel must
    // already have been placed.
    const int implementationTop = PImplementation->Rect.top;
    Divider1.width = float(UpperRect.right - UpperRect.left - DIVIDER_INSET);
    float divider1X = float(UpperRect.left + UpperRect.right) / 2;
    if (PPolicy->PPledge)
    {
        Divider1.width -= PLEDGE_SHIFT;
        divider1X += PLEDGE_SHIFT;
    }
    Divider1.PlaceLocal(divider1X, float(implementationTop - DIVIDER_RISE));
    const int d = UpperRect.bottom - implementationTop;
    const float separatorY = float(implementationTop - SEPARATOR_RISE) + float(d) / 2;
    // These two are turned upright, so their width is their height on screen. With the band's top
    // at 300 and the panel's bottom at 360, both are 60 long. The second stands split to the right
    // of the first, and so follows the boundary between implementation and popularity.
    Divider2.width = Divider3.width = float(d);
    Divider2.PlaceLocal(float(UpperRect.left + SEPARATOR_X), separatorY);
    Divider3.PlaceLocal(float(UpperRect.left + SEPARATOR_X + split), separatorY);

    UpperBackground.SetPosition(UpperRect, BORDER, true);
    CornerBackground.SetPosition(CornerRect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_PolicyDetails::Draw()
{
    // The panels of the effects, the minister and the slider stand still with the frames; only
    // what is drawn on them changes.
    auto panel = [](auto* part) -> GUI_WindowBackground*
    { return part && part->BVisible ? &part->Background : nullptr; };
    // A part that is missing or hidden gives a null entry in the second list instead of its
    // background.
    GUI_GetGameBackground().Draw({&UpperBackground, &CornerBackground},
                                 {panel(PEffects), panel(PMinister), panel(PSlider)});
    if (BWide)
    {
        IconBase.Draw();
        Icon.Draw();
    }
    Divider1.Draw();
    Divider2.Draw();
    Divider3.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    // The large font must be set before the name is measured and queued below.
    game.SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // The title noted is no wider than the room the name is fitted into: with 400 of room, a name
    // 520 long is noted as 400 wide and one of 250 as 250.
    const float x = float(DescRect.left + NAME_X), room = float(UpperRect.right - DESC_RIGHT) - x;
    // The name is the window's title, which a tutorial page leaves whole.
    GUI_TitleBar::NoteTitle(x, float(WindowRect.top + NAME_Y),
                            x + std::min(room, float(text.GetStringLength(PPolicy->GUIName))));
    // A long name is drawn smaller rather than under the minister's panel.
    text.AddQueueStringFitted(PPolicy->GUIName, x, float(WindowRect.top + NAME_Y), game.ColorDarkGrey, 0,
                              LibTextEngine::ALIGN_LEFT, room);
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    text.ProcessTextQueue(-1);
}
