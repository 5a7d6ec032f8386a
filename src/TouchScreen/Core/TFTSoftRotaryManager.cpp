#include "TouchScreen/Core/TFTSoftRotaryManager.h"

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType Type)
    : QObject(nullptr), cNetObject(GetObjectName(Type), NUMBER_OF_PARAMETERS)
{
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager()
{
    Unregister();
}

const char* cTFTSoftRotaryManager::GetObjectName(eTouchScreenType Type)
{
    return Type == PROCESSING_SCREEN ? "TFT Processing Soft Rotary Manager Name"
                                     : "TFT Settings Soft Rotary Manager Name";
}
