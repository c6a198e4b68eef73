#pragma once
// One choice of an unfolded drop-down list.

#include "GUI_WindowBase.h"

#include <string>

class GUI_DropDownList;

class GUI_DropDownListEntry : public GUI_WindowBase
{
  public:
    GUI_DropDownListEntry(const std::string& text, GUI_DropDownList* owner) : Text(text), POwnerList(owner) {}

    // Inside: the text goes into the list's box, the list folds and its callback runs.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    std::string Text;
    GUI_DropDownList* POwnerList;
};
