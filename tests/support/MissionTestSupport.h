#pragma once
// The missions' fixture game: "tests/fixtures/rules/missions" holds the game's missions (one
// folder without a mission file), the folder mod "fenmod", and the source of a packaged mod
// ("packsrc/packdata") that tests zip at run time. Each test runs inside the fixture game with
// no mod enabled unless it enables some.

#include "APP_ModSupport.h"
#include "ArchiveFixtures.h"
#include "ModelTestSupport.h"

#include <filesystem>
#include <string>

namespace testsupport
{
inline std::string MissionsGameDir()
{
    return SourceDir() + "/tests/fixtures/rules/missions";
}

class MissionTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(MissionsGameDir());
        APP_GetModSupport().EnabledFolders.clear();
    }

    void TearDown() override
    {
        APP_GetModSupport().EnabledFolders.clear();
        std::filesystem::current_path(Previous);
        ModelTest::TearDown();
    }

    // Zips the packaged mod's source with the zip tool into a fresh folder and gives the mod's
    // data root inside the archive ("<folder>/pack.zip/packdata"); "" when zip fails.
    // The fixture's pack zipped; flags for zip, such as "-D" for an archive without folder
    // entries.
    std::string MakePack(const std::string& flags = "")
    {
        std::filesystem::copy(MissionsGameDir() + "/packsrc", Packs.Path,
                              std::filesystem::copy_options::recursive);
        if (!RunIn(Packs.Path, ("zip -q -r " + flags + " pack.zip packdata").c_str()))
            return std::string();
        std::filesystem::remove_all(Packs / "packdata");
        return Packs / "pack.zip/packdata";
    }

    std::filesystem::path Previous;
    TempFolder Packs;
};
} // namespace testsupport
