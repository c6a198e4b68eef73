#pragma once
// A side panel of the voter-group details: the cards of the cabinet ministers who sympathise
// with the group, in a centred row on the panel's foot.

#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_Minister;
class SIM_VoterType;

class GUI_VoterMinisters : public GUI_WindowBase
{
  public:
    explicit GUI_VoterMinisters(SIM_VoterType* group) : PGroup(group) {}

    void Initialise();
    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup; // not owned
    std::string Title;
    std::vector<GUI_Minister*> Cards; // children

    static constexpr int TITLE_ROOM = 25;
};

// The shared look of the side panels: the faint fill, the title at the top edge (centred, or
// left-aligned at the offset), the children, then the text. A centred title too wide for the
// panel takes a second line, where the panel is tall enough for it.
void GUI_DrawVoterSidePanel(GUI_WindowBase* panel, const std::string& title, bool centred, int titleLeft);
// The lines a centred side panel's title takes at its font's size in a panel this wide: 1 or 2.
int GUI_VoterSidePanelTitleLines(const std::string& title, float width);
// Square pictures of side (panel height less the title's room), touching in a row centred on
// the panel, their bottoms on its foot.
void GUI_PlaceVoterSidePanelRow(GUI_WindowBase* panel, const std::vector<GUI_WindowBase*>& items, int count,
                                int titleRoom = GUI_VoterMinisters::TITLE_ROOM);
