#pragma once
// Names an element as the owner of the text queued while the scope lasts, and the owner before
// it again at the end, so that a layout check knows which window or button drew each string.
// The text engine keeps the name only; it costs a pointer's copy whether anything records or not.

#include "GUI_BaseElement.h"
#include "LibTextEngine.h"

class GUI_TextOwner
{
  public:
    explicit GUI_TextOwner(const GUI_BaseElement* element)
        : Before(GetTextEngine().SetOwner(static_cast<const void*>(element)))
    {
    }
    ~GUI_TextOwner() { GetTextEngine().SetOwner(Before); }
    GUI_TextOwner(const GUI_TextOwner&) = delete;
    GUI_TextOwner& operator=(const GUI_TextOwner&) = delete;

    // The element named by the innermost scope, or null.
    static const GUI_BaseElement* Current()
    {
        return static_cast<const GUI_BaseElement*>(GetTextEngine().GetOwner());
    }

  private:
    const void* Before;
};
