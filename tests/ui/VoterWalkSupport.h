#pragma once
// The voter screens' steps that the walks through them share.

#include "GUI_FocusGroup.h"
#include "GUI_FocusGroupMember.h"
#include "GUI_FocusGroupPeople.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeStrip.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace uitest
{
// A voter group's details from its strip, then the focus-group tab with its second figure
// clicked, and the details closed: `look` is shown each of the two steps under the names given.
inline void GroupDetailsAndAFigure(UIHarness& ui, const std::string& groupName,
                                   const std::function<void(const std::string&)>& look,
                                   const std::string& detailsShot, const std::string& figureShot)
{
    SIM_VoterType* group = SIM_GetVoterManager().GetVoterTypeByName(groupName);
    ASSERT_NE(group, nullptr);
    ui.ClickByName(GUI_VoterTypeStrip::NAME_PREFIX + group->Name);
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    look(detailsShot);
    GUI_VoterDetails* details = GUI_VoterDetails::PTheWindow;
    ASSERT_NE(details->PFocusGroupButton, nullptr);
    ClickCentre(ui, details->PFocusGroupButton->Rect);
    ui.StepFrames(60); // the figures appear one by one
    GUI_FocusGroup* focus = details->PFocusGroup;
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(focus->BVisible);
    ASSERT_GE(focus->PPeople->Members.size(), 2u);
    const GUI_FocusGroupMember* other = focus->PPeople->Members[1];
    ASSERT_NE(other->PVoter, focus->CurrentVoter);
    ClickCentre(ui, other->Rect);
    EXPECT_EQ(focus->CurrentVoter, other->PVoter);
    look(figureShot);
    ui.ClickByName(GUI_VoterDetails::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_VoterDetails::PTheWindow, nullptr);
}
} // namespace uitest
