/*
 * Fills in and shows the briefing of a new game. The constructor fixes the text from the current
 * mission and term, so later changes to either do not reach an open dialog. Initialise must follow
 * to add the indicators and the background texture, after which Resize places everything from the
 * dialog's rectangle. The button does not delete the dialog itself but closes the start screen
 * that holds it.
 */
#include "GUI_StartDialog.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_KeyIndicators.h"
#include "GUI_StartScreen.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "Utilities.h"

#include <string>

std::string GUI_StartDialog::MakeBriefing(const std::string& text, const std::string& jobTitle, int termLength,
                                          float population)
{
    std::string briefing = text;
    GTranslation::ReplaceToken(briefing, "<JOBTITLE>", jobTitle);
    // Whole years only: 16 turns give 4, and 14 turns give 3, the remainder being dropped.
    GTranslation::ReplaceToken(briefing, "<TERMLENGTH>",
                               std::to_string(termLength / SIM_MissionOptions::TURNS_PER_YEAR));
    // Multiplied first, truncated after.
    const long people = long(population * PEOPLE_PER_POPULATION);
    // A population of 25000 reads 50,000,000. One of 0.25 reads 500, where truncating before the
    // multiplication would have given 0.
    GTranslation::ReplaceToken(briefing, "<POPULATION>", NumToDelimitedChar(people));
    return briefing;
}

GUI_StartDialog::GUI_StartDialog()
{
    Title = GTranslation::GetString("START_DIALOG");
    // With no current mission the job title is empty and the population reads 0.
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    Body = MakeBriefing(GTranslation::GetString("NEWGAME_BRIEFING"), mission ? mission->JobTitle : std::string(),
                        SIM_GetElections().TermLength, mission ? mission->Population : 0.0f);
    POKButton = new GUI_ButtonText("START_DIALOG_OK", GUI_StartScreen::Close, 0);
    POKButton->ClickSound = SOUND_HEAVYCLICK;
    POKButton->SetName("STARTDIALOG_CLOSE");
    AddButton(POKButton);
    SetName("STARTDIALOG");
}

GUI_StartDialog::~GUI_StartDialog()
{
    // When the whole game is discarded the dialog goes silently, like its screen.
    if (!GUI_StartScreen::BDiscarding)
        GUI_GetTransition().InitiateTransition();
}

void GUI_StartDialog::Initialise()
{
    PKeyIndicators = new GUI_KeyIndicators;
    PKeyIndicators->Columns = INDICATOR_COLUMNS;
    AddChild(PKeyIndicators);
    PKeyIndicators->SetName("STARTDIALOG_INDICATORS"); // a tutorial page keeps clear of it
    PKeyIndicators->Initialise();
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    // Run again here because the indicators did not exist at any earlier layout.
    Resize();
}

void GUI_StartDialog::Resize()
{
    const int l = Rect.left, r = Rect.right, b = Rect.bottom;
    // In a dialog 800 wide the button is 800 - 2 x 100 = 600 wide and 48 - 18 = 30 high, its lower
    // edge 18 above the dialog's.
    POKButton->SetPosition(float(l + OK_INSET), float(b - OK_TOP), float(r - OK_INSET), float(b - OK_BOTTOM));
    // A layout can come before Initialise has made the indicators.
    if (PKeyIndicators)
        PKeyIndicators->SetPosition(float(l), float(b - INDICATORS_TOP), float(r), float(b - INDICATORS_BOTTOM));
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_StartDialog::Draw()
{
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawButtons();
    DrawChildren();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_Y, game.ColorBlack);
    // Selected again so that the body does not depend on the font the title's drawing leaves
    // behind.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Body, float(Rect.left + BODY_X), float(Rect.top + BODY_Y), float(Width - 2 * BODY_X),
                          game.ColorMidGrey, -1);
    text.ProcessTextQueue(-1);
}
