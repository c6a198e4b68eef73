/*
 * Builds a two-column list of the ministers whose status is available. The constructor creates one
 * card per minister and keeps them all for the window's life, while ArrangeIcons decides which of
 * them are children, and so drawn, at the current scroll position. Draw calls ArrangeIcons again
 * when the scroll bar reports a change. The policy group given at creation decides the title and
 * whether the cards offer an appointment; Hire passes it on with the chosen minister, and both
 * Hire and Close go on to the cabinet window.
 */
#include "GUI_PotentialMinisters.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Cabinet.h"
#include "GUI_GameBackground.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_IconButton.h"
#include "GUI_PotentialMinister.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PolicyGroup.h"

#include <algorithm>

namespace Style = GUI_GovernmentStyle;

GUI_PotentialMinisters::GUI_PotentialMinisters(SIM_PolicyGroup* group) : PHiringGroup(group)
{
    PTheWindow = this;
    SetModal(true);
    BFullscreen = true;
    AddToGUI();
    if (group)
    {
        Title = GTranslation::GetString("NEW_MINISTER_TITLE");
        GTranslation::ReplaceToken(Title, "<JOB>", group->GUIName);
    }
    else
        Title = GTranslation::GetString("POTENTIAL_MINISTERS");
    PCloseButton = Style::MakeCloseButton(Close);
    PCloseButton->SetName(CLOSE_NAME);
    AddButton(PCloseButton);
    Populate();
    Background.AddShadow();
    Background.SetTexture(Style::BACKGROUND);
    Resize();
}

GUI_PotentialMinisters::~GUI_PotentialMinisters()
{
    LeaveTheWindow();
    for (GUI_PotentialMinister* card : Cards)
    {
        // RemoveChild also meets cards that are not placed at the moment, here and in
        // ArrangeIcons, so it has to accept them.
        RemoveChild(card);
        delete card;
    }
    Cards.clear();
}

void GUI_PotentialMinisters::Create(SIM_PolicyGroup* group)
{
    Replace(group);
}

void GUI_PotentialMinisters::Close(unsigned long)
{
    GUI_SingleWindow::Close();
    GUI_Cabinet::Create();
}

void GUI_PotentialMinisters::Hire(SIM_Minister* minister)
{
    SIM_GetMinisters().HireMinister(minister, PHiringGroup);
    // PHiringGroup is read before the window deletes itself; after that only static calls may
    // follow.
    PTheWindow = nullptr;
    delete this;
    GUI_Cabinet::Create();
}

int GUI_PotentialMinisters::CardHeight()
{
    return SIM_IsCampaignEnabled() ? CAMPAIGN_CARD_HEIGHT : CARD_HEIGHT;
}

void GUI_PotentialMinisters::Populate()
{
    PScrollBar = new GUI_ScrollingWindow(GUI_ScrollingWindow::STYLE_VERTICAL);
    AddChild(PScrollBar);
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
        if (minister->Status == SIM_Minister::STATUS_AVAILABLE)
            Cards.push_back(new GUI_PotentialMinister(minister, PHiringGroup != nullptr));
    ArrangeIcons();
}

void GUI_PotentialMinisters::ArrangeIcons()
{
    for (GUI_PotentialMinister* card : Cards)
        RemoveChild(card);
    const int h = CardHeight();
    int y = Area.top + CARDS_TOP;
    bool rightColumn = false;
    int fullRows = 0;
    // Two cards make a row, so scroll position 3 skips cards 0 to 5.
    const int first = 2 * PScrollBar->GetScrollPos();
    const int cx = GEngine::GetEngine()->CurrentMode.Width / 2;
    for (int i = 0; i < int(Cards.size()); ++i)
    {
        if (i < first || y >= Area.bottom)
            continue;
        GUI_PotentialMinister* card = Cards[size_t(i)];
        AddChild(card);
        if (rightColumn)
        {
            card->SetPosition(float(cx - RIGHT_GAP), float(y), float(Area.right - RIGHT_INSET), float(y + h));
            rightColumn = false;
            y += h;
        }
        else
        {
            card->SetPosition(float(Area.left + LEFT_INSET), float(y), float(cx - LEFT_GAP), float(y + h));
            // A row counts as full only if it ends above the bottom edge; a cut-off row is still
            // placed, but scrolling must be able to bring it up.
            if (y < Area.bottom - h)
                ++fullRows;
            rightColumn = true;
        }
        card->Resize();
    }
    // An odd card takes a row of its own: 7 cards make 4 rows, and with 3 full ones the bar can
    // move by 1.
    const int rows = (int(Cards.size()) + 1) / 2;
    PScrollBar->Setup(float(rows), float(fullRows));
    PScrollBar->SetMaxScrollPos(rows - fullRows);
    PScrollBar->SetPosition(float(Area.right - BAR_LEFT), float(Area.top + BAR_TOP), float(Area.right - BAR_RIGHT),
                            float(Area.bottom - BAR_BOTTOM));
}

void GUI_PotentialMinisters::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    Area = Style::CentredPanel(screen.Width, screen.Height, AREA_WIDTH, AREA_HEIGHT);
    Style::PlaceCloseButton(PCloseButton, Area);
    Background.SetPosition(Area, Style::BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_PotentialMinisters::Draw()
{
    if (PScrollBar->BChanged)
    {
        ArrangeIcons();
        // Cleared after ArrangeIcons, so a change raised by its own calls to the bar does not
        // cause another pass in the next frame.
        PScrollBar->BChanged = false;
    }
    GUI_GetGameBackground().Draw({&Background});
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, Area, TITLE_TOP, game.ColorDarkGrey);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(RECT{Area.left + CLIP_INSET, Area.top + CLIP_INSET, Area.right - CLIP_INSET,
                              Area.bottom - CLIP_INSET});
    DrawChildren();
    // The queued text is flushed while the clip is set, so a cut-off card loses its text at the
    // same edge.
    text.ProcessTextQueue(-1);
    engine->RestoreViewport();
    DrawButtons();
}
