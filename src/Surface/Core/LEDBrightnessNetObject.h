#pragma once

#include "TVNet/Core/NetObject.h"

class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;

// "LED Brightness": the surface's six brightness settings, kept in the
// storage image and mapped onto the brightness driver's PWM lines.
class cLEDBrightnessNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "LED Brightness";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD P_FIRST = 0x1000;
    static constexpr UBYTE LED_BRIGHTNESS_VERSION = 1;
    static constexpr int STATUS_SIZE = 1 + 2 * NUMBER_OF_PARAMETERS;

    cLEDBrightnessNetObject(cLEDBrightnessUSBDriver* driver, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetBrightnessArray();
    void GetStatus(cTVNetMessage& message);
    void SetStatus(cTVNetMessage& message);
    void SetTrackingChanges(cTVNetMessage& message);
    void UpdateCurrentStore(cTVNetMessage& message);
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    UWORD GetParameter(int index) const { return mStored->mParameters[index]; }

private:
    static constexpr UWORD SENTINEL_BEGINNING = 0xFACE;
    static constexpr UWORD SENTINEL_END = 0xAC31;

    struct sStored
    {
        UWORD mSentinelBeginning;
        UWORD mParameters[NUMBER_OF_PARAMETERS];
        UWORD mSentinelEnd;
    };

    cLEDBrightnessUSBDriver* mDriver;
    sStored* mStored;
    bool mRecallSafe = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
    cTVNetMessage mInformMessage;
};
