/*
 * Builds the main menu once, keeps its layout in step with the screen size, and turns clicks into
 * mode changes or pages opened on the desktop. Resize works out the sprite positions and click
 * rectangles that drawing and input both rely on, so it has to run before either. ProcessInput has
 * UpdateLinks reread the address settings, and the resulting flags decide how the links look,
 * which cursor they get and whether they take a click. CheckClick offers a click to the windows
 * first, then to the logo, credits and social spot, and last to the button list, whose buttons
 * call OnClick with their table index.
 */
#include "GUI_MainMenu.h"

#include "APP_Game.h"
#include "APP_OnlineUpdater.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Credits.h"
#include "GUI_Cursor.h"
#include "GUI_DLCBar.h"
#include "GUI_DesktopOpener.h"
#include "GUI_EscapeKey.h"
#include "GUI_GameBackground.h"
#include "GUI_InputManager.h"
#include "GUI_MainMenuButton.h"
#include "GUI_MusicManager.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <cstdlib>

namespace
{
constexpr const char* ATLAS = "mainmenu_atlas.dds";

// The buttons in their order, with the atlas cells (of an 8 x 8 grid) of their two pictures.
struct ButtonRow
{
    const char* Key;
    int NormalCell, HoverCell;
};
// A row's index becomes its button's user data, which OnClick compares with the BUTTON values, so
// the rows must stay in the enum's order. With two rows swapped, a button would show one caption
// and do the other's action.
const ButtonRow BUTTON_TABLE[GUI_MainMenu::BUTTON_COUNT] = {
    {"MAINMENU_NEWGAME", 42, 43}, {"MAINMENU_LOADGAME", 36, 37}, {"MAINMENU_OPTIONS", 40, 41},
    {"MAINMENU_WEB", 46, 47},     {"MAINMENU_COMPASS", 32, 33},  {"MAINMENU_ACHIEVEMENTS", 50, 51},
    {"MAINMENU_MODS", 38, 39},    {"MAINMENU_HELP", 34, 35},     {"MAINMENU_QUIT", 44, 45},
};
constexpr int ATLAS_CELLS = 64;

// The transition starts first, while the menu is still the current mode.
void SwitchTo(int mode)
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(mode);
}

// The left and top edges count as inside, the right and bottom ones do not: on a 1024 x 768 screen
// the credits link takes y = 738 but not x = 612.
bool MouseIn(const RECT& rect)
{
    POINT point{int(GUI_GetInput().MouseX), int(GUI_GetInput().MouseY)};
    return PtInRect(&rect, point);
}

// Hands an address from a setting to the desktop's browser, as one argument.
void OpenAddressSetting(const char* setting)
{
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // unset and empty both end up as the empty string.
    const char* value = getenv(setting);
    const std::string address = value ? value : "";
    if (address.empty())
    {
        GetDebug().Debug("No address set in %s: nothing to open", setting);
        return;
    }
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0)
    {
        GetDebug().Debug("The address in %s is not an http or https address: not opened", setting);
        return;
    }
    GUI_DesktopOpener::OpenWebPage(address, "OPEN_PAGE_FAILED");
}
} // namespace

GUI_MainMenu::GUI_MainMenu()
{
    // The textures are made now, which needs the device's context: the lock makes it current.
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    for (int id = 0; id < BUTTON_COUNT; ++id)
    {
        const ButtonRow& row = BUTTON_TABLE[id];
        GUI_MainMenuButton* button =
            new GUI_MainMenuButton(row.Key, OnClick, ATLAS, ATLAS, static_cast<unsigned long>(id));
        // The list owns the button from here on; MenuButtons only keeps a pointer for finding it
        // by id.
        AddButton(button);
        // The tooltip's key derives from the caption's: MAINMENU_QUIT gives MAINMENU_QUIT_TT.
        button->SetTooltip((std::string(row.Key) + "_TT").c_str(), TOOLTIP_DELAY);
        button->ClickSound = SOUND_HEAVYCLICK;
        // The buttons are wider than their columns: each caption keeps within its own.
        button->CaptionRoom = COLUMN_WIDTH - 2 * GUI_MainMenuButton::CAPTION_MARGIN;
        button->Normal.SetUV(ATLAS_CELLS, row.NormalCell);
        button->Hover.SetUV(ATLAS_CELLS, row.HoverCell);
        MenuButtons[id] = button;
    }
    Title.SetTexture(ATLAS);
    Title.width = TITLE_WIDTH;
    Title.height = TITLE_HEIGHT;
    Title.SetUV(0.0f, 0.0f, 1.0f, TITLE_V1);
    Logo.SetTexture(ATLAS);
    Logo.width = LOGO_WIDTH;
    Logo.height = LOGO_HEIGHT;
    Logo.SetUV(0.0f, LOGO_V0, LOGO_U1, LOGO_V1);
    CreditsText = GTranslation::GetString("MAINMENU_CREDITS");
    for (BaseSprite& spacer : Spacers)
    {
        spacer.width = SPACER_WIDTH;
        spacer.height = SPACER_HEIGHT;
        spacer.SetUV(0.0f, 0.0f, 1.0f, SPACER_V1);
    }
    SpacerTexture.SetTexture(SPACER_TEXTURE);
    PSocialTooltip = new GUI_Tooltip(GTranslation::GetString(NO_ADDRESS_TOOLTIP).c_str(), TOOLTIP_DELAY);
    PSocialTooltip->BAutoPosition = 0;
    // UpdateLinks needs the website button and Resize needs PSocialTooltip, so both calls come
    // after everything is made.
    UpdateLinks();
    Resize();
    engine->UnlockRenderer();
}

GUI_MainMenu::~GUI_MainMenu()
{
    delete PDLCBar;
    delete PSocialTooltip;
}

bool GUI_MainMenu::AddressSet(const char* setting)
{
    // Tests only for a non-empty value. An address of the wrong kind still switches its link on,
    // and is refused and logged when clicked.
    const char* value = getenv(setting);
    return value && *value;
}

void GUI_MainMenu::UpdateLinks()
{
    const bool web = AddressSet(WEBSITE_SETTING);
    // The button and its tooltip are touched only when the state changes, not every frame.
    // BWebLinked starts true, matching the tooltip the constructor gave, so the first call acts
    // only if no address is set.
    if (web != BWebLinked)
    {
        BWebLinked = web;
        GUI_MainMenuButton* button = MenuButtons[BUTTON_WEB];
        button->BEnabled = web;
        button->SetTooltip(web ? "MAINMENU_WEB_TT" : NO_ADDRESS_TOOLTIP, TOOLTIP_DELAY);
    }
    BSocialLinked = AddressSet(SOCIAL_SETTING);
}

RECT GUI_MainMenu::CardOnScreen(int screenWidth, int screenHeight)
{
    // At 1024 x 768 the art's corner is (0, 128), which puts the card at 2, 152, 1022, 616.
    const int left = screenWidth / 2 - int(TITLE_WIDTH) / 2, top = screenHeight / 2 - int(TITLE_HEIGHT) / 2;
    return RECT{left + CARD.left, top + CARD.top, left + CARD.right, top + CARD.bottom};
}

void GUI_MainMenu::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int width = screen.Width, height = screen.Height;
    GUI_BaseElement::SetPosition(0, 0, float(width), float(height));

    Title.PlaceLocal(float(width / 2), float(height / 2));
    // Vertex 0 is the title's top-left corner and is valid only once PlaceLocal has run. The
    // social spot, buttons and spacers are all measured from the title.
    const float left = Title.vertices[0].x, top = Title.vertices[0].y;
    const int l = int(left), t = int(top);
    const float centreY = float(height / 2);
    SetRect(&SocialRect, l + SOCIAL_SPOT.left, t + SOCIAL_SPOT.top, l + SOCIAL_SPOT.right,
            t + SOCIAL_SPOT.bottom);

    // The centre is 94 above the bottom and half the logo is 64, so its lower edge lies 30 above
    // the bottom, exactly CREDITS_HEIGHT. Change one of these and the logo and credits link
    // overlap or part.
    Logo.PlaceLocal(float(width / 2), float(height - LOGO_CENTRE_ABOVE_BOTTOM));
    SetRect(&CreditsRect, width / 2 - CREDITS_HALF_WIDTH, height - CREDITS_HEIGHT,
            width / 2 + CREDITS_HALF_WIDTH, height);

    // A button is 128 wide and a column about 113.8, so starting 7.1 left of the column centres
    // it: -7.1 + 64 = 56.9, half a column. Neighbours overlap by about 14.
    float x = left + FIRST_BUTTON_LEFT;
    for (GUI_MainMenuButton* button : MenuButtons)
    {
        const float buttonTop = centreY - float(BUTTON_ABOVE_CENTRE);
        button->SetPosition(x, buttonTop, x + BUTTON_SIZE, buttonTop + BUTTON_SIZE);
        x += COLUMN_WIDTH;
    }
    for (int i = 0; i < BUTTON_COUNT - 1; ++i)
        Spacers[i].PlaceLocal(left + float(i + 1) * COLUMN_WIDTH, top + SPACER_CENTRE_BELOW_TOP);
    PSocialTooltip->SetPosition(float(SocialRect.left), float(SocialRect.bottom));
}

void GUI_MainMenu::Activate()
{
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    LoadDLCBar();
}

void GUI_MainMenu::Deactivate()
{
    GUI_GameModeBase::Deactivate();
    delete PDLCBar;
    // LoadDLCBar and the destructor delete this pointer again, so it must not be left dangling.
    PDLCBar = nullptr;
}

void GUI_MainMenu::LoadDLCBar()
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    delete PDLCBar;
    PDLCBar = new GUI_DLCBar;
    engine->UnlockRenderer();
}

void GUI_MainMenu::Draw()
{
    // The update check is polled from here, so it advances only while the menu is being drawn.
    APP_GetOnlineUpdater().ProcessThread();

    GEngine* engine = GEngine::GetEngine();
    const GEngine::VideoMode& screen = engine->CurrentMode;
    engine->ClearScreen(BACKGROUND);
    GUI_GetGameBackground().Draw();
    Title.Draw();
    // The icon is part of the title picture, so the wash has to follow Title.Draw.
    if (!BSocialLinked)
        engine->FillRect(&SocialRect, LINK_OFF_WASH);
    // The spacers have no texture of their own; this one, set once, serves all eight.
    SpacerTexture.Set();
    for (BaseSprite& spacer : Spacers)
        spacer.Draw();
    Logo.Draw();

    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawButtons();
    LibTextEngine& text = GetTextEngine();
    // The box starts 300 from the right edge and is 290 wide, so the right-aligned version ends 10
    // short of the edge.
    text.AddQueueString(GetGame().Version, float(screen.Width - VERSION_RIGHT_MARGIN), float(VERSION_TOP),
                        GetGame().ColorBlack, float(VERSION_WIDTH), LibTextEngine::ALIGN_RIGHT);
    text.AddQueueString(CreditsText, float(CreditsRect.left), float(CreditsRect.top), GetGame().ColorBlack,
                        float(CREDITS_HALF_WIDTH * 2), LibTextEngine::ALIGN_CENTER);
    // Flushed before the windows are drawn, so that an open window covers the menu's text instead
    // of lying under it.
    text.ProcessTextQueue(-1);

    GUI_GetWindowManager().Draw();
    if (!BSocialLinked)
        PSocialTooltip->Draw();
    GUI_Tooltip::DrawAll(false);
    GUI_GetCursor().Draw();
}

void GUI_MainMenu::ProcessInput()
{
    // Comes first, so that the tooltip and cursor choices below use this frame's settings.
    UpdateLinks();
    GUI_GetWindowManager().ProcessInput();
    GUIButtonList::ProcessInput();
    const bool onLogo = BWebLinked && Logo.IsPointInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY);
    const bool onSocial = MouseIn(SocialRect);
    if (onSocial && !BSocialLinked && !GUI_GetInput().BMouseCaptured)
        PSocialTooltip->Ping(false);
    if (onLogo || (onSocial && BSocialLinked) || MouseIn(CreditsRect))
        GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
}

void GUI_MainMenu::CheckClick()
{
    if (GUI_GetWindowManager().CheckClick())
        return;
    // The logo's edges are outside it and the credits link starts at its lower edge, so one
    // click never opens both.
    if (BWebLinked && Logo.IsPointInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY))
        VisitOrvelle(0);
    if (MouseIn(CreditsRect))
    {
        GUI_Credits::Create();
        return;
    }
    // The spot ends 162 below the title's top and the button row starts at 224, so returning here
    // takes no click from a button.
    if (MouseIn(SocialRect))
    {
        // Switched off without an address: the spot takes the click and does nothing.
        if (BSocialLinked)
            VisitSocialPage();
        return;
    }
    GUIButtonList::CheckClick();
}

void GUI_MainMenu::HandleKey(unsigned int scancode)
{
    // The base class sees every key first; Escape quits only if GUI_EscapeLeftToScreen leaves it
    // to the menu.
    GUI_GameModeBase::HandleKey(scancode);
    if (GUI_EscapeLeftToScreen(scancode, SCANCODE_ESCAPE))
        GetGame().ReleaseResources();
}

void GUI_MainMenu::MouseWheelUp()
{
    GUI_GetWindowManager().MouseWheelUp();
}

void GUI_MainMenu::MouseWheelDown()
{
    GUI_GetWindowManager().MouseWheelDown();
}

// Static, so that it can be passed as the buttons' plain function pointer; the id alone tells
// which was pressed.
void GUI_MainMenu::OnClick(unsigned long id)
{
    switch (id)
    {
    case BUTTON_NEWGAME:
        SwitchTo(APP_Game::MODE_CHOOSEMISSION);
        break;
    case BUTTON_LOADGAME:
        SwitchTo(APP_Game::MODE_LOADGAME);
        break;
    case BUTTON_OPTIONS:
        SwitchTo(APP_Game::MODE_OPTIONS);
        break;
    case BUTTON_WEB:
        VisitOrvelle(0);
        break;
    case BUTTON_COMPASS:
        SwitchTo(APP_Game::MODE_COMPASS);
        break;
    case BUTTON_ACHIEVEMENTS:
        SwitchTo(APP_Game::MODE_ACHIEVEMENTS);
        break;
    case BUTTON_MODS:
        SwitchTo(APP_Game::MODE_MODS);
        break;
    case BUTTON_HELP:
        GUI_DesktopOpener::OpenFile(MANUAL_FILE, "OPEN_MANUAL_FAILED");
        break;
    case BUTTON_QUIT:
        GetGame().ReleaseResources();
        break;
    default:
        break;
    }
}

void GUI_MainMenu::VisitOrvelle(unsigned long)
{
    OpenAddressSetting(WEBSITE_SETTING);
}

void GUI_MainMenu::VisitSocialPage()
{
    OpenAddressSetting(SOCIAL_SETTING);
}

GUI_MainMenu& GUI_GetMainMenu()
{
    // Built on the first call, which must therefore wait until the engine can lock its renderer.
    static GUI_MainMenu mode;
    return mode;
}
