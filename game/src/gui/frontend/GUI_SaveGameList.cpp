/*
 * Supplies the base list, which owns them, with save-dialog strips.
 */
#include "GUI_SaveGameList.h"

#include "GUI_SaveGameStrip.h"

GUI_SaveStripBase* GUI_SaveGameList::MakeStrip(const std::string& path)
{
    return new GUI_SaveGameStrip(path);
}
