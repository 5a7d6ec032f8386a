#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/StoreMethodHandler.h"

class cHighPassFilterDriver;
class cNonVolatileStorageManager;
class cReridOdoMIDIManager;

// The filter types: the label the views show and the two sections.
enum eHighPassType : ULONG
{
    HPF_12DB_BUTTERWORTH = 0,
    HPF_18DB_BUTTERWORTH = 1,
    HPF_24DB_BUTTERWORTH = 2,
    HPF_18DB_BESSEL = 3
};

// An input channel's high-pass filter: two cascaded sections computed from a
// frequency and a type, and a bypass bit, owned by its driver. In a stereo
// pair the left filter computes and the right one takes its full settings.
class cHighPassFilter : public cAudioObject, public cStoreMethodHandler
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UWORD M_BYPASS = 0x1000;
    static constexpr UWORD M_FREQUENCY = 0x1001;
    static constexpr UWORD M_TYPE = 0x1002;
    static constexpr UWORD M_FULL_SETTINGS = 0x1003;
    static constexpr int NUMBER_OF_WORDS = 10;
    static constexpr int FULL_SETTINGS_SIZE = 44;
    static constexpr int STATUS_SIZE = 45;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UWORD DEFAULT_FREQUENCY = 21398;

    cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage);
    ~cHighPassFilter() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    void SetFrequency(UWORD frequency);
    void RefreshHPF();
    ULONG RefreshBiquad(UBYTE biquad);
    bool CalculateCoeffs(UBYTE biquad, double& b0, double& b1, double& b2, double& a1, double& a2) const;
    void SendAllCoeffsToDriver();
    void PackageSettings(cTVNetMessage& message) const;
    void InformObjectsOfNewSettings();
    void FillStatus(cTVNetMessage& message) const;

    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    UWORD GetFrequency() const { return *mFrequency; }
    eHighPassType GetType() const { return eHighPassType(*mType); }
    bool GetBypassed() const { return *mBypassed != 0; }
    const ULONG* GetCoefficients() const { return mCoefficients; }
    bool GetChanged() const { return mChangeTracking.HasChanged(); }

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType, UBYTE stripNumber);
    static UWORD MIDIByteToFreq(UBYTE byte);
    static UBYTE FreqToMIDIByte(UWORD frequency);
    void MIDISetHPFFreqParameter(UBYTE byte) { SetFrequency(MIDIByteToFreq(byte)); }
    void MIDISetHPFBypassed(bool bypassed);
    void NotifyMIDIHPFFreq();
    void NotifyMIDIHPFBypass();

private:
    static constexpr UWORD FIRST_SENTINEL = 13137;
    static constexpr UWORD SECOND_SENTINEL = 11354;
    static constexpr ULONG WORD_SCALE = 0x10000000;

    void SetBypassed(cTVNetMessage& message);
    void SetType(cTVNetMessage& message);
    void SetFullData(cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request) override;
    void SetStatus(const cTVNetMessage& message) override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }
    void StoreBypass(bool bypassed);

    cHighPassFilterDriver* const mDriver;
    UWORD* mFirstSentinel;
    UWORD* mFrequency;
    ULONG* mType;
    UBYTE* mBypassed;
    ULONG* mCoefficients;
    UWORD* mSecondSentinel;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    eChannelStripType mChannelStripType = NO_CHANNEL;
    UBYTE mChannelStripNumber = 0;
};
