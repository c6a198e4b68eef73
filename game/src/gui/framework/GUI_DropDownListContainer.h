#pragma once
// The unfolded choices of a drop-down list: a modal window that takes every click while it is
// open; a click outside its rows folds it and does nothing else.

#include "GUI_WindowBase.h"

#include <vector>

class GUI_DropDownList;
class GUI_DropDownListEntry;

class GUI_DropDownListContainer : public GUI_WindowBase
{
  public:
    explicit GUI_DropDownListContainer(GUI_DropDownList* owner) : POwnerList(owner) {}
    // Folds first, then deletes the rows.
    ~GUI_DropDownListContainer() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    bool IsDialog() override { return false; }

    // Lays the rows out below the list and opens as a modal window; nothing when open.
    void Unfold();
    // Takes the rows away and closes; nothing when folded.
    void Fold();

    std::vector<GUI_DropDownListEntry*> Rows; // owned; children only while unfolded
    GUI_DropDownList* POwnerList;
    RECT SavedRect{0, 0, 0, 0};
    int BUnfolded = 0;
};
