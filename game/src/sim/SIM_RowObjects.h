#pragma once
// The managers whose data spreadsheet makes one object a row.

#include "CSpreadsheet.h"

#include <string>
#include <vector>

// Appends a new T for each row of the spreadsheet at path that T::Initialise takes; a row it
// refuses (an unknown department, already reported) is dropped.
template <class T> void SIM_ReadRowObjects(const std::string& path, std::vector<T*>& into)
{
    CSpreadsheet::ReadRows(path,
                           [&into](const std::string& row)
                           {
                               T* object = new T();
                               if (object->Initialise(row))
                                   into.push_back(object);
                               else
                                   delete object;
                           });
}
