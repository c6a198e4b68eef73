#include "GUI_SplashScreen.h"

GUI_SplashScreen& GUI_GetSplashScreen()
{
    static GUI_SplashScreen mode;
    return mode;
}
