/*
 * Shows a small panel of three buttons at the right edge of the screen that open debug lists of
 * grudges, situations and events. One callback, Select, serves all three and tells them apart by
 * the number each button was built with.
 */
#include "GUI_DebugControls.h"

#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_DebugNeuronList.h"
#include "GUI_GrudgeList.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"

GUI_DebugControls::GUI_DebugControls()
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    PGrudgesButton = new GUI_ButtonText("GRUDGES", Select, 0);
    PSituationsButton = new GUI_ButtonText("SITUATIONS", Select, 1);
    PEventsButton = new GUI_ButtonText("EVENTS", Select, 2);
    for (GUI_ButtonText* button : {PGrudgesButton, PSituationsButton, PEventsButton})
        AddButton(button);
    AddToGUI();
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
    // Resize places the buttons through their pointers and centres the panel by its height, so it
    // must follow both their creation and SetSize.
    Resize();
}

GUI_DebugControls::~GUI_DebugControls()
{
    LeaveTheWindow();
}

void GUI_DebugControls::Create()
{
    Replace();
}

void GUI_DebugControls::Select(unsigned long choice)
{
    // The cases match the numbers 0, 1 and 2 given in the constructor; another number does
    // nothing.
    switch (choice)
    {
    case 0:
        GUI_GrudgeList::Create();
        break;
    case 1:
        GUI_DebugNeuronList::Create(GUI_DebugNeuronList::CONTENT_SITUATIONS);
        break;
    case 2:
        GUI_DebugNeuronList::Create(GUI_DebugNeuronList::CONTENT_EVENTS);
        break;
    default:
        break;
    }
}

void GUI_DebugControls::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    // The panel stands whole against the right edge.
    GUI_BaseElement::SetPosition(float(screen.Width - WIDTH), float(screen.Height / 2 - Height / 2));
    GUI_ButtonText* buttons[3] = {PGrudgesButton, PSituationsButton, PEventsButton};
    for (int k = 0; k < 3; ++k)
    {
        // The buttons are stacked without gaps: button k starts k button heights below the inset.
        const int top = Rect.top + BUTTON_INSET + BUTTON_HEIGHT * k;
        buttons[k]->SetPosition(float(Rect.left + BUTTON_INSET), float(top), float(Rect.right - BUTTON_INSET),
                                float(top + BUTTON_HEIGHT));
    }
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_DebugControls::Draw()
{
    Background.Draw();
    DrawButtons();
    GetTextEngine().ProcessTextQueue(-1);
}
