// The tutorial's gate: which names it allows and which features it reports switched off.
#include "GUI_FeatureManager.h"

#include <gtest/gtest.h>

#include <functional>

// Each row prepares a gate with its steps and then asks both questions about one name, so a row
// also shows that a change to one list leaves the other answer alone.
TEST(FeatureGate, AllowedButtonsAndDisabledFeatures)
{
    struct Case
    {
        // Printed when an expectation fails, to tell which row it was.
        const char* What;
        // Takes the gate by reference, because the steps must change the very gate that is asked
        // afterwards.
        std::function<void(GUI_FeatureManager&)> Steps;
        const char* Name;
        bool Allowed;
        bool Disabled;
    };
    const Case cases[] = {
        {"an empty list allows every name", [](GUI_FeatureManager&) {}, "anything", true, false},
        {"an empty list allows the empty name", [](GUI_FeatureManager&) {}, "", true, false},
        {"after X only X", [](GUI_FeatureManager& g) { g.AddAllowedButton("X"); }, "X", true, false},
        {"not x", [](GUI_FeatureManager& g) { g.AddAllowedButton("X"); }, "x", false, false},
        {"not the empty name", [](GUI_FeatureManager& g) { g.AddAllowedButton("X"); }, "", false, false},
        {"not a longer name", [](GUI_FeatureManager& g) { g.AddAllowedButton("X"); }, "XY", false, false},
        {"the empty name when allowed", [](GUI_FeatureManager& g) { g.AddAllowedButton(""); }, "", true,
         false},
        {"clearing allows all again",
         [](GUI_FeatureManager& g)
         {
             // The list goes from empty to one name and back, so "y", which "X" alone would shut
             // out, is allowed again.
             g.AddAllowedButton("X");
             g.ClearAllowedButtons();
         },
         "y", true, false},
        {"disabled", [](GUI_FeatureManager& g) { g.SetFeatureEnabled("F", false); }, "F", true, true},
        {"disabled only in its own case", [](GUI_FeatureManager& g) { g.SetFeatureEnabled("F", false); }, "f",
         true, false},
        {"disabled twice, enabled once",
         [](GUI_FeatureManager& g)
         {
             // F is now listed twice; if enabling removed one entry only, the feature would still
             // count as disabled.
             g.SetFeatureEnabled("F", false);
             g.SetFeatureEnabled("F", false);
             g.SetFeatureEnabled("F", true);
         },
         "F", true, false},
        {"EnableAll keeps the allowed list",
         [](GUI_FeatureManager& g)
         {
             // X is disabled and, with only Y allowed, also refused. EnableAll lifts the first and
             // not the second, hence false for both answers.
             g.SetFeatureEnabled("X", false);
             g.AddAllowedButton("Y");
             g.EnableAll();
         },
         "X", false, false},
    };
    for (const Case& c : cases)
    {
        // A new gate for each row keeps names from leaking into the next, and leaves the shared
        // manager untouched.
        GUI_FeatureManager gate;
        c.Steps(gate);
        EXPECT_EQ(gate.IsButtonAllowed(c.Name), c.Allowed) << c.What;
        EXPECT_EQ(gate.IsDisabled(c.Name), c.Disabled) << c.What;
    }
}
