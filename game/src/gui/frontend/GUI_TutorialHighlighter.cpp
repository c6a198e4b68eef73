#include "GUI_TutorialHighlighter.h"

#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_ButtonBase.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnector.h"
#include "GUI_IconManager.h"
#include "GUI_NeuralEffect.h"
#include "GUI_TextOwner.h"
#include "GUI_TutorialWindow.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"

#include <algorithm>

GUI_TutorialHighlighter& GUI_GetTutorialHighlighter()
{
    static GUI_TutorialHighlighter highlighter;
    return highlighter;
}

namespace
{
// The window is one the manager holds, or a descendant of one, and every window on the way is
// visible.
bool ShownWindow(GUI_WindowBase* window)
{
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    for (; window; window = window->PParent)
    {
        if (!window->BVisible || window->BDying)
            return false;
        if (!window->PParent)
        {
            const auto registered = [window](const std::vector<GUI_WindowBase*>& list)
            { return std::find(list.begin(), list.end(), window) != list.end(); };
            return registered(manager.Windows) || registered(manager.Fullscreens);
        }
    }
    return false;
}
} // namespace

// Only what the player can see is redrawn: no hidden button, no detached list row.
bool GUI_TutorialHighlighter::IsShown(GUI_BaseElement* element)
{
    if (auto* window = dynamic_cast<GUI_WindowBase*>(element))
        return ShownWindow(window);
    if (auto* button = dynamic_cast<GUI_ButtonBase*>(element))
    {
        if (!button->BVisible)
            return false;
        // The main screen's icons belong to the icon web, not to a window.
        if (auto* icon = dynamic_cast<GUI_IconBase*>(button); icon && !button->POwner)
        {
            const std::vector<GUI_IconBase*>& all = GUI_GetIconManager().All;
            return std::find(all.begin(), all.end(), icon) != all.end();
        }
        return ShownWindow(button->POwner);
    }
    // A bare element is a place a window names for the tutorial (where a quote stands): there
    // while its rectangle is not empty.
    return element->Rect.right > element->Rect.left && element->Rect.bottom > element->Rect.top;
}

bool GUI_TutorialHighlighter::Veils(const GUI_BaseElement& element) const
{
    return !HighlightFilter.empty() && element.Name.find(HighlightFilter) == std::string::npos;
}

void GUI_TutorialHighlighter::DrawLinesOf(GUI_IconBase* icon)
{
    if (!icon->PConnector)
        return;
    // Only a hovered icon's lines have faded in (or are fading out).
    std::vector<GUI_IconBase*> ends;
    for (GUI_NeuralEffect* line : icon->PConnector->Effects)
    {
        if (line->Alpha <= 0)
            continue;
        line->Draw();
        for (GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
            if (end && end != icon && std::find(ends.begin(), ends.end(), end) == ends.end())
                ends.push_back(end);
    }
    for (GUI_IconBase* end : ends)
        end->Draw();
}

void GUI_TutorialHighlighter::Draw()
{
    if (HighlightFilter.empty())
        return;
    GEngine* engine = GEngine::GetEngine();
    const RECT screen{0, 0, engine->CurrentMode.Width, engine->CurrentMode.Height};
    engine->FillRect(&screen, VEIL_COLOUR);
    BDrawingHighlights = true;
    // A copy: an element's draw may name or unname elements.
    const std::vector<GUI_BaseElement*> named = GUI_BaseElement::NamedElements;
    std::vector<GUI_BaseElement*> shown;
    for (GUI_BaseElement* element : named)
        if (element->Name.find(HighlightFilter) != std::string::npos && IsShown(element))
            shown.push_back(element);
    // The lines first, so that the icons lie over them as on the bare web.
    for (GUI_BaseElement* element : shown)
        if (auto* icon = dynamic_cast<GUI_IconBase*>(element); icon && !icon->POwner)
            DrawLinesOf(icon);
    // Each names itself as the owner of its text, as the window manager names a window.
    for (GUI_BaseElement* element : shown)
    {
        GUI_TextOwner owner(element);
        element->Draw();
    }
    BDrawingHighlights = false;
    if (GUI_TutorialWindow::PTheWindow)
    {
        GUI_TextOwner owner(GUI_TutorialWindow::PTheWindow);
        GUI_TutorialWindow::PTheWindow->Draw();
    }
}
