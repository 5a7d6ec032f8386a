#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceAESSampleRateSelectorDriver;

// The sample rate of the surface's AES output.
enum eAESSampleRate : ULONG
{
    AES_SAMPLE_RATE_44K1 = 0,
    AES_SAMPLE_RATE_48K = 1,
    AES_SAMPLE_RATE_96K = 2
};

// "Surface AES Sample Rate": the surface's AES output rate, kept in storage;
// "Surface SRC Bypass" follows it to switch the output's rate converter.
class cSurfaceAESSampleRateSelector : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface AES Sample Rate";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UBYTE OLDEST_STATUS_VERSION = 1;

    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage, cSurfaceAESSampleRateSelectorDriver* driver);
    ~cSurfaceAESSampleRateSelector() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);

    ULONG GetRate() const { return *mRate; }

private:
    void ApplyRate(ULONG rate);

    cSurfaceAESSampleRateSelectorDriver* mDriver;
    UWORD* mFirstSentinel;
    ULONG* mRate;
    UWORD* mSecondSentinel;
};
