#include "GUI_WindowBase.h"

GUI_WindowBase::~GUI_WindowBase()
{
    for (GUI_WindowBase* child : Children)
        delete child;
}

void GUI_WindowBase::DrawChildren()
{
    for (GUI_WindowBase* child : Children)
        if (child->BVisible)
            child->Draw();
}
