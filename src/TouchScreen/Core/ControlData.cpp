#include "TouchScreen/Core/ControlData.h"

#include "TVNet/Core/Trace.h"

namespace
{
constexpr const char* TOUCH_SCREEN_TYPE_STRINGS[] = {"Pr", "Se", "Un", "Ex"};

cControlData::cControlDataInternal DEFAULT_CONTROL_DATA_INTERNAL = {nullptr, 4, SETTINGS_SCREEN, nullptr};
} // namespace

QString cControlData::GetTouchScreenTypeString(eTouchScreenType Type)
{
    if (Type < PROCESSING_SCREEN || Type > EXTERNAL_SCREEN)
    {
        TRACE_ERROR("Unknown touchscreen type");
        return QString();
    }
    return QString::fromLatin1(TOUCH_SCREEN_TYPE_STRINGS[Type]);
}

const cControlData DEFAULT_CONTROL_DATA(&DEFAULT_CONTROL_DATA_INTERNAL);
