#pragma once
// Shared by the manifesto's screen tests: the campaign pack switched on or off for a running
// game, pledges put straight into the manifesto's lists, and a bare window that stands in for
// the campaign dialog around the manifesto tab.

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_TextureCache.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibTextEngine.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "WidgetScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace manifestotest
{
using uitest::HostWindow;

inline void SetCampaign(bool on)
{
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    if (on)
        mods.push_back("campaigncraft");
}

// A pledge's terms, offered or made.
inline void SetUpPledge(SIM_ManifestoPledge& pledge, bool made, const std::string& target, int type, float amount,
                        int turns = 0, float promised = 0)
{
    pledge.Target = target;
    pledge.Type = type;
    pledge.Amount = amount;
    pledge.Turns = turns;
    pledge.TargVal = promised;
    pledge.Status = made ? SIM_ManifestoPledge::PLEDGE_MADE : SIM_ManifestoPledge::PLEDGE_OFFERED;
}

inline SIM_ManifestoPledge* AddPledge(bool made, const std::string& target, int type, float amount, int turns = 0,
                                      float promised = 0)
{
    auto pledge = std::make_unique<SIM_ManifestoPledge>();
    SetUpPledge(*pledge, made, target, type, amount, turns, promised);
    SIM_ManifestoPledge* raw = pledge.get();
    (made ? SIM_GetManifesto().CurrentPledges : SIM_GetManifesto().PotentialPledges).push_back(std::move(pledge));
    return raw;
}

inline void ClearPledges()
{
    SIM_GetManifesto().ClearCurrentPledges();
    SIM_GetManifesto().ClearPotentialPledges();
}

// The policy and the simulated value with the longest display names: the widest texts a card,
// a confirmation and a box can get.
inline SIM_Policy* LongestPolicy()
{
    SIM_Policy* best = nullptr;
    for (SIM_Policy* p : SIM_GetPolicyManager().Policies)
        if (p->BActive && (!best || p->GUIName.size() > best->GUIName.size()))
            best = p;
    return best;
}

inline SIM_SimValue* LongestValue()
{
    SIM_SimValue* best = nullptr;
    for (SIM_SimValue* v : SIM_GetSimValueManager().Values)
        if (!v->BHidden && !v->IconFile.empty() && (!best || v->GUIName.size() > best->GUIName.size()))
            best = v;
    return best;
}

// The number of the neuron's output links that reach a voter group.
inline int GroupLinks(const SIM_Neuron* neuron)
{
    int n = 0;
    for (const SIM_NeuralEffect* link : neuron->Outputs)
        n += link->PTarget && link->PTarget->Type == NEURON_VOTERTYPE;
    return n;
}

// A manifesto tab in a host window: the host at the rectangle, the tab 10 pixels inside it.
inline GUI_Elect_ManifestoTab* OpenTab(HostWindow*& host, RECT rect)
{
    uitest::RenderLocked lock;
    delete host;
    host = new HostWindow(rect);
    auto* tab = new GUI_Elect_ManifestoTab;
    host->AddChild(tab);
    tab->Initialise();
    tab->SetPosition(float(rect.left + 10), float(rect.top + 10), float(rect.right - 10), float(rect.bottom - 10));
    tab->Resize();
    return tab;
}
} // namespace manifestotest
