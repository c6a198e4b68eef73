#pragma once
// A card of the quarterly report for an issue of the turn: a dilemma to answer, a situation
// that began or ended, a minister close to resigning, an event, the manifesto or a speech.
// Its title and text follow the issue's type; its click opens the window that deals with it.

#include "GUI_NextTurnItem.h"

class SIM_Issue;

class GUI_Issue : public GUI_NextTurnItem
{
  public:
    explicit GUI_Issue(SIM_Issue* issue);

    void Draw() override;
    void ShowDetails() override;

    // The card's title and text for the issue, translated and filled in.
    static std::string TitleFor(const SIM_Issue* issue);
    static std::string TextFor(const SIM_Issue* issue);

    SIM_Issue* PIssue = nullptr; // not owned

    // The bold title's line, and the text a line below it, clear of the title's descenders.
    static constexpr int TITLE_DROP = 4, TITLE_LINE = 26, BODY_TOP = INSET + TITLE_DROP + TITLE_LINE;
    static constexpr int TITLE_LINES = 2; // the most a long title takes
    // The event that announces a minister's resignation has its own message.
    static constexpr const char* RESIGNATION_EVENT = "_MinisterialResignation";
};
