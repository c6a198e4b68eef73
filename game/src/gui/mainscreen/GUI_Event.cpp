/*
 * Turns a simulation event into a modal dialog. The constructor fills in the description, and
 * Populate reads the event's script through the shared script parser and adds a child row for each
 * grudge at another neuron. Resize then derives the height from the text and the row count, so
 * both must be ready before it runs. ArrangeIcons places the rows from the EffectsTop that Resize
 * leaves. Draw queues all text and flushes it last, over the row backgrounds.
 */
#include "GUI_Event.h"

#include "APP_Game.h"
#include "CSV.h"
#include "GDebugEngine.h"
#include "GUI_EventEffect.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Event.h"
#include "SIM_FinanceManager.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"
#include "Utilities.h"

#include <algorithm>

// A null event is accepted: each use is guarded, and the dialog then has no text, picture or rows
// and keeps its smallest height.
GUI_Event::GUI_Event(SIM_Event* event) : GUI_Dialog(true), PEvent(event)
{
    PTheWindow = this;
    if (event)
        Description = FillCreditRating(event->Description, SIM_GetFinanceManager().GetCreditRatingName());
    Populate();
    SetModal(true);
    Picture.width = Picture.height = float(PICTURE_SIZE);
    if (event && !event->Texture.empty())
        Picture.SetTexture(event->Texture);
    Resize();
    if (event)
        SetRawTitle(event->GUIName);
    if (event && !event->GUISound.empty())
        SoundSource = GUI_GetSounds().Play2DSound(event->GUISound, 1.0f);
}

GUI_Event::~GUI_Event()
{
    if (SoundSource != -1)
        GUI_GetSounds().StopSound(SoundSource);
    LeaveTheWindow();
}

void GUI_Event::Create(SIM_Event* event)
{
    Replace(event);
}

std::string GUI_Event::FillCreditRating(const std::string& text, const std::string& rating)
{
    return ReplaceWith(text, "<CREDITRATING>", rating);
}

void GUI_Event::Populate()
{
    // Rows are appended, so a second call on a filled dialog would double them.
    GAssert(Effects.empty(), __FILE__, __LINE__, "%s", "Effects.empty()");
    if (!PEvent)
        return;
    SIM_Script& script = SIM_GetScript();
    // Split as the script runner splits: at ';' outside double quotes.
    CSV csv;
    // The quotes must survive the split, since ParseInstruction still has to tell a quoted ';'
    // from a separator.
    csv.BKeepQuotes = true;
    csv.Initialise(PEvent->OnImplement, ';');
    std::vector<std::pair<float, std::string>> rows;
    while (!csv.Finished())
    {
        std::string instruction = csv.GetNextToken();
        while (!instruction.empty() && (instruction.back() == ' ' || instruction.back() == '\r' ||
                                        instruction.back() == '\n'))
            instruction.pop_back();
        script.ParseInstruction(instruction);
        // Arguments count from 0: CreateGrudge(Boom,_hidden_,GDP,0.25,0.9) has the target GDP at 2
        // and the size 0.25 at 3. Both are copied out, as the next instruction reuses the parser.
        if (script.Function != "CreateGrudge" || script.Arguments[2] == PEvent->Name)
            continue;
        rows.emplace_back(float(atof(script.Arguments[3].c_str())), script.Arguments[2]);
    }
    script.ClearVariables();
    for (const auto& [value, target] : rows)
    {
        // A target that is not in the model is reported and gets no row.
        SIM_Neuron* PTarget = SIM_GetSimulation().GetNeuronByName(target);
        GAssert(PTarget != nullptr, __FILE__, __LINE__, "%s", "PTarget");
        if (!PTarget)
            continue;
        auto* row = new GUI_EventEffect(value, target);
        Effects.push_back(row);
        AddChild(row);
    }
}

void GUI_Event::Resize()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // WRAP_ROOM equals PICTURE_INSET plus TEXT_GAP (10 + 10), so the text is measured at the width
    // Draw gives it; change them together.
    const float wrap = float(WIDTH) - 2 * BorderSide - float(WRAP_ROOM) - float(PICTURE_SIZE);
    const float d = GetTextEngine().GetWrappedHeight(Description.c_str(), wrap);
    // The larger of text with rows and picture with its room. Four rows need 120 + 30 besides the
    // text, against 200 + 55, so the dialog grows once the text is over 105 high.
    const float height = std::max(float(Effects.size()) * float(ROW_HEIGHT) + BorderTop + BorderBottom + d +
                                      float(DESCRIPTION_ROOM),
                                  BorderTop + BorderBottom + float(PICTURE_SIZE + PICTURE_ROOM));
    SetSize(float(WIDTH), height);
    PlaceCentral();
    UpdateClientArea();
    EffectsTop = float(ClientArea.top) + d + float(EFFECTS_GAP);
    Picture.PlaceLocal(float(ClientArea.left + PICTURE_INSET + PICTURE_SIZE / 2),
                       float(ClientArea.top + PICTURE_INSET + PICTURE_SIZE / 2));
    ArrangeIcons();
    GUI_WindowBase::Resize();
}

void GUI_Event::ArrangeIcons()
{
    const float left = float(ClientArea.left + PICTURE_INSET + PICTURE_SIZE + PICTURE_GAP);
    for (size_t i = 0; i < Effects.size(); ++i)
    {
        const float top = EffectsTop + float(ROW_HEIGHT) * float(i);
        // Row 0 spans EffectsTop + 1 to + 29, row 1 from + 31 to + 59. The position comes first
        // because Initialise reads the row's rectangle and width.
        Effects[i]->SetPosition(left, top + 1, float(ClientArea.right), top + float(ROW_HEIGHT) - 1);
        Effects[i]->Initialise();
    }
}

void GUI_Event::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float x = float(ClientArea.left + PICTURE_INSET + PICTURE_SIZE + TEXT_GAP);
    GetTextEngine().AddWrappedString(Description, x, float(ClientArea.top + TEXT_TOP), float(ClientArea.right) - x,
                                     GetGame().ColorMidGrey, -1);
    Picture.Draw();
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
