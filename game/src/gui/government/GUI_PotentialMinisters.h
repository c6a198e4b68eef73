#pragma once
// The full-screen list of the ministers available for office, two cards to a row, scrolled by
// whole rows. Opened for a vacant post it offers an appoint button on every card; opened from
// the cabinet's button it only shows them. Every way out, except another list, reopens the
// cabinet window.

#include "GUI_PotentialMinister.h"
#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"

#include <string>
#include <vector>

class GUI_IconButton;
class SIM_Minister;
class SIM_PolicyGroup;

class GUI_PotentialMinisters : public GUI_ScrollList, public GUI_SingleWindow<GUI_PotentialMinisters>
{
  public:
    // Null: the list only shows the available ministers.
    explicit GUI_PotentialMinisters(SIM_PolicyGroup* group);
    // Deletes the cards that are not children at the moment.
    ~GUI_PotentialMinisters() override;

    // Replaces an open list.
    static void Create(SIM_PolicyGroup* group);
    // Closes the list and opens the cabinet window.
    static void Close(unsigned long);
    // Appoints the minister to the post being filled, closes the list and opens the cabinet
    // window afresh, on the next vacant post if any.
    void Hire(SIM_Minister* minister);

    // A card for every available minister, in the pool's order.
    void Populate();
    // The cards from the scroll position down, while they fit.
    void ArrangeIcons();

    void Draw() override;
    void Resize() override;

    // The card's height: taller with the campaign content's extra bar.
    static int CardHeight();

    std::vector<GUI_PotentialMinister*> Cards; // owned; a card is a child only while placed
    GUI_IconButton* PCloseButton = nullptr;     // owned by the button list
    RECT Area{0, 0, 0, 0};
    SIM_PolicyGroup* PHiringGroup = nullptr;
    GUI_WindowBackground Background;
    std::string Title;

    static constexpr int AREA_WIDTH = 1024, AREA_HEIGHT = 768;
    static constexpr int CARDS_TOP = 80, CARD_HEIGHT = GUI_PotentialMinister::HeightFor(false),
                         CAMPAIGN_CARD_HEIGHT = GUI_PotentialMinister::HeightFor(true);
    static constexpr int LEFT_INSET = 30, LEFT_GAP = 20, RIGHT_GAP = 10, RIGHT_INSET = 50;
    static constexpr int BAR_LEFT = 50, BAR_TOP = 84, BAR_RIGHT = 20, BAR_BOTTOM = 30;
    static constexpr int TITLE_TOP = 15, CLIP_INSET = 20;
    static constexpr const char* CLOSE_NAME = "POTENTIAL_MINISTERS_CLOSE";
};
