#pragma once
// Windows whose screens are not built yet. Their classes exist so that the screens opening
// them can be written and tested now: each call that would open, close or change such a
// window notes itself here instead, and a test reads the notes to see what a click asked for.
// A class stops noting once its screen is built.

#include <deque>
#include <string>

class GUI_PendingWindows
{
  public:
    // Keeps the newest MAX_NOTES notes.
    static void Note(const std::string& call);
    static void Clear() { Notes.clear(); }
    // Whether a note is exactly this text.
    static bool Has(const std::string& call);

    static inline std::deque<std::string> Notes; // oldest first

    static constexpr size_t MAX_NOTES = 64;
};
