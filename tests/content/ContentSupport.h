#pragma once
// Helpers for the tests of the game's own content: the data tree of the source folder read
// with the game's own readers, from inside the source folder as the game reads it.

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GFileList.h"
#include "HeadlessPlayer.h"
#include "IniLoader.h"
#include "ModelTestSupport.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content
{
using Cells = std::vector<std::string>;

// The names of the files anywhere under the folder; none when it is not there.
inline std::set<std::string> NamesUnder(const std::string& folder)
{
    std::set<std::string> names;
    if (!std::filesystem::is_directory(folder))
        return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(entry.path().filename().string());
    return names;
}

// The picture of that file name anywhere under data/bitmaps; empty when there is none.
inline std::filesystem::path FindPicture(const std::string& name)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/bitmaps"))
        if (entry.is_regular_file() && entry.path().filename() == name)
            return entry.path();
    return {};
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text)
    {
        if (c == '\n')
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        else
            line += c;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The comma-separated cells of a text, split as the readers split them.
inline Cells SplitCells(const std::string& text)
{
    CSV csv;
    csv.Initialise(text, ',');
    Cells cells;
    while (!csv.Finished())
        cells.push_back(csv.GetNextString());
    return cells;
}

// The cells of every row of a spreadsheet file, split as the readers split them.
inline std::vector<Cells> Rows(const std::string& path)
{
    std::vector<Cells> rows;
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(path);
    for (const std::string& row : sheet->Rows)
        rows.push_back(SplitCells(row));
    return rows;
}

// The slider file is read line by line: a row is a line longer than 8 characters that begins
// with '#'.
inline std::vector<Cells> SliderRows(const std::string& path)
{
    std::vector<Cells> rows;
    for (const std::string& line : Lines(testsupport::ReadFile(path)))
    {
        if (line.size() > 8 && line[0] == '#')
            rows.push_back(SplitCells(line));
    }
    return rows;
}

inline std::vector<IniLoader::KeyValue> Section(const std::string& file, const std::string& section)
{
    IniLoader loader;
    loader.LoadSection(section, file);
    return loader.GetEntries();
}

inline std::string Value(const std::string& file, const std::string& section, const std::string& key)
{
    IniLoader loader;
    loader.LoadSection(section, file);
    return loader.GetValue(key);
}

inline std::vector<std::string> Files(const std::string& pattern)
{
    GFileList files;
    files.BFullPath = true;
    files.AddFiles(pattern);
    return files.Files;
}

inline std::vector<std::string> Folders(const std::string& pattern)
{
    GFileList folders;
    folders.BFullPath = true;
    folders.AddDirectories(pattern);
    return folders.Files;
}

inline std::set<std::string> FirstCells(const std::vector<Cells>& rows)
{
    std::set<std::string> names;
    for (const Cells& row : rows)
        if (row.size() > 1)
            names.insert(row[1]);
    return names;
}

// The voter groups the rules name, which the data must define.
inline const std::vector<std::string>& RequiredGroups()
{
    static const std::vector<std::string> groups = {
        "_All_",      "Poor",    "MiddleIncome",  "Wealthy", "Socialist",
        "Capitalist", "Liberal", "Conservatives", "Young",   "Retired"};
    return groups;
}

// The missions of the game's data, for the tables of cases that play each of them.
inline const std::vector<std::string>& Missions()
{
    static const std::vector<std::string> missions = {"varnholm", "lorrenburg", "selmarra", "corvenna",
                                                      "kaldrosk"};
    return missions;
}

// The campaign pack, as a player gets it.
inline std::string CampaignFolder()
{
    return "data/mods/campaigncraft";
}

// Every mod switched off, then the campaign pack switched on when asked.
inline void UseCampaignPack(bool on)
{
    HeadlessPlayer::UseModFolders(on ? std::vector<std::string>{CampaignFolder()} : std::vector<std::string>());
}

// Runs inside the source folder, whose "data" is the game's data tree.
class ContentTest : public testsupport::ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(testsupport::SourceDir());
    }

    void TearDown() override
    {
        std::filesystem::current_path(Previous);
        ModelTest::TearDown();
    }

    std::filesystem::path Previous;
};
} // namespace content
