#pragma once
// The spin actions aimed at one perception, as a scrolling list of whole cards under a short
// description. The dialog owns every card, shown or scrolled away.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"
#include "SIM_Perceptions.h"

#include <string>
#include <vector>

class GUI_ScrollingWindow;
class GUI_SpinEvent;
class GUI_TextContainer;

class GUI_SpinDialog : public GUI_Dialog, public GUI_SingleWindow<GUI_SpinDialog>
{
  public:
    explicit GUI_SpinDialog(SIM_Perceptions::PERCEPTIONS perception);
    // Deletes every card, in view or not.
    ~GUI_SpinDialog() override;

    void Draw() override;
    // The margins plus a card, then a card more for each further action while the dialog stays
    // within the screen's height less 40.
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    // One card per action aimed at the perception, used ones too, in the manager's order.
    void Populate();
    // Shows the whole cards that fit from the scroll position on.
    void ArrangeIcons();

    // Replaces an open dialog with one for the perception.
    static void Create(SIM_Perceptions::PERCEPTIONS perception);

    std::vector<GUI_SpinEvent*> Cards;          // owned; those in view are children too
    GUI_ScrollingWindow* PScrollBar = nullptr;  // a child
    SIM_Perceptions::PERCEPTIONS Perception;
    std::string Description;
    GUI_TextContainer* PDescription = nullptr; // a child

    static constexpr int WIDTH = 1000, CARD_HEIGHT = 230, EXTRA_TOP = 90, SCREEN_SPARE = 40;
    static constexpr int SCROLL_WIDTH = 20, DESCRIPTION_HEIGHT = 80;
};
