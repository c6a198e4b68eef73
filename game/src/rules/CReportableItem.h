#pragma once
// One paragraph of the quarterly report: its text (tokens already replaced), its heading and
// its kind, which chooses the picture the report window shows beside it.

#include <cstdint>
#include <string>

class CReportableItem
{
  public:
    enum ITEM_TYPE : int32_t
    {
        ITEM_ECONOMY = 1,
        ITEM_SECURITY = 2,
        ITEM_BUDGET = 3,
        ITEM_POLLS = 4,
        ITEM_ELECTION = 5,
        ITEM_CABINET = 6,
    };

    CReportableItem(const std::string& title, const std::string& text, ITEM_TYPE type);

    std::string Text;
    std::string Title;
    ITEM_TYPE Type;
};
