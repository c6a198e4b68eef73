#pragma once
// The root of every widget: an integer screen rectangle with its own width and height, and a
// name under which the tutorial finds the element. It owns nothing and draws nothing; the
// button lists and windows built on it do.

#include "Utilities.h"

#include <string>
#include <vector>

class GUI_BaseElement
{
  public:
    GUI_BaseElement() = default;
    // Virtual so that a widget deleted through any of its bases is destroyed whole.
    virtual ~GUI_BaseElement();
    GUI_BaseElement(const GUI_BaseElement&) = delete;
    GUI_BaseElement& operator=(const GUI_BaseElement&) = delete;

    virtual bool CheckClick(float x, float y) { return false; }
    virtual void Draw() {}
    virtual void Resize() {}
    // Centres the element on the engine's screen, keeping Width and Height.
    virtual void PlaceCentral();
    // Positions arrive as floats and are kept truncated toward zero; Width and Height are the
    // truncated float differences, so Width can be one less than right - left.
    virtual void SetPosition(float left, float top, float right, float bottom);
    // Changes Width and Height only; Rect follows at the next two-value SetPosition or PlaceCentral.
    virtual void SetSize(float width, float height);
    // Right and bottom edges are outside.
    virtual bool PtInside(float x, float y);

    // Moves the element, keeping its size.
    void SetPosition(float x, float y);

    // Names the element and moves it to the end of the lookup list.
    void SetName(const std::string& name);
    // The first registered element of exactly that name, or null.
    static GUI_BaseElement* GetByName(const char* name);
    static GUI_BaseElement* GetByName(const std::string& name) { return GetByName(name.c_str()); }

    RECT Rect{0, 0, 0, 0};
    int Width = 0;
    int Height = 0;
    std::string Name;
    // One of its window's tabs: a tutorial page over the window leaves it uncovered, as it does
    // the window's title.
    bool BTab = false;

    // Registration order; not owned.
    static std::vector<GUI_BaseElement*> NamedElements;
};
