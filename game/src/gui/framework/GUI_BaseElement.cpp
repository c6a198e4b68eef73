/*
 * Keeps the geometry and the name lookup that widgets share. NamedElements holds raw pointers in
 * the order of latest naming; SetName enters an element and the destructor takes it out, so that
 * GetByName does not meet a deleted one. An element that was never named is not in the list.
 */
#include "GUI_BaseElement.h"

#include "GEngine.h"
#include "LibTextEngine.h"

#include <algorithm>
#include <cstring>

std::vector<GUI_BaseElement*> GUI_BaseElement::NamedElements;

namespace
{
void Unregister(GUI_BaseElement* element)
{
    auto& list = GUI_BaseElement::NamedElements;
    list.erase(std::remove(list.begin(), list.end(), element), list.end());
}
} // namespace

GUI_BaseElement::~GUI_BaseElement()
{
    Unregister(this);
    // The layout checks of the tests keep the owners of the strings drawn until the frame ends.
    LibTextEngine::OwnerGone(static_cast<const void*>(this));
}

void GUI_BaseElement::PlaceCentral()
{
    const GEngine* engine = GEngine::GetEngine();
    // Each half is rounded on its own: on a screen 1025 wide an element 101 wide starts at 512 -
    // 50 = 462.
    Rect.left = engine->CurrentMode.Width / 2 - Width / 2;
    Rect.top = engine->CurrentMode.Height / 2 - Height / 2;
    Rect.right = Rect.left + Width;
    Rect.bottom = Rect.top + Height;
}

void GUI_BaseElement::SetPosition(float left, float top, float right, float bottom)
{
    Rect.left = static_cast<int>(left);
    Rect.top = static_cast<int>(top);
    Rect.right = static_cast<int>(right);
    Rect.bottom = static_cast<int>(bottom);
    Width = static_cast<int>(right - left);
    Height = static_cast<int>(bottom - top);
}

void GUI_BaseElement::SetSize(float width, float height)
{
    Width = static_cast<int>(width);
    Height = static_cast<int>(height);
}

bool GUI_BaseElement::PtInside(float x, float y)
{
    POINT point{static_cast<int>(x), static_cast<int>(y)};
    return PtInRect(&Rect, point);
}

void GUI_BaseElement::SetPosition(float x, float y)
{
    Rect.left = static_cast<int>(x);
    Rect.top = static_cast<int>(y);
    // Width is added before truncating: a Width of 101 at 5.5 gives a left of 5 and a right of
    // 106.
    Rect.right = static_cast<int>(static_cast<float>(Width) + x);
    Rect.bottom = static_cast<int>(static_cast<float>(Height) + y);
}

void GUI_BaseElement::SetName(const std::string& name)
{
    Name = name;
    // Removed first, so that a renamed element is listed once.
    Unregister(this);
    NamedElements.push_back(this);
}

GUI_BaseElement* GUI_BaseElement::GetByName(const char* name)
{
    if (!name)
        return nullptr;
    for (GUI_BaseElement* element : NamedElements)
        if (element->Name == name)
            return element;
    return nullptr;
}
