#include "QZTCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name, bool ownSettingsWords)
    : cMeteringRepeaterBase(name, ownSettingsWords, NUMBER_OF_PARAMETERS)
{
}
