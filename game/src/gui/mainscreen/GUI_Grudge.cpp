/*
 * Draws one grudge as two lines of labels and texts over a translucent fill. The two numbers are
 * formatted once in the constructor, but the name and target are read from the grudge at every
 * draw, so the grudge must outlive the row.
 */
#include "GUI_Grudge.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Grudge.h"

GUI_Grudge::GUI_Grudge(SIM_Grudge* grudge) : PGrudge(grudge)
{
    DecayText = SIM_Format("%.2f", double(grudge->Decay));
    ValueText = SIM_Format("%.2f", double(grudge->Value));
}

void GUI_Grudge::Draw()
{
    RECT inner{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    GEngine::GetEngine()->FillRect(&inner, FILL);
    LibTextEngine& text = GetTextEngine();
    const unsigned black = GetGame().ColorBlack;
    const float left = float(Rect.left), top = float(Rect.top), width = float(Width);
    auto put = [&](const std::string& s, int x, int y)
    {
        // A text stops short of the next column: at 150 it has 550 - 10 - 150 = 390 pixels. The
        // right-hand ones run to the row's inset.
        const int room = (x < RIGHT_LABEL_X ? RIGHT_LABEL_X - COLUMN_GAP : Width - INSET) - x;
        text.AddQueueString(text.GetCroppedToDots(room, s), left + float(x), top + float(TOP + y), black,
                            width - float(x), LibTextEngine::ALIGN_LEFT);
    };
    put(NameLabel, LABEL_X, 0);
    put(PGrudge->GUIName, TEXT_X, 0);
    put(ValueLabel, RIGHT_LABEL_X, 0);
    put(ValueText, RIGHT_TEXT_X, 0);
    put(TargetLabel, LABEL_X, LINE);
    put(PGrudge->Target, TEXT_X, LINE);
    put(DecayLabel, RIGHT_LABEL_X, LINE);
    put(DecayText, RIGHT_TEXT_X, LINE);
}
