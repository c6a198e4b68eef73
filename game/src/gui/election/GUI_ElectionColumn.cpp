#include "GUI_ElectionColumn.h"

#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

#include <algorithm>

GUI_ElectionColumn::GUI_ElectionColumn(const std::string& caption, const char* texture, LibColor tint)
    : Caption(caption)
{
    Bar.SetTexture(texture);
    Bar.SetVertexColor(tint);
    BSolid = false;
    BCaptureMouse = false;
}

void GUI_ElectionColumn::Resize()
{
    Bar.width = BAR_SHARE * float(Width);
    GUI_WindowBase::Resize();
}

void GUI_ElectionColumn::Draw()
{
    const float cx = float(Rect.left + Rect.right) * 0.5f;
    const float bottom = float(Rect.bottom);
    Bar.height = BarHeight;
    Bar.PlaceLocal(cx, bottom - BarHeight * 0.5f);
    Bar.Draw();
    LibTextEngine& text = GetTextEngine();
    // The narrow columns beside the sidebar cannot hold a large number and its share on one
    // line at full size: the share then goes on a line of its own under the number.
    const float room = float(Width - TEXT_GAP);
    std::string first = NumberText, second;
    const size_t share = NumberText.find(" (");
    if (share != std::string::npos && float(text.GetStringLength(NumberText)) > room)
    {
        first = NumberText.substr(0, share);
        second = NumberText.substr(share + 1);
    }
    const float lowest = bottom - BarHeight - NUMBER_RAISE;
    const float numberTop = second.empty() ? lowest : lowest - text.Size;
    float widest = 0;
    float y = numberTop;
    for (const std::string* line : {&first, &second})
    {
        if (line->empty())
            continue;
        text.AddQueueStringFitted(*line, cx - TEXT_BOX * 0.5f, y, TEXT_COLOUR, TEXT_BOX,
                                  LibTextEngine::ALIGN_CENTER, room);
        widest = std::max(widest, std::min(float(text.GetStringLength(*line)), room));
        y += text.Size;
    }
    // A fitted line is smaller around the same middle, so the full size's box holds it.
    const float half = widest * 0.5f;
    NumberBox = RECT{int(cx - half) - 1, int(numberTop) - 1, int(cx + half) + 2, int(lowest + text.Size) + 2};
    // The caption hangs below the column, in the graph's margin: the graph holds it.
    GUI_TextOwner owner(PParent ? static_cast<const GUI_BaseElement*>(PParent) : this);
    text.AddQueueStringFitted(Caption, cx - TEXT_BOX * 0.5f, bottom + CAPTION_DROP, TEXT_COLOUR, TEXT_BOX,
                              LibTextEngine::ALIGN_CENTER, room);
}
