#include "SIM_LoadGame.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "CSV.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "GPlayerFile.h"
#include "GRandom.h"
#include "SIM_Donor.h"
#include "SIM_ElectionManager.h"
#include "SIM_Format.h"
#include "SIM_Fundraising.h"
#include "SIM_Gameplay.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_PortraitManager.h"
#include "SIM_ReportManager.h"
#include "SIM_SaveGame.h"
#include "SIM_SaveText.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_Simulation.h"
#include "SIM_SpeechManager.h"
#include "SIM_ThreadManager.h"
#include "SIM_TransitionHooks.h"
#include "SIM_VoterType.h"
#include "SIM_WindowHooks.h"
#include "TextHelpers.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{
// The containers at the top of the file, in its order: the required ones, then the optional
// ones, which a file may hold any of (in this order) or none.
const char* const REQUIRED_CONTAINERS[] = {
    "header",        "load_data",       "mission",          "hashtable", "parties",        "voters",
    "policies",      "situations",      "dilemmas",         "simvalues", "votertypes",     "grudges",
    "events",        "finances",        "ministers",        "ministermanager", "election", "polls",
    "pressuregroups", "simulation",     "globaleconomy",    "gameplay",  "politicalcapital", "inherited",
    "effects",       "effecthistories", "issues",           "changelog",
};
const char* const OPTIONAL_CONTAINERS[] = {
    "compass_progress", "stats", "manifesto_current", "manifesto_potential", "fundraising", "perceptions", "spin",
};
// The one value line at the top of the file, just before the pressure groups.
const char* const TOP_VALUE = "lastattack";

const char* const END_LINE = "</xml>";

// Older German saves wrote some display names where the keys belong. Two of the texts hold the
// bytes those saves hold in place of the umlauts.
const struct
{
    const char* German;
    const char* Key;
} GERMAN_NAMES[] = {
    {"Religi\xcb\x86se Verurteilung", "Religious Condemnation"},
    {"_Ministerieller R\xc2\xb8"
     "cktritt",
     "_MinisterialResignation"},
    {"CCONTROVERSIALMARCH", "CONTROVERSIAL MARCH"},
    {"Tierversuche verbieten", "BanAnimalTesting"},
    {"ALKOHOlWERBUNG VERBIETEN", "BAN ALCOHOL ADVERTS"},
    {"FIRMENRETTUNGSAKTION", "BAILOUTCOMPANY"},
    {"Richter ernennen", "AppointJudge"},
    {"Botschafter ernennen", "AppointAmbassador"},
};
} // namespace

// ---------------------------------------------------------------------------------------------
// The jobs

void SIM_LoadGame::LoadGame(const std::string& name)
{
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    SIM_ThreadManager& threads = SIM_GetThreadManager();
    // The running job keeps the loading screen, its actions and the reader.
    if (threads.IsThreadRunning())
        return;
    // A game loaded plays on as it would loaded in a program started afresh: from the streams as
    // the start fills them (drawn by the loading screen as there), not as the last game left them.
    RunningStreams = GRandom::GetPosition();
    SIM_Simulation::SeedStreamsAsAtStart();
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.Initialise(EndLoadFunc, PostLoadFunc);
    SaveName = name;
    BLastLoadSucceeded = false;
    screen.BThreadDone = false;
    // No worker could be made (reported by the thread manager): nothing will end the screen.
    if (!threads.StartNewThread(LoadGameThread, "Load Game", nullptr))
    {
        GRandom::SetPosition(*RunningStreams);
        RunningStreams.reset();
        PostLoadFunc(0);
    }
}

int LoadGameThread(void*)
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.BReady = false;
    SIM_LoadGame& reader = SIM_GetLoadGame();
    const bool loaded = reader.ProcessGameLoad();
    reader.RunningStreams.reset();
    reader.BLastLoadSucceeded = loaded;
    if (loaded)
    {
        SIM_GetPortraitManager().PreCacheMinisters();
        if (const SIM_Mission* mission = SIM_GetMissions().GetCurrent())
            SIM_GetScreenStateHooks().SetFlag(mission->Flag);
    }
    screen.MarkJobDone();
    GetDebug().DebugOut("Finished load game thread...");
    return 0;
}

bool SIM_LoadGame::AutoLoad()
{
    SIM_LoadGame& reader = SIM_GetLoadGame();
    reader.SaveName = SIM_SaveGame::AUTOSAVE_NAME;
    // Written from the running game a moment ago: read from memory, where it also stands for
    // the running game should the load fail. The writer lends its text rather than have it
    // copied, and has it back, unchanged, once the load is done.
    if (std::string* text = SIM_GetSaveGame().LendWrittenText(SIM_SaveGame::AUTOSAVE_NAME))
    {
        reader.Buffer.LoadText(std::move(*text));
        return reader.ProcessLoadedBuffer(&reader.Buffer.Data, text);
    }
    return reader.ProcessGameLoad();
}

void SIM_LoadGame::EndLoadFunc(unsigned long)
{
    // A refused file left the game as it was; there is nothing new to show.
    if (!SIM_GetLoadGame().BLastLoadSucceeded)
        return;
    if (SIM_GetElections().TurnsUntilElection <= 0)
        SIM_GetElections().ProcessElection();
    else
    {
        SIM_GetReports().GenerateReport();
        SIM_GetWindowHooks().Open(SIM_WindowHooks::NEXT_TURN_REPORT);
    }
    // The icons keep their places through a load as through a turn (the screens keep them, not
    // the save): a game saved and loaded back shows its web as it was left.
    SIM_GetGameplay().RebuildGUI();
}

void SIM_LoadGame::PostLoadFunc(unsigned long)
{
    SIM_GetTransitionHooks().InitiateTransition();
    // Without a game to return to, the player goes back to the list of saves.
    GetGame().SetGameMode(SIM_GetSimulation().BInitialised ? APP_Game::MODE_GAME : APP_Game::MODE_LOADGAME);
}

// ---------------------------------------------------------------------------------------------
// The load

bool SIM_LoadGame::OpenSavedFile(const std::string& name, size_t limit)
{
    if (!SIM_IsValidSaveName(name))
    {
        GError(SIM_Format("Failed to open save game: [%s] is not a plain file name", name.c_str()).c_str(),
               __FILE__, __LINE__);
        return false;
    }
    const std::string path = SIM_SaveGame::GetSavePath(name);
    if (!GFile::FileExists(path))
    {
        GError("Failed to open save game", __FILE__, __LINE__);
        return false;
    }
    // A save is a file of the save folder itself: a link may name another save there, never a
    // file elsewhere.
    std::string reason;
    if (Buffer.Load(path, GetGame().SaveDirectory, limit, &reason))
        return true;
    // A load tells the player why, as for any refused save; a look at a date for the lists
    // only logs it.
    if (limit >= SIM_LoadFileBuffer::MAX_SIZE)
    {
        Refusal = reason;
        GError(SIM_Format("The saved game [%s] cannot be loaded: %s", name.c_str(), reason.c_str()).c_str(),
               __FILE__, __LINE__);
    }
    return false;
}

bool SIM_LoadGame::ProcessGameLoad()
{
    if (!OpenSavedFile(SaveName))
        return false;
    return ProcessLoadedBuffer();
}

bool SIM_LoadGame::ProcessGameText(std::string text)
{
    Buffer.LoadText(std::move(text));
    return ProcessLoadedBuffer();
}

bool SIM_LoadGame::ProcessLoadedBuffer(const std::string* runningText, std::string* lender)
{
    // The buffer's text goes back to whoever lent it, then the buffer is emptied.
    const auto release = [this, lender]
    {
        if (lender)
            *lender = std::move(Buffer.Data);
        Buffer.Release();
    };
    ResetReports();
    std::string reason;
    if (!CheckFile(reason, runningText != nullptr))
    {
        Refusal = reason;
        GError(
            SIM_Format("The saved game [%s] cannot be loaded: %s", SaveName.c_str(), reason.c_str()).c_str(),
            __FILE__, __LINE__);
        release();
        return false;
    }
    // The running game, kept to be put back should the file fail while it is read.
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    const bool running = SIM_GetSimulation().BInitialised;
    std::string kept;
    const GRandom::Position streams = RunningStreams ? *RunningStreams : GRandom::GetPosition();
    if (running && !runningText)
        kept = SIM_GetSaveGame().SaveToText();
    GetDebug().DebugOut("Debug::ProcessGameLoad");
    Value.clear();
    Buffer.Position = 0;
    Buffer.Mark = 0;
    const bool built = ReadOverNewModel();
    if (built && !IsRefused())
    {
        release();
        return true;
    }
    const std::string why = built ? Refusal : "the game's data lacks what every game needs";
    GError(SIM_Format("The saved game [%s] cannot be loaded: %s", SaveName.c_str(), why.c_str()).c_str(), __FILE__,
           __LINE__);
    // Put the running game back as it was, its random streams included.
    if (running)
    {
        Buffer.LoadText(runningText ? std::string(*runningText) : std::move(kept));
        ResetReports();
        if (!ReadOverNewModel() || IsRefused())
        {
            GError(SIM_Format("The running game could not be restored: %s", Refusal.c_str()).c_str(), __FILE__,
                   __LINE__);
            gameplay.Release();
        }
        GRandom::SetPosition(streams);
    }
    else
    {
        gameplay.Release();
        SIM_GetFundraising().Clear();
    }
    Refusal = why;
    release();
    return false;
}

bool SIM_LoadGame::ReadOverNewModel()
{
    Buffer.Position = 0;
    Buffer.Mark = 0;
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    KeptDonorGroups.clear();
    for (const auto& donor : SIM_GetFundraising().Donors)
    {
        const auto name = [](const SIM_VoterType* group) { return group ? group->Name : std::string(); };
        KeptDonorGroups.emplace_back(donor ? name(donor->PSympathyGroup1) : "",
                                     donor ? name(donor->PSympathyGroup2) : "");
    }
    GetDebug().DebugOut("Debug::Releasing gameplay...");
    gameplay.Release();
    GetDebug().DebugOut("Debug::preloading gameplay...");
    gameplay.PreLoadGame();
    if (!SIM_GetSimulation().BInitialised)
    {
        // The managers have reported what the data lacks.
        return false;
    }
    GetDebug().DebugOut("Debug::LoadingGameData");
    LoadGameData();
    gameplay.PostLoadGame();
    return true;
}

bool SIM_LoadGame::CheckLines(const char* first, size_t length, std::string& reason)
{
    // Every line a container line or a value line, the containers nested, the sections at the
    // top in their order.
    // Views of the buffer, which stays as it is while it is checked.
    std::vector<std::string_view> open;
    std::vector<std::string_view> top;
    size_t lineNumber = 0;
    std::string_view line;
    const auto fault = [&](const char* what)
    {
        reason = SIM_Format("line %zu %s: [%s]", lineNumber, what, std::string(line.substr(0, 64)).c_str());
        return false;
    };
    // Characters compared one by one: names and keys are short, shorter than a call to memcmp.
    const auto same = [](const char* a, const char* b, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
        {
            if (a[i] != b[i])
                return false;
        }
        return true;
    };
    const char* const last = first + length;
    for (const char* at = first; at < last;)
    {
        const void* newline = std::memchr(at, '\n', static_cast<size_t>(last - at));
        const char* const stop = newline ? static_cast<const char*>(newline) : last;
        line = std::string_view(at, static_cast<size_t>(stop - at));
        const size_t size = line.size();
        at = stop + 1;
        ++lineNumber;
        if (size < 3 || line[0] != '<' || line[size - 1] != '>')
            return fault("is not a line of a saved game");
        size_t close = 1;
        while (line[close] != '>')
            ++close;
        if (close == size - 1)
        {
            // A container line.
            if (line[1] == '/')
            {
                const std::string_view name = line.substr(2, size - 3);
                if (open.empty() || open.back().size() != name.size() ||
                    !same(open.back().data(), name.data(), name.size()))
                    return fault("closes what is not open");
                open.pop_back();
            }
            else
            {
                const std::string_view name = line.substr(1, size - 2);
                if (open.empty())
                    top.push_back(name);
                open.push_back(name);
            }
            continue;
        }
        // A value line: "<key>", the value, "</key>".
        const size_t keyLength = close - 1;
        const size_t keyClose = size - keyLength - 3;
        if (keyLength == 0 || line[1] == '/' || keyClose < close + 1 || line[keyClose] != '<' ||
            line[keyClose + 1] != '/' || !same(line.data() + keyClose + 2, line.data() + 1, keyLength))
            return fault("is not a value line");
        if (open.empty())
        {
            const std::string_view key = line.substr(1, keyLength);
            if (key != TOP_VALUE)
                return fault("stands outside every section");
            top.push_back(key);
        }
    }
    if (!open.empty())
    {
        reason = SIM_Format("the section \"%s\" is not closed", std::string(open.front()).c_str());
        return false;
    }
    size_t next = 0;
    for (const char* container : REQUIRED_CONTAINERS)
    {
        if (std::string_view(container) == "pressuregroups" && next < top.size() && top[next] == TOP_VALUE)
            ++next;
        if (next >= top.size() || top[next] != container)
        {
            reason = SIM_Format("the section \"%s\" is missing", container);
            return false;
        }
        ++next;
    }
    for (const char* container : OPTIONAL_CONTAINERS)
    {
        if (next < top.size() && top[next] == container)
            ++next;
    }
    if (next < top.size())
    {
        reason = SIM_Format("the section \"%s\" is out of place", std::string(top[next]).c_str());
        return false;
    }
    return true;
}

bool SIM_LoadGame::CheckFile(std::string& reason, bool written)
{
    const std::string& data = Buffer.Data;
    size_t end = data.size();
    while (end > 0 && IsWhiteSpace(data[end - 1]))
        --end;
    const size_t endLength = std::char_traits<char>::length(END_LINE);
    if (end < endLength || data.compare(end - endLength, endLength, END_LINE) != 0)
    {
        reason = "the file does not end with \"</xml>\"; it is not a whole saved game";
        return false;
    }
    // The text the writer made a moment ago (the autosave reloaded from memory) is whole by
    // construction: every text in it escaped, its sections written in their order. Its lines
    // are not checked again; a file is.
    if (!written && !CheckLines(data.data(), end - endLength, reason))
        return false;
    // The mission decides the data the rest is read against.
    Buffer.Position = 0;
    std::string mission;
    if (ScanTo("mission") && ScanTo("name"))
    {
        const size_t from = Buffer.Position;
        const size_t to = std::min(data.find('<', from), data.size());
        mission = SIM_UnescapeSaveText(TrimEnd(data.substr(from, to - from)));
    }
    Buffer.Position = 0;
    if (!SIM_GetMissions().GetByName(mission))
    {
        reason = SIM_Format("its mission [%s] is not installed", mission.c_str());
        return false;
    }
    return true;
}

void SIM_LoadGame::LoadGameData()
{
    struct Section
    {
        const char* Name;
        void (SIM_LoadGame::*Reader)();
    };
    static const Section SECTIONS[] = {
        {"LoadMission", &SIM_LoadGame::LoadMission},
        {"LoadHashes", &SIM_LoadGame::LoadHashes},
        {"LoadParties", &SIM_LoadGame::LoadParties},
        {"LoadVoters", &SIM_LoadGame::LoadVoters},
        {"LoadPolicies", &SIM_LoadGame::LoadPolicies},
        {"LoadSituations", &SIM_LoadGame::LoadSituations},
        {"LoadDilemmas", &SIM_LoadGame::LoadDilemmas},
        {"LoadSimValues", &SIM_LoadGame::LoadSimValues},
        {"LoadVoterTypes", &SIM_LoadGame::LoadVoterTypes},
        {"LoadGrudges", &SIM_LoadGame::LoadGrudges},
        {"LoadEvents", &SIM_LoadGame::LoadEvents},
        {"LoadFinances", &SIM_LoadGame::LoadFinances},
        {"LoadMinisters", &SIM_LoadGame::LoadMinisters},
        {"LoadElection", &SIM_LoadGame::LoadElection},
        {"LoadPolls", &SIM_LoadGame::LoadPolls},
        {"LoadPressureGroups", &SIM_LoadGame::LoadPressureGroups},
        {"LoadSimulation", &SIM_LoadGame::LoadSimulation},
        {"LoadGlobalEconomy", &SIM_LoadGame::LoadGlobalEconomy},
        {"LoadGameplay", &SIM_LoadGame::LoadGameplay},
        {"LoadEffects", &SIM_LoadGame::LoadEffects},
        {"LoadIssues", &SIM_LoadGame::LoadIssues},
        {"LoadChangelog", &SIM_LoadGame::LoadChangelog},
        {"LoadCompassProgress", &SIM_LoadGame::LoadCompassProgress},
        {"LoadStats", &SIM_LoadGame::LoadStats},
        {"LoadManifestos", &SIM_LoadGame::LoadManifestos},
        {"LoadFundraising", &SIM_LoadGame::LoadFundraising},
        {"LoadPerceptions", &SIM_LoadGame::LoadPerceptions},
    };
    for (const Section& section : SECTIONS)
    {
        GetDebug().DebugOut(section.Name);
        (this->*section.Reader)();
    }
    SIM_GetSpeechManager().PostLoad();
    GetDebug().DebugOut("Finishing Load");
}

std::string SIM_LoadGame::LoadDateFromFile(const std::string& name)
{
    // A buffer of its own: the reader of a running job is never touched.
    SIM_LoadGame lookup;
    if (!lookup.OpenSavedFile(name, HEADER_LIMIT))
        return std::string();
    lookup.Seek("load_data");
    return lookup.ReadText("date", false);
}

// ---- The save lists (load screen and save dialog)

std::string SIM_LoadGame::ListedDate(const std::string& path)
{
    auto warn = [&path](const char* why) {
        GWarning(SIM_Format("Save list: %s %s; shown without a date", path.c_str(), why).c_str(), __FILE__,
                 __LINE__);
        return std::string();
    };
    // The beginning of the file only, by the rule for every file of the save folder: the list
    // shows no date the load itself would refuse.
    std::string text;
    if (!GPlayerFile::Read(path, GetGame().SaveDirectory, text, GPlayerFile::MAX_SIZE, HEADER_LIMIT))
        return std::string();
    SIM_LoadGame lookup;
    lookup.Buffer.LoadText(std::move(text));
    if (!lookup.Seek("load_data", true))
        return warn("has no load_data");
    // Checked first: the reader would log a refusal for a missing line.
    if (lookup.NextTagName() != "date")
        return warn("has no date");
    std::string date = lookup.ReadText("date", false);
    if (lookup.IsRefused())
        return warn("has no readable date");
    return date;
}

// ---- end of the save lists

// ---------------------------------------------------------------------------------------------
// The scanner

bool SIM_LoadGame::ScanTo(const std::string& tag)
{
    bool inside = false;
    // Only whether the name equals the tag matters: a longer name is never collected whole.
    bool tooLong = false;
    TagName.clear();
    while (!Buffer.AtEnd())
    {
        const char c = Buffer.GetChar();
        // A "<" inside a tag starts a new one: the text before it was a value that held a "<"
        // (an older save, which did not escape it), and the tag that follows is still found.
        if (c == '<')
        {
            inside = true;
            tooLong = false;
            TagName.clear();
            continue;
        }
        if (!inside)
            continue;
        if (c == '>')
        {
            if (!tooLong && TagName == tag)
                return true;
            inside = false;
            continue;
        }
        if (TagName.size() < tag.size())
            TagName += c;
        else
            tooLong = true;
    }
    return false;
}

std::string_view SIM_LoadGame::PeekTag(size_t& close, bool& whole) const
{
    const std::string& data = Buffer.Data;
    const size_t open = data.find('<', Buffer.Position);
    close = open == std::string::npos ? open : data.find('>', open + 1);
    whole = false;
    if (close == std::string::npos)
        return std::string_view();
    whole = std::string_view(data).substr(open + 1, close - open - 1).find('<') == std::string_view::npos;
    return std::string_view(data).substr(open + 1, std::min<size_t>(close - open - 1, 128));
}

bool SIM_LoadGame::TakeNextTag(std::string_view tag)
{
    size_t close = 0;
    bool whole = false;
    if (PeekTag(close, whole) != tag || !whole || close >= Buffer.Size)
        return false;
    Buffer.Position = close + 1;
    return true;
}

bool SIM_LoadGame::Seek(const std::string& tag, bool optional)
{
    if (!optional && !tag.empty() && tag[0] == '/')
    {
        size_t close = 0;
        bool whole = false;
        const std::string_view next = PeekTag(close, whole);
        if (next != tag)
            Refuse("unexpected <" + std::string(next) + "> before <" + tag + ">");
    }
    // The tag that comes next, as nearly always, without the scan.
    if (TakeNextTag(tag))
        return true;
    if (ScanTo(tag))
        return true;
    if (!optional)
        Refuse("missing tag: " + tag);
    return false;
}

void SIM_LoadGame::SkipPast(const std::string& tag)
{
    if (!ScanTo(tag))
        Refuse("missing tag: " + tag);
}

std::string SIM_LoadGame::NextTagName() const
{
    const std::string& data = Buffer.Data;
    const size_t open = data.find('<', Buffer.Position);
    if (open == std::string::npos)
        return std::string();
    const size_t close = data.find('>', open + 1);
    if (close == std::string::npos)
        return std::string();
    return data.substr(open + 1, std::min<size_t>(close - open - 1, 128));
}

namespace
{
// A key that the scanner reads whole as a tag name: short, without "<" or ">".
bool IsPlainKey(std::string_view key)
{
    if (key.size() >= 127)
        return false;
    for (const char c : key)
    {
        if (c == '<' || c == '>')
            return false;
    }
    return true;
}

// Whether the text at "to" is the closing tag of the key, "</key>", ending before "size".
bool ClosesAt(const std::string& data, size_t size, size_t to, std::string_view key)
{
    const size_t after = to + 2 + key.size();
    return after < size && data[to + 1] == '/' && data[after] == '>' && data.compare(to + 2, key.size(), key) == 0;
}
} // namespace

bool SIM_LoadGame::LoadVar(std::string_view key)
{
    std::string_view value;
    const bool found = ReadValue(key, value);
    Value.assign(value);
    return found;
}

std::string_view SIM_LoadGame::LoadView(std::string_view key)
{
    std::string_view value;
    ReadValue(key, value);
    return value;
}

bool SIM_LoadGame::ReadValue(std::string_view key, std::string_view& value)
{
    const std::string& data = Buffer.Data;
    const size_t size = Buffer.Size;
    // The line as the game writes it, "<key>value</key>" next, is taken in one pass; the general
    // scan below finds the same place and value, and deals with everything else.
    size_t open = Buffer.Position;
    if (open < size && data[open] == '\n')
        ++open;
    const size_t from = open + key.size() + 2;
    if (from < size && data[open] == '<' && data[from - 1] == '>' && data.compare(open + 1, key.size(), key) == 0 &&
        IsPlainKey(key))
    {
        const size_t to = std::min(data.find('<', from), size);
        if (ClosesAt(data, size, to, key))
        {
            Buffer.Mark = to;
            Buffer.Position = to + 3 + key.size(); // past "</key>"
            value = std::string_view(data).substr(from, to - from);
            return true;
        }
    }
    value = std::string_view();
    // The keys of a record stand in their order: another line here means one is missing or one
    // is too many.
    size_t close = 0;
    bool whole = false;
    const std::string_view next = PeekTag(close, whole);
    if (next != key)
        Refuse("expected <" + std::string(key) + "> but found <" + std::string(next) + ">");
    if (next == key && whole && close < Buffer.Size)
        Buffer.Position = close + 1; // as Seek finds it, without looking again
    else if (!Seek(std::string(key)))
        return false;
    const size_t start = Buffer.Position;
    const size_t to = std::min(data.find('<', start), Buffer.Size);
    value = std::string_view(data).substr(start, to - start);
    Buffer.Position = to;
    Buffer.Mark = to;
    // The value ends at its closing tag, as nearly always: past it, as Seek would move.
    if (ClosesAt(data, Buffer.Size, to, key) && IsPlainKey(key))
    {
        Buffer.Position = to + 3 + key.size();
        return true;
    }
    ClosingTag.assign(1, '/');
    ClosingTag += key;
    Seek(ClosingTag);
    return true;
}

void SIM_LoadGame::LoadInt(int32_t* out, std::string_view key)
{
    *out = ToWhole(LoadView(key), key);
}

namespace
{
// "-" and one to nine digits, nothing else: the whole numbers the game writes, read without
// strtoll, which gives the same for them. False for any other text.
bool ReadPlainWhole(std::string_view text, long long& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 9)
        return false;
    long long number = 0;
    for (const char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    value = negative ? -number : number;
    return true;
}

// A plain decimal ("-", digits, "." and digits) of at most 15 digits: the numbers the game
// writes. False for any other text.
bool ReadPlainDecimal(std::string_view text, double& value)
{
    const char* const stop = text.data() + text.size();
    return SIM_LoadGame::ScanPlainDecimal(text.data(), stop, value) == stop;
}
} // namespace

bool SIM_LoadGame::PlainFloat(std::string_view text, float& value)
{
    // At most 15 digits: far inside a float's range.
    double number = 0;
    if (!ReadPlainDecimal(text, number))
        return false;
    value = static_cast<float>(number);
    return true;
}

bool SIM_LoadGame::PlainWhole(std::string_view text, int32_t& value)
{
    long long number = 0;
    if (!ReadPlainWhole(text, number) || number < -WHOLE_LIMIT || number > WHOLE_LIMIT)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

int32_t SIM_LoadGame::ToWhole(std::string_view text, std::string_view key)
{
    // Written as "%d": a sign and digits, nothing after them. strtoll needs its text ended; a
    // number's copy is short enough to need no memory of its own.
    long long value = 0;
    bool outside = false;
    if (!ReadPlainWhole(text, value))
    {
        const std::string number(text);
        const char* start = number.c_str();
        char* end = nullptr;
        errno = 0;
        value = std::strtoll(start, &end, 10);
        if (end == start || end != start + number.size())
        {
            Refuse(SIM_Format("the whole number <%s> '%s' is not a number", std::string(key).c_str(),
                              std::string(text.substr(0, 32)).c_str()));
            return 0;
        }
        outside = errno == ERANGE;
    }
    if (outside || value < -WHOLE_LIMIT || value > WHOLE_LIMIT)
    {
        Refuse(SIM_Format("the whole number <%s> %s is outside -%d..%d", std::string(key).c_str(),
                          std::string(text.substr(0, 32)).c_str(), WHOLE_LIMIT, WHOLE_LIMIT));
        return 0;
    }
    return static_cast<int32_t>(value);
}

void SIM_LoadGame::LoadFloat(float* out, std::string_view key)
{
    *out = ToFloat(LoadView(key), key);
}

void SIM_LoadGame::LoadString(std::string* out, std::string_view key, bool trimmed)
{
    LoadText(out, key, GTextRule::ShownText, false, "the text", trimmed);
}

void SIM_LoadGame::LoadText(std::string* out, std::string_view key, GTextRule rule, bool required, const char* what,
                            bool trimmed)
{
    const std::string text(LoadView(key));
    *out = SIM_UnescapeSaveText(trimmed ? TrimEnd(text) : text);
    CheckText(*out, key, rule, required, what);
}

void SIM_LoadGame::CheckText(const std::string& text, std::string_view key, GTextRule rule, bool required,
                             const char* what)
{
    const std::string fault = TextFault(text, rule, required);
    if (!fault.empty())
        Refuse(SIM_Format("%s <%s> %s", what, std::string(key).c_str(), fault.c_str()));
}

int32_t SIM_LoadGame::ReadInt(std::string_view key)
{
    int32_t value = 0;
    LoadInt(&value, key);
    return value;
}

float SIM_LoadGame::ReadFloat(std::string_view key)
{
    float value = 0;
    LoadFloat(&value, key);
    return value;
}

std::string SIM_LoadGame::ReadText(std::string_view key, bool trimmed)
{
    std::string text;
    LoadString(&text, key, trimmed);
    return text;
}

bool SIM_LoadGame::CheckNextTag(const std::string& name)
{
    Buffer.Mark = Buffer.Position;
    LoadNextTag();
    Buffer.Position = Buffer.Mark;
    return Value == name;
}

void SIM_LoadGame::LoadNextTag()
{
    Value.clear();
    const std::string& data = Buffer.Data;
    const size_t open = data.find('<', Buffer.Position);
    if (open == std::string::npos || open >= Buffer.Size)
    {
        Buffer.Position = Buffer.Size;
        return;
    }
    const size_t close = data.find('>', open + 1);
    if (close == std::string::npos || close >= Buffer.Size)
    {
        // A tag that never closes is no tag.
        Buffer.Position = Buffer.Size;
        return;
    }
    Value.assign(data, open + 1, close - open - 1);
    Buffer.Position = close + 1;
}

float SIM_LoadGame::ToFloat(std::string_view text, std::string_view key)
{
    // A plain decimal number, as the game writes them, is read directly, or by from_chars when
    // longer; both round to the same double as strtod at a fraction of its cost (after the
    // blanks strtod would skip). Anything else (a sign "+", hexadecimal, a number beyond a
    // double) is left to strtod, on a copy that ends as it needs.
    const char* const stop = text.data() + text.size();
    const char* number = text.data();
    // A space is a blank and a digit or a sign none in any locale: the common texts ask the
    // library nothing.
    const auto blank = [](char c)
    { return c == ' ' || ((c < '0' || c > '9') && c != '-' && std::isspace(static_cast<unsigned char>(c))); };
    while (number < stop && blank(*number))
        ++number;
    double value = 0;
    bool whole = ReadPlainDecimal(std::string_view(number, static_cast<size_t>(stop - number)), value);
    if (!whole)
    {
        const auto [last, error] = std::from_chars(number, stop, value);
        whole = error == std::errc() && last == stop;
    }
    if (!whole)
    {
        const std::string copy(text);
        char* end = nullptr;
        value = std::strtod(copy.c_str(), &end);
        whole = end != copy.c_str() && end == copy.c_str() + copy.size();
    }
    if (!whole)
    {
        Refuse(SIM_Format("the number <%s> '%s' is not a number", std::string(key).c_str(),
                          std::string(text.substr(0, 32)).c_str()));
        return 0;
    }
    if (std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX))
        return static_cast<float>(value);
    if (!BReportedNonFinite)
    {
        BReportedNonFinite = true;
        Refuse(SIM_Format("the saved game holds a number that is not finite ('%s')",
                          std::string(text.substr(0, 64)).c_str()));
    }
    return 0;
}

void SIM_LoadGame::HistoryRange(const SIM_Neuron& neuron, float& lowest, float& highest)
{
    lowest = std::min(neuron.Min, -1.0f) - HISTORY_MARGIN;
    highest = std::max(neuron.Max, 1.0f) + HISTORY_MARGIN;
}

void SIM_LoadGame::LoadHistory(SIM_Neuron* neuron, std::string_view key)
{
    float lowest = 0, highest = 0;
    HistoryRange(*neuron, lowest, highest);
    LoadHistory(neuron, key, lowest, highest);
}

namespace
{
// A comma list without double quotes, split as CSV splits one (a comma after the last item
// gives no further item), over the file's own text.
struct PlainList
{
    const char* At;
    const char* Stop;
    bool Finished() const { return At >= Stop; }
    std::string_view GetNextView()
    {
        const char* end = At;
        while (end < Stop && *end != ',')
            ++end;
        const std::string_view item(At, static_cast<size_t>(end - At));
        At = end + 1;
        return item;
    }
};
} // namespace

template <class Read> void SIM_LoadGame::ReadList(std::string_view key, Read read)
{
    const std::string_view list = LoadView(key);
    // The game writes every list it keeps in full: an empty one was never written by it.
    if (list.empty())
        Refuse("the list <" + std::string(key) + "> is empty");
    if (list.find('"') == std::string_view::npos)
    {
        PlainList items{list.data(), list.data() + list.size()};
        read(items);
        return;
    }
    CSV csv;
    csv.Initialise(list, ',');
    read(csv);
}

void SIM_LoadGame::LoadHistory(SIM_Neuron* neuron, std::string_view key, float lowest, float highest)
{
    ReadList(key,
             [&](auto& items)
             {
                 for (int i = 0; i < SIM_Neuron::HISTORY_SIZE && !items.Finished(); ++i)
                 {
                     const float value = ToFloat(items.GetNextView(), key);
                     neuron->History[i] = CheckRange(value, key, lowest, highest) ? value : 0.0f;
                 }
             });
}

bool SIM_LoadGame::CheckRange(float value, std::string_view key, float lowest, float highest)
{
    if (value >= lowest && value <= highest)
        return true;
    Refuse(SIM_Format("the number <%s> %g is outside %g..%g", std::string(key).c_str(), static_cast<double>(value),
                      static_cast<double>(lowest), static_cast<double>(highest)));
    return false;
}

void SIM_LoadGame::LoadActiveHistory(SIM_Neuron* neuron, std::string_view key)
{
    ReadList(key,
             [&](auto& items)
             {
                 for (int i = 0; i < SIM_Neuron::HISTORY_SIZE && !items.Finished(); ++i)
                     neuron->ActiveHistory[i] = ToWhole(items.GetNextView(), key) != 0;
             });
}

void SIM_LoadGame::LoadFloatList(std::string_view key, float* out, int count, float lowest, float highest)
{
    ReadList(key,
             [&](auto& items)
             {
                 for (int i = 0; i < count; ++i)
                 {
                     const float value = items.Finished() ? 0 : ToFloat(items.GetNextView(), key);
                     out[i] = CheckRange(value, key, lowest, highest) ? value : 0.0f;
                 }
             });
}

void SIM_LoadGame::LoadIntList(std::string_view key, int32_t* out, int count)
{
    ReadList(key,
             [&](auto& items)
             {
                 for (int i = 0; i < count; ++i)
                     out[i] = items.Finished() ? 0 : ToWhole(items.GetNextView(), key);
             });
}

void SIM_LoadGame::AddHash(const std::string& name, int32_t number)
{
    Hashes.push_back({name, number});
    HashIndex.emplace(number, name);
}

std::string SIM_LoadGame::HashToText(int32_t number)
{
    auto found = HashIndex.find(number);
    if (found != HashIndex.end())
        return found->second;
    ReportSkipped(nullptr, "Save hash not found");
    return std::string();
}

void SIM_LoadGame::FixupGerman()
{
    Value = FixupGermanName(Value);
}

std::string SIM_LoadGame::FixupGermanName(const std::string& name)
{
    for (const auto& entry : GERMAN_NAMES)
    {
        if (name == entry.German)
            return entry.Key;
    }
    return name;
}

void SIM_LoadGame::ResetReports()
{
    Reported.clear();
    Refusal.clear();
    BReportedNonFinite = false;
}

void SIM_LoadGame::Refuse(const std::string& reason)
{
    // The first fault is the reason given; every distinct one is logged once.
    if (Refusal.empty())
        Refusal = reason;
    if (Reported.insert(reason).second)
        GetDebug().Error("%s", reason.c_str());
}

void SIM_LoadGame::ReportSkipped(const char* assertion, const std::string& detail)
{
    // The first problem of a load is shown; every distinct one is logged once.
    const bool first = Reported.empty();
    if (!Reported.insert(detail).second)
        return;
    if (!first)
    {
        GetDebug().Error("%s", detail.c_str());
        return;
    }
    if (assertion)
    {
        GetDebug().Error("%s", detail.c_str());
        GAssert(false, __FILE__, __LINE__, "%s", assertion);
    }
    else
        GError(detail.c_str(), __FILE__, __LINE__);
}

SIM_LoadGame& SIM_GetLoadGame()
{
    static SIM_LoadGame instance;
    return instance;
}
