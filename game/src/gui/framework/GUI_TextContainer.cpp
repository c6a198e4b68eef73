/*
 * Shows a text in a box, working in two stages. Populate measures the text, decides whether it
 * fits and otherwise cuts it into lines; Rebuild then queues the visible part and moves it into
 * the vertex cache. Draw runs Rebuild when the cache is empty or the scroll bar has moved, so
 * Populate must run again after a change of text or box. Both stages depend on the selected font,
 * which Populate and Draw set first.
 */
#include "GUI_TextContainer.h"

#include "APP_Game.h"
#include "GUI_ScrollingWindow.h"
#include "GVertexCache.h"
#include "LibTextEngine.h"

GUI_TextContainer::GUI_TextContainer() : Colour(GetGame().ColorBlack)
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_TextContainer::~GUI_TextContainer()
{
    delete PCache;
}

void GUI_TextContainer::Initialise(const std::string& text, RECT box)
{
    Box = box;
    SetPosition(float(box.left), float(box.top), float(box.right), float(box.bottom));
    Text = text;
    Populate();
}

void GUI_TextContainer::Populate()
{
    Lines.clear();
    BFits = false;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    delete PCache;
    // Four vertices for each byte of the text: 100 bytes make room for 400.
    PCache = new GVertexCache(4 * int(Text.size()));

    const int boxWidth = Box.right - Box.left, boxHeight = Box.bottom - Box.top;
    const int wrap = boxWidth - WRAP_SIDES;
    if (wrap > 0)
    {
        // In a box 200 wide and 100 high the text is wrapped at 190 and fits when that takes at
        // most 88. A box no wider than 10 skips both branches and leaves no lines.
        if (float(boxHeight) >= engine.GetWrappedHeight(Text.c_str(), float(wrap)) + TEXT_TOP + TEXT_BOTTOM)
        {
            BFits = true;
            // Nothing to scroll: the bar, which is not drawn, must not move either.
            PScrollBar->Setup(0, 0);
            PScrollBar->SetMaxScrollPos(0);
            PScrollBar->SetScrollPos(0);
        }
        else
        {
            // Narrower than the fitting wrap, which leaves the scroll bar its room at the right.
            const int lineWidth = boxWidth - LINE_SIDES;
            std::string rest = Text;
            while (lineWidth >= 1 && !rest.empty())
            {
                std::string line = rest;
                const size_t before = rest.size();
                engine.TruncateText(lineWidth, line, rest);
                if (!line.empty())
                    Lines.push_back(line);
                // The engine breaks a word wider than the line, so every step shortens the text.
                if (rest.size() >= before)
                    break;
            }
        }
    }
    PScrollBar->SetPosition(float(Box.right - SCROLL_BAR_WIDTH), float(Box.top), float(Box.right),
                            float(Box.bottom));
}

void GUI_TextContainer::QueueLine(const std::string& line, float x, float y)
{
    LibTextEngine& engine = GetTextEngine();
    if (engine.GetQueuedCount() + 4 * int(line.size()) > LibTextEngine::QUEUE_VERTICES)
        engine.ProcessToCache(PCache);
    engine.AddQueueString(line, x, y, Colour, 0, LibTextEngine::ALIGN_LEFT);
}

void GUI_TextContainer::Rebuild()
{
    LibTextEngine& engine = GetTextEngine();
    // Sends off what others have queued, which would otherwise end up in this cache.
    engine.ProcessTextQueue(-1);
    if (!PCache)
        PCache = new GVertexCache(4 * int(Text.size()));
    PCache->Clear();
    const float left = float(Box.left + TEXT_LEFT);
    float y = float(Box.top + TEXT_TOP);
    if (BFits)
    {
        // Wrapped as the engine wraps, line by line so that a long text stays in the cache.
        const int wrap = Box.right - Box.left - WRAP_SIDES;
        std::string line = Text, rest;
        while (!line.empty())
        {
            const size_t before = line.size();
            engine.TruncateText(wrap, line, rest);
            QueueLine(line, left, y);
            y += engine.Size;
            // Stops when a step has not shortened the text, as the loop would then never end.
            if (rest.size() >= before)
                break;
            line.swap(rest);
        }
    }
    else
    {
        // The lowest top a line may have. With a box from 0 to 100 and a size of 16 the limit is
        // 78: lines start at 6, 22, 38, 54 and 70, so five are shown.
        const float size = engine.Size, limit = float(Box.bottom) - size - TEXT_BOTTOM;
        const int first = PScrollBar->GetScrollPos();
        int shown = 0;
        for (size_t i = 0; i < Lines.size(); ++i)
        {
            if (int(i) < first || y > limit)
                continue;
            QueueLine(Lines[i], left, y);
            y += size;
            ++shown;
        }
        PScrollBar->Setup(float(Lines.size()), float(shown));
        // The last position still fills the box: 12 lines with 5 shown scroll to 7 at most.
        PScrollBar->SetMaxScrollPos(int(Lines.size()) - shown);
    }
    engine.ProcessToCache(PCache);
}

void GUI_TextContainer::Draw()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    if (!PCache || PCache->IsEmpty())
        Rebuild();
    PScrollBar->FollowChange([this] { Rebuild(); });
    GetTextEngine().SetFontTexture();
    PCache->Draw();
    if (!BFits)
        DrawChildren();
}

void GUI_TextContainer::MouseWheelUp()
{
    if (!MouseInside())
        return;
    GUI_WindowBase::MouseWheelUp();
    if (!BFits)
        PScrollBar->ScrollUp();
}

void GUI_TextContainer::MouseWheelDown()
{
    if (!MouseInside())
        return;
    GUI_WindowBase::MouseWheelDown();
    if (!BFits)
        PScrollBar->ScrollDown();
}
