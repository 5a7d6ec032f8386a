#include "Surface/Core/PreferencesManager.h"

cPreferencesManager::cPreferencesManager(cSwitchLEDUSBDriver*) {}
