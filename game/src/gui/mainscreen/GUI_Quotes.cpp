/*
 * GetNext loads the list when it finds it empty, then walks it with a wrapping index; the pointers
 * it hands out stay owned by the list.
 */
#include "GUI_Quotes.h"

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GInterfaceRandom.h"
#include "GUI_Quote.h"

#include <utility>

GUI_Quotes::~GUI_Quotes()
{
    for (GUI_Quote* quote : Quotes)
        delete quote;
}

const GUI_Quote* GUI_Quotes::GetNext()
{
    if (Quotes.empty())
        Load();
    // Loading may add nothing, and the modulo below would then divide by zero.
    if (Quotes.empty())
        return nullptr;
    if (Next >= Quotes.size())
        Next = 0;
    const GUI_Quote* quote = Quotes[Next];
    Next = (Next + 1) % Quotes.size();
    return quote;
}

void GUI_Quotes::Load()
{
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(FileName);
    for (const std::string& row : sheet->Rows)
    {
        CSV csv;
        csv.Initialise(row, ',');
        csv.SkipNextToken(); // the row marker
        auto* quote = new GUI_Quote;
        quote->Text = csv.GetNextString();
        quote->Author = csv.GetNextString();
        Quotes.push_back(quote);
    }
    // Each quote swaps with one at or before it: at i = 2 the remainder is 0, 1 or 2, so it may
    // stay put.
    for (size_t i = 1; i < Quotes.size(); ++i)
        std::swap(Quotes[i], Quotes[static_cast<size_t>(GInterfaceRandom::Rand()) % (i + 1)]);
    Next = 0;
}

GUI_Quotes& GUI_GetQuotes()
{
    static GUI_Quotes quotes;
    return quotes;
}
