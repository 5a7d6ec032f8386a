#include "QtGUIComponents/Widgets/InfiniteDeltaDriver.h"

#include "QtGUIComponents/Widgets/InfiniteDeltaNetObject.h"
#include "TVNet/Core/Syscall.h"

cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char* Name)
{
    if (Name != nullptr)
    {
        mAudioObject = new cInfiniteDeltaNetObject(Name, this);
    }
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    cSyscallLocker lock;
    DestroyAudioObject();
}
