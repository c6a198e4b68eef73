#include "GUI_Tooltip.h"
