#pragma once
// The cells a row of "simulation.csv" or "situations.csv" begins with: after its first cell,
// which is not read, the name, the shown name, the note and the department.

#include <string>

class CSV;

struct SIM_ShownRow
{
    std::string Name;
    std::string GUIName;
    std::string Note;
    std::string Department;

    // Starts reading the row with the CSV and reads those cells; the CSV's next cell is the one
    // after them.
    static SIM_ShownRow Start(CSV& csv, const std::string& line);

    // Hands the row's names and note, and the whole line (whose links are read once every
    // neuron exists), to the value or situation it describes.
    template <class Shown> void GiveTo(Shown& shown, const std::string& line) const
    {
        shown.DataLine = line;
        shown.Name = Name;
        shown.GUIName = GUIName;
        shown.Note = Note;
    }
};
