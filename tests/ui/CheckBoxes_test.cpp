// Check boxes and single-choice groups on a test screen: labels, layout, which part takes a
// click, the group's choice and its sound, clicked through the harness and looked at.
#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_CheckBoxGroup.h"
#include "GUI_CheckButton.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"
#include "WidgetScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// The test screen: a panel with two groups (term length and term limit) and two single boxes.
constexpr int PANEL_LEFT = 60, PANEL_TOP = 40, PANEL_RIGHT = 740, PANEL_BOTTOM = 430;
constexpr int GROUP_LEFT = 100, GROUP_RIGHT = 700, LENGTH_TOP = 70, LIMIT_TOP = 180, GROUP_HEIGHT = 82;
constexpr int BOX_LEFT = 120, BOX_RIGHT = 520, BOX_HEIGHT = 42, FIRST_BOX_TOP = 290, BOX_STEP = 56;

int Toggled = 0;
unsigned long ToggledArgument = 0;
void OnToggle(unsigned long argument)
{
    ++Toggled;
    ToggledArgument = argument;
}

class CheckPanel : public GUI_WindowBase
{
  public:
    CheckPanel()
    {
        Frame.SetTexture("window_background.dds");
        Frame.AddShadow();
        SetPosition(PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM);
        Frame.SetPosition(Rect, 32, true);
    }
    void Draw() override
    {
        Frame.Draw();
        DrawButtons();
        DrawChildren();
    }
    GUI_WindowBackground Frame;
};

struct Boxes
{
    CheckPanel* Panel = nullptr;
    GUI_CheckBoxGroup* Length = nullptr;
    GUI_CheckBoxGroup* Limit = nullptr;
    GUI_CheckButton* Music = nullptr;
    GUI_CheckButton* Autosave = nullptr;
};

// Built as the mission customisation and the options dialog build theirs.
Boxes Build()
{
    RenderLocked lock;
    Boxes s;
    s.Panel = new CheckPanel;
    s.Length = new GUI_CheckBoxGroup("Term length in years");
    for (int years : {3, 4, 5})
        s.Length->AddOption(years);
    s.Limit = new GUI_CheckBoxGroup("Term limit");
    for (int terms : {2, 3, 4, 5, GUI_CheckBoxGroup::NO_LIMIT})
        s.Limit->AddOption(terms);
    s.Length->SetPosition(GROUP_LEFT, LENGTH_TOP, GROUP_RIGHT, LENGTH_TOP + GROUP_HEIGHT);
    s.Limit->SetPosition(GROUP_LEFT, LIMIT_TOP, GROUP_RIGHT, LIMIT_TOP + GROUP_HEIGHT);
    s.Length->Resize();
    s.Limit->Resize();
    s.Length->SetValue(4);
    s.Limit->SetValue(GUI_CheckBoxGroup::NO_LIMIT);
    s.Panel->AddChild(s.Length);
    s.Panel->AddChild(s.Limit);
    s.Music = new GUI_CheckButton("", OnToggle, 7);
    s.Music->SetRawText("Play music during the game");
    s.Music->SetPosition(BOX_LEFT, FIRST_BOX_TOP, BOX_RIGHT, FIRST_BOX_TOP + BOX_HEIGHT);
    s.Autosave = new GUI_CheckButton("", OnToggle, 8);
    s.Autosave->SetRawText("Save the game after every turn");
    s.Autosave->SetPosition(BOX_LEFT, FIRST_BOX_TOP + BOX_STEP, BOX_RIGHT,
                            FIRST_BOX_TOP + BOX_STEP + BOX_HEIGHT);
    s.Autosave->BChecked = true;
    s.Panel->AddButton(s.Music);
    s.Panel->AddButton(s.Autosave);
    s.Panel->AddToGUI();
    return s;
}

std::vector<bool> Checked(const GUI_CheckBoxGroup& group)
{
    std::vector<bool> out;
    for (const GUI_CheckButton* option : group.Options)
        out.push_back(option->BChecked);
    return out;
}

int HeavyClicks()
{
    GUI_Sounds& sounds = GUI_GetSounds();
    return int(std::count_if(sounds.PlayingSounds.begin(), sounds.PlayingSounds.end(),
                             [&](const GUI_Sounds::PlayingSound& p)
                             { return p.Name == sounds.InterfaceSounds[SOUND_HEAVYCLICK]; }));
}

struct Spot
{
    int x, y;
};

// The centre of a box's square, as last drawn.
Spot Square(const GUI_CheckButton* box)
{
    return {int(box->BoxSprite.GetCenterX()), int(box->BoxSprite.GetCenterY())};
}

// Navy of the tick inside the square's middle.
bool Ticked(const UIHarness& ui, const GUI_CheckButton* box)
{
    const Spot p = Square(box);
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
        {
            const Colour c = ui.PixelAt(p.x + dx, p.y + dy);
            if (c.R + c.G + c.B < 250)
                return true;
        }
    return false;
}
} // namespace

using CheckBoxes = WidgetScreenTest<800, 600>;

TEST_F(CheckBoxes, LabelsAndLayout)
{
    RenderLocked lock;

    // -1 reads as the text of "NOLIMIT"; every other value as its number.
    GUI_CheckBoxGroup group("Term limit");
    for (int value : {2, 10, -1, -7})
        group.AddOption(value);
    const std::string noLimit = GTranslation::GetString("NOLIMIT");
    EXPECT_NE(noLimit, "NOLIMIT") << "the data's strings translate it";
    ASSERT_EQ(group.Options.size(), 4u);
    EXPECT_EQ(group.Options[0]->Label, "2");
    EXPECT_EQ(group.Options[1]->Label, "10");
    EXPECT_EQ(group.Options[2]->Label, noLimit);
    EXPECT_EQ(group.Options[3]->Label, "-7");
    EXPECT_EQ(group.Buttons.size(), 4u) << "the group's button list owns the options";
    EXPECT_EQ(group.Options[2]->PCallback, nullptr);

    // The row is centred: each slot is its label's length plus 84.
    group.SetPosition(100, 50, 700, 150);
    group.Resize();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    int total = 0;
    for (const GUI_CheckButton* option : group.Options)
        total += GetTextEngine().GetStringLength(option->Label) + 84;
    const int first = int(100 + float(600 - total) * 0.5f);
    EXPECT_EQ(group.Options[0]->Rect.left, first);
    EXPECT_EQ(group.Options[0]->Rect.top, 90);
    EXPECT_EQ(group.Options[0]->Rect.bottom, 150);
    EXPECT_EQ(group.Options[0]->Rect.right, first + GetTextEngine().GetStringLength("2") + 84);
    for (size_t i = 1; i < group.Options.size(); ++i)
        EXPECT_EQ(group.Options[i]->Rect.left, group.Options[i - 1]->Rect.right);
    EXPECT_NEAR(group.Options.back()->Rect.right, first + total, 1);

    // SetValue: a value no option has unchecks them all and is still kept.
    struct Set
    {
        int Value;
        std::vector<bool> Checked;
    };
    const Set sets[] = {{10, {false, true, false, false}},
                        {-1, {false, false, true, false}},
                        {7, {false, false, false, false}},
                        {0, {false, false, false, false}}};
    for (const Set& s : sets)
    {
        group.SetValue(s.Value);
        EXPECT_EQ(group.CurrentValue, s.Value);
        EXPECT_EQ(Checked(group), s.Checked) << "value " << s.Value;
    }

    // Labels are cut at 63 characters, translated or not.
    const std::string longText(80, 'x');
    GUI_CheckButton raw("", nullptr, 0);
    raw.SetRawText(longText.c_str());
    EXPECT_EQ(raw.Label, longText.substr(0, 63));
    raw.SetRawText(longText.substr(0, 63).c_str());
    EXPECT_EQ(raw.Label.size(), 63u);
    Ui.WriteHomeFile("long.ini", "[strings]\nLONG_LABEL = " + std::string(70, 'y') + "\n");
    GTranslation::AddStrings("strings", Ui.Home() + "/long.ini");
    GUI_CheckButton translated("LONG_LABEL", nullptr, 0);
    EXPECT_EQ(translated.Label, std::string(63, 'y'));
}

TEST_F(CheckBoxes, OnlyTheSquareTakesClicks)
{
    Boxes s = Build();
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1);

    // A single box: the square flips it and runs the action; the label and the panel between
    // do nothing.
    const RECT label = s.Music->LabelRect;
    Ui.Click((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    Ui.Click(s.Music->Rect.left + 60, s.Music->Rect.top + 21);
    EXPECT_FALSE(s.Music->BChecked);
    EXPECT_EQ(Toggled, 0);
    Spot p = Square(s.Music);
    Ui.Click(p.x, p.y);
    EXPECT_TRUE(s.Music->BChecked);
    EXPECT_EQ(Toggled, 1);
    EXPECT_EQ(ToggledArgument, 7u);
    p = Square(s.Autosave);
    Ui.Click(p.x, p.y);
    EXPECT_FALSE(s.Autosave->BChecked);
    EXPECT_EQ(ToggledArgument, 8u);

    // A disabled box is not offered the click.
    s.Music->BEnabled = false;
    p = Square(s.Music);
    Ui.Click(p.x, p.y);
    EXPECT_TRUE(s.Music->BChecked);
    EXPECT_EQ(Toggled, 2);

    // In a group, the label of an option changes nothing either.
    const GUI_CheckButton* five = s.Limit->Options[3];
    Ui.Click(five->LabelRect.left + 3, (five->LabelRect.top + five->LabelRect.bottom) / 2);
    EXPECT_EQ(s.Limit->CurrentValue, GUI_CheckBoxGroup::NO_LIMIT);
    EXPECT_EQ(Checked(*s.Limit), (std::vector<bool>{false, false, false, false, true}));
    delete s.Panel;
}

TEST_F(CheckBoxes, GroupChoiceAndSound)
{
    Boxes s = Build();
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1);

    // Between frames, so that no frame forgets a sound that ended.
    auto clickOption = [&](GUI_CheckBoxGroup* group, int index)
    {
        const Spot p = Square(group->Options[index]);
        PointAt(float(p.x), float(p.y));
        return group->CheckClick(float(p.x), float(p.y));
    };
    {
        RenderLocked lock;
        const int before = HeavyClicks();
        EXPECT_TRUE(clickOption(s.Length, 0));
        EXPECT_EQ(s.Length->CurrentValue, 3);
        EXPECT_EQ(Checked(*s.Length), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(HeavyClicks(), before + 1);
        // The checked option stays checked, and the sound still plays.
        EXPECT_TRUE(clickOption(s.Length, 0));
        EXPECT_EQ(Checked(*s.Length), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(s.Length->CurrentValue, 3);
        EXPECT_EQ(HeavyClicks(), before + 2);
        // Outside every square: not taken, no sound.
        PointAt(GROUP_LEFT + 5, LENGTH_TOP + 5);
        EXPECT_FALSE(s.Length->CheckClick(GROUP_LEFT + 5, LENGTH_TOP + 5));
        EXPECT_EQ(HeavyClicks(), before + 2);
    }

    // Through the harness: the limit moves from "no limit" to 3, and the value set by the
    // owner is replaced by the click's.
    s.Limit->SetValue(42);
    const Spot p = Square(s.Limit->Options[1]);
    Ui.Click(p.x, p.y);
    EXPECT_EQ(s.Limit->CurrentValue, 3);
    EXPECT_EQ(Checked(*s.Limit), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(Checked(*s.Length), (std::vector<bool>{true, false, false}))
        << "the other group keeps its choice";
    delete s.Panel;
}

TEST_F(CheckBoxes, OnScreen)
{
    Boxes s = Build();
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    // Length 4 and no limit were set by the owner; autosave is on, music off.
    EXPECT_FALSE(Ticked(Ui, s.Length->Options[0]));
    EXPECT_TRUE(Ticked(Ui, s.Length->Options[1]));
    EXPECT_TRUE(Ticked(Ui, s.Limit->Options[4]));
    EXPECT_FALSE(Ticked(Ui, s.Limit->Options[0]));
    EXPECT_FALSE(Ticked(Ui, s.Music));
    EXPECT_TRUE(Ticked(Ui, s.Autosave));

    // Clicked through: length 5, limit 2, music on.
    for (const GUI_CheckButton* box : {s.Length->Options[2], s.Limit->Options[0], s.Music})
    {
        const Spot p = Square(box);
        Ui.Click(p.x, p.y);
    }
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("check_boxes");
    EXPECT_TRUE(Ticked(Ui, s.Length->Options[2]));
    EXPECT_FALSE(Ticked(Ui, s.Length->Options[1]));
    EXPECT_TRUE(Ticked(Ui, s.Limit->Options[0]));
    EXPECT_FALSE(Ticked(Ui, s.Limit->Options[4]));
    EXPECT_TRUE(Ticked(Ui, s.Music));

    // The label's panel lies to the right of the square and its text is dark.
    const RECT label = s.Music->LabelRect;
    EXPECT_EQ(label.left, BOX_LEFT + 64);
    EXPECT_EQ(label.top, FIRST_BOX_TOP + 5);
    EXPECT_EQ(label.right, BOX_RIGHT - 10);
    EXPECT_EQ(label.bottom, FIRST_BOX_TOP + BOX_HEIGHT - 5);
    bool dark = false;
    for (int x = label.left; x < label.left + 120 && !dark; ++x)
        for (int y = label.top; y < label.bottom && !dark; ++y)
        {
            const Colour c = Ui.PixelAt(x, y);
            dark = c.R + c.G + c.B < 200;
        }
    EXPECT_TRUE(dark) << "the label is drawn over its panel";
    delete s.Panel;
}
