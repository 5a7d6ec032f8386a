#include "Surface/Core/FaderCalibrationManager.h"

cFaderCalibrationManager::cFaderCalibrationManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cFaderCalibrationManager::~cFaderCalibrationManager()
{
    Unregister();
}
