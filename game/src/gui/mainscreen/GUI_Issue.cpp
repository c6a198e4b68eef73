/*
 * Turns one issue of the turn into a report card. The constructor asks TitleFor and TextFor once
 * for the strings and loads the picture, so Draw only lays out what is already stored. ShowDetails
 * reads the issue afresh when it runs and opens a window chosen by type. PObject carries no type
 * of its own: the issue's Type alone decides what it is cast to, so the switches here must agree
 * on which type goes with which class.
 */
#include "GUI_Issue.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Dilemma.h"
#include "GUI_Event.h"
#include "GUI_ImageMessage.h"
#include "GUI_MinisterWarning.h"
#include "GUI_NextTurn.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationMessage.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Dilemma.h"
#include "SIM_Event.h"
#include "SIM_Issue.h"
#include "SIM_Minister.h"
#include "SIM_Situation.h"
#include "Utilities.h"

namespace
{
// The campaign dialog's tabs.
constexpr unsigned long MANIFESTO_TAB = 1, SPEECHES_TAB = 2;

// The display name of the issue's dilemma, situation or event.
std::string DisplayName(const SIM_Issue* issue)
{
    // An issue without an object gets an empty title rather than a cast of null; ShowDetails makes
    // the same test before it opens a window for an object.
    if (!issue->PObject)
        return std::string();
    switch (issue->Type)
    {
    case ISSUE_DILEMMA:
        return static_cast<SIM_Dilemma*>(issue->PObject)->GUIName;
    case ISSUE_SITUATION_START:
    case ISSUE_SITUATION_END:
        return static_cast<SIM_Situation*>(issue->PObject)->GUIName;
    case ISSUE_EVENT:
        return static_cast<SIM_Event*>(issue->PObject)->GUIName;
    default:
        return std::string();
    }
}
} // namespace

GUI_Issue::GUI_Issue(SIM_Issue* issue) : GUI_NextTurnItem(nullptr), PIssue(issue)
{
    // A card without an issue keeps an empty title and text, and ShowDetails ignores it too.
    if (!issue)
        return;
    BHasPicture = !issue->Texture.empty();
    if (BHasPicture)
        Picture.SetTexture(issue->Texture);
    Title = TitleFor(issue);
    Text = TextFor(issue);
}

std::string GUI_Issue::TitleFor(const SIM_Issue* issue)
{
    switch (issue->Type)
    {
    case ISSUE_DILEMMA:
    case ISSUE_SITUATION_START:
    case ISSUE_SITUATION_END:
    case ISSUE_EVENT:
        return DisplayName(issue);
    case ISSUE_MINISTER:
    {
        // Every "<NAME>", whatever the length of the name.
        const std::string text = GTranslation::GetString("MINISTER_MESSAGE");
        // Without a minister the name is empty, so the placeholder is still taken out of the
        // title.
        const std::string name =
            issue->PObject ? static_cast<SIM_Minister*>(issue->PObject)->FullName : std::string();
        return ReplaceWith(text, "<NAME>", name);
    }
    case ISSUE_MANIFESTO:
        return GTranslation::GetString("ELECT_MANIFESTO_REPORT");
    case ISSUE_SPEECH:
        return GTranslation::GetString("ELECT_SPEECH_REPORT");
    }
    return std::string();
}

std::string GUI_Issue::TextFor(const SIM_Issue* issue)
{
    switch (issue->Type)
    {
    case ISSUE_DILEMMA:
        return GTranslation::GetString("DILEMMA_EXPLANATION");
    case ISSUE_SITUATION_START:
        return GTranslation::GetString("NEXTTURN_SITSTART_DESC");
    case ISSUE_SITUATION_END:
        return GTranslation::GetString("NEXTTURN_SITEND_DESC");
    case ISSUE_MINISTER:
        return GTranslation::GetString("MINISTER_MESSAGE_TEXT");
    case ISSUE_EVENT:
        // An event's card has a title only; its description appears in the window that ShowDetails
        // opens.
        return std::string();
    case ISSUE_MANIFESTO:
        return GTranslation::GetString("ELECT_MANIFESTO_REPORT_TEXT");
    case ISSUE_SPEECH:
        return GTranslation::GetString("ELECT_SPEECH_REPORT_TEXT");
    }
    return std::string();
}

void GUI_Issue::Draw()
{
    DrawBackground();
    if (BHasPicture)
        Picture.Draw();
    // The picture's column is kept even when there is no picture, so titles start at the same x on
    // all issue cards. The text's room is the card's width less PICTURE_SIZE and three INSETs.
    const float x = float(Rect.left + INSET) + PICTURE_SIZE + float(INSET);
    LibTextEngine& text = GetTextEngine();
    // The bold font is set before the title is measured, because the choice between one line and
    // two must rest on the font it is drawn in.
    GetGame().SetFont(APP_Game::FONT_BOLD);
    const float room = float(Rect.right - INSET) - x;
    const float titleTop = float(Rect.top + INSET + TITLE_DROP);
    // A long dilemma's title takes a second line at full size, and the short text below moves
    // down a line: the card has room for both, not for a third (a mod's title that long ends
    // its second line in "...").
    float bodyTop = float(Rect.top + BODY_TOP);
    if (float(text.GetStringLength(Title)) > room)
    {
        text.AddWrappedString(text.GetShortenedToLines(int(room), Title, TITLE_LINES), x, titleTop, room,
                              GetGame().ColorBlack, TITLE_LINES);
        // The text then starts at INSET + 4 + 26 + 26 = INSET + 56 below the card's top instead of
        // INSET + 30.
        bodyTop += TITLE_LINE;
    }
    else
        text.AddQueueString(Title, x, titleTop, GetGame().ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Text, x, bodyTop, room, GetGame().ColorMidGrey, -1);
}

void GUI_Issue::ShowDetails()
{
    if (!PIssue)
        return;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    void* object = PIssue->PObject;
    switch (PIssue->Type)
    {
    case ISSUE_DILEMMA:
        if (object)
            GUI_Dilemma::Create(static_cast<SIM_Dilemma*>(object));
        break;
    case ISSUE_SITUATION_START:
        if (object)
            GUI_SituationDetails::Create(static_cast<SIM_Situation*>(object));
        break;
    case ISSUE_SITUATION_END:
        // The ending has its own message, built from the situation's EndMessage, where a start
        // opens the full details.
        if (auto* situation = static_cast<SIM_Situation*>(object))
            GUI_SituationMessage::Create(situation->IconFile, situation->GUIName, situation->EndMessage,
                                         situation);
        break;
    case ISSUE_MINISTER:
        if (object)
            GUI_MinisterWarning::Create(static_cast<SIM_Minister*>(object));
        break;
    case ISSUE_EVENT:
    {
        auto* event = static_cast<SIM_Event*>(object);
        if (!event)
            break;
        // Ordinary events go to the event window. The resignation, known by its internal Name and
        // not the displayed GUIName, falls through to an image message that is also given the
        // cabinet's create function.
        if (event->Name != RESIGNATION_EVENT)
        {
            GUI_Event::Create(event);
            break;
        }
        GUI_ImageMessage::Create(event->Texture, event->GUIName, event->Description, "MANAGE_CABINET",
                                 GUI_Cabinet::StaticCreate);
        // The message stops the sound when it closes.
        if (!event->GUISound.empty() && GUI_ImageMessage::PTheWindow)
            GUI_ImageMessage::PTheWindow->SoundHandle = GUI_GetSounds().Play2DSound(event->GUISound, 1.0f);
        break;
    }
    case ISSUE_MANIFESTO:
        // The report closes before the campaign window opens, and the tab is chosen only once that
        // window has been created. The steps after Close use no member of this card, so they don't
        // depend on it outliving the report.
        GUI_NextTurn::Close();
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(MANIFESTO_TAB);
        break;
    case ISSUE_SPEECH:
        GUI_NextTurn::Close();
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(SPEECHES_TAB);
        break;
    }
}
