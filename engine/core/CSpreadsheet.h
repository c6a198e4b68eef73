#pragma once
// The rows of a spreadsheet file: its lines that begin with '#', each kept whole. Headings,
// notes and empty lines are ignored. Split a row into fields with CSV.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSpreadsheet
{
  public:
    // Rows are cut to this many characters (the cut is logged with the file and line).
    static constexpr size_t MaxRowLength = 4095;

    // Never null: a missing file gives an empty spreadsheet (and a log line).
    static std::unique_ptr<CSpreadsheet> Create(const std::string& path);

    // "<file> line <n>" of a row, for reports about what it holds.
    std::string Where(size_t row) const;

    // Reads the spreadsheet at path and hands each row to read, in file order, while a
    // GDataSource names its file and line for whatever read reports.
    static void ReadRows(const std::string& path, const std::function<void(const std::string& row)>& read);

    std::vector<std::string> Rows;
    std::vector<int> RowLines; // the file's line number of each row
    std::string Path;
};
