#include "SIM_SaveGame.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "AtomicWrite.h"
#include "GDebugEngine.h"
#include "PlatformUtils.h"
#include "SIM_Format.h"
#include "SIM_Neuron.h"
#include "SIM_SaveText.h"
#include "SIM_Simulation.h"
#include "SIM_ThreadManager.h"
#include "SIM_TransitionHooks.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace
{
// A normal game's save is about two megabytes.
constexpr size_t EXPECTED_SIZE = 1 << 21;
} // namespace

std::string SIM_SaveGame::GetSavePath(const std::string& name)
{
    return GetGame().SaveDirectory + "/" + name + ".xml";
}

bool SIM_SaveGame::SaveGame(const std::string& name)
{
    if (!SIM_IsValidSaveName(name))
    {
        GError(SIM_Format("Failed to save the game: [%s] is not a plain file name", name.c_str()).c_str(),
               __FILE__, __LINE__);
        return false;
    }
    if (GetGame().SaveDirectory.empty())
    {
        GError("Failed to save the game: there is no save folder", __FILE__, __LINE__);
        return false;
    }
    if (!SIM_GetSimulation().BInitialised)
    {
        GError("Failed to save the game: no game is running", __FILE__, __LINE__);
        return false;
    }
    const std::string path = GetSavePath(name);
    const std::string& text = BuildText();
    const bool written = WriteFileAtomically(
        path, [&text](FILE* file) { return fwrite(text.data(), 1, text.size(), file) == text.size(); });
    if (!written)
    {
        // The old save, if any, is untouched.
        GError(SIM_Format("Failed to write save game file %s", path.c_str()).c_str(), __FILE__, __LINE__);
        return false;
    }
    WrittenName = name;
    GWarning("Save file writing complete", __FILE__, __LINE__);
    return true;
}

const std::string* SIM_SaveGame::GetWrittenText(const std::string& name) const
{
    return !WrittenName.empty() && WrittenName == name ? &Output : nullptr;
}

bool SIM_SaveGame::AutoSave()
{
    return SIM_GetSaveGame().SaveGame(AUTOSAVE_NAME);
}

void SIM_SaveGame::MultithreadSaveGame(const std::string& name)
{
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    SIM_ThreadManager& threads = SIM_GetThreadManager();
    // The running job keeps the loading screen and its actions.
    if (threads.IsThreadRunning())
        return;
    Name = name;
    // Armed with actions of its own: the last job's finished action must not run a second
    // time. A save draws nothing from the random streams, and neither does its arming.
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.Rearm(nullptr, EndSaveFunc);
    screen.BThreadDone = false;
    // No worker could be made (reported by the thread manager): nothing will end the screen.
    if (!threads.StartNewThread(SaveGameThread, "Save Game", nullptr))
        GetGame().SetGameMode(APP_Game::MODE_GAME);
}

void SIM_SaveGame::EndSaveFunc(unsigned long)
{
    SIM_GetTransitionHooks().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_GAME);
}

int SaveGameThread(void*)
{
    SIM_SaveGame& writer = SIM_GetSaveGame();
    writer.SaveGame(writer.Name);
    APP_GetLoadingScreen().MarkJobDone();
    return 0;
}

std::string SIM_SaveGame::SaveToText()
{
    return BuildText();
}

const std::string& SIM_SaveGame::BuildText()
{
    WrittenName.clear();
    // The text is written into room made ahead, and cut to its length at the end.
    Length = 0;
    Output.resize(std::max(Output.capacity(), EXPECTED_SIZE));
    BReportedNonFinite = false;
    SaveHeader();
    SaveMission();
    SaveHashes();
    SaveParties();
    SaveVoters();
    SavePolicies();
    SaveSituations();
    SaveDilemmas();
    SaveSimValues();
    SaveVoterTypes();
    SaveGrudges();
    SaveEvents();
    SaveFinance();
    SaveMinisters();
    SaveElections();
    SavePolls();
    SavePressureGroups();
    SaveSimulation();
    SaveGlobalEconomy();
    SaveGameplay();
    SaveEffects();
    SaveIssues();
    SaveChangelog();
    SaveCompassProgress();
    SaveStats();
    SaveManifesto();
    SaveFundraising();
    SavePerceptions();
    SaveString("</xml>");
    Output.resize(Length);
    return Output;
}

void SIM_SaveGame::SaveHeader()
{
    SaveString("<header>");
    SaveKeyValue("version", GetGame().Version);
    SaveString("</header>");
    SaveString("<load_data>");
    const GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
    SaveKeyValue("date", SIM_Format("%d/%d/%d (DD-MM-YYYY) - %d:%d", now.Day, now.Month, now.Year, now.Hours,
                                    now.Minutes));
    SaveString("</load_data>");
}

namespace
{
// The text copied to at; past it. An empty view may have no characters to point at.
char* Copy(char* at, std::string_view text)
{
    if (!text.empty())
        std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// "<key>" at at; past it.
char* OpenTag(char* at, std::string_view key)
{
    *at = '<';
    at = Copy(at + 1, key);
    *at = '>';
    return at + 1;
}

// "</key>" and the line's end at at; past them.
char* CloseTag(char* at, std::string_view key)
{
    at[0] = '<';
    at[1] = '/';
    at = Copy(at + 2, key);
    at[0] = '>';
    at[1] = '\n';
    return at + 2;
}
} // namespace

void SIM_SaveGame::Grow(size_t size)
{
    Output.resize(std::max(2 * Output.size(), size));
}

void SIM_SaveGame::Put(std::string_view text)
{
    Copy(Room(text.size()), text);
    Length += text.size();
}

void SIM_SaveGame::SaveString(std::string_view line)
{
    *Copy(Room(line.size() + 1), line) = '\n';
    Length += line.size() + 1;
}

void SIM_SaveGame::OpenValue(std::string_view key)
{
    Length = static_cast<size_t>(OpenTag(Room(key.size() + 2), key) - Output.data());
}

void SIM_SaveGame::CloseValue(std::string_view key)
{
    Length = static_cast<size_t>(CloseTag(Room(key.size() + 4), key) - Output.data());
}

void SIM_SaveGame::SaveRawValue(std::string_view key, std::string_view value)
{
    OpenValue(key);
    Put(value);
    CloseValue(key);
}

// A number's line is made in one room: numbers are most of a save's lines.
void SIM_SaveGame::SaveKeyValue(std::string_view key, int32_t value)
{
    char* at = OpenTag(Room(2 * key.size() + 6 + 16), key);
    at = std::to_chars(at, at + 16, value).ptr;
    Length = static_cast<size_t>(CloseTag(at, key) - Output.data());
}

void SIM_SaveGame::SaveKeyValue(std::string_view key, float value)
{
    char* const at = OpenTag(Room(2 * key.size() + 6 + SIM_SAVE_FLOAT_ROOM), key);
    if (char* end = SIM_WriteSaveFloat(at, value, 8))
    {
        Length = static_cast<size_t>(CloseTag(end, key) - Output.data());
        return;
    }
    OpenValue(key);
    AppendFloat(value);
    CloseValue(key);
}

void SIM_SaveGame::SaveKeyValue(std::string_view key, const std::string& text)
{
    // Most texts need no escape: written as they are, without a copy.
    if (SIM_IsPlainSaveText(text))
        SaveRawValue(key, text);
    else
        SaveRawValue(key, SIM_EscapeSaveText(text));
}

void SIM_SaveGame::SaveKeyValue(std::string_view key, const char* text)
{
    SaveRawValue(key, SIM_EscapeSaveText(text ? text : ""));
}

void SIM_SaveGame::AppendFloatTo(std::string& text, float value, int decimals)
{
    bool nonFinite = false;
    SIM_AppendSaveFloat(text, value, decimals, &nonFinite);
    if (nonFinite && !BReportedNonFinite)
    {
        BReportedNonFinite = true;
        GetDebug().Error("A value of the game is not a finite number; the save holds 0 in its place");
    }
}

void SIM_SaveGame::AppendFloat(float value, int decimals)
{
    if (char* end = SIM_WriteSaveFloat(Room(SIM_SAVE_FLOAT_ROOM), value, decimals))
    {
        Length = static_cast<size_t>(end - Output.data());
        return;
    }
    // Not finite, or far beyond what the game holds.
    std::string text;
    AppendFloatTo(text, value, decimals);
    Put(text);
}

char* SIM_SaveGame::WriteAndKeepFloat(char* at, KeptFloat& slot, float value, int decimals)
{
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    char* const end = SIM_WriteSaveFloat(at, value, decimals);
    if (!end)
    {
        slot.Length = 0;
        return nullptr;
    }
    const size_t length = static_cast<size_t>(end - at);
    slot.Length = length <= sizeof(slot.Text) ? static_cast<uint8_t>(length) : 0;
    if (slot.Length > 0)
    {
        slot.Bits = bits;
        std::memcpy(slot.Text, at, sizeof(slot.Text));
    }
    return end;
}

void SIM_SaveGame::SaveKeptKeyValue(std::string_view key, KeptFloat& slot, float value)
{
    char* const at = OpenTag(Room(2 * key.size() + 6 + SIM_SAVE_FLOAT_ROOM), key);
    if (char* end = WriteKeptFloat(at, slot, value, 8))
    {
        Length = static_cast<size_t>(CloseTag(end, key) - Output.data());
        return;
    }
    // Not finite, or far beyond what the game holds: reported as any such number is.
    SaveKeyValue(key, value);
}

void SIM_SaveGame::AppendKeptListItem(std::string_view prefix, KeptFloat& slot, float value, int decimals)
{
    char* const at = Copy(Room(prefix.size() + SIM_SAVE_FLOAT_ROOM + 1), prefix);
    if (char* end = WriteKeptFloat(at, slot, value, decimals))
    {
        *end = ',';
        Length = static_cast<size_t>(end + 1 - Output.data());
        return;
    }
    Put(prefix);
    AppendFloat(value, decimals);
    Put(",");
}

void SIM_SaveGame::AppendFloatList(const float* values, int count, int decimals)
{
    // The list in one room. With three decimals (the histories, which move on by one place a
    // turn, so that most of their numbers were written the save before) a number's text is
    // taken from the recent ones where it stands there.
    constexpr size_t ITEM_ROOM = SIM_SAVE_FLOAT_ROOM + 1;
    if (decimals == 3 && RecentNumbers.empty())
        RecentNumbers.resize(RECENT_NUMBERS);
    char* at = Room(static_cast<size_t>(count) * ITEM_ROOM);
    for (int i = 0; i < count; ++i)
    {
        const float value = values[i];
        char* const end = decimals == 3 ? WriteKeptFloat(at, RecentNumbers[RecentPlace(value)], value, 3)
                                        : SIM_WriteSaveFloat(at, value, decimals);
        if (end)
        {
            *end = ',';
            at = end + 1;
            continue;
        }
        // Not finite, or far beyond what the game holds: written and reported as ever.
        Length = static_cast<size_t>(at - Output.data());
        AppendListItem(std::string_view(), value, decimals);
        at = Room(static_cast<size_t>(count - i) * ITEM_ROOM);
    }
    Length = static_cast<size_t>(at - Output.data());
}

size_t SIM_SaveGame::RecentPlace(float value)
{
    // The bits spread over the places by a multiplication, the top ones taken.
    static_assert(RECENT_NUMBERS == size_t(1) << 12);
    return (std::bit_cast<uint32_t>(value) * 2654435761u) >> 20;
}

void SIM_SaveGame::AppendListItem(std::string_view prefix, float value, int decimals)
{
    // The three parts in one room: lists hold most of a save's numbers.
    char* const at = Copy(Room(prefix.size() + SIM_SAVE_FLOAT_ROOM + 1), prefix);
    if (char* end = SIM_WriteSaveFloat(at, value, decimals))
    {
        *end = ',';
        Length = static_cast<size_t>(end + 1 - Output.data());
        return;
    }
    Put(prefix);
    AppendFloat(value, decimals);
    Put(",");
}

std::string SIM_SaveGame::Float(float value, int decimals)
{
    std::string text;
    AppendFloatTo(text, value, decimals);
    return text;
}

std::string SIM_SaveGame::FloatList(const float* values, int count, int decimals)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        AppendFloatTo(text, values[i], decimals);
        text += ',';
    }
    return text;
}

std::string SIM_SaveGame::IntList(const int32_t* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        SIM_AppendSaveInt(text, values[i]);
        text += ',';
    }
    return text;
}

void SIM_SaveGame::SaveHistory(const SIM_Neuron* neuron, std::string_view key)
{
    OpenValue(key);
    AppendFloatList(neuron->History, SIM_Neuron::HISTORY_SIZE, 3);
    CloseValue(key);
}

void SIM_SaveGame::SaveActiveHistory(const SIM_Neuron* neuron, std::string_view key)
{
    OpenValue(key);
    for (bool active : neuron->ActiveHistory)
        Put(active ? "1," : "0,");
    CloseValue(key);
}

void SIM_SaveGame::AddHash(const std::string& name)
{
    Hashes.push_back({name, Counter});
    HashIndex.emplace(name, Counter);
    ++Counter;
}

int32_t SIM_SaveGame::TextToHash(const std::string& name) const
{
    auto found = HashIndex.find(name);
    if (found == HashIndex.end())
    {
        GError("Save hash not found", __FILE__, __LINE__);
        return -1;
    }
    return found->second;
}

std::string SIM_SaveGame::HashToText(int32_t number) const
{
    for (const SaveLoadHash& hash : Hashes)
    {
        if (hash.Number == number)
            return hash.Name;
    }
    GError("Save hash not found", __FILE__, __LINE__);
    return std::string();
}

SIM_SaveGame& SIM_GetSaveGame()
{
    static SIM_SaveGame instance;
    return instance;
}
