#pragma once

#include "ReridOdo/Core/FPGAInputProc.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cChannelMapper;
class cDigitalAttenuator;
class cDigitalAttenuatorDriver;
class cFPGADelayUnit;
class cInputDelayDriver;
class cGate;
class cGateDriver;
class cCompressor;
class cCompressorDriver;
class cPreampModelDriver;
class cStereoImageDriver;
class cHighPassFilter;
class cHighPassFilterDriver;
class cParametricEQDriver;
class cParametricEQUnit;
class cSideChainPEQDriver;
class cDirectOutputDriver;
class cInsertDriver;
class cSideChainSelectDriver;
class cProcessingOrderingSelectDriver;
class cReridOdoMIDIManager;

// One input channel's processing chain: the sixteen units, named after the
// channel's position, with their hardware addresses. The order they are
// created in is where their stored state lies in the storage image.
class cInputChannel
{
public:
    // delayUnit and processor may be none: the units then write nothing.
    cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                  cFPGADelayUnit* delayUnit, cChannelMapper* channelMapper);
    virtual ~cInputChannel();

    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    UBYTE GetInput() const { return mInput; }
    // The eight units that report; the right half of a stereo pair keeps quiet.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    bool GetAudioObjectsAllowInformOtherObjects() const;
    // Pairs the gates, once.
    void SetPairedInputChannel(cInputChannel* paired);
    void SetStereoMode(bool stereo, bool copySettings);
    bool IsStereo() const { return mStereo; }
    bool IsStereoMaster() const { return mStereoMaster; }
    bool IsLeftOfPair() const { return mLeftOfPair; }
    // Every unit but the side-chain source selects back to its defaults.
    void Reset();
    // Writes the gate's settings to the processor; the gate ramps its
    // thresholds from then on.
    void PushAllUnitSettings();
    // reset sets both side-chain sources back to the channel's own key.
    void UpdateSidecChainSources(bool reset);
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter);
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    // fixedLevel: the return comes from an internal processor.
    void AssignInsert1(bool assigned, bool fixedLevel);
    void AssignInsert2(bool assigned, bool fixedLevel);
    // The equaliser and high-pass units report to it as input n of strip type 1.
    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager);

    cDigitalAttenuator* GetDigitalAttenuator() const { return mDigitalAttenuator; }
    cInputDelayDriver* GetDelayDriver() const { return mDelayDriver; }
    cGate* GetGate() const;
    cCompressor* GetCompressor() const;
    cCompressorDriver* GetCompressorDriver() const { return mCompressorDriver; }
    cParametricEQUnit* GetParametricEQUnit() const;
    cParametricEQUnit* GetLowPassFilterUnit() const;
    cHighPassFilter* GetHPFUnit() const;
    cPreampModelDriver* GetPreampModelDriver() const { return mPreampModelDriver; }
    cStereoImageDriver* GetStereoImageDriver() const { return mStereoImageDriver; }
    cSideChainPEQDriver* GetGateSideChainFilterDriver() const { return mGateSideChainFilterDriver; }
    cDirectOutputDriver* GetDirectOutputDriver() const { return mDirectOutputDriver; }
    cInsertDriver* GetInsert1Driver() const { return mInsert1Driver; }
    cInsertDriver* GetInsert2Driver() const { return mInsert2Driver; }
    cSideChainSelectDriver* GetGateSideChainSourceDriver() const { return mGateSideChainSourceDriver; }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSourceDriver; }
    cProcessingOrderingSelectDriver* GetProcessingOrderingSelectDriver() const
    {
        return mProcessingOrderingSelectDriver;
    }

private:
    static constexpr double DIVISOR = 1.0;
    static constexpr double SAMPLE_RATE = 96000.0;
    static constexpr double SAMPLE_PERIOD = 1.0 / SAMPLE_RATE;
    static constexpr ULONG COEFFICIENT_SCALE = 0x10000000;

    // Coefficient offsets within the channel's block.
    enum eOffset
    {
        STEREO_IMAGE_OWN = 0,
        STEREO_IMAGE_PARTNER = 1,
        TRIM = 3,
        HIGH_PASS = 20,
        LOW_PASS = 30,
        GATE_SIDE_CHAIN_FILTER = 35,
        INSERT_1_RETURN = 61,
        INSERT_1_THROUGH = 62,
        COMPRESSOR = 63,
        PARAMETRIC_EQ = 96,
        INSERT_1_SEND = 116,
        INSERT_2_RETURN = 117,
        INSERT_2_THROUGH = 118,
        INSERT_2_SEND = 119,
        DIRECT_OUTPUT = 120
    };

    void CreateBlocks(cNonVolatileStorageManager& storage, cFPGAInputProc* processor, cFPGADelayUnit* delayUnit,
                      cChannelMapper* channelMapper);

    const UBYTE mInput;
    const bool mLeftOfPair;
    bool mStereo = false;
    bool mStereoMaster = false;
    // The processor's flag bit numbers, which the filters keep a pointer to.
    sInputFlagAddressList mFlags;
    cPreampModelDriver* mPreampModelDriver = nullptr;
    cStereoImageDriver* mStereoImageDriver = nullptr;
    cDigitalAttenuatorDriver* mDigitalAttenuatorDriver = nullptr;
    cDigitalAttenuator* mDigitalAttenuator = nullptr;
    cHighPassFilterDriver* mHighPassFilterDriver = nullptr;
    cParametricEQDriver* mLowPassFilterDriver = nullptr;
    cSideChainPEQDriver* mGateSideChainFilterDriver = nullptr;
    cGateDriver* mGateDriver = nullptr;
    cParametricEQDriver* mParametricEQDriver = nullptr;
    cCompressorDriver* mCompressorDriver = nullptr;
    cDirectOutputDriver* mDirectOutputDriver = nullptr;
    cInsertDriver* mInsert1Driver = nullptr;
    cInsertDriver* mInsert2Driver = nullptr;
    cSideChainSelectDriver* mGateSideChainSourceDriver = nullptr;
    cSideChainSelectDriver* mCompressorSideChainSourceDriver = nullptr;
    cProcessingOrderingSelectDriver* mProcessingOrderingSelectDriver = nullptr;
    cInputDelayDriver* mDelayDriver = nullptr;
};
