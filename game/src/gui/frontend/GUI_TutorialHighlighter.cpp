#include "GUI_TutorialHighlighter.h"

GUI_TutorialHighlighter& GUI_GetTutorialHighlighter()
{
    static GUI_TutorialHighlighter highlighter;
    return highlighter;
}
