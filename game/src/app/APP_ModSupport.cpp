/*
 * Rebuilds the mod lists from disk: the switched-off names first, then the folder descriptions,
 * then the packages, each of which goes through AddMod, where a mod is refused, left off or
 * enabled. A name belongs to the first mod that brings it, and EnabledFolders and EnabledMods grow
 * in step. Switching a mod saves the status file and scans again, so the order comes from the
 * scan; a dropped package skips the rescan and goes to the end of the lists.
 */
#include "APP_ModSupport.h"

#include "APP_BitmapFolders.h"
#include "APP_Game.h"
#include "APP_SliderConfigCache.h"
#include "AtomicWrite.h"
#include "CSV.h"
#include "GDebugEngine.h"
#include "GFile.h"
#include "GFileList.h"
#include "GPlayerFile.h"
#include "IniLoader.h"
#include "PlatformUtils.h"
#include "SIM_ThreadManager.h"
#include "TextHelpers.h"

#include <zzip/zzip.h>

#include <algorithm>
#include <strings.h>
#include <unistd.h>

namespace
{
// Empty until the user folder is set: nothing is read from or written to a guessed place.
std::string StatusFile()
{
    const std::string& user = GetGame().UserDirectory;
    return user.empty() ? std::string() : user + "/mod_status.ini";
}

std::vector<std::string> ListFiles(const std::string& pattern)
{
    GFileList list;
    list.BFullPath = true;
    list.AddFiles(pattern);
    return list.Files;
}

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && strcasecmp(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

// A text of a refused description as a log line or the mods screen can show it: it may be
// anything, so control characters become "?" and it is cut at a mod name's length.
std::string Printable(const std::string& text)
{
    std::string shown = text.substr(0, APP_ModSupport::MOD_NAME_MAX_LENGTH);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

bool CopyFile(const std::string& from, const std::string& to)
{
    FILE* source = PlatformUtils::OpenFile(from, "rb");
    if (!source)
        return false;
    bool ok = WriteFileAtomically(to,
                                  [source](FILE* target)
                                  {
                                      char block[8192];
                                      size_t got;
                                      while ((got = fread(block, 1, sizeof(block), source)) > 0)
                                          if (fwrite(block, 1, got, target) != got)
                                              return false;
                                      return !ferror(source);
                                  });
    fclose(source);
    return ok;
}
} // namespace

// The content packs are loaded before the scan because AddMod asks IsDLC about each name. Refresh
// does not read them again, so a change to their list needs LoadDLC.
APP_ModSupport::APP_ModSupport()
{
    // The archive layer always treats ".zip", ".ZIP", ".qzmod" and ".QZMOD" as folders
    // (GArchiveExtensions), so there is no list to install here.
    LoadDLC();
    Refresh();
}

void APP_ModSupport::Refresh()
{
    LoadSubFolders();
    APP_GetSliderConfigCache().ClearSliderConfigs();
}

void APP_ModSupport::LoadDLC()
{
    DLCList.clear();
    IniLoader ini;
    ini.LoadSection("dlc", "data/dlc.txt");
    for (const IniLoader::KeyValue& entry : ini.GetEntries())
    {
        CSV fields;
        fields.Initialise(entry.Value, ',');
        DLCList.push_back(fields.GetNextString());
    }
}

// Scans from nothing: each list but DLCList is emptied first, so a mod deleted from disk leaves no
// entry behind. The order of the steps settles who gets a contested name: folder mods, then the
// game's packages, then the user's.
void APP_ModSupport::LoadSubFolders()
{
    DisabledMods.clear();
    EnabledMods.clear();
    EnabledFolders.clear();
    ModConfigFiles.clear();
    Names.clear();
    Refusals.clear();

    IniLoader status;
    if (!StatusFile().empty())
        status.LoadSection("config", StatusFile());
    for (const IniLoader::KeyValue& entry : status.GetEntries())
        DisabledMods.push_back(entry.Key);

    for (const std::string& description : ListFiles("data/mods/*.txt"))
    {
        ModConfigFiles.push_back(description);
        AddMod(description, "");
    }

    const std::string resources = PlatformUtils::GetResourceDirectory();
    const std::string& user = GetGame().ModDirectory;
    std::vector<std::string> patterns = {resources + "/data/mods/*.zip", resources + "/data/mods/*.qzmod"};
    if (!user.empty())
        patterns.insert(patterns.end(), {user + "/*.zip", user + "/*.qzmod"});
    for (const std::string& pattern : patterns)
        for (const std::string& archive : ListFiles(pattern))
            AddZIPMod(archive);

    ConfineFolders();
    APP_GetSliderConfigCache().Clear();
}

void APP_ModSupport::ConfineFolders() const
{
    // A folder mod's files are read where they really lie only while that is inside the mod:
    // a symbolic link out of it is refused. An archive holds no links to follow.
    std::vector<std::string> folders;
    for (const std::string& folder : EnabledFolders)
    {
        size_t length = 0;
        if (GFindArchiveExtension(folder, length) == std::string::npos)
            folders.push_back(folder);
    }
    PlatformUtils::SetConfinedFolders(folders);
}

// Splits the path at either separator and compares whole components, so "a..b" passes and
// "data\..\..\etc" fails at its second component. It judges the text alone; links on disk are the
// concern of ConfineFolders.
bool APP_ModSupport::IsSafeModPath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    size_t start = 0;
    // The bound takes in path.size() itself: "a/" ends with an empty component at 2, after which
    // start becomes 3 and the loop stops. A start past the end would make compare throw.
    while (start <= path.size())
    {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The fault is worded to follow "its name ", which AddMod puts before it. The length is counted in
// bytes and tested first: 64 goes on to the other tests, 65 is refused at once.
std::string APP_ModSupport::NameFault(const std::string& name)
{
    if (name.size() > MOD_NAME_MAX_LENGTH)
        return FormatText("is %zu characters long, more than %zu", name.size(), MOD_NAME_MAX_LENGTH);
    std::string fault = TextFault(name, GTextRule::TypedName, true);
    // The status file would not give such a name back: a line "a=b" is read as the key "a", so the
    // mod would not stay switched off.
    if (fault.empty() && name.find_first_of("[]=") != std::string::npos)
        fault = FormatText("holds the character '%c', which the status file cannot hold",
                           name[name.find_first_of("[]=")]);
    return fault;
}

std::string APP_ModSupport::RefusalOf(const std::string& description) const
{
    for (const Entry& refusal : Refusals)
        if (refusal.Description == description)
            return refusal.Text;
    return std::string();
}

// The name is made printable here, but the reason is kept and logged as it stands, so a caller
// must do the same for text it quotes from a description, as AddMod does for the path.
void APP_ModSupport::Refuse(const std::string& description, const std::string& name, const std::string& reason)
{
    Refusals.push_back({description, reason});
    GetDebug().Error("Mod %s refused: %s (%s)", Printable(name).c_str(), reason.c_str(), description.c_str());
}

// Each failed check returns at once, so a mod gets at most one refusal. The caller has already put
// the description into ModConfigFiles, which is why a refused mod is still listed.
void APP_ModSupport::AddMod(const std::string& description, const std::string& prefix)
{
    IniLoader ini;
    ini.LoadSection("config", description);
    std::string name = ini.GetValue("name");
    if (const std::string fault = NameFault(name); !fault.empty())
    {
        Refuse(description, name, "its name " + fault);
        return;
    }
    // Switching, enabling and the content packs all go by the name: a second mod of a name
    // would be switched with the first, and a package could pass for the game's own pack.
    const auto taken = std::find_if(Names.begin(), Names.end(), [&name](const Entry& e) { return e.Text == name; });
    // The closing "/" keeps a folder such as "data/mods2" from matching. A folder mod has an empty
    // prefix and counts as the game's.
    const std::string gameMods = PlatformUtils::GetResourceDirectory() + "/data/mods/";
    const bool ofTheGame = prefix.empty() || prefix.compare(0, gameMods.size(), gameMods) == 0;
    if (IsDLC(name) && (taken != Names.end() || !ofTheGame))
    {
        Refuse(description, name, "its name [" + name + "] is the game's content pack's");
        return;
    }
    if (taken != Names.end())
    {
        Refuse(description, name, "its name [" + name + "] is another mod's (" + taken->Description + ")");
        return;
    }
    // The name is claimed before the switch and the path are looked at, so a later mod of the same
    // name is refused even while this one is off or its path is bad.
    Names.push_back({description, name});
    if (Contains(DisabledMods, name))
        return;
    std::string path = ini.GetValue("path");
    if (!IsSafeModPath(path))
    {
        // The data readers would read from wherever the path leads.
        Refuse(description, name,
               "its path [" + Printable(path) + "] must be relative, inside the mod, without \"..\"");
        return;
    }
    // Keeps the roots without a trailing separator, since readers add "/data/..." themselves:
    // "data/mods/beta/" becomes "data/mods/beta".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    std::string root = prefix + path;
    EnabledFolders.push_back(root);
    APP_GetBitmapFolders().AddBitmapDirectories(root + "/data/bitmaps");
    EnabledMods.push_back(name);
}

std::string APP_ModSupport::CheckZIPMod(const std::string& archive)
{
    // An archive of the player's mods folder is a file of that folder (no link out of it, no
    // pipe or device, no giant) by the rule for every file the player puts there.
    const std::string& mods = GetGame().ModDirectory;
    if (!mods.empty() && archive.compare(0, mods.size() + 1, mods + "/") == 0)
    {
        const int descriptor = GPlayerFile::Open(archive, mods, GPlayerFile::MAX_ARCHIVE_SIZE);
        if (descriptor < 0)
            return std::string();
        close(descriptor);
    }
    ZZIP_DIR* dir = GOpenArchiveDir(archive);
    if (!dir)
        return std::string();
    std::string found;
    ZZIP_DIRENT entry;
    while (found.empty() && zzip_dir_read(dir, &entry))
    {
        std::string member = entry.d_name;
        // The nine characters of the folder match in any case, but the ending must be in lower
        // case: "Data/Mods/Pack2.txt" is taken, "data/mods/UPPER.TXT" is passed over. A hit ends
        // the loop, since found is no longer empty.
        if (strncasecmp(member.c_str(), "data/mods", 9) == 0 && EndsWith(member, ".txt"))
            found = archive + "/" + member;
    }
    zzip_dir_close(dir);
    return found;
}

bool APP_ModSupport::AddZIPMod(const std::string& archive)
{
    std::string description = CheckZIPMod(archive);
    if (description.empty())
    {
        GetDebug().Debug("No mod config text file found in %s/data/mods", archive.c_str());
        return false;
    }
    ModConfigFiles.push_back(description);
    AddMod(description, archive + "/");
    return true;
}

bool APP_ModSupport::IsEnabled(const std::string& name) const
{
    return Contains(EnabledMods, name);
}

bool APP_ModSupport::IsDLC(const std::string& name) const
{
    return Contains(DLCList, name);
}

void APP_ModSupport::ForGameThenMods(
    const std::string& path, const std::function<void(const std::string& path, const std::string& root)>& read) const
{
    read(path, std::string());
    for (const std::string& mod : EnabledFolders)
        read(mod + "/" + path, mod);
}

void APP_ModSupport::ReadGameThenMods(const std::string& path,
                                      const std::function<void(const std::string&)>& read) const
{
    ForGameThenMods(path,
                    [&read](const std::string& at, const std::string& root)
                    {
                        if (root.empty() || GFile::FileExists(at))
                            read(at);
                    });
}

bool APP_ModSupport::SaveModStatus() const
{
    IniLoader ini;
    ini.SectionName = "config";
    for (const std::string& name : DisabledMods)
        ini.AddEntry(name);
    if (!StatusFile().empty() && ini.SaveAsFile(StatusFile()))
        return true;
    GetDebug().Error("Failed to write %s", StatusFile().c_str());
    return false;
}

// The list changes first because SaveModStatus writes from it; Refresh then reads the file back.
// After a failed save the lists therefore follow what the file holds, not what was asked.
bool APP_ModSupport::DisableMod(const std::string& name)
{
    if (Contains(DisabledMods, name))
        return true;
    DisabledMods.push_back(name);
    bool saved = SaveModStatus();
    Refresh();
    return saved;
}

bool APP_ModSupport::EnableMod(const std::string& name)
{
    if (!Contains(DisabledMods, name))
        return true;
    DisabledMods.erase(std::remove(DisabledMods.begin(), DisabledMods.end(), name), DisabledMods.end());
    bool saved = SaveModStatus();
    Refresh();
    return saved;
}

// Checks the package where it lies, copies it, drops the entries of an earlier copy and adds it
// again without a full scan. True means that the copy was made; the mod itself may still be
// refused or switched off.
bool APP_ModSupport::HotAddMod(const std::string& path)
{
    std::string name = BaseName(path);
    if (name.empty() || name == "." || name == ".." || GetGame().ModDirectory.empty())
    {
        GetDebug().Debug("not a proper mod zip: %s", path.c_str());
        return false;
    }
    if (SIM_GetThreadManager().IsThreadRunning())
    {
        // The job may be reading the enabled folders, or the package being replaced.
        GetDebug().Debug("Mod %s not imported while the %s job runs", path.c_str(),
                         SIM_GetThreadManager().GetName().c_str());
        return false;
    }
    // Only a package the next scan finds again is installed.
    bool packageName = EndsWithNoCase(name, ".zip") || EndsWithNoCase(name, ".qzmod");
    if (!packageName || CheckZIPMod(path).empty())
    {
        GetDebug().Debug("not a proper mod zip: %s", path.c_str());
        return false;
    }
    std::string copy = GetGame().ModDirectory + "/" + name;
    if (!CopyFile(path, copy))
        return false;

    // A package installed again replaces its earlier entries rather than adding a second set.
    const std::string inside = copy + "/";
    auto fromCopy = [&inside](const std::string& entry)
    { return entry.compare(0, inside.size(), inside) == 0; };
    ModConfigFiles.erase(std::remove_if(ModConfigFiles.begin(), ModConfigFiles.end(), fromCopy),
                         ModConfigFiles.end());
    // Walks backwards so that an erase does not shift the entries still to be seen; with an empty
    // list the test 0 > 0 fails at once. Both lists are cut at the same index to stay paired.
    for (size_t i = EnabledFolders.size(); i-- > 0;)
        if (fromCopy(EnabledFolders[i]))
        {
            EnabledFolders.erase(EnabledFolders.begin() + static_cast<long>(i));
            EnabledMods.erase(EnabledMods.begin() + static_cast<long>(i));
        }
    const auto describedInCopy = [&fromCopy](const Entry& entry) { return fromCopy(entry.Description); };
    // Without this AddMod would find the name taken by the package's own earlier entry and refuse
    // it.
    std::erase_if(Names, describedInCopy);
    std::erase_if(Refusals, describedInCopy);
    AddZIPMod(copy);
    return true;
}

// Built at the first call, which scans at once, so the game's folders should be set by then: with
// no user folder the scan passes over the user's packages.
APP_ModSupport& APP_GetModSupport()
{
    static APP_ModSupport mods;
    return mods;
}
