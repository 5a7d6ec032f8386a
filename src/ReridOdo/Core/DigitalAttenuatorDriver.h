#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cDSPM5637x;
class cDigitalAttenuator;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

// Owns a channel's digital attenuator and writes its trim, polarity and mute
// as one linear coefficient, into an FX DSP's Y memory or an FPGA processor's
// coefficient memory.
class cDigitalAttenuatorDriver : public cAudioDriver
{
public:
    // Gains below this give a zero coefficient.
    static constexpr GAIN LOWEST_GAIN = -26603;
    // The table offsets that put 0 dB where each coefficient format wants it.
    static constexpr int SD23_OFFSET = 6164;
    static constexpr int S3D24_OFFSET = 3082;
    // Within this of 0 dB a trim is taken as exactly 0 dB.
    static constexpr int UNITY_SNAP = 51;

    // s1d23 selects the FPGA coefficient format: S1.23 when set, S3.24 when clear.
    cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress, cNonVolatileStorageManager& storage,
                             cFPGAAudioProc* fpga, ULONG fpgaAddress, bool loadDefaults, bool s1d23);
    ~cDigitalAttenuatorDriver() override;

    void ChangeDatt(GAIN gain, bool invert);
    // The level's coefficient without polarity; the stored settings stay.
    void Mute(GAIN level);
    // The stored settings' coefficient again.
    void UnMute();
    void TemporarilySetToZerodB();
    // Whether a Mute holds the coefficient, and at which level.
    bool IsMuted() const { return mMuted; }
    GAIN GetMuteLevel() const { return mMuteLevel; }
    void Reset();
    void SetRecallFilter(bool filter);

    cDigitalAttenuator* GetDigitalAttenuator() const { return mDigitalAttenuator; }

private:
    void Write(ULONG coefficient);

    cDSPM5637x* const mDSP;
    const ULONG mDSPAddress;
    cFPGAAudioProc* const mFPGA;
    const UWORD mFPGAAddress;
    const bool mS1d23;
    cDigitalAttenuator* mDigitalAttenuator = nullptr;
    bool mMuted = false;
    GAIN mMuteLevel = 0;
};
