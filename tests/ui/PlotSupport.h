#pragma once
// A plot that a test's turn lets through: the game's own attacks give way to the one plot of a
// definition under tests/fixtures/ui, its voter group unhappy enough to back it, and the
// assassination option on, so that the next turn's draw decides only whether it succeeds.

#include "APP_Options.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_VoterType.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest
{
// The plot's group's own happiness: low enough to pass any plot's threshold.
constexpr float PLOT_GROUP_HAPPINESS = -0.5f;

inline void InstallPlot(const std::string& definition)
{
    RenderLocked lock;
    SIM_AttackManager& attacks = SIM_GetAttackManager();
    attacks.Close();
    auto* plot = new SIM_Attack;
    plot->Load(definition);
    attacks.Attacks.push_back(plot);
    ASSERT_NE(plot->PGroup, nullptr);
    ASSERT_NE(plot->PGroup->BaseGroup, nullptr);
    plot->PGroup->BaseGroup->Value = PLOT_GROUP_HAPPINESS;
    APP_GetOptions().Set("OPTIONS_ASSASSINATIONS", 1);
    ASSERT_TRUE(plot->IsViable());
}
} // namespace uitest
