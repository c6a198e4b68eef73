#pragma once
// A scrolled column of equal rows, as the lists that page through their rows one at a time lay
// it out: from the scroll bar's position down, each row whose top lies within the column is
// placed, and the bar learns how many of them stand whole in view.

#include "GUI_ScrollingWindow.h"

#include <algorithm>
#include <cstddef>
#include <vector>

struct GUI_RowsInView
{
    int Top;          // the first shown row's top
    int LastTop;      // the lowest top of a row that is still shown
    int LastWholeTop; // the lowest top of a row counted as whole in view
    int Pitch;        // from one row's top to the next

    // Calls place(index, top) for each shown row of count, from first on; returns how many of
    // them are whole in view.
    template <class Place> int Lay(std::size_t count, int first, Place place) const
    {
        int y = Top;
        int whole = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (int(i) < first || y > LastTop)
                continue;
            place(i, y);
            if (y <= LastWholeTop)
                ++whole;
            y += Pitch;
        }
        return whole;
    }

    // The lists whose rows are their children: the rows in view become the owner's children,
    // each from left to right and one Pitch high, then prepared (prepare(row)); the rest are
    // detached, and the bar is fitted. Returns how many rows are whole in view.
    template <class Row, class Prepare>
    int LayChildren(GUI_WindowBase& owner, const std::vector<Row*>& rows, GUI_ScrollingWindow& bar, int left,
                    int right, Prepare prepare) const
    {
        for (Row* row : rows)
            if (row->PParent == &owner)
                owner.RemoveChild(row);
        const int whole = Lay(rows.size(), bar.GetScrollPos(),
                              [&](std::size_t i, int y)
                              {
                                  owner.AddChild(rows[i]);
                                  rows[i]->SetPosition(float(left), float(y), float(right), float(y + Pitch));
                                  prepare(*rows[i]);
                              });
        FitBar(bar, int(rows.size()), whole);
        return whole;
    }
    template <class Row>
    int LayChildren(GUI_WindowBase& owner, const std::vector<Row*>& rows, GUI_ScrollingWindow& bar, int left,
                    int right) const
    {
        return LayChildren(owner, rows, bar, left, right, [](Row&) {});
    }

    // The bar's page is the rows whole in view; it scrolls no further than the last of them.
    static void FitBar(GUI_ScrollingWindow& bar, int count, int whole)
    {
        bar.Setup(float(count), float(whole));
        bar.SetMaxScrollPos(std::max(0, count - whole));
    }
};
