#pragma once

class cUSBManager;
class cNonVolatileStorageManager;

// The brightness of the surface's LEDs and displays.
//
// Not finished: it keeps the recall filter flag only; the brightness channels
// and their network object come with the surface hardware controls.
class cLEDBrightnessUSBDriver
{
public:
    cLEDBrightnessUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    bool mRecallFilter = false;
};
