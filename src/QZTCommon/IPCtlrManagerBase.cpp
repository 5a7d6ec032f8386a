#include "QZTCommon/IPCtlrManagerBase.h"

namespace
{
constexpr UBYTE SOFT_SETTING_BASE_VERSION = 1;
constexpr UBYTE PLAIN_SOFT_SETTING_VERSION = 1;
} // namespace

cIPCtlrManagerBase::cIPCtlrManagerBase(const char* name, eIPControllerManagerType type, UWORD slot,
                                       UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters), mManagerType(type), mSlot(UBYTE(slot))
{
}

void cIPCtlrManagerBase::AppendPlainSoftSetting(QByteArray& status, UBYTE function, eRGBLEDColours colour)
{
    status.append(char(function));
    status.append(char(SOFT_SETTING_BASE_VERSION));
    status.append(char(colour));
    status.append(char(PLAIN_SOFT_SETTING_VERSION));
}
