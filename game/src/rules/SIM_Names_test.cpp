#include "SIM_Names.h"

#include "GRand.h"
#include "MissionTestSupport.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <gtest/gtest.h>

using testsupport::MissionTest;
using Names = std::vector<std::string>;

namespace
{
const Names STAND_INS = {"None", "Missing", "Lost", "Default"};

class NamesTest : public MissionTest
{
  protected:
    void SetUp() override
    {
        MissionTest::SetUp();
        ASSERT_TRUE(Lakeland.Load("data/missions/lakeland/lakeland.txt"));
        SIM_GetMissions().SetCurrent(&Lakeland);
    }

    SIM_Mission Lakeland;
    SIM_Names Pool;
};
} // namespace

TEST_F(NamesTest, TheListsComeFromTheCurrentMissionsNamesFile)
{
    Pool.Initialise();
    // Trailing and leading blanks never reach a name.
    EXPECT_EQ(Pool.MaleForenames, (Names{"Arvid", "Bertil", "Cosmo"}));
    EXPECT_EQ(Pool.FemaleForenames, (Names{"Dagny", "Edda"}));
    EXPECT_EQ(Pool.Surnames, (Names{"Fjell", "Grane", "Holm", "Isaksen"}));

    // An index outside the list gives the first entry.
    EXPECT_EQ(Pool.GetMaleName(2), "Cosmo");
    EXPECT_EQ(Pool.GetMaleName(-1), "Arvid");
    EXPECT_EQ(Pool.GetMaleName(3), "Arvid");
    EXPECT_EQ(Pool.GetFemaleName(2), "Dagny");
    EXPECT_EQ(Pool.GetSurname(4), "Fjell");

    // Loading again replaces the lists rather than adding to them.
    Pool.LoadNames("data/mods/fenmod/data/missions/fenland/names.txt");
    EXPECT_EQ(Pool.MaleForenames, Names{"Reed"});
    EXPECT_EQ(Pool.Surnames, Names{"Marsh"});
}

TEST_F(NamesTest, AListWithoutNamesGetsFourStandIns)
{
    testsupport::WriteFile(Home / "men.txt", "[maleforenames]\nOlaf\n[femaleforenames]\n\n[other]\nPer\n");
    Pool.LoadNames(Home / "men.txt");
    EXPECT_EQ(Pool.MaleForenames, Names{"Olaf"});
    EXPECT_EQ(Pool.FemaleForenames, STAND_INS);
    EXPECT_EQ(Pool.Surnames, STAND_INS);

    // A mission without a names file, or a missing file.
    Lakeland.NamesFile.clear();
    Pool.Initialise();
    EXPECT_EQ(Pool.MaleForenames, STAND_INS);
    Pool.LoadNames("data/missions/lakeland/no_such_names.txt");
    EXPECT_EQ(Pool.Surnames, STAND_INS);
}

// A saved game refuses a person's name that could not have been typed: the lists hold none.
TEST_F(NamesTest, NamesThatCouldNotHaveBeenTypedAreLeftOutAndLogged)
{
    testsupport::WriteFile(Home / "odd.txt", "[maleforenames]\nOlaf\nO\x1b[1mle\nBj\xf6rn\n[surnames]\nD'Arcy\nVik\n");
    Pool.LoadNames(Home / "odd.txt");
    EXPECT_EQ(Pool.MaleForenames, Names{"Olaf"});
    EXPECT_EQ(Pool.Surnames, Names{"Vik"});
    EXPECT_EQ(ErrorCount("; it is left out"), 3u);
}

TEST_F(NamesTest, DrawsTakeTheGamesGeneratorSurnameFirst)
{
    Pool.Initialise();
    GSrand(2024);
    const int first = GRand();
    const int second = GRand();
    const int third = GRand();

    GSrand(2024);
    EXPECT_EQ(Pool.GetRandomFullName(true),
              Pool.FemaleForenames[second % 2] + " " + Pool.Surnames[first % 4]);
    // Exactly two numbers were drawn.
    EXPECT_EQ(Pool.GetMaleNameIndex(), third % 3);

    GSrand(2024);
    EXPECT_EQ(Pool.GetRandomFullName(false), Pool.MaleForenames[second % 3] + " " + Pool.Surnames[first % 4]);
    GSrand(2024);
    EXPECT_EQ(Pool.GetRandomMaleName(), Pool.MaleForenames[first % 3]);
    EXPECT_EQ(Pool.GetRandomFemaleName(), Pool.FemaleForenames[second % 2]);
    EXPECT_EQ(Pool.GetSurnameIndex(), third % 4);

    // Before any list is loaded nothing is drawn and nothing divides by zero.
    SIM_Names empty;
    GSrand(2024);
    EXPECT_EQ(empty.GetMaleNameIndex(), 0);
    EXPECT_EQ(empty.GetRandomFemaleName(), "");
    EXPECT_EQ(empty.GetRandomFullName(true), " ");
    EXPECT_EQ(GRand(), first);
}

TEST_F(NamesTest, NamesFilesResolveOnlyInsideTheDataFolderOrTheArchiveThatSuppliedThem)
{
    const std::string local = "data/missions/lakeland/lakeland.txt";
    const std::string packed = "mods/pack.zip/packdata/data/missions/isles/isles.txt";
    struct Case
    {
        std::string Mission;
        std::string Value;
        std::string Path; // "" for refused
    };
    const Case cases[] = {
        {local, "data/missions/lakeland/names.txt", "data/missions/lakeland/names.txt"},
        {local, "data\\missions\\lakeland\\names.txt", "data/missions/lakeland/names.txt"},
        {local, "", ""},
        {local, "/etc/passwd", ""},
        {local, "\\etc\\passwd", ""},
        {local, "data/../../outside.txt", ""},
        {local, "data/missions/..", ""},
        {local, "names.txt", ""}, // outside the data folder
        // The archive does not hold it: the data folder's file.
        {packed, "data/missions/lakeland/names.txt", "data/missions/lakeland/names.txt"},
        {packed, "packdata/../../../secret.txt", ""},
        {packed, "packdata/data/missions/isles/names.txt", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SIM_Mission::ResolveNamesFile(c.Mission, c.Value), c.Path) << c.Mission << " " << c.Value;

    // A mission naming a refused file is still read; its names are the stand-ins.
    const std::string file = Home / "sneaky.txt";
    testsupport::WriteFile(file, "[config]\nname = sneaky\nnames_file = data/../../../../etc/hostname\n");
    SIM_Mission sneaky;
    ASSERT_TRUE(sneaky.Load(file));
    EXPECT_EQ(sneaky.NamesFile, "");
    EXPECT_EQ(ErrorCount("Refused names file data/../../../../etc/hostname"), 1u);
    SIM_GetMissions().SetCurrent(&sneaky);
    Pool.Initialise();
    EXPECT_EQ(Pool.MaleForenames, STAND_INS);
}
