#pragma once
// A card of the quarterly report: a picture, a title and a body in a framed box. A card of a
// report paragraph (economy, security, budget, polls, election, cabinet) opens the window
// where the player looks into it; the issue cards derived from it open theirs.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class CReportableItem;
class GUI_TextContainer;

class GUI_NextTurnItem : public GUI_WindowBase
{
  public:
    // Null for an issue card, which fills its texts and picture itself.
    explicit GUI_NextTurnItem(CReportableItem* item);

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    // The hand cursor over the card, then the window's default.
    void ProcessInput() override;
    // What a click on the card opens.
    virtual void ShowDetails();

    void DrawBackground();
    // The body does not fit its box, which then scrolls.
    bool HasScrollBar() const;
    // The picture of a report paragraph by its type; "" for none.
    static const char* PictureFor(int type);

    std::string Text;
    std::string Title;
    CReportableItem* PItem = nullptr; // not owned
    CTexturedSprite Picture;
    bool BHasPicture = false;
    GUI_WindowBackground Background;
    GUI_TextContainer* PTextBox = nullptr; // a child

    static constexpr float PICTURE_SIZE = 80, BORDER = 16;
    static constexpr int INSET = 10, TEXT_TOP = 35, TITLE_TOP = 10;
};
