#include "TouchScreen/Core/ControlData.h"

#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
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

// The managers go with the record here rather than in a destructor of the
// record, so that records set up by hand around borrowed managers stay plain.
void cControlData::DestroyControlData()
{
    if (mInternal == nullptr)
    {
        return;
    }
    delete mInternal->mExternalControllerManager;
    delete mInternal->mSetupSwitchManager;
    delete mInternal;
    mInternal = nullptr;
}

const cControlData DEFAULT_CONTROL_DATA(&DEFAULT_CONTROL_DATA_INTERNAL);
