// The event dialog and the situation message: effect rows from the event's script, their
// values, colours and icons, the dialog's height, the credit rating and a long description,
// the event's sound while open, a row's click, and the situation message's badge.
#include "GUI_CloseButton.h"
#include "GUI_Event.h"
#include "GUI_EventEffect.h"
#include "GUI_ImageMessage.h"
#include "GUI_SimValueDetails.h"
#include "SIM_SimValue.h"
#include "GUI_SituationMessage.h"
#include "GUI_Sounds.h"
#include "GUI_Transition.h"
#include "MainScreenSupport.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
void CloseEvent()
{
    // Closing deletes the window, so it is done under the render lock, just as the tests open it.
    RenderLocked lock;
    GUI_Event::Close();
}

// The first neuron of the kind that its own name leads back to. Scripts name their targets, so one
// whose name finds a different neuron would give a row for that other one. Null when there is
// none.
SIM_Neuron* NeuronOfKind(int kind)
{
    for (SIM_Neuron* neuron : SIM_GetSimulation().AllNeurons)
        if (neuron->Type == kind && SIM_GetSimulation().GetNeuronByName(neuron->Name) == neuron)
            return neuron;
    return nullptr;
}

// An event of the game's data to dress up for each case.
SIM_Event* AnEvent()
{
    // Takes the first event other than the one excluded by name; null when there is none, which
    // StartOnAnEvent reports.
    for (SIM_Event* event : SIM_GetEventManager().Events)
        if (event->Name != "_MinisterialResignation")
            return event;
    return nullptr;
}

// Counts pixels in which green or red clearly outweighs the other two channels; the right and
// bottom edges are left out. GOOD has green 170 against 15 and 15, so it passes by 155. NEUTRAL
// has three equal channels and counts as neither.
int ColouredPixels(const UIHarness& ui, RECT r, bool green)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
        {
            const Colour c = ui.PixelAt(x, y);
            n += green ? c.G > c.R + 60 && c.G > c.B + 40 : c.R > c.G + 80 && c.R > c.B + 80;
        }
    return n;
}

// The program on a new game, and one of its events.
void StartOnAnEvent(UIHarness& ui, SIM_Event*& event)
{
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. The same macros need a void function, hence the event comes back through the
    // reference.
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    event = AnEvent();
    ASSERT_NE(event, nullptr);
}
} // namespace

// Runs a table of scripts through one event: each case overwrites the event's script, opens the
// dialog, compares its rows in script order and closes it again.
TEST(Event, RowsComeFromTheScriptsGrudgesAtOtherNeurons)
{
    UIHarness ui(1024, 768);
    SIM_Event* event = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnAnEvent(ui, event));
    // Taken from the running model, so the icon cases don't depend on particular group names in
    // the game's data.
    SIM_Neuron* membership = NeuronOfKind(NEURON_GROUP_FREQUENCY);
    SIM_Neuron* income = NeuronOfKind(NEURON_GROUP_INCOME);
    ASSERT_TRUE(membership && income);
    const std::string self = event->Name;
    struct Row
    {
        std::string Target, Value;
        unsigned Colour;
        const char* Icon; // "" for none
    };
    struct Case
    {
        const char* What;
        std::string Script;
        std::vector<Row> Rows;
        // True when opening the dialog must report a failed assertion about its target.
        bool Reported = false;
    };
    const unsigned green = GUI_EventEffect::GOOD, red = GUI_EventEffect::BAD, grey = GUI_EventEffect::NEUTRAL;
    // The expected rows follow from the third and fourth arguments: GDP,0.5 gives "+0.50". A size
    // of 0 gets no plus sign and is grey. The missing target must cost only its own row, so the
    // GDP grudge after it still shows. 123456.75 is exact in a float, so its text can be compared
    // to the last digit.
    const Case cases[] = {
        {"no grudge", "SpendAdjusted(100);PlaySound(fire.wav)", {}},
        {"a grudge at the event itself", "CreateGrudge(Self,_hidden_," + self + ",0.3,0.8)", {}},
        {"a ';' inside quotes",
         "CreateGrudge(\"Strikes; riots\",_hidden_,GDP,0.5,0.8);CreateGrudge(Calm,_hidden_,Health,0,0.8)",
         {{"GDP", "+0.50", green, ""}, {"Health", "0.00", grey, ""}}},
        // Green is good for what changes: more congestion or a recession is bad news, less is
        // good, and more car use is neither.
        {"good and bad for what changes",
         "CreateGrudge(A,_hidden_,Congestion,0.05,0.8);CreateGrudge(B,_hidden_,Congestion,-0.05,0.8);"
         "CreateGrudge(C,_hidden_,Recession,0.1,0.8);CreateGrudge(D,_hidden_,CarUsage,0.05,0.8)",
         {{"Congestion", "+0.05", red, ""},
          {"Congestion", "-0.05", green, ""},
          {"Recession", "+0.10", red, ""},
          {"CarUsage", "+0.05", grey, ""}}},
        {"a missing target",
         "CreateGrudge(Gone,_hidden_,NoSuchNeuron,0.2,0.8);CreateGrudge(Dip,_hidden_,GDP,-0.2,0.8)",
         {{"GDP", "-0.20", red, ""}},
         true},
        {"icons by kind",
         "CreateGrudge(A,_hidden_," + membership->Name + ",0.1,0.8);CreateGrudge(B,_hidden_," + income->Name +
             ",-0.1,0.8);CreateGrudge(C,_hidden_,_global_socialism,0.05,0.8);CreateGrudge(D,_hidden_,_global_"
             "liberalism,123456.75,0.8)",
         {{membership->Name, "+0.10", green, "effect_icon_membership.dds"},
          {income->Name, "-0.10", red, "effect_icon_income.dds"},
          {"_global_socialism", "+0.05", green, "effect_icon_membership.dds"},
          {"_global_liberalism", "+123456.75", green, "effect_icon_membership.dds"}}},
    };
    // Kept to be put back after the last case, since the event belongs to the game's event manager
    // and not to this test.
    const std::string script = event->OnImplement;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // Announced before the dialog opens, because the assertion fires while the constructor
        // fills the rows.
        if (c.Reported)
            ui.ExpectReport("PTarget");
        event->OnImplement = c.Script;
        GUI_Event* dialog = OpenUnderLock<GUI_Event>(event);
        ASSERT_NE(dialog, nullptr);
        // Fatal, because the loop below indexes Effects by the expected count.
        ASSERT_EQ(dialog->Effects.size(), c.Rows.size());
        EXPECT_EQ(dialog->Children.size(), c.Rows.size());
        // The smallest height: 56 + 16 for the borders, then PICTURE_SIZE and PICTURE_ROOM, 327
        // together. Rows and text may only raise it.
        EXPECT_GE(dialog->Height, 56 + 16 + 200 + 55);
        for (size_t i = 0; i < c.Rows.size(); ++i)
        {
            SCOPED_TRACE(i);
            const GUI_EventEffect* row = dialog->Effects[i];
            ASSERT_NE(row->PTarget, nullptr);
            EXPECT_EQ(row->PTarget->Name, c.Rows[i].Target);
            EXPECT_EQ(row->ValueText, c.Rows[i].Value);
            EXPECT_EQ(row->ValueColour, c.Rows[i].Colour);
            // Made a string so that the text is compared and not the pointers.
            EXPECT_EQ(std::string(GUI_EventEffect::IconFor(row->PTarget)), c.Rows[i].Icon);
            EXPECT_EQ(row->BHasIcon, c.Rows[i].Icon[0] != 0);
            // Rows repeat every 30 pixels and start one pixel in: row 2 begins at EffectsTop + 61
            // and is 28 high.
            EXPECT_EQ(row->Rect.top, int(dialog->EffectsTop) + GUI_Event::ROW_HEIGHT * int(i) + 1);
            EXPECT_EQ(row->Rect.bottom - row->Rect.top, GUI_Event::ROW_HEIGHT - 2);
            // 220 is the picture's inset, size and gap: 10 + 200 + 10.
            EXPECT_EQ(row->Rect.left, dialog->ClientArea.left + 220);
        }
        // Two cases have four rows, the one on good and bad and the one on icons. The first row's
        // colour tells them apart for the screenshot's name.
        if (c.Rows.size() == 4)
        {
            // Parks the mouse in the corner, outside the centred dialog, so that no row is hovered
            // and no tooltip covers the values.
            ui.MoveMouse(5, 760);
            ui.StepFrames(2, UIHarness::Frames::Drawn);
            ui.SaveShot(c.Rows[0].Colour == green ? "event_rows" : "event_rows_judged");
            // The values are drawn at the right of their rows in their colours; the names beside
            // them whole (a voter group's membership has the longest).
            for (size_t i = 0; i < 2; ++i)
            {
                const GUI_EventEffect* row = dialog->Effects[i];
                EXPECT_EQ(row->Name, row->FullName);
                // The strip the value is drawn in: from VALUE_RIGHT (150) to VALUE_RIGHT -
                // VALUE_WIDTH (10) short of the row's right edge.
                const RECT value{row->Rect.right - 150, row->Rect.top, row->Rect.right - 10, row->Rect.bottom};
                EXPECT_GT(ColouredPixels(ui, value, c.Rows[i].Colour == green), 10) << "row " << i;
            }
        }
        CloseEvent();
    }
    event->OnImplement = script;
}

// Dresses one event three ways and opens the dialog afresh each time, as description, rows and
// sound are read only on construction.
TEST(Event, TheDialogShowsTheWholeDescriptionPlaysTheSoundAndARowOpensItsDetails)
{
    UIHarness ui(1024, 768);
    SIM_Event* event = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnAnEvent(ui, event));

    // The credit rating filled in wherever it stands; a one-line text still leaves the picture room.
    event->Description = "Rated <CREDITRATING> today, <CREDITRATING> tomorrow.";
    // A script without a grudge gives no rows, so the height depends on the text and the picture
    // alone.
    event->OnImplement = "SpendAdjusted(10)";
    event->GUISound = "fire.wav";
    const std::string rating = SIM_GetFinanceManager().GetCreditRatingName();
    // With an empty rating the comparison below could not tell a filled-in tag from a dropped one.
    ASSERT_FALSE(rating.empty());
    GUI_Event* dialog = OpenUnderLock<GUI_Event>(event);
    EXPECT_EQ(dialog->Description, "Rated " + rating + " today, " + rating + " tomorrow.");
    // One line of text stays below the picture's needs, so this is the minimum: 56 + 16 + 200 +
    // 55.
    EXPECT_EQ(dialog->Height, 327);
    EXPECT_EQ(dialog->Width, 750);
    EXPECT_EQ(dialog->Title, event->GUIName);
    EXPECT_TRUE(dialog->BModal);

    // The sound plays while the dialog is open and stops when its close button closes it.
    ASSERT_NE(dialog->SoundSource, -1);
    // Copied because the dialog is gone by the time the sound is checked again.
    const int source = dialog->SoundSource;
    EXPECT_TRUE(GUI_GetSounds().IsPlaying(source));
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("event");
    const RECT close = dialog->PCloseButton->Rect;
    // A real click on the button, so the input path, the closing and the destructor that stops the
    // sound are tested together.
    ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_Event::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetSounds().IsPlaying(source));

    // A description of 3000 characters is kept whole and the dialog grows with it.
    std::string longText;
    // The sentence has 33 characters, so 91 of them make 3003 and the resize trims the text to
    // exactly 3000.
    while (longText.size() < 3000)
        longText += "A long account of what happened. ";
    longText.resize(3000);
    // The tag stands after the long text, so the check also shows that the replacement reaches the
    // very end.
    event->Description = longText + "<CREDITRATING>";
    // Without a sound name nothing is played and SoundSource keeps its -1.
    event->GUISound.clear();
    dialog = OpenUnderLock<GUI_Event>(event);
    EXPECT_EQ(dialog->Description, longText + rating);
    EXPECT_EQ(dialog->SoundSource, -1);
    EXPECT_GT(dialog->Height, 327);
    CloseEvent();

    // A row's click closes the dialog and opens its neuron's details after one transition.
    event->Description = "Short.";
    event->OnImplement = "CreateGrudge(Boom,_hidden_,GDP,0.25,0.9)";
    dialog = OpenUnderLock<GUI_Event>(event);
    ASSERT_EQ(dialog->Effects.size(), 1u);
    ui.StepFrames(40);
    // Cleared by hand, so that the transition found running at the end can only have been started
    // by the click.
    GUI_GetTransition().BInTransition = false;
    const RECT row = dialog->Effects[0]->Rect;
    // Falls on the name, but the whole row takes clicks.
    ui.Click(row.left + 40, (row.top + row.bottom) / 2);
    EXPECT_EQ(GUI_Event::PTheWindow, nullptr);
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    // GDP is a simulation value, so ShowDetails chooses this window by the neuron's kind.
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue->Name, "GDP");
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    // The transition begun by the click is still running, while the hold that the row set around
    // ShowDetails has been released.
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    EXPECT_FALSE(GUI_GetTransition().BHoldTransition);
}

// Opens the message for a good and then a bad situation, each over a message already open, and
// checks the window count, the size and the badge's colour.
TEST(SituationMessage, TheBadgeIsGreenForAGoodSituationAndItReplacesAnOpenPictureMessage)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SIM_Situation* good = nullptr;
    SIM_Situation* bad = nullptr;
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        (situation->BGood ? good : bad) = situation;
    ASSERT_TRUE(good && bad);
    {
        RenderLocked lock;
        // Gives the first situation message something to replace; the second then replaces the
        // first.
        GUI_ImageMessage::Create("newturn_event.jpg", "Before", "An open message.", "", nullptr);
    }
    for (SIM_Situation* situation : {good, bad})
    {
        SCOPED_TRACE(situation->Name);
        {
            RenderLocked lock;
            GUI_SituationMessage::Create(situation->IconFile, situation->GUIName, situation->EndMessage, situation);
        }
        // One picture message, the new one.
        int messages = 0;
        for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
            messages += dynamic_cast<GUI_ImageMessage*>(window) != nullptr;
        EXPECT_EQ(messages, 1);
        auto* message = dynamic_cast<GUI_SituationMessage*>(GUI_ImageMessage::PTheWindow);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->Width, 700);
        EXPECT_EQ(message->Height, 220);
        EXPECT_EQ(message->Title, situation->GUIName);
        ui.MoveMouse(5, 760);
        ui.StepFrames(2, UIHarness::Frames::Drawn);
        ui.SaveShot(situation->BGood ? "situation_good" : "situation_bad");
        // The badge's centre lies 74 pixels into the client area and its half width is 64, so the
        // square runs from 10 to 138 both ways.
        const int x = message->ClientArea.left + 74, y = message->ClientArea.top + 74;
        const RECT badge{x - 64, y - 64, x + 64, y + 64};
        // At least an eighth of the square, 2048 of 16384 pixels, must show the situation's
        // colour, and not one pixel the opposite colour.
        EXPECT_GT(ColouredPixels(ui, badge, situation->BGood), 128 * 128 / 8);
        EXPECT_EQ(ColouredPixels(ui, badge, !situation->BGood), 0);
        // The end text beside the badge.
        EXPECT_LT(DarkestIn(ui, RECT{x + 80, message->ClientArea.top + 15, x + 400, message->ClientArea.top + 40}),
                  160);
    }
    // Closed by its button; the next picture message opens cleanly.
    const RECT close = GUI_ImageMessage::PTheWindow->PCloseButton->Rect;
    // The rectangle was copied first, since the button goes with its window.
    ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);
    // Held to the end of the test, covering both the creation and the deletion of the last
    // message.
    RenderLocked lock;
    GUI_ImageMessage::Create("newturn_event.jpg", "After", "Another message.", "", nullptr);
    ASSERT_NE(GUI_ImageMessage::PTheWindow, nullptr);
    delete GUI_ImageMessage::PTheWindow;
}
