// Cause-and-effect strips and the lists of them, on a new game's main screen: the two kinds of
// bar as drawn, the value tooltip, which strips can be clicked and which icon each cause gets,
// which links a list shows, its scrolling, and a strip's click inside a value window.
#include "APP_Input.h"
#include "GEngine.h"
#include "GUI_Campaigncraft.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_Inertia.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyEffects.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_Tooltip.h"
#include "MainScreenSupport.h"
#include "NewGameFixture.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Format.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SaveGame.h"
#include "SIM_SimValue.h"
#include "SIM_Situation.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <memory>

using namespace uitest;

namespace
{
// Draws its children: a stand-in for the window a strip or list lives in.
class Holder : public GUI_WindowBase
{
  public:
    explicit Holder(RECT r)
    {
        SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
        AddToGUI();
    }
    void Draw() override { DrawChildren(); }
};

// Neurons and links made for one test; the links go with their neurons.
class Net
{
  public:
    ~Net()
    {
        while (!Neurons.empty())
            Neurons.pop_back();
    }
    SIM_Neuron* Make(const std::string& name, int type, bool active = true, bool hidden = false)
    {
        auto neuron = std::make_unique<SIM_Neuron>();
        neuron->Name = name;
        neuron->GUIName = "Shown " + name;
        neuron->Type = type;
        neuron->BActive = active;
        neuron->BHidden = hidden;
        Neurons.push_back(std::move(neuron));
        return Neurons.back().get();
    }
    // A link whose effect now is `now` and whose predicted effect is `heading`: the formula
    // passes its input through, and its average over the last `inertia` turns is `now`.
    static SIM_NeuralEffect* Link(SIM_Neuron* host, SIM_Neuron* target, float now, float heading = 0,
                                  int inertia = 1)
    {
        SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
        link->Initialise(host, target, 1.0f, heading);
        link->SetFunction("0+(1.0*x)");
        link->InertialDrag = inertia;
        for (int i = 0; i < inertia; ++i)
        {
            link->History[i] = now;
            host->ActiveHistory[i] = true;
        }
        link->CalculateCurrentEffect();
        return link;
    }
    std::vector<std::unique_ptr<SIM_Neuron>> Neurons;
};

class Strips : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
        GUI_SituationDetails::Close(0);
        delete Host;
        Host = nullptr;
    }
    // A strip 505 wide, so that its bar is 200 wide, in a window of its own.
    GUI_EffectStrip* ShowStrip(SIM_NeuralEffect* link, bool showHost = false)
    {
        RenderLocked lock;
        delete Host;
        Host = new Holder(STRIP);
        auto* strip = new GUI_EffectStrip(link, showHost, false);
        Host->AddChild(strip);
        strip->SetPosition(float(STRIP.left), float(STRIP.top), float(STRIP.right), float(STRIP.bottom));
        strip->Initialise();
        return strip;
    }

    static constexpr RECT STRIP{100, 100, 605, 132};
    static constexpr int CENTRE_X = 450, BAR_Y = 116; // the bar runs from 350 to 550
    Holder* Host = nullptr;
    Net Model;
};

struct Piece
{
    float Width, Centre;
};

void ExpectPieces(const GUI_EffectStrip& strip, int first, const Piece (&pieces)[3], const std::string& what)
{
    for (int k = 0; k < 3; ++k)
    {
        const BaseSprite& sprite = strip.Sprites[first + k];
        EXPECT_FLOAT_EQ(sprite.width, pieces[k].Width) << what << " piece " << k;
        // Corners sit on pixel centres.
        if (pieces[k].Width > 0)
        {
            EXPECT_FLOAT_EQ(sprite.vertices[0].x, float(int(pieces[k].Centre - pieces[k].Width / 2)) + 0.5f)
                << what << " piece " << k;
            EXPECT_FLOAT_EQ(sprite.vertices[1].x, float(int(pieces[k].Centre + pieces[k].Width / 2)) + 0.5f)
                << what << " piece " << k;
        }
    }
}
} // namespace

TEST_F(Strips, TheSignedBarGrowsFromTheCentreGreenToTheRightAndRedToTheLeft)
{
    SIM_Neuron* host = Model.Make("cause", NEURON_SIMVALUE);
    SIM_Neuron* target = Model.Make("subject", NEURON_SIMVALUE);
    SIM_NeuralEffect* link = Net::Link(host, target, 0);
    struct Case
    {
        float Value;
        Piece Pieces[3]; // start piece, body, end cap: width and centre
    };
    // Half the 200-pixel bar is 100: the length is 100 x the value.
    const Case cases[] = {
        {0.5f, {{4, 452}, {30, 469}, {16, 492}}},
        {-0.5f, {{4, 448}, {30, 431}, {16, 408}}},
        {0.0f, {{0, 0}, {0, 0}, {0, 0}}},
        {0.15f, {{0, 0}, {0, 0}, {15, 457.5f}}},
        {-0.19f, {{0, 0}, {3, 448.5f}, {16, 439}}},
        {1.0f, {{4, 452}, {80, 494}, {16, 542}}},
    };
    for (const Case& c : cases)
    {
        link->Effect = c.Value;
        GUI_EffectStrip* strip = ShowStrip(link);
        ASSERT_EQ(strip->BarRect.right - strip->BarRect.left, 200);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        const std::string what = "value " + std::to_string(c.Value);
        ExpectPieces(*strip, GUI_EffectStrip::CURRENT_START, c.Pieces, what);
        // Equal values draw one bar, the current one.
        ExpectPieces(*strip, GUI_EffectStrip::FINAL_START, c.Pieces, what);
        const float length = 100 * c.Value;
        if (std::abs(length) < 10)
            continue;
        Ui.SaveShot("signed_" + std::to_string(int(c.Value * 100)));
        // Inside the bar, a third along: green for a rise, red for a fall; past its end, neither.
        const Colour in = Ui.PixelAt(CENTRE_X + int(length * 0.66f), BAR_Y);
        const Colour past = Ui.PixelAt(CENTRE_X + int(length) + (length > 0 ? 6 : -6), BAR_Y);
        if (c.Value > 0)
            EXPECT_GT(in.G, in.R + 60) << what << ": " << in.R << "," << in.G << "," << in.B;
        else
            EXPECT_GT(in.R, in.G + 60) << what << ": " << in.R << "," << in.G << "," << in.B;
        if (std::abs(c.Value) < 1)
        {
            EXPECT_LT(std::abs(past.G - past.R), 40) << what << ": " << past.R << "," << past.G << "," << past.B;
        }
    }

    // The colour says what the effect means for the neuron it changes: more crime or a
    // recession is red, less crime or a boom green, more car use (neither) grey.
    enum Look
    {
        GREEN,
        RED,
        GREY
    };
    const struct
    {
        const char* Target;
        float Value;
        Look Expected;
    } judged[] = {{"CrimeRate", 0.5f, RED},   {"CrimeRate", -0.5f, GREEN}, {"EconomicBoom", 0.5f, GREEN},
                  {"Recession", 0.5f, RED},   {"CarUsage", 0.5f, GREY},    {"CarUsage", -0.5f, GREY}};
    for (const auto& j : judged)
    {
        const std::string what = std::string(j.Target) + " " + std::to_string(j.Value);
        SIM_Neuron* subject = SIM_Neuron::GetNeuronFromName(j.Target);
        ASSERT_NE(subject, nullptr) << what;
        SIM_NeuralEffect* into = Net::Link(host, subject, j.Value);
        ShowStrip(into);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        const Colour in = Ui.PixelAt(CENTRE_X + int(100 * j.Value * 0.66f), BAR_Y);
        const std::string seen = what + ": " + std::to_string(in.R) + "," + std::to_string(in.G) + "," +
                                 std::to_string(in.B);
        if (j.Expected == GREEN)
            EXPECT_GT(in.G, in.R + 60) << seen;
        else if (j.Expected == RED)
            EXPECT_GT(in.R, in.G + 60) << seen;
        else
            EXPECT_LT(std::abs(in.R - in.G), 30) << seen;
    }
}

TEST_F(Strips, TheMultiplierBarGrowsFromTheLeftEdgeAndCutsItsLastPiece)
{
    SIM_Neuron* host = Model.Make("cause", NEURON_SIMVALUE);
    SIM_Neuron* target = Model.Make("product", NEURON_SIMVALUE);
    target->Mode = 1; // the strip names the target, which multiplies its inputs
    SIM_NeuralEffect* link = Net::Link(host, target, 0.5f);
    GUI_EffectStrip* strip = ShowStrip(link);
    ASSERT_EQ(strip->DisplayMode, GUI_EffectStrip::MODE_MULTIPLY);
    struct Case
    {
        float Value; // of a 200-pixel bar
        Piece Pieces[3];
        int CutPiece;  // whose u1 is cut, -1 for none
        float CutU1;
    };
    const Case cases[] = {
        {0.2f, {{16, 358}, {8, 370}, {16, 382}}, -1, 0},       // 40 pixels
        {0.1f, {{16, 358}, {0, 0}, {4, 368}}, 2, 0.625f},      // 20: the end cap cut to 4
        {0.05f, {{10, 355}, {0, 0}, {0, 0}}, 0, 0.6875f},      // 10: the turned cap alone, cut
        {-0.025f, {{-5, 0}, {0, 0}, {0, 0}}, -1, 0},           // -5: nothing
    };
    for (const Case& c : cases)
    {
        const std::string what = "value " + std::to_string(c.Value);
        strip->PositionMultiply(c.Value, GUI_EffectStrip::CURRENT_START, GUI_EffectStrip::CURRENT_BODY,
                                GUI_EffectStrip::CURRENT_END);
        ExpectPieces(*strip, GUI_EffectStrip::CURRENT_START, c.Pieces, what);
        if (c.CutPiece >= 0)
        {
            EXPECT_FLOAT_EQ(strip->Sprites[GUI_EffectStrip::CURRENT_START + c.CutPiece].vertices[1].u, c.CutU1)
                << what;
        }
    }
    // Laid out, a product's bar reads as a share of the bar from its left edge, in grey.
    strip->SetValues(0.5f, 0.5f, true);
    {
        RenderLocked lock;
        strip->Initialise();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("multiplier");
    EXPECT_FLOAT_EQ(strip->Sprites[GUI_EffectStrip::CURRENT_END].vertices[1].x, 350 + 100 + 0.5f);
    const Colour in = Ui.PixelAt(350 + 50, BAR_Y);
    EXPECT_LT(std::abs(in.R - in.G), 12) << in.R << "," << in.G << "," << in.B;
    EXPECT_LT(Luminance(in), 200);
}

TEST_F(Strips, TheValueTooltipShowsOneValueOrBothAndTheInertiaShowsItsTurns)
{
    SIM_Neuron* host = Model.Make("cause", NEURON_SIMVALUE);
    SIM_Neuron* sum = Model.Make("sum", NEURON_SIMVALUE);
    SIM_Neuron* product = Model.Make("product", NEURON_SIMVALUE);
    product->Mode = 1;
    GUI_EffectStrip* signedStrip = ShowStrip(Net::Link(host, sum, 0.1f, 0, 6));
    EXPECT_EQ(signedStrip->PInertia->Text, "(6)");
    RenderLocked lock;
    GUI_EffectStrip multiply(Net::Link(host, product, 0), false, false);
    struct Case
    {
        GUI_EffectStrip* Strip;
        float Current, Final;
        const char* Expected;
    };
    const Case cases[] = {
        {signedStrip, 0.12f, 0.12f, "+12.00%"},
        {signedStrip, 0.12f, 0.30f, "Now: +12.00% In time: +30.00%"},
        {signedStrip, -0.25f, -0.25f, "-25.00%"},
        {signedStrip, 0.0f, 0.0f, "0.00%"},
        {signedStrip, 2.0f, -3.0f, "Now: +100.00% In time: -100.00%"}, // clamped
        {&multiply, 0.5f, 0.5f, "X 0.50"},
        {&multiply, 0.5f, 0.8f, "Now: X 0.50 In time: X 0.80"},
        {&multiply, -0.25f, 0.5f, "Now: -25.00% In time: X 0.50"},
    };
    for (const Case& c : cases)
    {
        c.Strip->SetValues(c.Current, c.Final, false);
        ASSERT_EQ(c.Strip->PTooltips[1]->Lines.size(), 1u) << c.Expected;
        EXPECT_EQ(c.Strip->PTooltips[1]->Lines[0], c.Expected);
    }
    // Unequal values draw the longer bar first and the shorter over it: both lengths show.
    signedStrip->SetValues(0.12f, 0.30f, false);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("two_bars");
    EXPECT_FLOAT_EQ(signedStrip->Sprites[GUI_EffectStrip::CURRENT_END].width, 12);
    EXPECT_FLOAT_EQ(signedStrip->Sprites[GUI_EffectStrip::FINAL_BODY].width, 10);
    // The long names of a link's neurons are never cut in the tooltip.
    const std::string longName(600, 'n');
    SIM_Neuron* named = Model.Make("long", NEURON_SIMVALUE);
    named->GUIName = longName;
    GUI_EffectStrip* longStrip = ShowStrip(Net::Link(named, sum, 0.1f), true);
    std::string joined;
    for (const std::string& line : longStrip->PTooltips[0]->Lines)
        joined += line;
    EXPECT_EQ(joined.size(), longName.size());
    EXPECT_LT(longStrip->Label.size(), longName.size()) << "the label is cut to its room";
}

TEST_F(Strips, OnlyActiveDetailsCanBeClickedAndEachKindOfCauseHasItsIcon)
{
    RenderLocked lock;
    struct Clickable
    {
        const char* What;
        int Type;
        bool Active;
        const char* Name;
        bool Expected;
    };
    const Clickable clickable[] = {
        {"a situation", NEURON_SITUATION, true, "s", true},
        {"a value", NEURON_SIMVALUE, true, "v", true},
        {"a voter group", NEURON_VOTERTYPE, true, "g", true},
        {"a policy", NEURON_POLICY, true, "p", true},
        {"a perception", NEURON_PERCEPTION, true, "q", true},
        {"an inactive situation", NEURON_SITUATION, false, "si", false},
        {"an inactive policy", NEURON_POLICY, false, "pi", false},
        {"the year", NEURON_SIMVALUE, true, "_year", false},
        {"a policy's income", NEURON_POLICY_MONEY, true, "m", false},
        {"a plain neuron", NEURON_PLAIN, true, "n", false},
    };
    SIM_Neuron* subject = Model.Make("subject", NEURON_SIMVALUE);
    for (const Clickable& c : clickable)
    {
        GUI_EffectStrip strip(Net::Link(Model.Make(c.Name, c.Type, c.Active), subject, 0.2f), true, false);
        EXPECT_EQ(strip.BClickable, c.Expected) << c.What;
    }
    // A manifesto pledge's grudge always leads to the manifesto.
    SIM_Neuron* pledge = Model.Make("grudge_manifesto_pledge_3", NEURON_GRUDGE, false);
    SIM_Neuron* year = Model.Make("_year", NEURON_SIMVALUE);
    EXPECT_TRUE(GUI_EffectStrip(Net::Link(pledge, year, 0.2f), false, false).BClickable);

    // Not clickable: no hand, no shade, and a click is the plain window's.
    GUI_EffectStrip* plain = ShowStrip(Net::Link(Model.Make("si2", NEURON_SITUATION, false), subject, 0.2f), true);
    Ui.MoveMouse(STRIP.left + 20, STRIP.top + 10);
    EXPECT_FALSE(plain->BHighlight);
    Ui.Click(STRIP.left + 20, STRIP.top + 10);
    EXPECT_EQ(GUI_SituationDetails::PTheWindow, nullptr);
    GUI_EffectStrip* active = ShowStrip(Net::Link(Model.Make("s2", NEURON_SITUATION, true), subject, 0.2f), true);
    Ui.MoveMouse(STRIP.left + 22, STRIP.top + 12);
    EXPECT_TRUE(active->BHighlight);
    // The pledge's strip opens the campaign on its manifesto tab.
    ShowStrip(Net::Link(pledge, year, 0.2f), false);
    Ui.Click(STRIP.left + 20, STRIP.top + 10);
    EXPECT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 1u);
    {
        RenderLocked lock;
        GUI_Campaigncraft::Close();
    }
    // Clicked while the dialog is open (from a window over it), the dialog comes back on its
    // manifesto at once, and once the player closes it, it stays closed.
    {
        RenderLocked lock;
        GUI_EffectStrip* over = ShowStrip(Net::Link(pledge, year, 0.2f), false);
        GUI_Campaigncraft::Create();
        EXPECT_TRUE(over->CheckClick(float(STRIP.left + 20), float(STRIP.top + 10)));
    }
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 1u);
    {
        RenderLocked lock;
        GUI_Campaigncraft::Close();
    }
    Ui.StepFrames(3);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);

    ASSERT_FALSE(SIM_GetDilemmaManager().Dilemmas.empty());
    ASSERT_FALSE(SIM_GetEventManager().Events.empty());
    struct IconCase
    {
        const char* What;
        SIM_Neuron* Host;
        SIM_Neuron* Target;
        const char* Icon; // null for none
    };
    SIM_Neuron* value = Model.Make("value", NEURON_SIMVALUE);
    SIM_Neuron* socialism = SIM_Neuron::GetNeuronFromName("_global_socialism");
    ASSERT_NE(socialism, nullptr);
    const IconCase icons[] = {
        {"to a policy's money", value, Model.Make("Tax_income", NEURON_POLICY_MONEY), GUI_EffectStrip::ICON_INCOME},
        {"to a group's income", value, Model.Make("gi", NEURON_GROUP_INCOME), GUI_EffectStrip::ICON_INCOME},
        {"to a group's size", value, Model.Make("gf", NEURON_GROUP_FREQUENCY), GUI_EffectStrip::ICON_MEMBERSHIP},
        {"to socialism", value, socialism, GUI_EffectStrip::ICON_MEMBERSHIP},
        {"a dilemma's grudge", Model.Make(SIM_GetDilemmaManager().Dilemmas.front()->Name, NEURON_GRUDGE), value,
         GUI_EffectStrip::ICON_DILEMMA},
        {"an event's grudge", Model.Make(SIM_GetEventManager().Events.front()->Name, NEURON_GRUDGE), value,
         GUI_EffectStrip::ICON_EVENT},
        {"another grudge", Model.Make("odd_grudge", NEURON_GRUDGE), value, nullptr},
        {"a value to a value", value, subject, nullptr},
    };
    for (const IconCase& c : icons)
    {
        GUI_EffectStrip strip(Net::Link(c.Host, c.Target, 0.2f), true, false);
        EXPECT_EQ(strip.BHasIcon, c.Icon != nullptr) << c.What;
        if (c.Icon)
        {
            EXPECT_EQ(strip.Icon.Texture.GetTextureName(), c.Icon) << c.What;
        }
    }
}

TEST_F(Strips, AListShowsTheLinksWithAnEffectAndScrollsWhatDoesNotFit)
{
    SIM_Neuron* subject = Model.Make("subject", NEURON_SIMVALUE);
    struct Case
    {
        const char* What;
        bool Input; // a link into the subject, else out of it
        bool Active, Hidden;
        float Effect, Heading;
        bool Listed, ListedShowingHidden;
    };
    const Case cases[] = {
        {"an input with an effect", true, true, false, 0.2f, 0.2f, true, true},
        {"an input heading somewhere", true, true, false, 0, 0.3f, true, true},
        {"an input without effect", true, true, false, 0, 0, false, true},
        {"an input from a hidden neuron", true, true, true, 0.2f, 0.2f, false, true},
        {"an input from an inactive neuron", true, false, false, 0.2f, 0, true, true},
        {"an inactive input without effect", true, false, false, 0, 0, false, true},
        {"an output with an effect", false, true, false, 0.2f, 0.2f, true, true},
        {"an output without effect", false, true, false, 0, 0, false, true},
        {"an output to a hidden neuron", false, true, true, 0.2f, 0.2f, false, true},
        {"an output to an inactive neuron", false, false, false, 0.2f, 0.2f, false, false},
    };
    std::vector<std::string> expected[2][2]; // [inputs?][showing hidden?]
    int k = 0;
    for (const Case& c : cases)
    {
        SIM_Neuron* other = Model.Make("other" + std::to_string(k++), NEURON_SIMVALUE, c.Active, c.Hidden);
        // The subject is active: a link out of it computes its heading from its input.
        Net::Link(c.Input ? other : subject, c.Input ? subject : other, c.Effect, c.Heading);
        for (bool hidden : {false, true})
            if (hidden ? c.ListedShowingHidden : c.Listed)
                expected[c.Input][hidden].push_back(other->GUIName);
    }
    Holder* host = nullptr;
    {
        RenderLocked lock;
        host = Host = new Holder(RECT{100, 100, 600, 700});
    }
    for (bool hidden : {false, true})
        for (bool inputs : {true, false})
        {
            RenderLocked lock;
            GUI_EffectsList::BShowHidden = hidden;
            auto* list = new GUI_EffectsList(subject);
            host->AddChild(list);
            list->Initialise("Title", inputs ? GUI_EffectsList::TYPE_INPUTS : GUI_EffectsList::TYPE_OUTPUTS);
            GUI_EffectsList::BShowHidden = false;
            std::vector<std::string> shown;
            for (const GUI_EffectStrip* strip : list->Strips)
                shown.push_back(strip->PTargetNeuron->GUIName);
            EXPECT_EQ(shown, expected[inputs][hidden]) << (inputs ? "inputs" : "outputs") << (hidden ? ", hidden too" : "");
            delete list;
        }

    // 20 strips where 7 fit, 32 pixels each below a 30-pixel title band: 30 + 7 x 32 = 254,
    // and an eighth would start inside the list but not fit: it is scrolled to, not drawn cut.
    SIM_Neuron* busy = Model.Make("busy", NEURON_SIMVALUE);
    for (int i = 0; i < 20; ++i)
        Net::Link(Model.Make("cause" + std::to_string(i), NEURON_SIMVALUE), busy, 0.04f * float(i + 1),
                  0.04f * float(i + 1));
    GUI_EffectsList* list = nullptr;
    {
        RenderLocked lock;
        list = new GUI_EffectsList(busy);
        host->AddChild(list);
        list->Initialise("What affects it", GUI_EffectsList::TYPE_INPUTS);
        list->SetPosition(100, 100, 600, 100 + 254 + 20);
        list->Resize();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("list_of_20");
    ASSERT_EQ(list->Strips.size(), 20u);
    ASSERT_EQ(list->VisibleStrips.size(), 7u) << "the eighth is left for the scroll bar";
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), 13);
    EXPECT_TRUE(list->PScrollBar->BVisible);
    EXPECT_EQ(list->VisibleStrips[6]->Rect.bottom, 100 + 30 + 7 * 32);
    list->PScrollBar->SetScrollPos(13);
    Ui.StepFrames(1);
    ASSERT_EQ(list->VisibleStrips.size(), 7u);
    EXPECT_EQ(list->VisibleStrips.front(), list->Strips[13]);
    EXPECT_EQ(list->VisibleStrips.front()->Rect.top, 130);
    EXPECT_EQ(list->VisibleStrips.back(), list->Strips[19]);

    // The strip under the mouse is remembered by its place, and entering it again is silent.
    Ui.MoveMouse(300, 140);
    EXPECT_EQ(list->LastMouseover, 13);
    Ui.MoveMouse(300, 175);
    EXPECT_EQ(list->LastMouseover, 14);
    // A fill frees every strip; the place it remembered is forgotten with them.
    {
        RenderLocked lock;
        list->SetNeuron(subject);
    }
    EXPECT_EQ(list->LastMouseover, -1);
    EXPECT_EQ(list->PScrollBar->GetScrollPos(), 0);
    EXPECT_FALSE(list->PScrollBar->BVisible);
    // A null neuron leaves the list as it was.
    const size_t before = list->Strips.size();
    {
        RenderLocked lock;
        list->SetNeuron(nullptr);
    }
    EXPECT_EQ(list->Strips.size(), before);
    // A list of no known kind is reported and stays empty.
    Ui.ExpectReport("Invalid effects list type");
    {
        RenderLocked lock;
        auto* odd = new GUI_EffectsList(busy);
        host->AddChild(odd);
        odd->Initialise("Odd", static_cast<GUI_EffectsList::EFFECT_TYPE>(7));
        EXPECT_TRUE(odd->Strips.empty());
        delete odd;
    }
    Ui.StepFrames(1);
}

// A list gives all its strips one label column, wide enough for its longest name where the bar
// keeps its least width, so that every name is whole and the bars' centres line up; a name too
// long for any column ends in "..." and its tooltip keeps it whole.
TEST_F(Strips, AListsLabelColumnHoldsItsLongestNameAndKeepsTheBarsInLine)
{
    const std::string longName = "A Long Name That Needs Its Room";
    const std::string tooLong = longName + " And Then Goes On Far Past Any Room";
    struct Case
    {
        const char* What;
        int Width;         // the list's
        std::string Extra; // one more cause's name besides two short ones
        bool Wider;        // the column grows past the usual one
        bool ExtraWhole;
    };
    const Case cases[] = {
        {"short names keep the usual column", 700, "Short", false, true},
        {"a long name widens the column", 700, longName, true, true},
        {"a narrow list keeps half its width", 300, "Short", false, true},
        {"a name past every column", 700, tooLong, true, false},
    };
    Holder* host = nullptr;
    {
        RenderLocked lock;
        host = Host = new Holder(RECT{20, 100, 1000, 700});
    }
    Ui.RecordLayout();
    int k = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        SIM_Neuron* subject = Model.Make("subject" + std::to_string(k++), NEURON_SIMVALUE);
        for (const std::string& name : {std::string("One"), std::string("Two"), c.Extra})
        {
            SIM_Neuron* cause = Model.Make("cause" + std::to_string(k++), NEURON_SIMVALUE);
            cause->GUIName = name;
            Net::Link(cause, subject, 0.3f, 0.3f);
        }
        GUI_EffectsList* list = nullptr;
        {
            RenderLocked lock;
            list = new GUI_EffectsList(subject);
            host->AddChild(list);
            list->Initialise("Causes", GUI_EffectsList::TYPE_INPUTS);
            list->SetPosition(20, 100, float(20 + c.Width), 300);
            list->Resize();
        }
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        ASSERT_EQ(list->VisibleStrips.size(), 3u);
        const GUI_EffectStrip* extra = list->VisibleStrips.back();
        const int w = extra->Rect.right - extra->Rect.left;
        const int column = extra->BarRect.left - extra->Rect.left;
        const int usual = std::min(w / 2, GUI_EffectStrip::MAX_LABEL_WIDTH);
        EXPECT_EQ(column > usual, c.Wider) << column;
        if (c.Wider)
        {
            EXPECT_GE(extra->BarRect.right - extra->BarRect.left, GUI_EffectStrip::MIN_BAR_WIDTH);
            if (c.ExtraWhole)
            {
                EXPECT_EQ(column, extra->LabelNeed()) << "no wider than the name needs";
            }
        }
        else
        {
            EXPECT_EQ(column, usual);
        }
        for (const GUI_EffectStrip* strip : list->VisibleStrips)
            EXPECT_EQ(strip->BarRect.left, extra->BarRect.left) << strip->Label;
        EXPECT_EQ(list->VisibleStrips[0]->Label, "One");
        EXPECT_EQ(extra->Label == c.Extra, c.ExtraWhole) << extra->Label;
        if (!c.ExtraWhole)
        {
            EXPECT_EQ(extra->Label.substr(extra->Label.size() - 3), "...");
            EXPECT_EQ(extra->PTooltips[0]->Lines, std::vector<std::string>{c.Extra});
        }
        for (const std::string& finding : Ui.LayoutFindings(UIHarness::Findings::AsSeen))
            if (finding.find("GUI_Effect") != std::string::npos)
                ADD_FAILURE() << finding;
        RenderLocked lock;
        delete list;
    }
}

TEST_F(Strips, AStripInAValueWindowClosesItAndOpensTheDetailsOfTheNeuronItNames)
{
    SIM_SimValue* gdp = dynamic_cast<SIM_SimValue*>(SIM_Neuron::GetNeuronFromName("GDP"));
    ASSERT_NE(gdp, nullptr);
    {
        RenderLocked lock;
        GUI_SimValueDetails::Create(gdp);
    }
    // Past the screen wipe.
    Ui.StepFrames(40);
    GUI_SimValueDetails* window = GUI_SimValueDetails::PTheWindow;
    ASSERT_NE(window, nullptr);
    // The first clickable strip that names another value or a situation.
    GUI_EffectStrip* target = nullptr;
    for (GUI_EffectsList* list : {window->PEffects, window->PInfluences})
        for (GUI_EffectStrip* strip : list->VisibleStrips)
            if (!target && strip->BClickable && strip->PTargetNeuron != gdp &&
                (dynamic_cast<SIM_SimValue*>(strip->PTargetNeuron) ||
                 dynamic_cast<SIM_Situation*>(strip->PTargetNeuron)))
                target = strip;
    ASSERT_NE(target, nullptr) << "GDP links to no other value";
    SIM_Neuron* named = target->PTargetNeuron;
    const RECT r = target->Rect;
    Ui.MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2, UIHarness::Frames::Drawn);
    EXPECT_TRUE(target->BHighlight);
    Ui.SaveShot("value_window_hover");
    Ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Ui.StepFrames(40, UIHarness::Frames::Drawn);
    if (named->Type == NEURON_SIMVALUE)
    {
        ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
        EXPECT_EQ(static_cast<SIM_Neuron*>(GUI_SimValueDetails::PTheWindow->PValue), named);
    }
    else
    {
        EXPECT_EQ(GUI_SimValueDetails::PTheWindow, nullptr);
        ASSERT_NE(GUI_SituationDetails::PTheWindow, nullptr);
        EXPECT_EQ(static_cast<SIM_Neuron*>(GUI_SituationDetails::PTheWindow->PSituation), named);
    }
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.size(), 1u) << "the first window is gone";
    Ui.SaveShot("after_click");
}

// The strips predict without touching the model: a policy's window opened with a link whose
// desired input lags its host (as the model may hold one), its strips drawn frame after frame
// and one hovered for its tooltip, leaves the policy's links (which a save does not hold whole)
// and a saved game byte for byte as they were.
TEST_F(Strips, APolicysStripsShownAndHoveredLeaveTheModelAsItWas)
{
    SIM_Policy* policy = nullptr;
    for (SIM_Policy* candidate : SIM_GetPolicyManager().Policies)
        if (candidate->BActive && !candidate->Outputs.empty() && !policy)
            policy = candidate;
    ASSERT_NE(policy, nullptr);
    // The save's own time stamp aside, the whole game as the game's writer writes it.
    const auto saved = [](const std::string& name)
    {
        EXPECT_TRUE(SIM_GetSaveGame().SaveGame(name));
        std::string text = testsupport::ReadFile(SIM_SaveGame::GetSavePath(name));
        const size_t date = text.find("(DD-MM-YYYY)");
        if (date != std::string::npos)
        {
            const size_t start = text.rfind('\n', date) + 1; // 0 on the first line
            text.erase(start, text.find('\n', date) - start);
        }
        return text;
    };
    {
        RenderLocked lock;
        policy->Outputs.front()->SetDesiredOutputThrottle(policy->Value < 0.5f ? policy->Value + 0.25f
                                                                               : policy->Value - 0.25f);
    }
    const auto links = [policy]
    {
        std::string digest = SIM_Format("%a %a\n", policy->Value, policy->Implementation);
        for (const SIM_NeuralEffect* link : policy->Outputs)
            digest += SIM_Format("%a %a %a\n", link->OutputThrottle, link->DesiredOutputThrottle,
                                 link->GetEffect());
        return digest;
    };
    const std::string before = saved("strips_before") + links();
    {
        RenderLocked lock;
        GUI_PolicyDetails::Create(policy, false);
    }
    Ui.StepFrames(30);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    const std::vector<GUI_EffectStrip*>& strips = GUI_PolicyDetails::PTheWindow->PEffects->ShownStrips;
    ASSERT_FALSE(strips.empty());
    const POINT over = Centre(strips.front()->Rect);
    Ui.MoveMouse(over.x, over.y);
    Ui.StepFrames(90, UIHarness::Frames::Drawn);
    Ui.SaveShot("policy_strip_hovered");
    Ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
    ASSERT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_TRUE(saved("strips_after") + links() == before) << "the strips changed the game";
}
