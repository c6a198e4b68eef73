#include "CSpreadsheet.h"

#include "GBufferedFile.h"
#include "GDebugEngine.h"

std::unique_ptr<CSpreadsheet> CSpreadsheet::Create(const std::string& path)
{
    auto sheet = std::make_unique<CSpreadsheet>();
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
    }
    return sheet;
}
