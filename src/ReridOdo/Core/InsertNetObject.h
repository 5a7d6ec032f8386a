#pragma once

#include "ReridOdo/Core/StoredUnit.h"

class cInsertDriver;
class cNonVolatileStorageManager;

// The operating levels an insert's send and return can be set to.
enum eInsertLevelMode : ULONG
{
    INSERT_LEVEL_DIGITAL = 0,
    INSERT_LEVEL_ANALOGUE = 1,
    INSERT_LEVEL_MINUS_10_DBV = 2
};

// An insert point: whether it is patched (the channel mapper alone decides),
// bypassed, and at which operating level. Every change pulls the return and
// the direct path down for a few ticks before the new setting is written, so
// the switch does not click.
class cInsertNetObject : public cStoredUnit
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD M_ASSIGNED = 0x1000;
    static constexpr UWORD M_BYPASS = 0x1001;
    static constexpr UWORD M_LEVEL_MODE = 0x1002;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr int STATUS_SIZE = 3;

    // forceDefaults ignores what the image holds.
    cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cInsertNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // fixedLevel drives the hardware at the digital level whatever is stored,
    // for a return from an internal processor.
    void SetAssigned(bool assigned, bool fixedLevel);
    void Reset();

    bool IsAssigned() const { return mAssigned; }
    bool HasFixedLevel() const { return mFixedLevel; }
    bool GetBypass() const { return *mBypass != 0; }
    eInsertLevelMode GetLevelMode() const { return eInsertLevelMode(*mLevelMode); }

protected:
    void SetStatus(cTVNetMessage& message) override;
    void FillStatus(cTVNetMessage& message) const override;

private:
    static constexpr UWORD FIRST_SENTINEL = 17553;
    static constexpr UWORD SECOND_SENTINEL = 8997;

    void InsertBypass(cTVNetMessage& message);
    void InsertLevelMode(cTVNetMessage& message);
    void StartSwitch();

    cInsertDriver* const mDriver;
    bool mAssigned = false;
    bool mFixedLevel = false;
    UWORD* mFirstSentinel;
    UBYTE* mBypass;
    ULONG* mLevelMode;
    UWORD* mSecondSentinel;
    // 0 idle, 1 muting, 2 write the new setting on the next tick.
    ULONG mSwitchState = 0;
    UBYTE mCountdown = 0;
};
