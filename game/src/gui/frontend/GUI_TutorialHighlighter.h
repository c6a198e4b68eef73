#pragma once
// The tutorial's veil: while a filter is set, the screen is darkened and every named element
// whose name contains the filter is redrawn above it, then the advisor window.

#include <string>

class GUI_BaseElement;
class GUI_IconBase;

class GUI_TutorialHighlighter
{
  public:
    virtual ~GUI_TutorialHighlighter() = default;

    void Highlight(const std::string& name) { HighlightFilter = name; }
    void Clear() { HighlightFilter.clear(); }
    // After the windows, before the tooltips.
    virtual void Draw();
    // The element can be seen now: a shown window, a visible button of one, an icon of the web,
    // a place a window names (while its rectangle is not empty).
    static bool IsShown(GUI_BaseElement* element);
    // The veil is up and the element is not one it shows: it lies under the veil.
    bool Veils(const GUI_BaseElement& element) const;

    std::string HighlightFilter;
    // Set while the highlighted elements redraw themselves above the veil.
    bool BDrawingHighlights = false;

    // Alpha 220 over a dark blue (the engine's colours are written alpha, blue, green, red).
    static constexpr unsigned VEIL_COLOUR = 0xdc802020;

  private:
    // The lines of a highlighted icon that the pointer rests on, and the icons at their other
    // ends, above the veil: a page that asks the player to point at an icon shows its links.
    static void DrawLinesOf(GUI_IconBase* icon);
};

GUI_TutorialHighlighter& GUI_GetTutorialHighlighter();
