#pragma once
// The quotes of the quarterly report: the rows of "data/quotes.csv" (#, the quote, who said
// it), shuffled once when first asked for and then handed out in turn, so none repeats before
// all have been shown. The game's own file only: mods do not reach it.

#include <string>
#include <vector>

struct GUI_Quote;

class GUI_Quotes
{
  public:
    GUI_Quotes() = default;
    virtual ~GUI_Quotes();
    GUI_Quotes(const GUI_Quotes&) = delete;
    GUI_Quotes& operator=(const GUI_Quotes&) = delete;

    // The next quote, or null when the file gives none; while it gives none it is read again
    // at every call.
    const GUI_Quote* GetNext();
    // Reads the file and shuffles its quotes with the screens' own random stream.
    void Load();

    std::vector<GUI_Quote*> Quotes; // owned
    size_t Next = 0;
    std::string FileName = "data/quotes.csv";
};

GUI_Quotes& GUI_GetQuotes();
