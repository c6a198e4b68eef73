/*
 * Runs the tab in which the player picks soundbytes and pays political capital to give a speech.
 * The constructor has the speech manager draw up an offer, then Initialise sets up the list and
 * creates the button, so it must run before the button can be laid out or change state. Each
 * visible frame Draw calls UpdateButtonStatus, which turns capital, availability and selection
 * into one of four states, and SetButtonStatus applies that state only when it differs from the
 * last. The button's action, MakeSpeech, is static and finds the list and the dialog through their
 * PTheWindow pointers.
 */
#include "GUI_ElectSpeechesTab.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_SoundByte.h"
#include "GUI_SoundbyteList.h"
#include "GUI_SpeechProgress.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SpeechManager.h"

std::string GUI_ElectSpeechesTab::CostLabel(const char* key)
{
    return SIM_Format("%s   %d    ", GTranslation::GetString(key).c_str(), SIM_SpeechManager::SpeechCost());
}

void GUI_ElectSpeechesTab::SetCostLabel(const char* key)
{
    PSpeechButton->SetRawText(CostLabel(key));
    // The key stays the label's, as for the translated labels, for whoever finds the button by it.
    PSpeechButton->LabelKey = key;
}

GUI_ElectSpeechesTab::GUI_ElectSpeechesTab()
{
    PTheWindow = this;
    PSoundbyteList = AddNewChild<GUI_SoundbyteList>();
    PSoundbyteList->SetName(SOUNDBYTES_NAME); // a tutorial page keeps clear of it
    DescriptionArea.SetName(DESCRIPTION_NAME);
    // The offer is generated here so that it exists before Initialise sets up the list.
    SIM_GetSpeechManager().GenerateSoundbytes();
    SpeechPicture.SetTexture(PICTURE);
    SpeechPicture.width = float(PICTURE_W);
    SpeechPicture.height = float(PICTURE_H);
    Description = GTranslation::GetString(DESCRIPTION_KEY);
    UnavailableText = GTranslation::GetString(UNAVAILABLE_KEY);
    Background.SetTexture(BACKGROUND);
    CapitalIcon.SetTexture(ICON_ATLAS);
    CapitalIcon.SetUV(ICON_ROWS, ICON_COLUMNS, ICON_CELL);
    CapitalIcon.SetVertexColor(ICON_SHOWN);
}

GUI_ElectSpeechesTab::~GUI_ElectSpeechesTab()
{
    LeaveTheWindow();
}

void GUI_ElectSpeechesTab::Initialise()
{
    PSoundbyteList->Initialise();
    PSpeechButton = AddNewButton<GUI_ButtonText>(GIVE_KEY, MakeSpeech, 0);
    // ButtonStatus starts as STATUS_READY, so a first update that also finds STATUS_READY returns
    // early and sets no label. The ready label is therefore written by hand here.
    SetCostLabel(GIVE_KEY);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // The width depends on the current font, so the font is set first. Resize uses the result to
    // place the capital icon, which is why the measuring comes before it.
    ButtonTextWidth = float(GetTextEngine().GetStringLength(PSpeechButton->Text.c_str()));
    UpdateButtonStatus();
    Resize();
}

void GUI_ElectSpeechesTab::Resize()
{
    ClientRect = {Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    const RECT& c = ClientRect;
    // The list ends 58 pixels above the client area's bottom and the button spans 40 to 10 above
    // it, which leaves a gap of 18 between them.
    PSoundbyteList->SetPosition(float(c.left + LIST_INSET), float(c.top + LIST_TOP), float(c.right - LIST_INSET),
                                float(c.bottom - LIST_BOTTOM));
    const float cx = (Rect.left + Rect.right) * 0.5f;
    // The button is null until Initialise has created it, so an earlier Resize lays out everything
    // else and skips the button and its icon.
    if (PSpeechButton)
    {
        PSpeechButton->SetPosition(cx - BUTTON_W / 2, float(c.bottom - BUTTON_BOTTOM - BUTTON_H), cx + BUTTON_W / 2,
                                   float(c.bottom - BUTTON_BOTTOM));
        const RECT& b = PSpeechButton->Rect;
        const float side = float(b.bottom - b.top - ICON_MARGIN);
        CapitalIcon.width = side;
        CapitalIcon.height = side;
        // The icon stands just right of the centred label. On a button 30 high its side is 26, so
        // with a label 200 wide its centre lies 100 + 13 + 10 = 123 pixels right of the button's
        // middle.
        CapitalIcon.PlaceLocal((b.left + b.right) * 0.5f + ButtonTextWidth * 0.5f + side * 0.5f + ICON_GAP,
                               (b.top + b.bottom) * 0.5f);
    }
    SpeechPicture.PlaceLocal(float(c.left + PICTURE_LEFT + PICTURE_W / 2), float(c.top + PICTURE_TOP + PICTURE_H / 2));
    if (SIM_GetSpeechManager().BSpeechAvailable)
        DescriptionArea.SetPosition(float(c.left + PICTURE_LEFT), float(c.top + PICTURE_TOP), float(c.right - TEXT_RIGHT),
                                    float(c.top + LIST_TOP));
    else
        DescriptionArea.SetPosition(0, 0, 0, 0);
    Background.SetPosition(c, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_ElectSpeechesTab::UpdateButtonStatus()
{
    // Capital is tested first, so a lack of it decides the state even when no speech is available
    // either.
    if (!SIM_GetPoliticalCapital().CanAfford(SIM_SpeechManager::SpeechCost()))
    {
        SetButtonStatus(STATUS_NO_CAPITAL);
        // Hidden on each such call, because SetButtonStatus does nothing while the state stays the
        // same.
        PSoundbyteList->BVisible = false;
        return;
    }
    BUTTONSTATUS status = STATUS_NO_SPEECH;
    if (SIM_GetSpeechManager().BSpeechAvailable)
        status = GUI_SoundbyteList::PTheWindow && GUI_SoundbyteList::PTheWindow->CountSelected() > 0
                     ? STATUS_READY
                     : STATUS_NONE_SELECTED;
    SetButtonStatus(status);
}

void GUI_ElectSpeechesTab::SetButtonStatus(BUTTONSTATUS status)
{
    // With no button yet the state is not recorded either, so the same state can still be applied
    // once the button exists.
    if (status == ButtonStatus || !PSpeechButton)
        return;
    ButtonStatus = status;
    switch (status)
    {
    case STATUS_NO_CAPITAL:
        PSpeechButton->BEnabled = false;
        SetCostLabel(CAPITAL_KEY);
        CapitalIcon.SetVertexColor(ICON_SHOWN);
        PSoundbyteList->BVisible = false;
        break;
    case STATUS_NO_SPEECH:
        PSpeechButton->BEnabled = false;
        PSpeechButton->SetText(MADE_KEY);
        // Draw paints the icon whatever the state, so labels without a cost hide it through its
        // vertex colour instead of a flag.
        CapitalIcon.SetVertexColor(ICON_HIDDEN);
        PSoundbyteList->BVisible = false;
        Description = GTranslation::GetString(MADE_KEY);
        break;
    case STATUS_NONE_SELECTED:
        PSpeechButton->BEnabled = false;
        PSpeechButton->SetText(SELECT_KEY);
        CapitalIcon.SetVertexColor(ICON_HIDDEN);
        break;
    case STATUS_READY:
        PSpeechButton->BEnabled = true;
        SetCostLabel(GIVE_KEY);
        CapitalIcon.SetVertexColor(ICON_SHOWN);
        PSoundbyteList->BVisible = true;
        break;
    }
}

void GUI_ElectSpeechesTab::Draw()
{
    if (!BVisible)
        return;
    GUI_Campaigncraft::OpenTutorialOnce(BFirstDraw, TUTORIAL);
    // Brought up to date before anything is drawn, so that a change in selection or capital since
    // the last frame shows in this one.
    UpdateButtonStatus();
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const RECT& c = ClientRect;
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    if (SIM_GetSpeechManager().BSpeechAvailable)
    {
        SpeechPicture.Draw();
        // With a client area from 0 to 784 the picture ends at 260, the text starts at 275 and
        // wraps within 764 - 275 = 489 pixels.
        const float pictureRight = float(c.left + PICTURE_LEFT + PICTURE_W);
        // The text keeps clear of the frame's border on the right.
        text.AddWrappedString(Description, pictureRight + TEXT_GAP, float(c.top + TEXT_TOP),
                              float(c.right - TEXT_RIGHT) - (pictureRight + TEXT_GAP), game.ColorBlack, -1);
        text.ProcessTextQueue(-1);
        DrawButtons();
        DrawChildren();
        text.ProcessTextQueue(-1);
        // Drawn after the buttons and the flushed text, because it lies over the button's face.
        CapitalIcon.Draw();
    }
    else
    {
        text.AddWrappedString(UnavailableText, float(c.left + UNAVAILABLE_LEFT), float(c.top + TEXT_TOP),
                              float(c.right - c.left - 2 * UNAVAILABLE_LEFT), game.ColorBlack, -1);
        text.ProcessTextQueue(-1);
    }
}

// Copies the selected cards' soundbytes into the manager's Chosen in list order, then asks it to
// give the speech. With nothing selected GiveSpeech is not called at all.
void GUI_ElectSpeechesTab::MakeSpeech(unsigned long)
{
    GUI_SoundbyteList* list = GUI_SoundbyteList::PTheWindow;
    if (!list)
        return;
    SIM_SpeechManager& speeches = SIM_GetSpeechManager();
    for (GUI_SoundByte* card : list->SoundbyteCards)
        if (card->BSelected)
            speeches.Chosen.push_back(card->PSoundbyte);
    // A speech refused by the rules leaves no choice behind for the next one.
    if (speeches.Chosen.empty() || !speeches.GiveSpeech())
    {
        speeches.Chosen.clear();
        return;
    }
    // Reached only when the speech was accepted. After an empty or refused choice the campaign
    // dialog stays open and no playback is created.
    GUI_SpeechProgress::Create();
    if (GUI_Campaigncraft::PTheWindow)
        GUI_GetWindowManager().KillWindow(GUI_Campaigncraft::PTheWindow);
}
