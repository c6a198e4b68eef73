/*
 * Builds one report paragraph by storing its heading, text and kind.
 */
#include "CReportableItem.h"

CReportableItem::CReportableItem(const std::string& title, const std::string& text, ITEM_TYPE type)
    : Text(text), Title(title), Type(type)
{
}
