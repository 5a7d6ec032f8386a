#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// One board of four strip displays.
//
// Not finished: it knows its board address only; the displays come with the
// surface hardware controls.
class cDisplayADriver
{
public:
    cDisplayADriver(cUSBManager* usbManager, UBYTE boardAddress);

    UBYTE GetBoardAddress() const { return mBoardAddress; }

    static constexpr int SETUP_LENGTH = 16;
    // The controller set-up block, sent again at the next refresh; the
    // displays keep what they show.
    void WriteSetup();
    const UBYTE* GetCommandBuffer() const { return mCommandBuffer; }
    bool IsSetupSent() const { return mSetupSent; }
    bool IsRefreshAllPending() const { return mRefreshAll; }

private:
    UBYTE mBoardAddress;
    UBYTE mContrast = 0;
    UBYTE mCommandBuffer[SETUP_LENGTH] = {};
    bool mSetupSent = false;
    bool mRefreshAll = false;
};
