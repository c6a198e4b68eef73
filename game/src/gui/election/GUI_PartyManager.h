#pragma once
// The parties: the main screen's one way in. With the campaign pack it opens the campaign
// dialog on its parties tab; without it, a dialog of its own with the two party panels, not
// modal, replaced by a second Create.

#include "GUI_Dialog.h"

class GUI_Party;

class GUI_PartyManager : public GUI_Dialog
{
  public:
    // Through Create only.
    GUI_PartyManager();
    ~GUI_PartyManager() override;

    static void Create();
    static void Close();

    void Draw() override;
    void Resize() override;

    GUI_Party* PPlayer = nullptr; // the panels are children
    GUI_Party* POpposition = nullptr;

    static inline GUI_PartyManager* PTheWindow = nullptr; // the open window, or null

    // Content ids of the campaign pack, asked in this order.
    static constexpr const char* CAMPAIGN_IDS[2] = {"campaigncraft_osx", "campaigncraft"};
    static constexpr float TOP_MARGIN = 74;
    static constexpr int WIDTH = 800, CLIENT_HEIGHT = 620, PANEL_HEIGHT = 310;
    static constexpr const char* TITLE = "PARTY_MANAGER_TITLE";
    static constexpr const char* NAME = "PARTIES";
    static constexpr const char* TUTORIAL_PAGE = "Parties";
};
