#pragma once
// The parties: the main screen's one way in. With the campaign pack it opens the campaign
// dialog on its parties tab; without it, a dialog of its own with the two party panels, not
// modal, replaced by a second Create.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

class GUI_Party;

class GUI_PartyManager : public GUI_Dialog, public GUI_SingleWindow<GUI_PartyManager>
{
  public:
    // Through Create only.
    GUI_PartyManager();
    ~GUI_PartyManager() override;

    static void Create();

    void Draw() override;
    void Resize() override;

    GUI_Party* PPlayer = nullptr; // the panels are children
    GUI_Party* POpposition = nullptr;

    // Content ids of the campaign pack, asked in this order.
    static constexpr const char* CAMPAIGN_IDS[2] = {"campaigncraft_osx", "campaigncraft"};
    static constexpr float TOP_MARGIN = 74;
    static constexpr int WIDTH = 800, CLIENT_HEIGHT = 620, PANEL_HEIGHT = 310;
    static constexpr const char* TITLE = "PARTY_MANAGER_TITLE";
    static constexpr const char* NAME = "PARTIES";
    static constexpr const char* TUTORIAL_PAGE = "Parties";
};
