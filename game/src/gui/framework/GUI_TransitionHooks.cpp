/*
 * Passes the model's request on to the one shared GUI_Transition.
 */
#include "GUI_TransitionHooks.h"

#include "GUI_Transition.h"

void GUI_TransitionHooks::InitiateTransition()
{
    GUI_GetTransition().InitiateTransition();
}
