#pragma once
// For the tests of the mods screen, the content-pack bar and the links that leave the game: a
// data tree of the test's own whose mods, pack list and presence files the test writes, with
// everything else taken from the game's data through links; a program named like the
// desktop's opener that records what it is handed, and a search path without one.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace uitest
{
// A program named like the desktop's opener, first on the search path, that writes its
// arguments into a file, one a line.
class RecordingOpener
{
  public:
    RecordingOpener()
    {
        const std::string bin = Folder.Path + "/bin";
        std::filesystem::create_directories(bin);
        Record = Folder.Path + "/opened.txt";
        const std::string script = bin + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << Record
                              << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = getenv("PATH");
        setenv("PATH", (bin + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    }

    // What the opener was given, once it has written as many lines as expected (it runs on
    // its own) and every opener has ended; what it wrote when it never got so far.
    std::string Opened(size_t lines) const
    {
        testsupport::WaitUntil(
            [&]
            {
                const std::string text = Text();
                return std::count(text.begin(), text.end(), '\n') >= std::ptrdiff_t(lines);
            });
        return Settled();
    }
    // What it has written once every opener the game started has ended: the game starts it
    // before the click that asks for it returns, so none can be on its way.
    std::string Settled() const
    {
        testsupport::WaitUntil([] { return !OpenerRunning(); });
        return Text();
    }

  private:
    // A child of this process named like the opener is running or not yet reaped.
    static bool OpenerRunning()
    {
        std::error_code error;
        for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
             entry.increment(error))
        {
            // "pid (name) state parent ..."
            std::string stat;
            std::getline(std::ifstream(entry->path() / "stat"), stat);
            const size_t open = stat.find('('), close = stat.rfind(')');
            if (open == std::string::npos || close == std::string::npos || close < open)
                continue;
            std::istringstream rest(stat.substr(close + 1));
            char state = 0;
            long parent = 0;
            rest >> state >> parent;
            if (parent == long(getpid()) && stat.substr(open + 1, close - open - 1) == "xdg-open")
                return true;
        }
        return false;
    }

    std::string Text() const
    {
        return std::filesystem::exists(Record) ? testsupport::ReadFile(Record) : std::string();
    }

    testsupport::TempFolder Folder;
    std::string Record;
};

// A search path without any opener for as long as it lives: the desktop of a machine that
// has no xdg-open.
class NoOpener
{
  public:
    NoOpener()
    {
        const char* path = getenv("PATH");
        Saved = path ? path : "";
        setenv("PATH", Folder.Path.c_str(), 1);
    }
    ~NoOpener() { setenv("PATH", Saved.c_str(), 1); }
    NoOpener(const NoOpener&) = delete;
    NoOpener& operator=(const NoOpener&) = delete;

  private:
    testsupport::TempFolder Folder;
    std::string Saved;
};

// <temp>/outer/game/data: the game's data entries linked in, except the mods folder, the pack
// list and the presence files, which start empty. Pointed at by PALVANE_DATA from Use() on
// (after the harness is made, which points it at the game's data).
class ModTree
{
  public:
    ModTree()
    {
        namespace fs = std::filesystem;
        Outer = Folder.Path + "/outer";
        Root = Outer + "/game";
        Data = Root + "/data";
        fs::create_directories(Data + "/mods");
        fs::create_directories(Data + "/installs");
        fs::create_directories(Folder.Path + "/outside");
        const fs::path game = fs::absolute(std::string(PALVANE_TEST_SOURCE_DIR) + "/data");
        for (const auto& entry : fs::directory_iterator(game))
        {
            const std::string name = entry.path().filename().string();
            if (name == "mods" || name == "installs" || name == "dlc.txt")
                continue;
            fs::create_symlink(entry.path(), Data + "/" + name);
        }
    }

    void Use() const { setenv("PALVANE_DATA", Data.c_str(), 1); }

    // A file below the data folder, its folders made.
    void Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = Data + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A folder mod: "mods/<file>.txt" describing it, with a file inside its folder when the
    // path names one below "data/mods".
    void FolderMod(const std::string& file, const std::string& name, const std::string& path,
                   const std::string& guiname = "", const std::string& author = "A. Tester") const
    {
        Write("mods/" + file + ".txt", Description(name, path, guiname.empty() ? name : guiname, author));
    }

    static std::string Description(const std::string& name, const std::string& path, const std::string& guiname,
                                   const std::string& author)
    {
        return "[config]\nname = " + name + "\npath = " + path + "\nguiname = " + guiname + "\nauthor = " + author +
               "\ndescription = A mod made for the test, named " + name + ".\n";
    }

    // A package made with the zip tool from files given as (member, text) pairs, placed at
    // "<folder>/<file>".
    void Package(const std::string& folder, const std::string& file,
                 const std::vector<std::pair<std::string, std::string>>& members) const
    {
        testsupport::TempFolder staging;
        for (const auto& [member, text] : members)
        {
            const std::filesystem::path path = staging.Path + "/" + member;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
        std::filesystem::create_directories(folder);
        const std::string target = std::filesystem::absolute(folder + "/" + file).string();
        const std::string command = "cd '" + staging.Path + "' && zip -q -r '" + target + "' .";
        ASSERT_EQ(system(command.c_str()), 0) << command;
    }

    testsupport::TempFolder Folder;
    std::string Outer, Root, Data;
    std::string Outside() const { return Folder.Path + "/outside"; }
};
} // namespace uitest
