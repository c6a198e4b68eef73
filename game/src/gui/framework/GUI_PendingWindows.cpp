/*
 * Keeps one shared queue of call notes, dropping the oldest beyond the cap, and finds exact
 * matches.
 */
#include "GUI_PendingWindows.h"

#include <algorithm>

void GUI_PendingWindows::Note(const std::string& call)
{
    Notes.push_back(call);
    while (Notes.size() > MAX_NOTES)
        Notes.pop_front();
}

bool GUI_PendingWindows::Has(const std::string& call)
{
    return std::find(Notes.begin(), Notes.end(), call) != Notes.end();
}
