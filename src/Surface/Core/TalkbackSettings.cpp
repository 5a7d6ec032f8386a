#include "Surface/Core/TalkbackSettings.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/Trace.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                     cNonVolatileStorageManager& storage)
    : cStoredSettingBase<UBYTE>(name, storage, START_SENTINEL, END_SENTINEL, 1), mSwitchLEDUSBDriver(switchLEDDriver)
{
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}

void cTalkbackSettings::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != P_LATCHING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    *mSetting = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetTalkBackSwitchLatchingState();
    InformOtherObjects(message);
}

// The key's behaviour does not change here: the setting is only stored and
// published, so a missing driver is all there is to report.
void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    if (!mSwitchLEDUSBDriver)
    {
        TRACE_ERROR("mSwitchLEDUSBDriver is NULL");
    }
}
