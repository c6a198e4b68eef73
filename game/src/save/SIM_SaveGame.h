#pragma once
// The saved-game writer. A save is the whole game state as one text file in the user's save
// folder, "<name>.xml", written section by section in a fixed order (the section writers live
// beside their readers, one file per group of sections, each walking the same field table as
// its reader). The text is built in memory, then written to a temporary file in the same
// folder, flushed and renamed over the old save, so a save either replaces the old file whole
// or leaves it untouched. The writer only reads the game; it changes nothing but its own name
// table.
//
// Saves run on the worker thread: the player's save as the job "Save Game", the autosave inside
// the next-turn job.

#include "SIM_SaveLoadHash.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SIM_ManifestoPledge;
class SIM_Neuron;
class SIM_VoterType;

class SIM_SaveGame
{
  public:
    static constexpr const char* AUTOSAVE_NAME = "autosave";

    virtual ~SIM_SaveGame() = default;

    // "<save folder>/<name>.xml".
    static std::string GetSavePath(const std::string& name);

    // Writes the save of that name on the calling thread. False, reported, when the name is not
    // a plain file name, no game is running, or the file could not be written; the previous
    // file of that name is then as it was.
    bool SaveGame(const std::string& name);
    // The save "autosave", on the calling thread (the next-turn job).
    static bool AutoSave();
    // Main thread: the job "Save Game" behind the loading screen; nothing while a job runs.
    void MultithreadSaveGame(const std::string& name);
    // The loading screen's click after a save: back to the game.
    static void EndSaveFunc(unsigned long);

    // The whole file as it would be written.
    std::string SaveToText();
    // The text of the file SaveGame last wrote under that name, while nothing has been built
    // since; null otherwise. The next-turn job reloads its autosave from it.
    const std::string* GetWrittenText(const std::string& name) const;
    // The same text to be moved out and, unchanged, back in before the writer is used again.
    std::string* LendWrittenText(const std::string& name)
    {
        return !WrittenName.empty() && WrittenName == name ? &Output : nullptr;
    }

    // Primitives: a line, and value lines "<key>value</key>".
    void SaveString(std::string_view line);
    void SaveKeyValue(std::string_view key, int32_t value);
    void SaveKeyValue(std::string_view key, float value);
    // The text escaped.
    void SaveKeyValue(std::string_view key, const std::string& text);
    void SaveKeyValue(std::string_view key, const char* text);
    // A value already in its saved form (a list of numbers and escaped items).
    void SaveRawValue(std::string_view key, std::string_view value);
    void SaveHistory(const SIM_Neuron* neuron, std::string_view key);
    void SaveActiveHistory(const SIM_Neuron* neuron, std::string_view key);
    // A value line written in place, without a text of its own: OpenValue writes "<key>", the
    // Append calls the value, CloseValue "</key>".
    void OpenValue(std::string_view key);
    void CloseValue(std::string_view key);
    void AppendFloat(float value, int decimals = 8);
    void AppendFloatList(const float* values, int count, int decimals);
    // One item of a list of numbers: the prefix, the number and a comma.
    void AppendListItem(std::string_view prefix, float value, int decimals);
    void AppendRaw(std::string_view text) { Put(text); }
    // A record written in one go: room for size more characters at the end of the text, where
    // they go; Commit then ends the text where the writing stopped (within that room).
    char* Reserve(size_t size) { return Room(size); }
    void Commit(const char* end) { Length = static_cast<size_t>(end - Output.data()); }

    // Numbers as list items, each followed by a comma.
    std::string FloatList(const float* values, int count, int decimals);
    static std::string IntList(const int32_t* values, int count);
    // "%.8f" of the value; a value that is not a finite number is written as 0 and logged once
    // per save.
    std::string Float(float value, int decimals = 8);

    // The name table of this save: voter group names to numbers.
    void AddHash(const std::string& name);
    // -1, reported, for a name the table lacks.
    int32_t TextToHash(const std::string& name) const;
    // "number = " of a voter group's entry in a voter's list of weights, made once per save.
    const std::string& GroupEntryPrefix(const SIM_VoterType* group);
    std::string HashToText(int32_t number) const;

    // Sections, in the order written.
    void SaveHeader();
    void SaveMission();
    void SaveHashes();
    void SaveParties();
    void SaveVoters();
    void SavePolicies();
    void SaveSituations();
    void SaveDilemmas();
    void SaveSimValues();
    void SaveVoterTypes();
    void SaveGrudges();
    void SaveEvents();
    void SaveFinance();
    void SaveMinisters();
    void SaveElections();
    void SavePolls();
    void SavePressureGroups();
    void SaveSimulation();
    void SaveGlobalEconomy();
    void SaveGameplay();
    void SaveEffects();
    void SaveIssues();
    void SaveChangelog();
    void SaveCompassProgress();
    void SaveStats();
    // The campaign pack's sections: nothing unless the pack is enabled.
    void SaveManifesto();
    void SavePledge(const SIM_ManifestoPledge& pledge);
    void SaveFundraising();
    void SavePerceptions();

    // A number's text as the last save wrote it in one place of the file (a voter's number, a
    // voter's weight in one group): the same bits there give the same text, copied rather than
    // worked out again. Most of a voter's numbers are as they were the turn before.
    struct KeptFloat
    {
        uint32_t Bits = 0;
        uint8_t Length = 0; // 0 when nothing is kept
        char Text[15] = {};
    };
    // The number as SaveKeyValue and AppendListItem write it, through the slot.
    void SaveKeptKeyValue(std::string_view key, KeptFloat& slot, float value);
    void AppendKeptListItem(std::string_view prefix, KeptFloat& slot, float value, int decimals);
    // The number's text at at, from the slot or worked out and kept there; its end. Null, with
    // nothing written and nothing kept, where SIM_WriteSaveFloat writes nothing. The slot's
    // whole text is copied: room for SIM_SAVE_FLOAT_ROOM characters at at.
    static char* WriteKeptFloat(char* at, KeptFloat& slot, float value, int decimals)
    {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        if (slot.Length > 0 && slot.Bits == bits)
        {
            std::memcpy(at, slot.Text, sizeof(slot.Text));
            return at + slot.Length;
        }
        return WriteAndKeepFloat(at, slot, value, decimals);
    }
    // A short text made once per save and copied whole (the padding too) into room reserved
    // for it: a voter group's "number = " in the voters' lists.
    struct ShortText
    {
        char Text[32] = {};
        uint8_t Length = 0; // 0 where it is not made
    };
    // GroupEntryPrefix of each group of the voter manager's list, by its place, for this save.
    std::vector<ShortText> GroupEntryTexts;
    // The voters' slots: for each voter, in the list's order, a row of one per number of its
    // record and one per voter group; the row of the voter being written, for its fields.
    std::vector<KeptFloat> KeptVoterNumbers;
    KeptFloat* KeptVoterRow = nullptr;

    std::string Name; // the pending save of the job "Save Game"
    std::vector<SaveLoadHash> Hashes;
    int32_t Counter = 0;

  private:
    // Builds the whole file into Output, whose memory is kept from one save to the next.
    const std::string& BuildText();

    // Room for size more characters after the text built so far, where they go; Length then
    // grows by as many as were written.
    char* Room(size_t size)
    {
        if (Length + size > Output.size())
            Grow(Length + size);
        return Output.data() + Length;
    }
    void Grow(size_t size);
    // WriteKeptFloat where the slot holds another number.
    static char* WriteAndKeepFloat(char* at, KeptFloat& slot, float value, int decimals);
    void Put(std::string_view text);

    std::string Output; // the file being built (its first Length characters), then the file written
    size_t Length = 0;
    std::string WrittenName; // the save whose text Output holds; "" when none
    std::unordered_map<std::string, int32_t> HashIndex;
    std::vector<std::string> GroupEntryPrefixes; // by the group's index; "" until made
    // The texts of numbers lately written with three decimals in lists, each in its place by its
    // bits (RecentPlace), the last one there kept.
    static constexpr size_t RECENT_NUMBERS = 4096;
    static size_t RecentPlace(float value);
    std::vector<KeptFloat> RecentNumbers;
    bool BReportedNonFinite = false;

    // Appends the number to text, logging the first value of the save that is not finite.
    void AppendFloatTo(std::string& text, float value, int decimals);
};

SIM_SaveGame& SIM_GetSaveGame();

// The body of the job "Save Game".
int SaveGameThread(void*);
