#pragma once
// The campaign dialog of the campaign pack: a modal frame of five tabs (parties, manifesto,
// speeches, fundraising, perceptions) that shows one panel at a time and remembers which. A
// control that leaves it for a details window closes it and sets BRecover; the game screen's
// input step then calls Recover every frame, which re-opens it on the remembered tab once no
// dialog and no full-screen window is open. The dialog does not ask whether the pack is on:
// its openers do.

#include "GUI_Dialog.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_SingleWindow.h"

class GUI_ButtonText;
class GUI_Elect_PartysTab;
class GUI_ElectFundraisingTab;
class GUI_ElectPerceptionsTab;
class GUI_ElectSpeechesTab;

class GUI_Campaigncraft : public GUI_Dialog, public GUI_SingleWindow<GUI_Campaigncraft>
{
  public:
    enum TAB : unsigned long
    {
        TAB_PARTIES = 0,
        TAB_MANIFESTO = 1,
        TAB_SPEECHES = 2,
        TAB_FUNDRAISING = 3,
        TAB_PERCEPTIONS = 4,
        TAB_COUNT = 5,
    };

    // Through Create and Recover only.
    GUI_Campaigncraft();
    // Clears PTheWindow; the base deletes the panels and the tab buttons.
    ~GUI_Campaigncraft() override;

    void Draw() override;
    void Resize() override;

    // Replaces an open dialog with a new one on tab 0 (CurrentTab 0 too).
    static void Create();
    // Also the tab buttons' action. Nothing without an open dialog, CurrentTab included; an
    // index past the last tab is ignored.
    static void SetTab(unsigned long tab);
    // Once per frame, before the window manager's input.
    static void Recover();

    // A tab's tutorial page opens at its first drawing, when the player first sees the tab, not
    // when the dialog builds it; the tab's flag says whether that is still to come.
    static void OpenTutorialOnce(bool& firstDraw, const char* page);

    // The panels in tab order, null where none was built.
    GUI_WindowBase* Panel(unsigned long tab) const;

    GUI_ButtonText* PTabButtons[TAB_COUNT] = {}; // owned by the button list
    GUI_Elect_PartysTab* PPartysTab = nullptr;   // the panels are children
    GUI_Elect_ManifestoTab* PManifestoTab = nullptr;
    GUI_ElectSpeechesTab* PSpeechesTab = nullptr;
    GUI_ElectFundraisingTab* PFundraisingTab = nullptr;
    GUI_ElectPerceptionsTab* PPerceptionsTab = nullptr;

    // The tab last selected; outlives the dialog so that a recovered one returns to it.
    static inline unsigned long CurrentTab = TAB_PARTIES;
    // The dialog is to come back on CurrentTab; cleared by Recover and when a game is released.
    static inline bool BRecover = false;

    static constexpr int WIDTH = 1000, HEIGHT = 760;
    // The tab buttons share the client width less TABS_SPARE, starting TABS_LEFT in.
    static constexpr int TABS_SPARE = 114, TABS_LEFT = 20, TAB_TOP = 15, TAB_BOTTOM = 45;
    static constexpr int PANEL_TOP = 50;
    static constexpr const char* TAB_KEYS[TAB_COUNT] = {"ELECT_PARTIES", "ELECT_MANIFESTO", "ELECT_SPEECHES",
                                                        "ELECT_FUNDRAISING_TAB", "ELECT_PERCEPTIONS_TAB"};
    static constexpr const char* TITLE = "ELECT_TITLE";
    // The tutorial and the feature gate find the dialog under this name.
    static constexpr const char* NAME = "PARTIES";
    static constexpr const char* TAB_NAME = "CAMPAIGN_TAB";
    static constexpr const char* TUTORIAL_PAGE = "Campaigncraft";
};
