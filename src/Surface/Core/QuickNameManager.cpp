#include "Surface/Core/QuickNameManager.h"

cQuickNameManager::cQuickNameManager() {}
