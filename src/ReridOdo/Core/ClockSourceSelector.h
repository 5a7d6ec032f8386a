#pragma once

#include "TVNet/Core/NetObject.h"

class cClockSourceSelectorDriver;
class cNonVolatileStorageManager;

// "Audio Clock Source": the clock source the user picked, kept in storage and
// applied to the rack's clock select pins through the driver.
class cClockSourceSelector : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Audio Clock Source";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE STATUS_VERSION = 1;

    cClockSourceSelector(cNonVolatileStorageManager& storage, cClockSourceSelectorDriver* driver);
    ~cClockSourceSelector() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);

    ULONG GetClockSource() const { return *mClockSource; }

private:
    void ApplyClockSource(ULONG source);

    cClockSourceSelectorDriver* mDriver;
    UWORD* mFirstSentinel;
    ULONG* mClockSource;
    UWORD* mSecondSentinel;
};
