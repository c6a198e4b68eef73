#pragma once
// The shapes the sections share: a container of records, each record an object of the game
// found again by its name on reading.

#include "SIM_SaveField.h"

#include <string>

// "<container>", then per item "<record>", its "name", the table's fields and "</record>", then
// "</container>".
template <class T, class Items>
void SIM_SaveNamedRecords(SIM_SaveGame& writer, const char* container, const char* record, const Items& items,
                          const SIM_SaveTable<T>& table)
{
    writer.SaveString(std::string("<") + container + ">");
    // The record's lines made once, not once per record.
    const std::string open = std::string("<") + record + ">";
    const std::string close = std::string("</") + record + ">";
    for (const T* item : items)
    {
        if (!item)
            continue;
        writer.SaveString(open);
        writer.SaveKeyValue("name", item->Name);
        SIM_SaveFields(writer, table, *item);
        writer.SaveString(close);
    }
    writer.SaveString(std::string("</") + container + ">");
}

// Reads what SIM_SaveNamedRecords wrote: each record's object is found by its name (taken as
// written, blanks included) and takes the table's fields, then the finishing step. A record
// whose name finds nothing is reported and skipped. With german, the name passes through the
// fix-up of older German saves first.
template <class T, class Find, class Finish>
void SIM_LoadNamedRecords(SIM_LoadGame& reader, const char* container, const char* record,
                          const SIM_SaveTable<T>& table, Find find, Finish finish, const char* assertion,
                          bool german = false)
{
    reader.Seek(container);
    const std::string closing = std::string("/") + record;
    while (reader.CheckNextTag(record))
    {
        reader.Seek(record);
        std::string name = reader.ReadText("name", false);
        if (german)
            name = SIM_LoadGame::FixupGermanName(name);
        if (T* item = find(name))
        {
            SIM_LoadFields(reader, table, *item);
            finish(*item);
        }
        else
        {
            reader.ReportSkipped(assertion, std::string("Saved ") + record + " [" + name +
                                                "] is not in the game's data; its record is skipped");
            reader.SkipPast(closing);
            continue;
        }
        reader.Seek(closing);
    }
    reader.Seek(std::string("/") + container);
}
