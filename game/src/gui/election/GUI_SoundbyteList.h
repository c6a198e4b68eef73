#pragma once
// The speeches tab's offer: one card per offered soundbyte, two to a row, in a list that
// scrolls by rows. The list owns every card, placed or not.

#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"

#include <vector>

class GUI_SoundByte;

class GUI_SoundbyteList : public GUI_ScrollList, public GUI_SingleWindow<GUI_SoundbyteList>
{
  public:
    GUI_SoundbyteList();
    ~GUI_SoundbyteList() override;

    void Draw() override;
    // ArrangeIcons, then the children.
    void Resize() override;

    // Populate, then Resize.
    void Initialise();
    // Deletes the cards, then builds one per offered soundbyte, in offer order.
    void Populate();
    // Places the cards from the scroll position and sets the scroll bar up.
    void ArrangeIcons();
    // The selected cards, shown or not.
    int CountSelected() const;

    std::vector<GUI_SoundByte*> SoundbyteCards; // owned; a child only while placed
    // The rows whose whole height lay in the list at the last arrangement.
    int VisibleRows = 0;

    static constexpr int ROW_HEIGHT = 70, COLUMN_GAP = 20, BAR_WIDTH = 20;

  private:
    void ClearCards();
};
