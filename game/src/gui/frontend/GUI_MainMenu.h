#pragma once
// The hub of the front end: a title picture crossed by a row of nine picture buttons, the
// maker's logo with a credits link under it, the game version and the content-pack bar. It
// polls the daily update check that the splash screen started, and Escape (with no dialog
// open) quits the program.

#include "CTexturedSprite.h"
#include "GUIButtonList.h"
#include "GUI_GameModeBase.h"
#include "SmartTexture.h"
#include "Utilities.h"

#include <string>

class GUI_DLCBar;
class GUI_MainMenuButton;
class GUI_Tooltip;

class GUI_MainMenu : public GUI_GameModeBase, public GUIButtonList
{
  public:
    // The buttons' user data and the actions OnClick takes for them.
    enum BUTTON
    {
        BUTTON_NEWGAME = 0,
        BUTTON_LOADGAME = 1,
        BUTTON_OPTIONS = 2,
        BUTTON_WEB = 3,
        BUTTON_COMPASS = 4,
        BUTTON_ACHIEVEMENTS = 5,
        BUTTON_MODS = 6,
        BUTTON_HELP = 7,
        BUTTON_QUIT = 8,
        BUTTON_COUNT = 9,
    };

    // Builds the buttons, pictures and texts; translated once, here.
    GUI_MainMenu();
    ~GUI_MainMenu() override;

    // Marks the menu initialised; nothing else.
    void Initialize() { BInitialised = true; }

    void Draw() override;
    void HandleKey(unsigned int scancode) override;
    void ProcessInput() override;
    void CheckClick() override;
    // The theme music, and a fresh content-pack bar.
    void Activate() override;
    // Frees the keyboard and deletes the content-pack bar.
    void Deactivate() override;
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    // Under the render lock: a fresh content-pack bar in place of the old one.
    void LoadDLCBar();

    // The action of every button; other ids do nothing.
    static void OnClick(unsigned long id);
    // The maker's web page: the address of the setting WEBSITE_SETTING.
    static void VisitOrvelle(unsigned long);
    // The game's page on a social-media service: the address of the setting SOCIAL_SETTING.
    static void VisitSocialPage();

    // Whether the setting holds an address; without one its links are switched off.
    static bool AddressSet(const char* setting);
    // The website button and the social spot follow their settings: switched off, drawn so
    // and explained by a tooltip while no address is set. Checked every frame.
    void UpdateLinks();

    // The web addresses are settings (environment variables), empty by default. An empty one
    // opens nothing; a set one must be an http or https address.
    static constexpr const char* WEBSITE_SETTING = "PALVANE_WEBSITE_URL";
    static constexpr const char* SOCIAL_SETTING = "PALVANE_SOCIAL_URL";
    static constexpr const char* MANUAL_FILE = "data/QZManual.pdf";

    // Layout: the title is divided into nine columns, one button centred in each.
    static constexpr float TITLE_WIDTH = 1024, TITLE_HEIGHT = 512;
    // In the atlas: the title takes the top half, the logo a cell of the lower left; the spacer
    // takes the top of its own texture.
    static constexpr float TITLE_V1 = 0.5f, LOGO_U1 = 0.25f, LOGO_V0 = 0.75f, LOGO_V1 = 0.875f;
    static constexpr float SPACER_V1 = 0.609375f;
    static constexpr const char* SPACER_TEXTURE = "mainmenu_spacer.dds";
    // The title art's card, from the art's top-left corner (the art is centred on the screen).
    static constexpr RECT CARD{2, 24, 1022, 488};
    // Where the card lies on a screen of that size.
    static RECT CardOnScreen(int screenWidth, int screenHeight);
    static constexpr float COLUMN_WIDTH = 1024.0f / 9.0f;
    static constexpr float FIRST_BUTTON_LEFT = -7.1111107f; // from the title's left edge
    static constexpr int BUTTON_ABOVE_CENTRE = 32;
    static constexpr float BUTTON_SIZE = 128;
    static constexpr float SPACER_WIDTH = 4, SPACER_HEIGHT = 156;
    static constexpr float SPACER_CENTRE_BELOW_TOP = 223 + 78;
    static constexpr float LOGO_WIDTH = 256, LOGO_HEIGHT = 128;
    static constexpr int LOGO_CENTRE_ABOVE_BOTTOM = 94;
    static constexpr int CREDITS_HALF_WIDTH = 100, CREDITS_HEIGHT = 30;
    static constexpr RECT SOCIAL_SPOT{901, 91, 974, 162}; // from the title's top-left corner
    static constexpr int VERSION_RIGHT_MARGIN = 300, VERSION_WIDTH = 290, VERSION_TOP = 10;
    static constexpr int TOOLTIP_DELAY = 60; // frames
    static constexpr unsigned int BACKGROUND = 0xffffffff;
    static constexpr unsigned int SCANCODE_ESCAPE = 41;
    static constexpr const char* NO_ADDRESS_TOOLTIP = "MAINMENU_NO_ADDRESS_TT";
    // Washed over the social spot while it is switched off: the title's own white, mostly
    // opaque, so that the icon shows faintly.
    static constexpr unsigned int LINK_OFF_WASH = 0xC0FFFFFF;

    bool BInitialised = false;
    GUI_MainMenuButton* MenuButtons[BUTTON_COUNT] = {}; // owned by the button list
    SmartTexture SpacerTexture;
    BaseSprite Spacers[BUTTON_COUNT - 1];
    CTexturedSprite Title;
    CTexturedSprite Logo;
    GUI_DLCBar* PDLCBar = nullptr; // owned; null while the menu is not current
    RECT SocialRect{0, 0, 0, 0};
    RECT CreditsRect{0, 0, 0, 0};
    std::string CreditsText;
    bool BWebLinked = true, BSocialLinked = true;
    GUI_Tooltip* PSocialTooltip = nullptr; // owned; shown while the social spot is off
};

GUI_MainMenu& GUI_GetMainMenu();
