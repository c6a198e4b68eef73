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
    // The narrow columns beside the sidebar cannot hold a large number with its share at full
    // size: it shrinks to the column, so that neighbours of like height never overlap.
    const float room = float(Width - TEXT_GAP);
    const float numberTop = bottom - BarHeight - NUMBER_RAISE;
    text.AddQueueStringFitted(NumberText, cx - TEXT_BOX * 0.5f, numberTop, TEXT_COLOUR, TEXT_BOX,
                              LibTextEngine::ALIGN_CENTER, room);
    // A fitted number is smaller around the same middle, so the full size's box holds it.
    const float half = std::min(float(text.GetStringLength(NumberText)), room) * 0.5f;
    NumberBox = RECT{int(cx - half) - 1, int(numberTop) - 1, int(cx + half) + 2, int(numberTop + text.Size) + 2};
    // The caption hangs below the column, in the graph's margin: the graph holds it.
    GUI_TextOwner owner(PParent ? static_cast<const GUI_BaseElement*>(PParent) : this);
    text.AddQueueStringFitted(Caption, cx - TEXT_BOX * 0.5f, bottom + CAPTION_DROP, TEXT_COLOUR, TEXT_BOX,
                              LibTextEngine::ALIGN_CENTER, room);
}
