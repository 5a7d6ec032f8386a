#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "ReridOdo/Core/ClockSource.h"
#include "ReridOdo/Core/USBDriverBase.h"

#include <QMutex>

class cSurfaceClockSourceSync;
class cSurfacePLLStatusDriver;

// The surface's side of the audio clock: works out its sync select from the
// rack's clock source and the gigabit link it is plugged into, and polls the
// surface PLL on every kick.
class cSurfaceClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 20;
    static constexpr UBYTE PLL_LOCKED_PIN = 24;

    cSurfaceClockSourceSelectorDriver(cUSBManager* usbManager, eGigaVNXConnection connection);
    ~cSurfaceClockSourceSelectorDriver() override;

    void SetClkConfigByte(eClockSource source);
    void SetFSyncSel();
    void NewGigaVNXId(eGigaVNXConnection connection);
    void SetFsyncSelection() {}

    void GetPLLLockedMessage();
    bool GetPLLLocked();

    bool USBSetup() override;
    void USBReturn() override;

    eGigaVNXConnection GetGigaVNXConnection() const { return mConnection; }
    eClockSource GetClockSource() const { return mClockSource; }
    UBYTE GetSyncSelect();
    bool IsSourceChanged();
    cSurfaceClockSourceSync* GetSync() const { return mSync; }
    cSurfacePLLStatusDriver* GetPLLStatusDriver() const { return mPLLStatusDriver; }

private:
    cSurfaceClockSourceSync* mSync = nullptr;
    cSurfacePLLStatusDriver* mPLLStatusDriver = nullptr;
    eClockSource mClockSource = CLOCK_SOURCE_INTERNAL;
    eGigaVNXConnection mConnection;
    UBYTE mSyncSelect = 0;
    UBYTE mPLLStatus = 0;
    UBYTE mSourceChanged = 0;
    UBYTE mPLLRequestPending = 0;
    // Orders the select worked out on the dispatcher thread or by the surface
    // root against the transfer that takes the change.
    QMutex mSelectLock;
};
