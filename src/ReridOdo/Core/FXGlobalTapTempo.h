#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/NetObject.h"

class cFPGAMonitorProc;
class cNonVolatileStorageManager;

// The tempo every FX slot can follow: a period in milliseconds that tap
// controls set, kept in the storage image and counted by the monitor
// processor's global tap tempo counter.
class cFXGlobalTapTempo : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD GLOBAL_MS = 0x1000;
    static constexpr UWORD GLOBAL_TAP_FLAG = 0x1001;
    static constexpr UWORD STATUS_LENGTH = 3;

    cFXGlobalTapTempo(cFPGAMonitorProc* monitorProc, const char* name, cNonVolatileStorageManager& storage);
    ~cFXGlobalTapTempo() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4261;
    static constexpr UWORD SENTINEL_END = 0x6529;

    struct sStored
    {
        UWORD mSentinelBeginning;
        UWORD mGlobalMs;
        UBYTE mGlobalTapFlag;
        UWORD mSentinelEnd;
    };

    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void SetGlobalMs(const cTVNetMessage& message);
    void SetGlobalTapFlag(const cTVNetMessage& message);
    // Every subscriber, the sender of a change included.
    void InformAll(UWORD parameter);
    // The parameter's value as its messages carry it; parameter is one of the two.
    void PutValue(cTVNetMessage& message, UWORD parameter) const;
    void WriteCounter();

    cFPGAMonitorProc* mMonitorProc;
    sStored* mStored;
    bool mRecallFilter = false;
    cChangeTracking mChangeTracking;
};
