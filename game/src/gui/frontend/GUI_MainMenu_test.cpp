// The main menu: its layout at two screen sizes, where each button leads (a recording program
// stands in for the desktop's opener), the logo and the credits link, the please-wait box that
// blocks the buttons, Escape, and the buttons' tooltips.
#include "APP_Game.h"
#include "APP_OnlineUpdater.h"
#include "FrontEndSupport.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Cursor.h"
#include "GUI_DLCBar.h"
#include "GUI_DesktopOpener.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Message.h"
#include "GUI_MusicManager.h"
#include "GUI_PleaseWait.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "ModTreeSupport.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace uitest;

namespace
{
// The captions' font size.
constexpr float CAPTION_PX = 24;

// An update check that stays until released and then reports a downloaded patch.
std::atomic<bool> HoldCheck{false};
int HeldCheck(void*)
{
    while (HoldCheck)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    APP_GetOnlineUpdater().BPatchDownloaded = true;
    APP_GetOnlineUpdater().BThreadDone = true;
    return 0;
}

GUI_MainMenu& Menu()
{
    return GUI_GetMainMenu();
}

void ClickAt(UIHarness& ui, POINT p)
{
    ui.Click(p.x, p.y);
}

void BackToMenu(UIHarness& ui)
{
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    WaitForTransition(ui, 120);
}

struct MenuLayoutCase
{
    int Width, Height;
};

void PrintTo(const MenuLayoutCase& c, std::ostream* os)
{
    *os << c.Width << " x " << c.Height;
}

class MainMenuLayout : public ::testing::TestWithParam<MenuLayoutCase>
{
};
} // namespace

TEST_P(MainMenuLayout, TitleButtonsLogoAndLinks)
{
    const int W = GetParam().Width, H = GetParam().Height;
    UIHarness ui(W, H);
    // The window the program chooses for a wide screen is smaller: it is made the screen's
    // size, as a player would, so that the whole menu is seen.
    ui.WritePrefs(1024, 768, 0, true);
    ui.RecordLayout();
    StartInMenu(ui, 2);
    SDL_SetWindowPosition(GEngine::GetEngine()->GetWindow(), 0, 0);
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), W, H);
    ASSERT_TRUE(ui.RunUntil([&] { return GEngine::GetEngine()->CurrentMode.Width == W; }, 60));
    GUI_MainMenu& menu = Menu();
    using M = GUI_MainMenu;
    const int L = W / 2 - int(M::TITLE_WIDTH) / 2, T = H / 2 - int(M::TITLE_HEIGHT) / 2;

    EXPECT_FLOAT_EQ(menu.Title.vertices[0].x, float(L));
    EXPECT_FLOAT_EQ(menu.Title.vertices[0].y, float(T));
    EXPECT_FLOAT_EQ(menu.Title.vertices[3].x, float(L) + M::TITLE_WIDTH);
    EXPECT_FLOAT_EQ(menu.Title.vertices[3].y, float(T) + M::TITLE_HEIGHT);
    const int logoCentre = H - M::LOGO_CENTRE_ABOVE_BOTTOM;
    EXPECT_FLOAT_EQ(menu.Logo.vertices[0].y, float(logoCentre) - M::LOGO_HEIGHT / 2);
    EXPECT_FLOAT_EQ(menu.Logo.vertices[3].y, float(logoCentre) + M::LOGO_HEIGHT / 2);
    EXPECT_FLOAT_EQ(menu.Logo.vertices[0].x, float(W / 2) - M::LOGO_WIDTH / 2);
    EXPECT_EQ(menu.CreditsRect.left, W / 2 - M::CREDITS_HALF_WIDTH);
    EXPECT_EQ(menu.CreditsRect.top, H - M::CREDITS_HEIGHT);
    EXPECT_EQ(menu.CreditsRect.right, W / 2 + M::CREDITS_HALF_WIDTH);
    EXPECT_EQ(menu.CreditsRect.bottom, H);
    EXPECT_EQ(menu.SocialRect.left, L + M::SOCIAL_SPOT.left);
    EXPECT_EQ(menu.SocialRect.top, T + M::SOCIAL_SPOT.top);
    EXPECT_EQ(menu.SocialRect.right, L + M::SOCIAL_SPOT.right);
    EXPECT_EQ(menu.SocialRect.bottom, T + M::SOCIAL_SPOT.bottom);

    float x = float(L) + M::FIRST_BUTTON_LEFT;
    for (int i = 0; i < M::BUTTON_COUNT; ++i)
    {
        const RECT& r = menu.MenuButtons[i]->Rect;
        EXPECT_EQ(r.left, int(x)) << "button " << i;
        EXPECT_EQ(r.top, H / 2 - M::BUTTON_ABOVE_CENTRE) << "button " << i;
        EXPECT_EQ(r.bottom, H / 2 - M::BUTTON_ABOVE_CENTRE + int(M::BUTTON_SIZE)) << "button " << i;
        EXPECT_EQ(menu.MenuButtons[i]->Width, int(M::BUTTON_SIZE)) << "button " << i;
        EXPECT_EQ(menu.MenuButtons[i]->UserData, unsigned(i));
        EXPECT_EQ(menu.MenuButtons[i]->ClickSound, SOUND_HEAVYCLICK);
        x += M::COLUMN_WIDTH;
    }
    if (W == 1024)
    {
        EXPECT_EQ(menu.MenuButtons[0]->Rect.left, -7);
        EXPECT_EQ(menu.MenuButtons[0]->Rect.top, 352);
        EXPECT_EQ(menu.MenuButtons[0]->Rect.bottom, 480);
        EXPECT_FLOAT_EQ(menu.Logo.vertices[0].y, 610);
        EXPECT_FLOAT_EQ(menu.Logo.vertices[3].y, 738);
    }
    // Every spacer on the border of two columns.
    for (int i = 0; i < M::BUTTON_COUNT - 1; ++i)
    {
        EXPECT_NEAR(menu.Spacers[i].GetCenterX(), float(L) + float(i + 1) * M::COLUMN_WIDTH, 0.01f);
        EXPECT_NEAR(menu.Spacers[i].vertices[0].y,
                    float(T) + M::SPACER_CENTRE_BELOW_TOP - M::SPACER_HEIGHT / 2, 0.01f);
        EXPECT_NEAR(menu.Spacers[i].vertices[3].y,
                    float(T) + M::SPACER_CENTRE_BELOW_TOP + M::SPACER_HEIGHT / 2, 0.01f);
    }

    // On screen: the title's stripe begins where the title says, and every button shows its
    // disc in the normal form.
    ui.MoveMouse(W - 5, 5, UIHarness::Frames::Drawn);
    std::vector<Probe> probes = {{L + STRIPE_LEFT + 6, T + STRIPE_Y, MENU_ACCENT, 24},
                                 {L + STRIPE_RIGHT - 6, T + STRIPE_Y, MENU_ACCENT, 24}};
    for (int i = 0; i < GUI_MainMenu::BUTTON_COUNT; ++i)
    {
        const RECT& r = menu.MenuButtons[i]->Rect;
        probes.push_back({r.left + MENU_DISC_X, r.top + MENU_DISC_Y, MENU_DISC, 12});
    }
    ui.CheckProbes(probes);
    const Colour beside = ui.PixelAt(L + STRIPE_LEFT - 6, T + STRIPE_Y);
    EXPECT_GT(std::abs(beside.R - MENU_ACCENT.R) + std::abs(beside.B - MENU_ACCENT.B), 100)
        << "the stripe starts early";
    EXPECT_EQ(GUI_GetMusic().CurrentMode, GUI_MusicManager::MUSIC_THEME);
    ui.SaveShot("menu");

    // Each caption's letters stand inside its column, clear of the spacers and of the
    // neighbouring captions by CAPTION_MARGIN at least (within the layout check's pixel), at the
    // font's own size.
    for (int i = 0; i < GUI_MainMenu::BUTTON_COUNT; ++i)
    {
        const std::string& caption = menu.MenuButtons[i]->Caption;
        const UIHarness::DrawnText* drawn = nullptr;
        for (const UIHarness::DrawnText& text : ui.LastStrings())
            if (text.Text == caption)
                drawn = &text;
        ASSERT_NE(drawn, nullptr) << caption;
        const float column = float(L) + float(i) * GUI_MainMenu::COLUMN_WIDTH;
        const float margin = float(GUI_MainMenuButton::CAPTION_MARGIN - UIHarness::LAYOUT_TOLERANCE);
        EXPECT_GE(float(drawn->Ink.left), column + margin) << caption;
        EXPECT_LE(float(drawn->Ink.right), column + GUI_MainMenu::COLUMN_WIDTH - margin) << caption;
        EXPECT_GE(drawn->Pixels, CAPTION_PX) << caption << " drawn smaller";
    }
    ui.CheckLayout();

    // The content-pack bar stands whole on the screen, off the title's card (rows 24 to 488 of
    // the art, its full width) and off the logo.
    ASSERT_NE(menu.PDLCBar, nullptr);
    const RECT bar = menu.PDLCBar->Rect;
    const RECT card{L + 2, T + 24, L + 1022, T + 488};
    const RECT logo{int(menu.Logo.vertices[0].x), int(menu.Logo.vertices[0].y), int(menu.Logo.vertices[3].x),
                    int(menu.Logo.vertices[3].y)};
    RECT common;
    EXPECT_FALSE(IntersectRect(&common, &bar, &card)) << bar.left << "," << bar.top;
    EXPECT_FALSE(IntersectRect(&common, &bar, &logo)) << bar.left << "," << bar.top;
    EXPECT_LE(bar.bottom, H);

    // The backdrop's corner above the title is a plain gradient: no mark that the screen's edge
    // cuts into a stray dot. Each pixel is compared with its neighbours a few pixels on.
    int marks = 0;
    for (int y = 0; y + 4 < T; y += 2)
        for (int x = 0; x + 4 < L + 300; x += 2)
        {
            const Colour here = ui.PixelAt(x, y), right = ui.PixelAt(x + 4, y), below = ui.PixelAt(x, y + 4);
            for (const Colour& other : {right, below})
                marks +=
                    std::abs(here.R - other.R) + std::abs(here.G - other.G) + std::abs(here.B - other.B) > 9;
        }
    EXPECT_EQ(marks, 0) << "marks in the backdrop's top-left corner";
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuLayout,
                         ::testing::Values(MenuLayoutCase{1024, 768}, MenuLayoutCase{1920, 1080}),
                         [](const ::testing::TestParamInfo<MenuLayoutCase>& info) {
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

TEST(MainMenu, EachButtonLeadsWhereItSays)
{
    RecordingOpener opener;
    setenv(GUI_MainMenu::WEBSITE_SETTING, "https://palvane.example/", 1);
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);

    struct Row
    {
        int Id;
        int Mode;
    };
    const Row modes[] = {{GUI_MainMenu::BUTTON_NEWGAME, APP_Game::MODE_CHOOSEMISSION},
                         {GUI_MainMenu::BUTTON_LOADGAME, APP_Game::MODE_LOADGAME},
                         {GUI_MainMenu::BUTTON_OPTIONS, APP_Game::MODE_OPTIONS},
                         {GUI_MainMenu::BUTTON_COMPASS, APP_Game::MODE_COMPASS},
                         {GUI_MainMenu::BUTTON_ACHIEVEMENTS, APP_Game::MODE_ACHIEVEMENTS},
                         {GUI_MainMenu::BUTTON_MODS, APP_Game::MODE_MODS}};
    for (const Row& row : modes)
    {
        ClickAt(ui, Centre(Menu().MenuButtons[row.Id]->Rect));
        EXPECT_EQ(GetGame().GameModeNumber, row.Mode) << "button " << row.Id;
        EXPECT_TRUE(GUI_GetTransition().BInTransition) << "button " << row.Id;
        BackToMenu(ui);
    }
    EXPECT_EQ(opener.Settled(), "") << "no button so far hands anything to the desktop";

    // The web page and the manual go to the desktop's opener as one argument each.
    ClickAt(ui, Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_WEB]->Rect));
    EXPECT_EQ(opener.Opened(1), "https://palvane.example/\n");
    ClickAt(ui, Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_HELP]->Rect));
    EXPECT_EQ(opener.Opened(2), "https://palvane.example/\ndata/QZManual.pdf\n");
    EXPECT_TRUE(std::filesystem::exists("data/QZManual.pdf")) << "the manual is where the button looks";
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr) << "an opener that starts needs no word";

    // Without an opener the player is told, in the game, what did not open and where it is.
    {
        NoOpener none;
        ClickAt(ui, Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_HELP]->Rect));
        ASSERT_NE(GUI_Message::PTheWindow, nullptr);
        EXPECT_EQ(GUI_Message::PTheWindow->TitleKey, GUI_DesktopOpener::TITLE_KEY);
        EXPECT_EQ(GUI_Message::PTheWindow->Text,
                  GUI_DesktopOpener::FailureText(
                      "OPEN_MANUAL_FAILED", std::filesystem::absolute("data/QZManual.pdf").lexically_normal().string()));
        EXPECT_EQ(GUI_Message::PTheWindow->Text.rfind("No program was found to show the manual.", 0), 0u);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.SaveShot("manual_not_opened");
        ui.PressKey(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    }
    EXPECT_EQ(opener.Settled(), "https://palvane.example/\ndata/QZManual.pdf\n");

    // Quit ends the program at once, cleanly.
    ClickAt(ui, Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_QUIT]->Rect));
    EXPECT_FALSE(ui.Running());
    EXPECT_EQ(ui.Close(), 0);
    EXPECT_TRUE(ui.LogHas("Shut down"));
}

// Pixels of the rectangle darker than the light art around the pictures: the icons' ink.
int DarkPixels(const UIHarness& ui, const RECT& r)
{
    int dark = 0;
    for (int y = std::max(0, int(r.top)); y < std::min(ui.FrameHeight(), int(r.bottom)); ++y)
        for (int x = std::max(0, int(r.left)); x < std::min(ui.FrameWidth(), int(r.right)); ++x)
        {
            const Colour c = ui.PixelAt(x, y);
            dark += c.R + c.G + c.B < 300;
        }
    return dark;
}

TEST(MainMenu, LinksWithoutAnAddressAreSwitchedOffAndSaySo)
{
    RecordingOpener opener;
    unsetenv(GUI_MainMenu::WEBSITE_SETTING);
    setenv(GUI_MainMenu::SOCIAL_SETTING, "", 1);
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    GUI_MainMenu& menu = Menu();
    GUI_MainMenuButton* web = menu.MenuButtons[GUI_MainMenu::BUTTON_WEB];
    const RECT& help = menu.MenuButtons[GUI_MainMenu::BUTTON_HELP]->Rect;
    const std::string noAddress = "No web address is set for this link, so it is switched off.";

    // Drawn faded beside a button that is on, and the social icon washed out.
    ui.MoveMouse(1000, 5, UIHarness::Frames::Drawn);
    EXPECT_FALSE(web->BEnabled);
    EXPECT_LT(DarkPixels(ui, web->Rect), DarkPixels(ui, help) / 10) << "the website button is drawn as on";
    EXPECT_EQ(DarkPixels(ui, menu.SocialRect), 0) << "the social icon is drawn as on";
    ui.SaveShot("links_off");

    // Their tooltips say why; the pointer on either gets no hand.
    ASSERT_NE(web->PTooltip, nullptr);
    EXPECT_EQ(web->PTooltip->Lines.front().rfind("No web address is set", 0), 0u);
    const POINT social = Centre(menu.SocialRect);
    ui.MoveMouse(social.x, social.y);
    ASSERT_TRUE(ui.RunUntil([&] { return menu.PSocialTooltip->Opacity > 0; }, 90));
    EXPECT_EQ(menu.PSocialTooltip->Lines.front(), noAddress);
    EXPECT_NE(GUI_GetCursor().CursorStyle, GUI_Cursor::CURSOR_HAND);
    ui.StepFrames(8, UIHarness::Frames::Drawn);
    ui.SaveShot("social_tooltip");

    // Clicks on them, and on the logo, open nothing and log nothing.
    ClickAt(ui, Centre(web->Rect));
    ClickAt(ui, social);
    ClickAt(ui, POINT{512, int(menu.Logo.GetCenterY())});
    EXPECT_EQ(opener.Settled(), "");
    EXPECT_FALSE(ui.LogHas("No address set"));
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);

    // Once set, they are on again; a set address must still be a web address.
    setenv(GUI_MainMenu::WEBSITE_SETTING, "https://palvane.example/", 1);
    setenv(GUI_MainMenu::SOCIAL_SETTING, "file:///etc/passwd", 1);
    ui.StepFrames(1);
    EXPECT_TRUE(web->BEnabled);
    EXPECT_EQ(web->PTooltip->Lines.front().rfind("Visit the game's website", 0), 0u);
    ClickAt(ui, social);
    EXPECT_TRUE(ui.LogHas("The address in PALVANE_SOCIAL_URL is not an http or https address: not opened"));
    ClickAt(ui, Centre(web->Rect));
    EXPECT_EQ(opener.Opened(1), "https://palvane.example/\n");
    setenv(GUI_MainMenu::SOCIAL_SETTING, "http://social.example/palvane", 1);
    ClickAt(ui, social);
    EXPECT_EQ(opener.Opened(2), "https://palvane.example/\nhttp://social.example/palvane\n");
}

TEST(MainMenu, ATapActsOnTheButtonUnderItNotWhereThePointerWas)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    // The pointer rests on the compass; a tap on New delivers its motion and press together.
    const POINT compass = Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_COMPASS]->Rect);
    ui.MoveMouse(compass.x, compass.y);
    const POINT newGame = Centre(Menu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
    ui.Tap(newGame.x, newGame.y);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION);
}

TEST(MainMenu, TheLogoOpensTheWebPageAndNeverTheCreditsToo)
{
    RecordingOpener opener;
    setenv(GUI_MainMenu::WEBSITE_SETTING, "https://palvane.example/", 1);
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    GUI_MainMenu& menu = Menu();
    // The logo's edges are outside it, and the credits link starts on its lower edge.
    const int bottom = int(menu.Logo.vertices[3].y);
    ASSERT_EQ(bottom, menu.CreditsRect.top);
    for (int y = int(menu.Logo.vertices[0].y); y <= bottom; ++y)
        for (int x : {menu.CreditsRect.left, 512, menu.CreditsRect.right - 1})
            EXPECT_FALSE(menu.Logo.IsPointInside(float(x), float(y)) &&
                         PtInRect(&menu.CreditsRect, POINT{x, y}))
                << x << ", " << y;

    ClickAt(ui, POINT{512, bottom - 1});
    EXPECT_EQ(opener.Opened(1), "https://palvane.example/\n");
    ClickAt(ui, POINT{512, bottom});
    EXPECT_EQ(opener.Settled(), "https://palvane.example/\n") << "the credits link opens no web page";
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}

TEST(MainMenu, AModalBoxBlocksTheButtonsAndTheirHoverPictures)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    const RECT& options = Menu().MenuButtons[GUI_MainMenu::BUTTON_OPTIONS]->Rect;
    const POINT disc{options.left + MENU_DISC_X, options.top + MENU_DISC_Y};

    ui.MoveMouse(options.left + 64, options.top + 64);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    const Colour hovered = ui.PixelAt(disc.x, disc.y);
    EXPECT_GT(std::abs(hovered.B - MENU_DISC.B), 100) << "the hover picture shows under the pointer";
    ui.SaveShot("hover");

    {
        RenderLocked lock;
        GUI_PleaseWait::Create();
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckProbes({{disc.x, disc.y, MENU_DISC, 12}});
    ui.Click(options.left + 64, options.top + 64, UIHarness::Frames::Drawn);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ui.SaveShot("please_wait_over_menu");

    // Escape closes the box, and with nothing open quits, cleanly.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    EXPECT_TRUE(ui.Running());
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_GT(std::abs(ui.PixelAt(disc.x, disc.y).B - MENU_DISC.B), 100) << "the hover picture is back";
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(ui.Running());
    EXPECT_EQ(ui.Close(), 0);
}

TEST(MainMenu, AButtonsTooltipShowsAfterSixtyStillFrames)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    GUI_MainMenuButton* button = Menu().MenuButtons[GUI_MainMenu::BUTTON_COMPASS];
    ASSERT_NE(button->PTooltip, nullptr);
    EXPECT_EQ(button->PTooltip->Lines.front().rfind("See where your past governments", 0), 0u);
    ui.MoveMouse(button->Rect.left + 64, button->Rect.top + 64);
    ui.StepFrames(55);
    EXPECT_EQ(button->PTooltip->Opacity, 0.0f);
    ui.StepFrames(10);
    EXPECT_GT(button->PTooltip->Opacity, 0.0f);
    ui.StepFrames(10, UIHarness::Frames::Drawn);
    // Drawn under the button, in the tooltip's light panel.
    const RECT& panel = button->PTooltip->Rect;
    ASSERT_GE(panel.top, button->Rect.bottom);
    ui.CheckProbes({{panel.left + 1, panel.top + 1,
                     Colour{GUI_Tooltip::Fill.r, GUI_Tooltip::Fill.g, GUI_Tooltip::Fill.b}, 12}});
    ui.SaveShot("tooltip");
}

TEST(MainMenu, TheMenuEndsTheUpdateCheckAndAsksAboutTheDownloadedPatch)
{
    RecordingOpener opener;
    UIHarness ui(1024, 768);
    StartInMenu(ui, 2);
    ui.HoldJobs(true);
    HoldCheck = true;
    {
        RenderLocked lock;
        GUI_PleaseWait::Create();
    }
    ASSERT_TRUE(SIM_GetThreadManager().StartNewThread(HeldCheck, "OnlineUpdateThread", nullptr));
    ui.StepFrames(3);
    EXPECT_NE(GUI_PleaseWait::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

    HoldCheck = false;
    ui.HoldJobs(false);
    ASSERT_TRUE(ui.RunUntil([] { return !SIM_GetThreadManager().IsThreadRunning(); }, 100));
    EXPECT_EQ(GUI_PleaseWait::PTheWindow, nullptr);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow->Title, "Update Ready");
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("patch_question");

    // Declined with Escape: the dialog closes, nothing is opened and the menu stays.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_TRUE(ui.Running());
    EXPECT_EQ(opener.Settled(), "");
}
