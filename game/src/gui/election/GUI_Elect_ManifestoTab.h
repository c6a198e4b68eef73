#pragma once
// The campaign dialog's manifesto tab: a description, then the pledges made (in the order made)
// and, when the election is less than two turns away, the pledges on offer, as cards 80 pixels
// high in a list that scrolls by whole cards.
//
// The campaign dialog owns the tab: it constructs it, adds it to its children, calls
// Initialise(), gives it its rectangle with SetPosition and Resize(), hides it while another
// tab shows, and deletes it with itself. The tab's first draw while the manifesto is pending
// clears the pending flag, so the next-turn button may end the turn again.

#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"

#include <atomic>
#include <string>
#include <vector>

class GUI_ManifestoPledge;

class GUI_Elect_ManifestoTab : public GUI_ScrollList, public GUI_SingleWindow<GUI_Elect_ManifestoTab>
{
  public:
    GUI_Elect_ManifestoTab();
    ~GUI_Elect_ManifestoTab() override;

    void Draw() override;
    void Resize() override;

    // Both rebuild the cards from the model.
    void Initialise();
    void Refresh();
    // Deletes the cards, builds them again from the model and lays the tab out.
    void Populate();
    // Places the cards that fall in view and sets up the scroll bar.
    void ArrangeIcons();
    // Deletes every card.
    void ClearIcons();

    std::vector<GUI_ManifestoPledge*> Cards;   // owned; a child only while placed in view
    std::string Description;
    std::string EmptyText;
    int BShowOffers = 0;
    RECT ListArea{0, 0, 0, 0};
    RECT ClipArea{0, 0, 0, 0};
    GUI_WindowBackground Background;
    bool BFirstDraw = true;
    // The cards whose whole height lies in the list, as the last arrangement counted them.
    int FullyVisible = 0;
    // Where the note that nothing is on offer stands (empty while cards show): the tutorial's
    // page on pledges keeps clear of it, as of the cards.
    GUI_BaseElement EmptyArea;

    // The manifesto is due and not yet viewed. Set by the turn on the worker, read and cleared
    // on the main thread; cleared when a game starts or is loaded.
    static inline std::atomic<bool> BPendingView{false};

    // Layout, in pixels.
    static constexpr int LIST_INSET = 8, CLIP_BOTTOM = 18, BACKGROUND_BORDER = 21;
    static constexpr int TEXT_LEFT = 20, TEXT_TOP = 20, TEXT_ROOM = 40, EMPTY_ROOM = 20, EMPTY_GAP = 10;
    // Between the description and the first card, so that the card keeps off its last line's descenders.
    static constexpr int DESCRIPTION_GAP = 10;
    static constexpr int CARD_HEIGHT = 80, CARD_LEFT = 10, CARD_RIGHT = 30, MIN_WIDTH = 40;
    static constexpr int BAR_LEFT = 25, BAR_TOP = 60, BAR_RIGHT = 10, BAR_BOTTOM = 10;
    static constexpr const char* TUTORIAL = "Manifestos";
    static constexpr const char* PLEDGE_NAME = "MANIFESTO_PLEDGE";
    static constexpr const char* EMPTY_NAME = "MANIFESTO_NONE";
    static constexpr const char* DESCRIPTION_KEY = "ELECT_MANIFESTO_DESC";
    static constexpr const char* EMPTY_KEY = "ELECT_MANIFESTO_NONE";
    // Fewer turns than this before the election and the offers are listed.
    static constexpr int OFFERS_BEFORE = 2;
};
