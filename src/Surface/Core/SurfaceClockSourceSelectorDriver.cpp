#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"

#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceClockSourceSync.h"
#include "Surface/Core/SurfacePLLStatusDriver.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The surface's sync select for each eClockSource, when it is the main surface.
constexpr UBYTE SURFACE_SYNC_SELECTS[NUMBER_OF_CLOCK_SOURCES] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 3, 4};
// The main surface sits on this port of the rack's gigabit link.
constexpr eGigaVNXConnection MAIN_SURFACE_CONNECTION = GIGAVNX_PORT_1;
} // namespace

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager* usbManager,
                                                                     eGigaVNXConnection connection)
    : cUSBDriverBase(usbManager), mConnection(connection)
{
    mSync = new cSurfaceClockSourceSync(this);
    mPLLStatusDriver = new cSurfacePLLStatusDriver(this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cSurfaceClockSourceSelectorDriver::~cSurfaceClockSourceSelectorDriver()
{
    RemoveDriver();
    delete mSync;
    delete mPLLStatusDriver;
}

void cSurfaceClockSourceSelectorDriver::SetClkConfigByte(eClockSource source)
{
    mClockSource = source;
    SetFSyncSel();
}

void cSurfaceClockSourceSelectorDriver::NewGigaVNXId(eGigaVNXConnection connection)
{
    mConnection = connection;
    SetFSyncSel();
}

void cSurfaceClockSourceSelectorDriver::SetFSyncSel()
{
    QMutexLocker lock(&mSelectLock);
    mSyncSelect = 0;
    if (mConnection == MAIN_SURFACE_CONNECTION)
    {
        if (mClockSource < NUMBER_OF_CLOCK_SOURCES)
        {
            mSyncSelect = SURFACE_SYNC_SELECTS[mClockSource];
        }
        else
        {
            TRACE_ERROR("Unhandled eSurfaceSyncSource");
        }
    }
    mSourceChanged = 1;
}

UBYTE cSurfaceClockSourceSelectorDriver::GetSyncSelect()
{
    QMutexLocker lock(&mSelectLock);
    return mSyncSelect;
}

bool cSurfaceClockSourceSelectorDriver::IsSourceChanged()
{
    QMutexLocker lock(&mSelectLock);
    return mSourceChanged != 0;
}

void cSurfaceClockSourceSelectorDriver::GetPLLLockedMessage()
{
    WriteFrame(reinterpret_cast<const char*>(PLL_STATUS_REQUEST), sizeof(PLL_STATUS_REQUEST));
}

bool cSurfaceClockSourceSelectorDriver::GetPLLLocked()
{
    const bool locked = mPLLStatus == PLL_STATUS_LOCKED;
    mUSBManager->USBSetPortPin(PLL_LOCKED_PIN, locked);
    return locked;
}

bool cSurfaceClockSourceSelectorDriver::USBSetup()
{
    {
        QMutexLocker lock(&mSelectLock);
        if (mSourceChanged)
        {
            mSourceChanged = 0;
            return true;
        }
    }
    if (!IsKicked())
    {
        return false;
    }
    SetKicked(false);
    mPLLRequestPending = 1;
    GetPLLLockedMessage();
    return true;
}

void cSurfaceClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLRequestPending)
    {
        return;
    }
    mPLLRequestPending = 0;
    mPLLStatus = ReadByte();
}
