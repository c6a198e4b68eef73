/*
 * Loads a file line by line, keeps the lines that start with '#' and notes the line number of
 * each. Rows and RowLines grow together, so one index serves both. ReadRows builds on the other
 * two methods: Create loads the whole sheet first, then Where labels each row as it is handed
 * over.
 */
#include "CSpreadsheet.h"

#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "TextHelpers.h"

std::unique_ptr<CSpreadsheet> CSpreadsheet::Create(const std::string& path)
{
    auto sheet = std::make_unique<CSpreadsheet>();
    sheet->Path = path;
    if (path.size() < 2)
        return sheet;

    GBufferedFile file;
    if (!file.Load(path))
    {
        GetDebug().Debug("Failed to find spreadsheet: %s", path.c_str());
        return sheet;
    }

    std::string line;
    int lineNumber = 0;
    while (!file.BEndOfFile)
    {
        line.clear();
        file.FGets(line);
        ++lineNumber;
        if (line.empty() || line[0] != '#')
            continue;
        if (line.size() > MaxRowLength)
        {
            GetDebug().Debug("Spreadsheet row cut to %zu characters: %s line %d", MaxRowLength, path.c_str(),
                             lineNumber);
            line.resize(MaxRowLength);
        }
        sheet->Rows.push_back(line);
        sheet->RowLines.push_back(lineNumber);
    }
    return sheet;
}

std::string CSpreadsheet::Where(size_t row) const
{
    return Path + " line " + (row < RowLines.size() ? std::to_string(RowLines[row]) : std::string("?"));
}

void CSpreadsheet::ReadRows(const std::string& path, const std::function<void(const std::string& row)>& read)
{
    std::unique_ptr<CSpreadsheet> sheet = Create(path);
    GAssert(sheet != nullptr, __FILE__, __LINE__, "%s", "psheet");
    if (!sheet)
        return;
    for (size_t i = 0; i < sheet->Rows.size(); ++i)
    {
        // Made anew in each pass, so its label lasts exactly as long as the read of its own row.
        const GDataSource source(sheet->Where(i));
        read(sheet->Rows[i]);
    }
}
