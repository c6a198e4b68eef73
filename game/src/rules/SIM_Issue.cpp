/*
 * Supplies what depends on a notice's kind: the name its object is saved under and the picture
 * shown with it. PObject carries no type of its own, so Type alone decides which class it is cast
 * to, and the two must agree whenever an issue is made.
 */
#include "SIM_Issue.h"

#include "GDebugEngine.h"
#include "SIM_Dilemma.h"
#include "SIM_Event.h"
#include "SIM_Minister.h"
#include "SIM_Situation.h"

SIM_Issue::SIM_Issue(void* object, ISSUETYPE type) : PObject(object), Type(type) {}

std::string SIM_Issue::GetSaveName() const
{
    if (!PObject)
        return std::string();
    switch (Type)
    {
    case ISSUE_DILEMMA:
        return static_cast<SIM_Dilemma*>(PObject)->Name;
    case ISSUE_SITUATION_START:
    case ISSUE_SITUATION_END:
        return static_cast<SIM_Situation*>(PObject)->Name;
    case ISSUE_MINISTER:
        return static_cast<SIM_Minister*>(PObject)->FullName;
    case ISSUE_EVENT:
        return static_cast<SIM_Event*>(PObject)->Name;
    default:
        return std::string();
    }
}

void SIM_Issue::ChooseTexture()
{
    // These two kinds use fixed pictures and do not read PObject. For a situation, a null object
    // is reported here and then gives an empty texture.
    if (Type != ISSUE_MANIFESTO && Type != ISSUE_SPEECH)
        GAssert(PObject != nullptr, __FILE__, __LINE__, "%s", "PObject");
    switch (Type)
    {
    case ISSUE_SITUATION_START:
    case ISSUE_SITUATION_END:
        Texture = PObject ? static_cast<SIM_Situation*>(PObject)->IconFile : std::string();
        break;
    case ISSUE_EVENT:
        Texture = "newturn_event.jpg";
        break;
    case ISSUE_MANIFESTO:
        Texture = "manifesto.png";
        break;
    case ISSUE_SPEECH:
        Texture = "event_religion.jpg";
        break;
    default:
        Texture = "newturn_dilemma.jpg";
        break;
    }
}
