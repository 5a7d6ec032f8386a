#include "Surface/Core/CustomMeteringManager.h"

cCustomMeteringManager::cCustomMeteringManager() {}
