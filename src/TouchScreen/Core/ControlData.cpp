#include "TouchScreen/Core/ControlData.h"

#include "TVNet/Core/Trace.h"

#include <cstdio>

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

cControlData::sPrefixedName cControlData::ApplyPrefix(eTouchScreenType Type, const char* Name)
{
    sPrefixedName prefixed;
    snprintf(prefixed.mName, sizeof(prefixed.mName), "%s %s", qPrintable(GetTouchScreenTypeString(Type)), Name);
    return prefixed;
}

const cControlData DEFAULT_CONTROL_DATA(&DEFAULT_CONTROL_DATA_INTERNAL);
