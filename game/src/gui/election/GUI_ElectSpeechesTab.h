#pragma once
// The campaign dialog's tab of speeches: a fresh offer of soundbytes each time the dialog is
// built, up to four of them picked by the player, and the button that gives the speech for
// political capital and opens its playback. The rules (which soundbytes, whether a speech can
// be given, what it does) are the speech manager's; the tab re-reads them every frame.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_SoundbyteList;

class GUI_ElectSpeechesTab : public GUI_WindowBase, public GUI_SingleWindow<GUI_ElectSpeechesTab>
{
  public:
    enum BUTTONSTATUS
    {
        STATUS_NO_CAPITAL = 0,
        STATUS_NO_SPEECH = 1, // not a speech turn, or this turn's speech given
        STATUS_NONE_SELECTED = 2,
        STATUS_READY = 3,
    };

    // Asks the speech manager for a new offer, which forgets any earlier choice.
    GUI_ElectSpeechesTab();
    ~GUI_ElectSpeechesTab() override;

    void Draw() override;
    void Resize() override;

    // Called once by the dialog right after construction.
    void Initialise();
    void UpdateButtonStatus();
    // Nothing when the status is already the one given.
    void SetButtonStatus(BUTTONSTATUS status);
    // The speech button's action: the selected soundbytes in list order, the speech, its
    // playback, and the campaign dialog deleted after this input pass.
    static void MakeSpeech(unsigned long);

    // The label "text   cost    " of a key.
    static std::string CostLabel(const char* key);
    // The speech button's label of that key with the cost.
    void SetCostLabel(const char* key);

    GUI_SoundbyteList* PSoundbyteList = nullptr; // a child
    GUI_ButtonText* PSpeechButton = nullptr;     // owned by the button list
    CTexturedSprite SpeechPicture;
    std::string Description;
    // Where the picture and the description stand while a speech can be given, for a tutorial
    // page to leave readable.
    GUI_BaseElement DescriptionArea;
    std::string UnavailableText;
    RECT ClientRect{0, 0, 0, 0};
    GUI_WindowBackground Background;
    CTexturedSprite CapitalIcon;
    BUTTONSTATUS ButtonStatus = STATUS_READY;
    bool BFirstDraw = true;
    float ButtonTextWidth = 0;

    // Layout, in pixels.
    static constexpr int INSET = 8, LIST_INSET = 8, LIST_TOP = 148, LIST_BOTTOM = 58;
    static constexpr int BUTTON_W = 300, BUTTON_H = 30, BUTTON_BOTTOM = 10;
    static constexpr int PICTURE_W = 240, PICTURE_H = 120, PICTURE_LEFT = 20, PICTURE_TOP = 10;
    static constexpr int TEXT_GAP = 15, TEXT_TOP = 25, TEXT_RIGHT = 20, UNAVAILABLE_LEFT = 20;
    static constexpr int ICON_MARGIN = 4, ICON_GAP = 10;
    static constexpr float BORDER = 21.0f;
    static constexpr unsigned ICON_SHOWN = 0xFF000000, ICON_HIDDEN = 0x00000000;
    static constexpr const char* BACKGROUND = "window_background.dds";
    static constexpr const char* PICTURE = "speech.dds";
    static constexpr const char* ICON_ATLAS = "ui_atlas1.dds";
    static constexpr int ICON_ROWS = 4, ICON_COLUMNS = 8, ICON_CELL = 22;
    static constexpr const char* TUTORIAL = "Speeches";
    static constexpr const char* SOUNDBYTES_NAME = "SPEECH_SOUNDBYTES";
    static constexpr const char* DESCRIPTION_NAME = "SPEECH_DESCRIPTION";
    static constexpr const char* DESCRIPTION_KEY = "ELECT_SPEECH_DESCRIPTION";
    static constexpr const char* UNAVAILABLE_KEY = "ELECT_SPEECH_UNAVAILABLE";
    static constexpr const char* GIVE_KEY = "ELECT_GIVE_SPEECH";
    static constexpr const char* CAPITAL_KEY = "ELECT_GIVE_SPEECH_CAPITAL";
    static constexpr const char* MADE_KEY = "ELECT_GIVE_SPEECH_MADE";
    static constexpr const char* SELECT_KEY = "ELECT_GIVE_SPEECH_SELECT";
};
