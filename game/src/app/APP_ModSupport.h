#pragma once
// The installed mods: folder mods described in the game's "data/mods", and packages (".zip" or
// ".qzmod" archives holding their description under "data/mods") in the game's "data/mods" and
// the user's "mods" folder. Keeps the ordered list of the enabled mods' data roots, which the
// data readers walk after the game's own data, the switched-off names ("mod_status.ini") and
// the content packs ("data/dlc.txt"), and installs a package dropped on the window.
//
// Scans and switches happen on the main thread while no worker job runs; the jobs only read
// the lists.

#include <functional>
#include <string>
#include <vector>

class APP_ModSupport
{
  public:
    // Reads the content packs and scans the mods.
    APP_ModSupport();
    virtual ~APP_ModSupport() = default;
    APP_ModSupport(const APP_ModSupport&) = delete;
    APP_ModSupport& operator=(const APP_ModSupport&) = delete;

    // Scans again, then discards the loaded slider configurations.
    void Refresh();
    void LoadSubFolders();
    // Gives the file layer the enabled folder mods, whose files must really lie inside them.
    void ConfineFolders() const;
    void LoadDLC();

    // Exact, case-sensitive comparisons.
    bool IsEnabled(const std::string& name) const;
    bool IsDLC(const std::string& name) const;

    // Hands read the game's data path (a file or a pattern), then the same path under each
    // enabled mod's data root, in the mods' order, so that what a mod adds comes after the
    // game's; with it the root it lies under ("" for the game's own).
    void ForGameThenMods(const std::string& path,
                         const std::function<void(const std::string& path, const std::string& root)>& read) const;
    // The same for a single file: the game's, then each mod's that exists.
    void ReadGameThenMods(const std::string& path, const std::function<void(const std::string&)>& read) const;

    // Switch a mod off or on by name: writes "mod_status.ini" and scans again, or does nothing
    // when the mod already is in that state. False when the file could not be written.
    bool DisableMod(const std::string& name);
    bool EnableMod(const std::string& name);

    // Installs a package dropped on the window: checks it, copies it into the user's mods
    // folder and enables it unless its name is switched off. Refused (false) when its file name
    // is empty, "." or "..", when it does not end in ".zip" or ".qzmod" or holds no
    // description, when it cannot be copied, and while a worker job runs, which may be reading
    // the lists. A package installed again replaces its earlier entries: never enabled twice.
    bool HotAddMod(const std::string& path);

    // Adds a package: false, with a log line, when it holds no description.
    bool AddZIPMod(const std::string& archive);
    // The path of the package's description: the archive's path, "/" and the first member, in
    // archive order, whose name begins with "data/mods" (any case) and ends with ".txt"; ""
    // when the archive cannot be read or holds none.
    static std::string CheckZIPMod(const std::string& archive);
    bool SaveModStatus() const;

    // A mod's "path" that may serve as its data root: relative, not empty and without a ".."
    // component (either separator counts).
    static bool IsSafeModPath(const std::string& path);

    // A mod's name is the key by which it is switched ("mod_status.ini" holds it as a line of
    // its own), enabled and asked for: required, and a name a player could type (TextFault's
    // TypedName) without the marks that open a section or a value of that file ("[", "]",
    // "="). A title is shown beside it ("guiname"): 64 characters are twice what the mods
    // screen's strip shows, and keep the status file and the log lines readable.
    static constexpr size_t MOD_NAME_MAX_LENGTH = 64;
    // What is wrong with the name ("is empty", ...); "" when nothing is.
    static std::string NameFault(const std::string& name);
    // Why the mod of that description was refused, "" when it was not: its name breaks the
    // rule above, another mod found before it has the name (the game's own mods are found
    // first), a content pack's name is taken by a mod outside the game's data, or its path
    // leads out of it. A refused mod is listed, never enabled, and not switched by its name.
    std::string RefusalOf(const std::string& description) const;

    std::vector<std::string> EnabledFolders; // data roots of the enabled mods, no trailing "/"
    std::vector<std::string> DisabledMods;
    std::vector<std::string> EnabledMods;    // names, in the order of EnabledFolders
    std::vector<std::string> ModConfigFiles; // every description found, enabled or not
    std::vector<std::string> DLCList;

  private:
    // Enables the described mod unless it is switched off or refused; prefix is "" for a folder
    // mod and the archive's path followed by "/" for a package.
    void AddMod(const std::string& description, const std::string& prefix);
    // Records and logs the refusal of the described mod.
    void Refuse(const std::string& description, const std::string& name, const std::string& reason);

    struct Entry
    {
        std::string Description;
        std::string Text; // the mod's name, or why it was refused
    };
    std::vector<Entry> Names;     // every mod taken, enabled or switched off
    std::vector<Entry> Refusals;
};

APP_ModSupport& APP_GetModSupport();
