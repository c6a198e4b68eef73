#pragma once
// The fuzz entries of the core's readers of what mods and players write, shared by the libFuzzer
// targets and the test suite: the archive scan (a mod package), the CSV reader (spreadsheets and
// their fields) and the INI reader (mod descriptions, missions, the user's files). Whatever the
// bytes hold, each reads what it can and stops, without touching memory it should not and within
// bounded time and memory.

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GBufferedFile.h"
#include "GFile.h"
#include "GFileList.h"
#include "IniLoader.h"
#include "PlatformUtils.h"

#include <zzip/zzip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corefuzz
{
// Members larger than this are not read whole: a small archive may expand to the archive
// layer's own limit, which would make each input take seconds.
constexpr uint32_t MEMBER_READ_LIMIT = 1 << 20;
constexpr size_t MEMBERS_READ = 16;

// The bytes as the file name in a scratch folder of the process's own, which is made once.
inline std::string ScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    static const std::string folder = []()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "palvane-fuzz-XXXXXX").string();
        return mkdtemp(pattern.data()) ? pattern : std::string(".");
    }();
    const std::string path = folder + "/" + name;
    if (FILE* file = fopen(path.c_str(), "wb"))
    {
        if (size > 0)
            fwrite(data, 1, size, file);
        fclose(file);
    }
    return path;
}
} // namespace corefuzz

// A mod package: its directory read, listed as the mods scan and the data readers list it, and
// its small members read whole.
inline void GFuzzArchiveScan(const uint8_t* data, size_t size)
{
    const std::string archive = corefuzz::ScratchFile("fuzz.zip", data, size);
    std::vector<std::string> members;
    if (ZZIP_DIR* dir = GOpenArchiveDir(archive))
    {
        ZZIP_DIRENT entry;
        while (zzip_dir_read(dir, &entry))
            if (members.size() < corefuzz::MEMBERS_READ && entry.st_size >= 0 &&
                static_cast<uint32_t>(entry.st_size) <= corefuzz::MEMBER_READ_LIMIT)
                members.push_back(entry.d_name);
        zzip_dir_close(dir);
    }
    GFileList list;
    list.BFullPath = true;
    list.AddFiles(archive + "/data/mods/*.txt");
    list.AddDirectories(archive + "/data/missions/*.*");
    for (const std::string& member : members)
    {
        const std::string path = archive + "/" + member;
        GFile::FileExists(path);
        GBufferedFile file;
        if (!file.Load(path))
            continue;
        std::string line;
        while (!file.BEndOfFile)
            file.FGets(line);
    }
}

// Spreadsheet rows and their fields, split by the separator the first byte names, each field
// read by each of the typed readers in turn.
inline void GFuzzCSV(const uint8_t* data, size_t size)
{
    const char separator = size > 0 ? static_cast<char>(data[0]) : ',';
    const std::string path = corefuzz::ScratchFile("fuzz.csv", data, size);
    std::vector<std::string> lines = CSpreadsheet::Create(path)->Rows;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& line : lines)
    {
        CSV fields;
        fields.BKeepQuotes = !line.empty() && line.back() == '"';
        fields.Initialise(line, separator);
        // Each read moves on by at least one character, or the line is finished.
        for (size_t read = 0; !fields.Finished() && read <= line.size(); ++read)
        {
            switch (read % 5)
            {
            case 0:
                fields.GetNextString();
                break;
            case 1:
                fields.GetNextInt();
                break;
            case 2:
                fields.GetNextFloat();
                break;
            case 3:
                fields.GetNextView();
                break;
            default:
                fields.GetNextBool();
                break;
            }
        }
    }
}

// An INI file: every section named in it loaded, and every entry read by each typed getter.
inline void GFuzzIni(const uint8_t* data, size_t size)
{
    const std::string path = corefuzz::ScratchFile("fuzz.ini", data, size);
    IniLoader names;
    names.LoadAllSectionNames(path);
    std::vector<std::string> sections = names.GetSectionNames();
    if (sections.size() > 8)
        sections.resize(8);
    sections.push_back("config");
    for (const std::string& section : sections)
    {
        IniLoader ini;
        ini.LoadSection(section, path);
        for (const IniLoader::KeyValue& entry : ini.GetEntries())
        {
            ini.GetValue(entry.Key);
            ini.GetValueI(entry.Key);
            ini.GetValueF(entry.Key, 1.0f);
            ini.GetColor(entry.Key);
        }
        std::string key;
        std::string value;
        while (ini.GetNextLine(key, value))
        {
        }
    }
}
