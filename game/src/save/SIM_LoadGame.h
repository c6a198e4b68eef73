#pragma once
// The saved-game reader: replaces the whole game with the one in a saved-game file. A load is
// whole or refused: the file is read whole (a regular file of sane size only) and checked first
// (its lines are well formed and nested, it ends with "</xml>", every section a game needs is
// there in order, and its mission is installed); a file that fails the check is refused before
// anything changes. Otherwise the running game is kept as text, the game released, the model
// rebuilt from the data, the sections read in order by a forward-only tag scanner, and the
// post-load steps run. A fault found while reading (a missing or unexpected line, a value that
// is not a number, a whole number outside its range, a number that is not finite, an empty list,
// a party name no player could have typed, no voters) refuses the file too: the kept text is
// then loaded back, so the running game is as it was.
//
// A record whose name finds no object in the game's data (a mod removed it) is reported and
// skipped; the rest of the game loads.
//
// Loads run on the worker thread: the player's load as the job "Load Game", the reload after the
// autosave inside the next-turn job. The date look-up of the save lists runs on the main thread
// with a buffer of its own.

#include "CSV.h"
#include "GRandom.h"
#include "SIM_LoadFileBuffer.h"
#include "SIM_SaveLoadHash.h"
#include "TextHelpers.h"

#include <atomic>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SIM_ManifestoPledge;
class SIM_Neuron;
class SIM_VoterType;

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
    // Fills the buffer from the save's file, its first limit bytes only when one is given.
    bool OpenSavedFile(const std::string& name, size_t limit = SIM_LoadFileBuffer::MAX_SIZE);
    // Every section reader, in order.
    void LoadGameData();
    // The loading screen's completion and click actions after the job "Load Game".
    static void EndLoadFunc(unsigned long);
    static void PostLoadFunc(unsigned long);
    // The date of a save as written; "" when it cannot be read. Only the beginning of the file,
    // where the date stands, is read: the lists ask it of every save.
    std::string LoadDateFromFile(const std::string& name);
    // Far more than the version and date lines before the first section.
    static constexpr size_t HEADER_LIMIT = 4096;

    // ---- The save lists (load screen and save dialog)
    // The date of the listed file at that path, as LoadDateFromFile reads it, but never with a
    // message box: a file that cannot be read, or holds no "load_data" or no date there, gives
    // "" and a logged warning. Listing shows the rest of the saves all the same.
    static std::string ListedDate(const std::string& path);
    // ---- end of the save lists

    // Checks the file in the buffer before anything is changed; false with the reason. Written:
    // the buffer holds the text the writer made this turn, whose lines need no check.
    bool CheckFile(std::string& reason, bool written = false);
    // Every line of the length characters at first a container line or a value line, the
    // containers nested, the sections at the top in their order; false with the reason.
    static bool CheckLines(const char* first, size_t length, std::string& reason);

    // Whole numbers of a saved game are counts and turns: far inside this, so that none can
    // overflow in the turns that follow.
    static constexpr int32_t WHOLE_LIMIT = 1000000;

    // A fault that makes the file unusable: the load is refused with the first one, which stays
    // here after the load for whoever asked for it.
    void Refuse(const std::string& reason);
    bool IsRefused() const { return !Refusal.empty(); }
    std::string Refusal;

    // The value buffer: a saved name that older German saves wrote is turned into its key.
    void FixupGerman();
    static std::string FixupGermanName(const std::string& name);

    // Scanner primitives over the buffer.
    // Moves just past the next tag of that name; a missing one refuses the file unless optional.
    // A closing tag must be the very next tag: anything before it was not read.
    bool Seek(const std::string& tag, bool optional = false);
    // Past the closing tag of a record that is skipped whole.
    void SkipPast(const std::string& tag);
    // The name of the next tag; the position stays.
    std::string NextTagName() const;
    // The value of the next line, which must be of that key, into the value buffer (raw, as in
    // the file).
    bool LoadVar(std::string_view key);
    // The same value without the value buffer: a view into the file's text, valid until the
    // buffer is released or loaded again.
    std::string_view LoadView(std::string_view key);
    void LoadInt(int32_t* out, std::string_view key);
    void LoadFloat(float* out, std::string_view key);
    // Unescaped; trimmed of blanks, CR and LF at the end unless asked otherwise. Every text of a
    // save keeps to the rule of shown texts (TextFault), else the file is refused.
    void LoadString(std::string* out, std::string_view key, bool trimmed = true);
    // The same under a rule of its own; what names the field in the refusal ("the minister's
    // name"), with its key.
    void LoadText(std::string* out, std::string_view key, GTextRule rule, bool required, const char* what,
                  bool trimmed = true);
    // The rule for a text read otherwise (an item of a list).
    void CheckText(const std::string& text, std::string_view key, GTextRule rule, bool required, const char* what);
    int32_t ReadInt(std::string_view key);
    float ReadFloat(std::string_view key);
    std::string ReadText(std::string_view key, bool trimmed = true);
    bool CheckNextTag(const std::string& name);
    void LoadNextTag();
    void Checkpoint() { Buffer.Mark = Buffer.Position; }
    void Revert() { Buffer.Position = Buffer.Mark; }
    bool AtEnd() const { return Buffer.AtEnd(); }
    // Up to 33 history values; slots past a shorter list keep theirs. The values of every list
    // are checked as single ones are, and a neuron's history within HistoryRange.
    void LoadHistory(SIM_Neuron* neuron, std::string_view key);
    // The same within a narrower range the caller knows.
    void LoadHistory(SIM_Neuron* neuron, std::string_view key, float lowest, float highest);
    void LoadActiveHistory(SIM_Neuron* neuron, std::string_view key);
    // Where a neuron's recorded values can lie: its value, within its Min and Max, is recorded
    // within -1..1 each turn; a new game's back-projection adds up to 0.05 of noise to the
    // value, and the global economy's cycle reaches 10% past its intensity (0.25 in the
    // configuration). The range of the value and of -1..1 together, HISTORY_MARGIN wider.
    static constexpr float HISTORY_MARGIN = 0.1f;
    static void HistoryRange(const SIM_Neuron& neuron, float& lowest, float& highest);
    // Exactly count values from the list; missing ones are 0, extra ones ignored. A value
    // outside lowest..highest refuses the file.
    void LoadFloatList(std::string_view key, float* out, int count, float lowest = -FLT_MAX,
                       float highest = FLT_MAX);
    // Refuses the file unless lowest <= value <= highest; true when it is within.
    bool CheckRange(float value, std::string_view key, float lowest, float highest);
    void LoadIntList(std::string_view key, int32_t* out, int count);

    // Text to number. Text that is not a number through to its end (empty, "abc", "1x") refuses
    // the file; a number that is not finite, or beyond a float, too, logged once per load.
    float ToFloat(std::string_view text, std::string_view key);
    // Text to whole number: a sign and digits only, within WHOLE_LIMIT, else the file is refused.
    int32_t ToWhole(std::string_view text, std::string_view key);
    // The numbers exactly as the game writes them (a plain decimal of at most 15 digits, a whole
    // number within WHOLE_LIMIT), read at once: false for any other text, which ToFloat and
    // ToWhole read and judge. Where they are true, ToFloat and ToWhole give the same.
    static bool PlainFloat(std::string_view text, float& value);
    // The plain decimal PlainFloat takes ("-", digits, "." and digits, at most 15 digits) that
    // begins at at, read up to the first character that cannot go on with it (or stop): where it
    // ends, null when no such number begins there. Its digits as a whole number and the power of
    // ten are both exact doubles, and one division rounds correctly: the double from_chars and
    // strtod give for it. Readable, when given, is how far past stop the memory may be read:
    // eight decimals are then looked at in one go.
    static const char* ScanPlainDecimal(const char* at, const char* stop, double& value,
                                        const char* readable = nullptr)
    {
        static constexpr double POWERS[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const bool negative = at < stop && *at == '-';
        if (negative)
            ++at;
        // A digit count past 15 is refused before the number it makes is used.
        uint64_t digits = 0;
        const char* const first = at;
        for (; at < stop && IsDigit(*at); ++at)
            digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        const ptrdiff_t whole = at - first;
        ptrdiff_t decimals = 0;
        if (whole > 0 && at < stop && *at == '.')
        {
            const char* const point = ++at;
            uint32_t eight = 0;
            const ptrdiff_t count = readable ? DigitsInWord(point, stop, readable, eight) : 0;
            if (count > 0)
            {
                static constexpr uint64_t SCALES[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
                digits = digits * SCALES[count] + eight;
                at = point + count;
            }
            else
            {
                for (; at < stop && IsDigit(*at) && at - point < 16; ++at)
                    digits = digits * 10 + static_cast<uint64_t>(*at - '0');
            }
            decimals = at - point;
        }
        if (whole == 0 || whole + decimals > 15)
            return nullptr;
        const double number = static_cast<double>(digits) / POWERS[decimals];
        value = negative ? -number : number;
        return at;
    }
    static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }
    // The digits at text before stop, when there are one to eight and no more, as a number, and
    // their count; 0 otherwise (then nothing is known). The eight characters at text are read at
    // once where they lie before readable.
    static ptrdiff_t DigitsInWord(const char* text, const char* stop, const char* readable, uint32_t& value)
    {
        if constexpr (std::endian::native != std::endian::little)
            return 0;
        if (readable - text < 8)
            return 0;
        // The first character in the lowest byte. A digit's high half is 3 and, with 6 added,
        // still is (a carry out of a byte that is no digit reaches only the characters after it).
        constexpr uint64_t HIGH = 0xF0F0F0F0F0F0F0F0ull;
        constexpr uint64_t THREES = 0x3030303030303030ull;
        uint64_t bytes = 0;
        std::memcpy(&bytes, text, 8);
        const uint64_t other = ((bytes & HIGH) ^ THREES) | (((bytes + 0x0606060606060606ull) & HIGH) ^ THREES);
        ptrdiff_t count = other ? std::countr_zero(other) / 8 : 8;
        if (count > stop - text)
            count = stop - text;
        if (count <= 0 || (count == 8 && stop - text > 8 && IsDigit(text[8])))
            return 0;
        // The digits moved up to the highest bytes and '0's put before them: the same number
        // written with eight digits.
        if (count < 8)
        {
            const unsigned dropped = 8 * static_cast<unsigned>(8 - count);
            bytes = (bytes << dropped) | (THREES >> (64 - dropped));
        }
        // Neighbours joined as tens and ones: pairs, then fours, then the eight.
        bytes -= THREES;
        bytes = (bytes * 10 + (bytes >> 8)) & 0x00FF00FF00FF00FFull;
        bytes = (bytes * 100 + (bytes >> 16)) & 0x0000FFFF0000FFFFull;
        bytes = (bytes * 10000 + (bytes >> 32)) & 0xFFFFFFFFull;
        value = static_cast<uint32_t>(bytes);
        return count;
    }
    static bool PlainWhole(std::string_view text, int32_t& value);

    void AddHash(const std::string& name, int32_t number);
    // "" with "Save hash not found" for a number the table lacks.
    std::string HashToText(int32_t number);
    // The voter group a number of the name table names, as HashToText and the voter manager's
    // look-up by name find it; null when none. Every voter names every group: each number is
    // looked up once per load.
    SIM_VoterType* VoterGroupByNumber(int32_t number)
    {
        const size_t index = static_cast<size_t>(number);
        if (number >= 0 && index < VoterGroupNumbers.size() && VoterGroupNumbers[index])
            return VoterGroupNumbers[index];
        return FindVoterGroupByNumber(number);
    }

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
    std::string Value; // the last value (LoadVar) or tag name read
    std::string SaveName;
    // The sympathy groups' names of the donors held before the model was released: a file
    // without the fundraising section keeps its donors, whose groups are found again by name.
    std::vector<std::pair<std::string, std::string>> KeptDonorGroups;
    // The running game's streams while the job "Load Game" reads over it from streams filled
    // afresh: put back should the file be refused.
    std::optional<GRandom::Position> RunningStreams;
    // Whether the last load of the job "Load Game" replaced the game.
    std::atomic<bool> BLastLoadSucceeded{false};

  private:
    // The value of the next line, which must be of that key; false when the line is missing.
    bool ReadValue(std::string_view key, std::string_view& value);
    // Moves past the next tag named exactly tag; false, at the end of the data, when none.
    bool ScanTo(const std::string& tag);
    // The next tag's name as NextTagName gives it, without a copy; with its place, and whether
    // it holds no "<" (so that ScanTo would read it whole).
    std::string_view PeekTag(size_t& close, bool& whole) const;
    // Moves past the next tag when it is exactly this one and whole, as ScanTo would; false,
    // without moving, otherwise.
    bool TakeNextTag(std::string_view tag);
    // The list of that key, refused when empty, handed to read as items to take one by one
    // (Finished, GetNextView).
    template <class Read> void ReadList(std::string_view key, Read read);
    // Forgets what the last load reported.
    void ResetReports();
    // Reads the sections over a freshly built model; false, released, when the data cannot
    // build one.
    bool ReadOverNewModel();
    // The loader's parts with the buffer already filled. runningText, when given, is the running
    // game as a saved text (the autosave just written from it, which the buffer holds too, so
    // that its lines need no check), kept in its place should the load fail.
    // With lender, the buffer's text is lent by it and goes back to it at the end.
    bool ProcessLoadedBuffer(const std::string* runningText = nullptr, std::string* lender = nullptr);

    std::unordered_map<int32_t, std::string> HashIndex;
    std::vector<SIM_VoterType*> VoterGroupNumbers; // by number, those found in this load
    // VoterGroupByNumber for a number not found yet in this load.
    SIM_VoterType* FindVoterGroupByNumber(int32_t number);
    std::string TagName;
    std::string ClosingTag; // "/" and the key of the value line being read
    std::set<std::string> Reported;
    bool BReportedNonFinite = false;
};

SIM_LoadGame& SIM_GetLoadGame();

// The body of the job "Load Game".
int LoadGameThread(void*);
