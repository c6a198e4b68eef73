#pragma once
// A block of word-wrapped text in a rectangle of a window. Text that fits is drawn wrapped to
// the full width; text that does not is split into lines once and shown from the position of
// a vertical scroll bar at the right edge. The glyphs are laid out once into a vertex cache
// and redrawn from it until the text, the box or the position changes.

#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ScrollingWindow;
class GVertexCache;

class GUI_TextContainer : public GUI_WindowBase
{
  public:
    GUI_TextContainer();
    // The scroll bar goes with the children.
    ~GUI_TextContainer() override;

    // Places the container on the box and lays the text out.
    void Initialise(const std::string& text, RECT box);
    // Decides between fitting and scrolling, splits the lines and places the scroll bar.
    void Populate();
    // Lays the glyphs for the current position into the cache.
    void Rebuild();
    void Draw() override;
    // Only over the container: a scroll bar under the pointer steps itself, and the text steps
    // once more.
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    std::vector<std::string> Lines;  // empty when the text fits
    GUI_ScrollingWindow* PScrollBar; // a child
    RECT Box{0, 0, 0, 0};
    bool BFits = false;
    std::string Text;
    unsigned Colour;
    GVertexCache* PCache = nullptr; // owned

    // Margins of the text inside the box, and the scroll bar's width.
    static constexpr int TEXT_LEFT = 5;
    static constexpr int TEXT_TOP = 6, TEXT_BOTTOM = 6;
    static constexpr int WRAP_SIDES = 10; // wrapped to the box's width less this when it fits
    static constexpr int LINE_SIDES = 30; // split to the box's width less this when it scrolls
    static constexpr int SCROLL_BAR_WIDTH = 20;

  private:
    // Queues a line, moving what is queued into the cache first when the line would not fit
    // in the text engine's queue, so that a long text is cached whole.
    void QueueLine(const std::string& line, float x, float y);
};
