#include "GUI_MusicManager.h"

GUI_MusicManager& GUI_GetMusic()
{
    static GUI_MusicManager music;
    return music;
}
