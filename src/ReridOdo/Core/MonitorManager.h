#pragma once

#include "TVNet/Core/NetObject.h"

class cFXSendMixer;
class cMixMixer;
class cMixer;
class cMonitorManagerDriver;

// The listen points inside a channel, a dynamics unit pair or an effect.
enum eMonitorSourcePoint : ULONG
{
    MONITOR_OFF = 0,
    MONITOR_HPF = 1,
    MONITOR_LPF = 2,
    MONITOR_PREAMP = 3,
    MONITOR_TRIM = 4,
    MONITOR_GATE_SC_FILTER = 5,
    MONITOR_GATE = 6,
    MONITOR_INSERT_RETURN = 7,
    MONITOR_PEQ = 8,
    MONITOR_GEQ = 9,
    MONITOR_COMP_SC_FILTER = 10,
    MONITOR_COMP = 11,
    MONITOR_FX_POINT_1 = 12,
    MONITOR_FX_POINT_4 = 15,
    MONITOR_MBC_BAND_1 = 16,
    MONITOR_DYNEQ_BAND_4 = 23,
};

// "Monitor Manager": the listen source of PAFL buses 0 and 1. While a bus
// listens to a point, the bus is muted in every mixer and its driver routes
// the point through the processors' listen selectors, on the fourth tick after
// the change.
class cMonitorManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr int NUMBER_OF_LISTEN_BUSES = 2;
    // The type given to effect and dynamics points, which name no channel.
    static constexpr ULONG NO_CHANNEL_TYPE = 4;
    static constexpr UBYTE APPLY_COUNTDOWN = 3;

    enum eApplyState : ULONG
    {
        APPLY_IDLE = 0,
        APPLY_WAITING = 1,
        APPLY_DUE = 2,
    };

    struct sListenSource
    {
        ULONG mPoint = MONITOR_OFF;
        ULONG mType = 0;
        UBYTE mLeft = 1;
        UBYTE mRight = 1;
        UBYTE mFXUnit = 0;
        eApplyState mApplyState = APPLY_IDLE;
        UBYTE mCountdown = APPLY_COUNTDOWN;
    };

    // The mixers may be none: a bus is muted in those that exist.
    cMonitorManager(cMonitorManagerDriver* driver, cMixer* inputMixer, cMixer* fxReturnMixer, cMixMixer* mixMixer,
                    cFXSendMixer* fxSendMixer);
    ~cMonitorManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // False for a record too short for its point.
    bool NewMonitorSourceMessage(const cTVNetMessage& message, UBYTE bus);
    bool NewMonitorSource(UBYTE bus, ULONG point, ULONG type, UBYTE left, UBYTE right, UBYTE fxUnit);
    // After a new mixer or input stereo configuration.
    void ClearAllMonitorSource();
    // An effect unit reloaded: a listen to its point on the bus ends.
    void ClearFXMonitorListen(UBYTE fxUnit, ULONG point, UBYTE bus);

    const sListenSource& GetSource(UBYTE bus) const { return mSources[bus]; }

    static bool IsChannelPoint(ULONG point) { return point >= MONITOR_HPF && point <= MONITOR_COMP; }
    static bool IsFXPoint(ULONG point) { return point >= MONITOR_FX_POINT_1 && point <= MONITOR_FX_POINT_4; }
    static bool IsDynamicsPoint(ULONG point) { return point >= MONITOR_MBC_BAND_1 && point <= MONITOR_DYNEQ_BAND_4; }
    // The record's length for the point.
    static UWORD RecordLength(ULONG point);

private:
    void MuteInMixers(bool mute, UBYTE bus);
    void InformOff(UBYTE bus);
    void FillRecord(UBYTE bus, cTVNetMessage& message) const;

    cMonitorManagerDriver* mDriver;
    cMixer* mInputMixer;
    cMixer* mFXReturnMixer;
    cMixMixer* mMixMixer;
    cFXSendMixer* mFXSendMixer;
    sListenSource mSources[NUMBER_OF_LISTEN_BUSES];
};
