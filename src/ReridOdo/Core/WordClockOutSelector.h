#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cWordClockOutSelectorDriver;

// "Word Clock Out": the rate of the word clock outputs of the rack and the
// surface, kept in storage; the surface follows it through a link.
class cWordClockOutSelector : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Word Clock Out";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE STATUS_VERSION = 1;

    cWordClockOutSelector(cNonVolatileStorageManager& storage, cWordClockOutSelectorDriver* driver);
    ~cWordClockOutSelector() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);

    ULONG GetRate() const { return *mRate; }

private:
    void ApplyRate(ULONG rate);

    cWordClockOutSelectorDriver* mDriver;
    UWORD* mFirstSentinel;
    ULONG* mRate;
    UWORD* mSecondSentinel;
};
