#include "GUI_CompassProgress.h"
