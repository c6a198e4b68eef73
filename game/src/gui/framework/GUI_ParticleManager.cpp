#include "GUI_ParticleManager.h"
