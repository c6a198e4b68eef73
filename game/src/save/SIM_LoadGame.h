#pragma once
// The saved-game reader: replaces the whole game with the one in a saved-game file. The file is
// read whole and checked first (it ends with "</xml>", every section a game needs is there, and
// its mission is installed); a file that fails the check is refused and the running game stays
// as it was. Otherwise the game is released, the model rebuilt from the data, the sections read
// in order by a forward-only tag scanner, and the post-load steps run.
//
// Whatever the file holds, nothing is trusted: a name that finds no object, a number outside
// its range, more voters than the pool holds, a number that is not finite, are each skipped or
// replaced with a message, never used.
//
// Loads run on the worker thread: the player's load as the job "Load Game", the reload after the
// autosave inside the next-turn job. The date look-up of the save lists runs on the main thread
// with a buffer of its own.

#include "SIM_LoadFileBuffer.h"
#include "SIM_SaveLoadHash.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SIM_ManifestoPledge;
class SIM_Neuron;

class SIM_LoadGame
{
  public:
    virtual ~SIM_LoadGame() = default;

    // Main thread: the job "Load Game" behind the loading screen; nothing while a job runs.
    void LoadGame(const std::string& name);
    // The save "autosave", on the calling thread (the next-turn job). True when it was loaded.
    static bool AutoLoad();
    // The load of the stored save name, on the calling thread. False when the file could not be
    // read or was refused (the game is then as it was) or the data could not rebuild the model.
    bool ProcessGameLoad();
    // The same for a file's text already in memory.
    bool ProcessGameText(std::string text);
    bool OpenSavedFile(const std::string& name);
    // Every section reader, in order.
    void LoadGameData();
    // The loading screen's completion and click actions after the job "Load Game".
    static void EndLoadFunc(unsigned long);
    static void PostLoadFunc(unsigned long);
    // The date of a save as written; "" when it cannot be read.
    std::string LoadDateFromFile(const std::string& name);

    // Checks the file in the buffer before anything is changed; false with the reason.
    bool CheckFile(std::string& reason);

    // The value buffer: a saved name that older German saves wrote is turned into its key.
    void FixupGerman();
    static std::string FixupGermanName(const std::string& name);

    // Scanner primitives over the buffer.
    // Moves just past the next tag of that name; reports a missing one unless optional.
    bool Seek(const std::string& tag, bool optional = false);
    // The value of the next line of that key into the value buffer (raw, as in the file).
    bool LoadVar(const std::string& key);
    void LoadInt(int32_t* out, const std::string& key);
    void LoadFloat(float* out, const std::string& key);
    // Unescaped; trimmed of blanks, CR and LF at the end unless asked otherwise.
    void LoadString(std::string* out, const std::string& key, bool trimmed = true);
    int32_t ReadInt(const std::string& key);
    float ReadFloat(const std::string& key);
    std::string ReadText(const std::string& key, bool trimmed = true);
    bool CheckNextTag(const std::string& name);
    void LoadNextTag();
    void Checkpoint() { Buffer.Mark = Buffer.Position; }
    void Revert() { Buffer.Position = Buffer.Mark; }
    bool AtEnd() const { return Buffer.AtEnd(); }
    // Up to 33 history values; slots past a shorter list keep theirs.
    void LoadHistory(SIM_Neuron* neuron, const std::string& key);
    void LoadActiveHistory(SIM_Neuron* neuron, const std::string& key);
    // Exactly count values from the list; missing ones are 0, extra ones ignored.
    void LoadFloatList(const std::string& key, float* out, int count);
    void LoadIntList(const std::string& key, int32_t* out, int count);

    // Text to number: a number that is not finite, or beyond a float, is 0, logged once per load.
    float ToFloat(const std::string& text);

    void AddHash(const std::string& name, int32_t number);
    // "" with "Save hash not found" for a number the table lacks.
    std::string HashToText(int32_t number);

    // A record the game cannot use: the assertion is reported once per load, the detail once per
    // distinct text.
    void ReportSkipped(const char* assertion, const std::string& detail);

    // Sections, in the order read.
    void LoadMission();
    void LoadHashes();
    void LoadParties();
    void LoadVoters();
    void LoadPolicies();
    void LoadSituations();
    void LoadDilemmas();
    void LoadSimValues();
    void LoadVoterTypes();
    void LoadGrudges();
    void LoadEvents();
    void LoadFinances();
    void LoadMinisters();
    void LoadElection();
    void LoadPolls();
    void LoadPressureGroups();
    void LoadSimulation();
    void LoadGlobalEconomy();
    void LoadGameplay();
    void LoadEffects();
    void LoadIssues();
    void LoadChangelog();
    void LoadCompassProgress();
    void LoadStats();
    // The campaign pack's sections, each optional.
    void LoadManifestos();
    std::unique_ptr<SIM_ManifestoPledge> LoadPledge();
    void LoadFundraising();
    void LoadPerceptions();

    SIM_LoadFileBuffer Buffer;
    std::vector<SaveLoadHash> Hashes;
    std::string Value; // the last value or tag name read
    std::string SaveName;
    // Whether the last load of the job "Load Game" replaced the game.
    std::atomic<bool> BLastLoadSucceeded{false};

  private:
    // Moves past the next tag named exactly tag; false, at the end of the data, when none.
    bool ScanTo(const std::string& tag);
    // Forgets what the last load reported.
    void ResetReports();
    // The loader's parts with the buffer already filled.
    bool ProcessLoadedBuffer();

    std::unordered_map<int32_t, std::string> HashIndex;
    std::string TagName;
    std::set<std::string> Reported;
    bool BReportedNonFinite = false;
};

SIM_LoadGame& SIM_GetLoadGame();

// The body of the job "Load Game".
int LoadGameThread(void*);
