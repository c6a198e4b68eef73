/*
 * Turns one changelog entry into a drawable marker. The constructor looks the named object up in
 * the manager for its kind and settles the icon, tint, base colour and tooltip text once; the
 * entry is not kept afterwards. Draw then only places and paints the two sprites and the tooltip,
 * and ProcessInput tells the tooltip when the pointer is over the marker.
 */
#include "GUI_TimelinePopup.h"

#include "GDebugEngine.h"
#include "GUI_Tooltip.h"
#include "LibColor.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PortraitManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <string>

namespace
{
// Put on the policy, event and situation icons; portraits and atlas cells are drawn without it.
constexpr unsigned int BLACK_TINT = 0xFF000000u;
const char* const EVENT_ICON = "ui_popup_event.dds";
const char* const BASE_ICON = "ui_icon_base.dds";
const char* const INTERFACE_ATLAS = "ui_atlas1.dds";
// A cell of the interface atlas is an eighth of it wide and a quarter high; a minister without
// a portrait and a dilemma take two cells of its top row.
constexpr float ATLAS_CELL_U = 0.125f, ATLAS_CELL_V = 0.25f;
// Left edges of the cells: 0.25 is the third column and 0.5 the fifth, each ending 0.125 further
// right.
constexpr float MINISTER_CELL_U = 0.25f, DILEMMA_CELL_U = 0.5f;
// The base's gradient under a good and under a bad situation.
const LibColor GOOD_TOP(18, 218, 63, 255), GOOD_BOTTOM(82, 157, 32, 255);
const LibColor BAD_TOP(234, 39, 39, 255), BAD_BOTTOM(157, 32, 32, 255);
} // namespace

GUI_TimelinePopup::GUI_TimelinePopup(SIM_ChangeEvent* entry)
{
    // Set before the switch, as every kind shares this base and only a situation recolours it.
    BaseSprite.SetTexture(BASE_ICON);
    std::string text;
    // Cleared by a failed lookup, so that all kinds share the one fallback after the switch.
    bool found = true;
    switch (entry->Type)
    {
    case SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED:
    case SIM_ChangeEvent::CHANGE_POLICY_CANCELLED:
    case SIM_ChangeEvent::CHANGE_POLICY_RAISED:
    case SIM_ChangeEvent::CHANGE_POLICY_LOWERED:
        if (SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(entry->Name))
        {
            IconSprite.SetTexture(policy->IconFile);
            IconSprite.SetVertexColor(BLACK_TINT);
            text = policy->GUIName;
        }
        else
        {
            // The report does not end the construction; the fallback below still gives the marker
            // an icon.
            GAssert(false, "GUI_TimelinePopup", 81, "%s", "ppol");
            found = false;
        }
        break;
    case SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED:
    case SIM_ChangeEvent::CHANGE_MINISTER_FIRED:
        // Ministers are looked up by full name, so the log entry must carry that name.
        if (SIM_Minister* minister = SIM_GetMinisters().GetMinisterByFullName(entry->Name))
        {
            // A minister who left is not composed with the pool after a load: composed here, or
            // without a renderer shown by the cabinet's glyph rather than a texture never made.
            if (SIM_GetPortraitManager().ComposeIfMissing(minister->Portrait))
                IconSprite.SetTexture(minister->Portrait.CachedFilename);
            else
            {
                IconSprite.SetTexture(INTERFACE_ATLAS);
                IconSprite.SetUV(MINISTER_CELL_U, 0.0f, MINISTER_CELL_U + ATLAS_CELL_U, ATLAS_CELL_V);
            }
            text = minister->FullName;
        }
        else
        {
            GAssert(false, "GUI_TimelinePopup", 69, "%s", "pmin");
            found = false;
        }
        break;
    case SIM_ChangeEvent::CHANGE_EVENT:
        if (SIM_Event* event = SIM_GetEventManager().GetEvent(entry->Name))
        {
            IconSprite.SetTexture(EVENT_ICON);
            IconSprite.SetVertexColor(BLACK_TINT);
            text = event->GUIName;
        }
        else
        {
            GAssert(false, "GUI_TimelinePopup", 39, "%s", "pev");
            found = false;
        }
        break;
    case SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE:
        if (SIM_Dilemma* dilemma = SIM_GetDilemmaManager().GetDilemma(entry->Name))
        {
            IconSprite.SetTexture(INTERFACE_ATLAS);
            IconSprite.SetUV(DILEMMA_CELL_U, 0.0f, DILEMMA_CELL_U + ATLAS_CELL_U, ATLAS_CELL_V);
            text = dilemma->GUIName;
        }
        else
        {
            GAssert(false, "GUI_TimelinePopup", 29, "%s", "pdil");
            found = false;
        }
        break;
    case SIM_ChangeEvent::CHANGE_SITUATION_STARTED:
    case SIM_ChangeEvent::CHANGE_SITUATION_ENDED:
        if (SIM_Situation* situation = SIM_GetSituationsManager().GetSituation(entry->Name))
        {
            IconSprite.SetTexture(situation->IconFile);
            IconSprite.SetVertexColor(BLACK_TINT);
            // The colour follows the situation's nature, not the change: a good situation gets the
            // green base both when it starts and when it ends.
            if (situation->BGood)
                BaseSprite.SetColorGradient(GOOD_TOP, GOOD_BOTTOM);
            else
                BaseSprite.SetColorGradient(BAD_TOP, BAD_BOTTOM);
            text = situation->GUIName;
        }
        else
        {
            GAssert(false, "GUI_TimelinePopup", 48, "%s", "psit");
            found = false;
        }
        break;
    // Attacks and unknown kinds would land here and get the neutral marker without a report; the
    // collection filters them out beforehand.
    default:
        found = false;
        break;
    }
    // A failed lookup has touched neither sprite, so the base keeps its plain colour here.
    if (!found)
    {
        // The object was removed since the change was logged: keep a neutral marker.
        IconSprite.SetTexture(EVENT_ICON);
        IconSprite.SetVertexColor(BLACK_TINT);
        text = entry->Name;
    }
    // An entry with an empty name and no object leaves no text, so PTooltip stays null and both
    // Draw and ProcessInput must check it.
    if (!text.empty())
    {
        PTooltip = new GUI_Tooltip(text.c_str(), TOOLTIP_DELAY);
        PTooltip->BAutoPosition = 1;
    }
}

GUI_TimelinePopup::~GUI_TimelinePopup()
{
    delete PTooltip;
}

void GUI_TimelinePopup::Draw()
{
    // Both sprites are squares around the marker's centre, sized from the width alone. For a width
    // of 40 the base reaches 20.6 pixels each way and the icon 15.
    float cx = float(Rect.left) + float(Width) * 0.5f;
    float cy = float(Rect.top) + float(Height) * 0.5f;
    float half = (float(Width) + BASE_GROWTH) * 0.5f;
    BaseSprite.PlaceVerts(cx - half, cy - half, cx + half, cy + half);
    // The base goes first, so that the icon lies on top of it.
    BaseSprite.Draw();
    half = float(Width) * ICON_SCALE * 0.5f;
    IconSprite.PlaceVerts(cx - half, cy - half, cx + half, cy + half);
    IconSprite.Draw();
    if (PTooltip)
        PTooltip->Draw();
}

void GUI_TimelinePopup::ProcessInput()
{
    // Pinged on each call while the pointer is inside; the tooltip itself is drawn by Draw.
    if (PTooltip && MouseInside())
        PTooltip->Ping(false);
}
