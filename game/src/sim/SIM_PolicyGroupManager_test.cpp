/*
 * Tests the departments as the fixture's spreadsheet gives them: reading, lookup, the lists, and
 * the questions about the cabinet. SetUp reads the file again for each test, so every test starts
 * with vacant posts and the departments in file order. Ministers are made by the helpers and kept
 * alive by the fixture, because a department only points to its minister. The last two tests move
 * to another directory and read again, to try a bad picture name and a missing file.
 */
#include "SIM_PolicyGroupManager.h"

#include "GovernmentTestSupport.h"
#include "SIM_Minister.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_Situation.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::GovernmentTest;

namespace
{
class PolicyGroupTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        SIM_GetPolicyGroupManager().Initialise();
    }

    // The department must exist, since the lookup's answer is used directly. The returned pointer
    // lets a test change the minister after the appointment.
    SIM_Minister* Appoint(const std::string& department, float effectiveness, float loyalty)
    {
        auto minister = std::make_unique<SIM_Minister>();
        minister->Effectiveness = effectiveness;
        minister->Loyalty = loyalty;
        SIM_Minister* raw = Own(std::move(minister));
        SIM_GetPolicyGroupManager().GetGroupByName(department)->SetMinister(raw);
        return raw;
    }

    // Posts already filled keep their minister; only the vacant ones get a default one.
    void FillEveryPost()
    {
        for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        {
            if (!group->PMinister)
                group->SetMinister(Own(std::make_unique<SIM_Minister>()));
        }
    }
};
} // namespace

TEST_F(PolicyGroupTest, DepartmentsAreReadInFileOrderAndTheFirstOfANameIsFound)
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    ASSERT_EQ(groups.Groups.size(), 5u);
    SIM_PolicyGroup* welfare = groups.Groups[1];
    EXPECT_EQ(welfare->Name, "Welfare");
    EXPECT_FLOAT_EQ(welfare->StartAngle, 90);
    EXPECT_FLOAT_EQ(welfare->EndAngle, 180);
    EXPECT_EQ(welfare->Texture, "sector_care.png");
    EXPECT_EQ(welfare->TextureWidth, 256);
    EXPECT_EQ(welfare->TextureHeight, 128);
    EXPECT_EQ(welfare->GUIName, "Common Care");
    EXPECT_EQ(welfare->CabinetTitle, "Warden of Care");
    EXPECT_EQ(welfare->PMinister, nullptr);

    // Two rows of one name: both departments exist, lookups find the first.
    EXPECT_EQ(groups.GetGroupByName("Justice"), groups.Groups[3]);
    EXPECT_EQ(groups.Groups[4]->Name, "Justice");
    EXPECT_EQ(groups.GetGroupByName("justice"), nullptr);
    // The lookup that failed on the lower-case name left exactly one line; the successful one
    // before it left none.
    EXPECT_EQ(DebugCount("Failed to find policy group: [justice]"), 1u);
}

TEST_F(PolicyGroupTest, ListsAddAndRemoveAsTheirRulesSay)
{
    SIM_PolicyGroup* group = SIM_GetPolicyGroupManager().Groups[0];
    SIM_Policy* policy = Own(std::make_unique<SIM_Policy>());
    group->AddPolicy(policy);
    group->AddPolicy(policy);
    EXPECT_EQ(group->Policies.size(), 1u);
    group->RemovePolicy(policy);
    EXPECT_TRUE(group->Policies.empty());

    SIM_Situation* situation = Own(std::make_unique<SIM_Situation>());
    group->AddSituation(situation);
    group->AddSituation(situation);
    // Situations have no check for duplicates, so two adds give two entries, and the single
    // removal below clears both.
    EXPECT_EQ(group->Situations.size(), 2u);
    group->RemoveSituation(situation);
    EXPECT_TRUE(group->Situations.empty());

    group->AddPolicy(nullptr);
    group->AddSituation(nullptr);
    EXPECT_TRUE(group->Policies.empty());
    EXPECT_TRUE(group->Situations.empty());
    // The text after the dashes is the expression handed to GAssert, which tells the two reports
    // apart.
    EXPECT_EQ(ErrorCount("-- pol"), 1u);
    EXPECT_EQ(ErrorCount("-- psit"), 1u);
}

TEST_F(PolicyGroupTest, CabinetMeansCountOnlyFilledPostsAndAnEmptyCabinetGivesZero)
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    EXPECT_EQ(groups.GetCabinetEffectiveness(), 0.0f);
    EXPECT_EQ(groups.GetCabinetLoyalty(), 0.0f);
    Appoint("Treasury", 0.2f, 0.9f);
    Appoint("Welfare", 0.6f, 0.5f);
    // (0.2 + 0.6) / 2 = 0.4 over the two filled posts; dividing by all five departments would give
    // 0.16.
    EXPECT_FLOAT_EQ(groups.GetCabinetEffectiveness(), 0.4f);
    EXPECT_FLOAT_EQ(groups.GetCabinetLoyalty(), 0.7f);
}

TEST_F(PolicyGroupTest, AngryMinistersAreThoseAtOrBelowTheThreshold)
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    // With no ministers at all there is nobody to be angry.
    EXPECT_FALSE(groups.HasAngryMinisters());
    SIM_Minister* minister = Appoint("Justice", 0.5f, 0.26f);
    EXPECT_FALSE(groups.HasAngryMinisters());
    minister->Loyalty = 0.25f; // the fixture's "MINISTER_RESIGN_THRESHHOLD"
    EXPECT_TRUE(groups.HasAngryMinisters());
}

TEST_F(PolicyGroupTest, AJobIsAvailableWhilePostsAreVacant)
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    EXPECT_TRUE(groups.IsMinisterJobAvailable());
    FillEveryPost();
    EXPECT_FALSE(groups.IsMinisterJobAvailable());
    groups.GetGroupByName("Transport")->SetMinister(nullptr); // fired
    EXPECT_TRUE(groups.IsMinisterJobAvailable());
}

TEST_F(PolicyGroupTest, ASectorPictureMustBeAPlainFileName)
{
    // The departments file is named by a relative path, so the working directory decides which
    // copy is read.
    std::filesystem::current_path(Home.Path);
    testsupport::WriteFile(Home / "data/simulation/policygroups.csv",
                           "#,Harbours,0,90,../../secret.png,64,64\n#,Docks,0,90,/abs/pic.png,64,64\n");
    // This second reading replaces the departments that SetUp read, so just the two rows written
    // above remain.
    SIM_GetPolicyGroupManager().Initialise();
    ASSERT_EQ(SIM_GetPolicyGroupManager().Groups.size(), 2u);
    EXPECT_EQ(SIM_GetPolicyGroupManager().Groups[0]->Texture, "");
    EXPECT_EQ(SIM_GetPolicyGroupManager().Groups[1]->Texture, "");
    EXPECT_EQ(ErrorCount("is not a plain file name"), 2u);
}

TEST_F(PolicyGroupTest, AMissingFileLeavesNoDepartments)
{
    std::filesystem::current_path(Home.Path);
    // The old departments are deleted before the file is looked for, so a failed read leaves an
    // empty list and not the previous one.
    SIM_GetPolicyGroupManager().Initialise();
    EXPECT_TRUE(SIM_GetPolicyGroupManager().Groups.empty());
    EXPECT_EQ(DebugCount("Failed to find spreadsheet: data/simulation/policygroups.csv"), 1u);
}
