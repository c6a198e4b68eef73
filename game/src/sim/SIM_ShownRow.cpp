/*
 * Reads a row's four opening cells in column order and leaves the CSV placed for the caller.
 */
#include "SIM_ShownRow.h"

#include "CSV.h"

SIM_ShownRow SIM_ShownRow::Start(CSV& csv, const std::string& line)
{
    csv.Initialise(line, ',');
    csv.SkipNextToken();
    SIM_ShownRow row;
    row.Name = csv.GetNextString();
    row.GUIName = csv.GetNextString();
    row.Note = csv.GetNextString();
    row.Department = csv.GetNextString();
    return row;
}
