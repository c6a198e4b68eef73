#include "GUI_LoadingScreen.h"

GUI_LoadingScreen& GUI_GetLoadingScreen()
{
    static GUI_LoadingScreen mode;
    return mode;
}
