#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Whether the parametric EQs of one kind of channel may use 20 Hz to 20 kHz on
// every band. Every EQ of that kind links to it with synchronise and follows it.
class cPEQAttributesNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_ALLOW_FULL_FREQ_RANGE = 0x1000;
    static constexpr UBYTE STATUS_VERSION = 1;

    cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage, bool defaultValue);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool GetAllowFullFreqRange() const { return *mAllowFullFreqRange != 0; }
    void LoadDefaults();
    void InformObjectsOfNewSettings();

private:
    static constexpr UWORD FIRST_SENTINEL = 49169;
    static constexpr UWORD SECOND_SENTINEL = 43962;

    void GetStatus(cTVNetMessage& message);
    void SetStatus(cTVNetMessage& message);
    void SetAllowFullFreqRange(cTVNetMessage& message);

    const bool mDefault;
    UWORD* mFirstSentinel;
    UBYTE* mAllowFullFreqRange;
    UWORD* mSecondSentinel;
};
