/*
 * Lets the player choose a display mode and windowed or full-screen display, and keeps that choice
 * beside what the display uses now. Populate fills Modes once; strips exist only for the rows in
 * view and are made anew from Modes when the scroll bar reports a change during Draw. A strip's
 * click arrives at SetDesired and the box's at Fullscreen, and both then refresh the Apply button
 * and write the preferences. The static callbacks find the picker through PTheWindow.
 */
#include "GUI_ResolutionPicker.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckButton.h"
#include "GUI_ResolutionStrip.h"
#include "GUI_ScrollingWindow.h"
#include "LibTextEngine.h"

GUI_ResolutionPicker::GUI_ResolutionPicker()
{
    PTheWindow = this;
    // Made here because Resize uses the bar without a null check; the two buttons come later, in
    // Initialise, and Resize skips them until then.
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    GEngine* engine = GEngine::GetEngine();
    DesiredMode = engine->CurrentMode;
    BDesiredWindowed = BCurrentWindowed = engine->BWindowed;
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Background.SetColor(PANEL_TINT);
}

GUI_ResolutionPicker::~GUI_ResolutionPicker()
{
    LeaveTheWindow();
    // The strips are children: the base deletes them.
    Strips.clear();
}

void GUI_ResolutionPicker::Initialise()
{
    Populate();
    const int count = int(Modes.size());
    // A first estimate of the page: ArrangeIcons replaces it with the number of strips that really
    // fit.
    PScrollBar->Setup(float(count), float(PAGE));
    PScrollBar->SetMaxScrollPos(count - PAGE);
    PApplyButton = new GUI_ButtonText("OPTIONS_APPLY_CHANGES", ApplyChanges, 0);
    PApplyButton->SetTooltip("OPTIONS_APPLY_CHANGES_TT", TOOLTIP_DELAY);
    PApplyButton->ClickSound = SOUND_HEAVYCLICK;
    PApplyButton->BEnabled = false;
    AddButton(PApplyButton);
    PFullscreenBox = new GUI_CheckButton("OPTIONS_FULLSCREEN", Fullscreen, 0);
    PFullscreenBox->SetTooltip("OPTIONS_FULLSCREEN_TT", TOOLTIP_DELAY);
    PFullscreenBox->ClickSound = SOUND_HEAVYCLICK;
    PFullscreenBox->BChecked = !BCurrentWindowed;
    AddButton(PFullscreenBox);
    // Comes last so that the new buttons are placed as well.
    Resize();
}

// Keeps the engine's order and the first of any repeats. With a minimum of 1024 by 768, a mode of
// 1000 by 768 fails on its width and one of 1024 by 700 on its height.
void GUI_ResolutionPicker::Populate()
{
    Modes.clear();
    ClearStrips();
    APP_Game& game = GetGame();
    for (const GEngine::VideoMode& mode : GEngine::GetEngine()->GetDisplayModes())
        if (float(mode.Height) >= game.MinimumDisplayHeight && float(mode.Width) >= game.MinimumDisplayWidth &&
            !AlreadyAdded(mode))
            Modes.push_back(mode);
    RefreshDimensions();
}

void GUI_ResolutionPicker::RefreshDimensions()
{
    GEngine* engine = GEngine::GetEngine();
    const GEngine::VideoMode& now = engine->CurrentMode;
    if (engine->BWindowed)
        CurrentMode = GEngine::VideoMode(now.Width, now.Height, now.Display);
    else
        CurrentMode = now;
    DesiredMode = CurrentMode;
}

// The name is not compared, so two entries that differ only in name count as one; the same size on
// another display is a separate mode.
bool GUI_ResolutionPicker::AlreadyAdded(const GEngine::VideoMode& mode) const
{
    for (const GEngine::VideoMode& known : Modes)
        if (known.Width == mode.Width && known.Height == mode.Height && known.Display == mode.Display)
            return true;
    return false;
}

void GUI_ResolutionPicker::ClearStrips()
{
    GDeleteAll(Strips);
}

void GUI_ResolutionPicker::SetDesired(const GEngine::VideoMode& mode)
{
    DesiredMode = mode;
    UpdateApplyButton();
    // Written even when the pick equals the current mode, because the file may still hold an
    // earlier, different pick.
    WritePrefs();
}

void GUI_ResolutionPicker::UpdateApplyButton()
{
    // No button exists before Initialise has made it.
    if (!PApplyButton)
        return;
    const bool differs = DesiredMode.Width != CurrentMode.Width || DesiredMode.Height != CurrentMode.Height ||
                         DesiredMode.Display != CurrentMode.Display || BDesiredWindowed != BCurrentWindowed;
    PApplyButton->BEnabled = differs;
}

void GUI_ResolutionPicker::WritePrefs()
{
    GetGame().WritePrefs(DesiredMode, BDesiredWindowed);
}

void GUI_ResolutionPicker::Fullscreen(unsigned long)
{
    GUI_ResolutionPicker* picker = PTheWindow;
    if (!picker)
        return;
    picker->BDesiredWindowed = !picker->BDesiredWindowed;
    picker->PFullscreenBox->BChecked = !picker->BDesiredWindowed;
    picker->UpdateApplyButton();
    picker->WritePrefs();
}

void GUI_ResolutionPicker::ApplyChanges(unsigned long)
{
    // The preferences are written already: the new start reads them.
    GetGame().SilentRestart();
}

void GUI_ResolutionPicker::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    ListRect = RECT{l + LIST_INSET, t + LIST_INSET, r - LIST_INSET, b - LIST_BOTTOM};
    // Also sets DesiredMode back to the current mode, which is why the Apply button is brought up
    // to date below.
    RefreshDimensions();
    PScrollBar->SetPosition(float(r - BAR_RIGHT), float(ListRect.top + BAR_INSET), float(r - BAR_RIGHT_INSET),
                            float(ListRect.bottom - BAR_INSET));
    if (PApplyButton)
    {
        const int applyTop = b - APPLY_TOP;
        PApplyButton->SetPosition(float(l + APPLY_SIDE), float(applyTop), float(r - APPLY_SIDE), float(b - APPLY_BOTTOM));
        PFullscreenBox->SetPosition(float(l), float(applyTop - BOX_ABOVE), float(r), float(applyTop - BOX_BELOW));
    }
    UpdateApplyButton();
    // The scroll bar's own resize marks it changed: the next drawing makes the strips anew.
    GUI_WindowBase::Resize();
}

void GUI_ResolutionPicker::ArrangeIcons()
{
    ClearStrips();
    const int first = PScrollBar->GetScrollPos();
    int y = ListRect.top + STRIP_FIRST;
    // For a list from 102 to 620, y starts at 108 and must stay below 594, so at most 18 strips
    // fit, the last ending at 612.
    for (int i = first; i < int(Modes.size()) && y < ListRect.bottom - STRIP_ROOM; ++i)
    {
        GUI_ResolutionStrip* strip = new GUI_ResolutionStrip(Modes[size_t(i)]);
        strip->SetPosition(float(ListRect.left + STRIP_LEFT), float(y), float(PScrollBar->Rect.left - STRIP_GAP),
                           float(y + STRIP_HEIGHT));
        AddChild(strip);
        Strips.push_back(strip);
        y += STRIP_HEIGHT;
    }
    const int count = int(Modes.size()), made = int(Strips.size());
    // The page is now what was made: 40 modes with 18 strips scroll to 22 at most, and 5 modes
    // that all fit give 0.
    PScrollBar->Setup(float(count), float(made));
    PScrollBar->SetMaxScrollPos(count - made);
}

void GUI_ResolutionPicker::Draw()
{
    Background.SetPosition(Rect, BORDER, true);
    Background.Draw();
    // Before DrawChildren, so that strips made anew appear in this same frame.
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    DrawButtons();
    // The strips queue their names without choosing a font, so it is set before they draw.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
