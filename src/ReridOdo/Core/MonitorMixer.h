#pragma once

#include "TVNet/Core/NetObject.h"

class cDCALevelsAndMutes;
class cMonitorMixerDriver;
class cNonVolatileStorageManager;

// "Monitor Mixer": the engineer's own listen feeds at the end of the PAFL
// buses: wedge and in-ear levels and mutes, a PFL trim for the first eight
// PAFL buses (heard only while the bus listens pre-fade), and the 20 dB dim
// while talkback is active. What is selected on PAFL bus 0 switches the wedge
// and in-ear feeds.
class cMonitorMixer : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static constexpr UWORD WEDGE_GAIN_INDEX = 0;
    static constexpr UWORD WEDGE_MUTE_INDEX = 1;
    static constexpr UWORD IEM_GAIN_INDEX = 2;
    static constexpr UWORD IEM_MUTE_INDEX = 3;
    static constexpr UWORD PFL_TRIM_INDEX = 4;
    static constexpr UWORD DIM_PAFL_INDEX = 12;
    static constexpr UWORD TALKBACK_ACTIVE_INDEX = 13;
    static constexpr int NUMBER_OF_TRIMS = 8;
    static constexpr UWORD FIRST_SENTINEL = 0x5412;
    static constexpr UWORD SECOND_SENTINEL = 0xFAB2;
    // The channel mapper's talkback-active state.
    static constexpr UWORD TALKBACK_SOURCE_METHOD = 0x10F4;
    static constexpr GAIN LOWEST_LEVEL = -26603;
    static constexpr GAIN DIM = 5120;

    cMonitorMixer(cMonitorMixerDriver* driver, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca);
    ~cMonitorMixer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void Reset();
    void SetWedgeAndIEMGains();
    // Buses above 7 have no trim.
    void SetPFLTrim(UBYTE bus);
    void ControlMonitorChannels(bool wedge, bool iem);

    GAIN GetWedgeGain() const { return *mWedgeGain; }
    bool GetWedgeMute() const { return *mWedgeMute != 0; }
    GAIN GetIEMGain() const { return *mIEMGain; }
    bool GetIEMMute() const { return *mIEMMute != 0; }
    GAIN GetPFLTrimSetting(UBYTE bus) const { return mPFLTrim[bus]; }
    bool GetDimPAFLOnTalkback() const { return *mDimPAFLOnTalkback != 0; }
    bool GetTalkbackActive() const { return mTalkbackActive; }
    // The trim written for the bus, dim included.
    GAIN GetEffectivePFLTrim(UBYTE bus) const;

private:
    static constexpr const char* NAME = "Monitor Mixer";

    void WedgeGain(const cTVNetMessage& message);
    void WedgeMute(const cTVNetMessage& message);
    void IEMGain(const cTVNetMessage& message);
    void IEMMute(const cTVNetMessage& message);
    void PFLTrim(const cTVNetMessage& message, UBYTE bus);
    void DimPAFLonTalkBack(const cTVNetMessage& message);
    void TalkbackActive(const cTVNetMessage& message);
    void WriteWedge();
    void WriteIEM();
    void SetAllPFLTrims();
    void SetMuteAndInform(UBYTE* mute, UWORD index, bool on);
    void QueueTalkbackLink();

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCA;
    UWORD* mFirstSentinel;
    GAIN* mWedgeGain;
    UBYTE* mWedgeMute;
    GAIN* mIEMGain;
    UBYTE* mIEMMute;
    GAIN* mPFLTrim;
    UBYTE* mDimPAFLOnTalkback;
    UWORD* mSecondSentinel;
    bool mTalkbackActive = false;
};
