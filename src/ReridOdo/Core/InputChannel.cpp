#include "ReridOdo/Core/InputChannel.h"

#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/DirectOutput.h"
#include "ReridOdo/Core/DirectOutputDriver.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/GateDriver.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/HighPassFilterDriver.h"
#include "ReridOdo/Core/InputDelayDriver.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/PreampModelDriver.h"
#include "ReridOdo/Core/ProcessingOrderingSelectDriver.h"
#include "ReridOdo/Core/SideChainPEQDriver.h"
#include "ReridOdo/Core/SideChainPEQNetObject.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"
#include "ReridOdo/Core/StereoImageDriver.h"

#include <cstdio>

namespace
{
constexpr UBYTE LOW_PASS_BANDS = 1;
constexpr UBYTE SIDE_CHAIN_FILTER_BANDS = 2;
constexpr UBYTE PARAMETRIC_EQ_BANDS = 4;
constexpr const char* INPUT_PEQ_ATTRIBUTES = "Input Type PEQ Attributes";
// Entries of the processor's flag address list.
constexpr int COMPRESSOR_SIDE_CHAIN_STEREO = 3;
constexpr int COMPRESSOR_SIDE_CHAIN_OWN_KEY = 4;
constexpr int GATE_SIDE_CHAIN_STEREO = 5;
constexpr int GATE_SIDE_CHAIN_OWN_KEY = 6;

// A unit's network name with the channel number.
struct sInputUnitName
{
    sInputUnitName(const char* format, int number) { snprintf(mText, sizeof(mText), format, number); }
    operator const char*() const { return mText; }
    char mText[64];
};
} // namespace

cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                             cFPGADelayUnit* delayUnit, cChannelMapper* channelMapper)
    : mInput(input), mLeftOfPair(input % 2 == 0)
{
    if (processor)
    {
        mFlags = processor->GetInputFlagAddressList();
    }
    CreateBlocks(storage, processor, delayUnit, channelMapper);
    if (processor)
    {
        // What the units queued while they were built goes out in one transfer.
        processor->USBStart();
    }
}

void cInputChannel::CreateBlocks(cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                                 cFPGADelayUnit* delayUnit, cChannelMapper* channelMapper)
{
    const int n = mInput + 1;
    const ULONG base = cFPGAInputProc::GetChannelBaseAddress(mInput);
    mPreampModelDriver =
        new cPreampModelDriver(sInputUnitName("Preamp Model Input Channel %02d", n), processor,
                               processor ? &processor->GetPreAmpModelParameterList(mInput) : nullptr, storage);
    mStereoImageDriver =
        new cStereoImageDriver(sInputUnitName("Stereo Image Input Channel %02d", n), mLeftOfPair, storage, mInput,
                               processor, base + STEREO_IMAGE_OWN, base + STEREO_IMAGE_PARTNER);
    mDigitalAttenuatorDriver = new cDigitalAttenuatorDriver(sInputUnitName("Digital Attenuator Input Channel %02d", n),
                                                            nullptr, 0, storage, processor, base + TRIM, false, false);
    mDigitalAttenuator = mDigitalAttenuatorDriver->GetDigitalAttenuator();
    mHighPassFilterDriver = new cHighPassFilterDriver(sInputUnitName("Highpass Filter Input Channel %02d", n), storage,
                                                      processor, base + HIGH_PASS, &mFlags, mInput);
    mLowPassFilterDriver =
        new cParametricEQDriver(sInputUnitName("Lowpass Filter Input Channel %02d", n), LOW_PASS_BANDS, storage,
                                DIVISOR, SAMPLE_PERIOD, SAMPLE_RATE, COEFFICIENT_SCALE, base + LOW_PASS, nullptr, 0,
                                processor, false, true, nullptr, &mFlags, mInput, false, true);
    mGateSideChainFilterDriver = new cSideChainPEQDriver(
        sInputUnitName("SCF Gate, Input Channel %02d", n), SIDE_CHAIN_FILTER_BANDS, storage, DIVISOR, SAMPLE_PERIOD,
        SAMPLE_RATE, COEFFICIENT_SCALE, base + GATE_SIDE_CHAIN_FILTER, processor, false);
    mGateDriver = new cGateDriver(mInput, sInputUnitName("Gate, Input Channel %02d", n), storage, processor,
                                  processor ? &processor->GetGateParameterList(mInput) : nullptr);
    mParametricEQDriver =
        new cParametricEQDriver(sInputUnitName("Parametric EQ, Input Channel %02d", n), PARAMETRIC_EQ_BANDS, storage,
                                DIVISOR, SAMPLE_PERIOD, SAMPLE_RATE, COEFFICIENT_SCALE, base + PARAMETRIC_EQ, nullptr,
                                0, processor, false, false, INPUT_PEQ_ATTRIBUTES, nullptr, 0, false, true);
    mCompressorDriver = new cCompressorDriver(sInputUnitName("Compressor, Input Channel %02d", n), storage, processor,
                                              processor ? &processor->GetCompParameterList(mInput) : nullptr,
                                              base + COMPRESSOR, mInput, false);
    mDirectOutputDriver = new cDirectOutputDriver(sInputUnitName("Direct Output, Input Channel %02d", n), mInput,
                                                  storage, processor, base + DIRECT_OUTPUT);
    mInsert1Driver = new cInsertDriver(sInputUnitName("Insert 1, Input Channel %02d", n), storage, processor,
                                       base + INSERT_1_SEND, base + INSERT_1_RETURN, base + INSERT_1_THROUGH, false);
    mInsert2Driver = new cInsertDriver(sInputUnitName("Insert 2, Input Channel %02d", n), storage, processor,
                                       base + INSERT_2_SEND, base + INSERT_2_RETURN, base + INSERT_2_THROUGH, false);
    mGateSideChainSourceDriver = new cSideChainSelectDriver(
        sInputUnitName("Gate side chain source, Input Channel %02d", n), channelMapper, AUDIO_CHANNEL_TYPE_INPUT,
        mInput, false, storage, processor, mFlags.mFlagWord[GATE_SIDE_CHAIN_STEREO],
        mFlags.mFlagWord[GATE_SIDE_CHAIN_OWN_KEY], false);
    mCompressorSideChainSourceDriver = new cSideChainSelectDriver(
        sInputUnitName("Compressor side chain source, Input Channel %02d", n), channelMapper, AUDIO_CHANNEL_TYPE_INPUT,
        mInput, true, storage, processor, mFlags.mFlagWord[COMPRESSOR_SIDE_CHAIN_STEREO],
        mFlags.mFlagWord[COMPRESSOR_SIDE_CHAIN_OWN_KEY], false);
    mProcessingOrderingSelectDriver = new cProcessingOrderingSelectDriver(
        sInputUnitName("Processing Ordering Select, Input Channel %02d", n), storage, processor, &mFlags, mInput);
    mDelayDriver = new cInputDelayDriver(sInputUnitName("Delay, Input Channel %02d", n), delayUnit, mInput, storage);
}

cInputChannel::~cInputChannel()
{
    delete mPreampModelDriver;
    delete mStereoImageDriver;
    delete mHighPassFilterDriver;
    delete mLowPassFilterDriver;
    delete mGateSideChainFilterDriver;
    delete mGateDriver;
    delete mParametricEQDriver;
    delete mCompressorDriver;
    delete mDigitalAttenuatorDriver;
    delete mDirectOutputDriver;
    delete mGateSideChainSourceDriver;
    delete mCompressorSideChainSourceDriver;
    delete mProcessingOrderingSelectDriver;
    delete mInsert1Driver;
    delete mInsert2Driver;
    delete mDelayDriver;
}

cGate* cInputChannel::GetGate() const
{
    return mGateDriver->GetGate();
}

cCompressor* cInputChannel::GetCompressor() const
{
    return mCompressorDriver->GetCompressor();
}

cParametricEQUnit* cInputChannel::GetParametricEQUnit() const
{
    return mParametricEQDriver->GetParametricEQUnit();
}

cParametricEQUnit* cInputChannel::GetLowPassFilterUnit() const
{
    return mLowPassFilterDriver->GetParametricEQUnit();
}

cHighPassFilter* cInputChannel::GetHPFUnit() const
{
    return mHighPassFilterDriver->GetHighPassFilter();
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    mDigitalAttenuator->mAllowInformOtherObjects = allow;
    GetHPFUnit()->mAllowInformOtherObjects = allow;
    GetLowPassFilterUnit()->mAllowInformOtherObjects = allow;
    mGateSideChainFilterDriver->GetSideChainPEQNetObject()->mAllowInformOtherObjects = allow;
    GetGate()->mAllowInformOtherObjects = allow;
    GetParametricEQUnit()->mAllowInformOtherObjects = allow;
    GetCompressor()->mAllowInformOtherObjects = allow;
    mDelayDriver->GetDelay()->mAllowInformOtherObjects = allow;
}

bool cInputChannel::GetAudioObjectsAllowInformOtherObjects() const
{
    return mDigitalAttenuator->mAllowInformOtherObjects;
}

void cInputChannel::SetPairedInputChannel(cInputChannel* paired)
{
    if (paired)
    {
        GetGate()->SetPairedUnit(paired->GetGate());
    }
}

void cInputChannel::SetStereoMode(bool stereo, bool copySettings)
{
    if (stereo == mStereo)
    {
        return;
    }
    mStereo = stereo;
    mStereoMaster = stereo && mLeftOfPair;
    GetGate()->SetStereoMode(stereo, copySettings);
}

void cInputChannel::PushAllUnitSettings()
{
    GetGate()->PushAllUnitSettings();
}

void cInputChannel::Reset()
{
    mPreampModelDriver->Reset();
    mParametricEQDriver->Reset();
    mDigitalAttenuator->Reset();
    mStereoImageDriver->Reset();
    mHighPassFilterDriver->Reset();
    mLowPassFilterDriver->Reset();
    mGateSideChainFilterDriver->Reset();
    mGateDriver->Reset();
    mCompressorDriver->Reset();
    mDirectOutputDriver->Reset();
    mInsert1Driver->Reset();
    mInsert2Driver->Reset();
    mDelayDriver->Reset();
    mProcessingOrderingSelectDriver->Reset();
}

void cInputChannel::UpdateSidecChainSources(bool reset)
{
    if (reset)
    {
        mGateSideChainSourceDriver->Reset();
        mCompressorSideChainSourceDriver->Reset();
        return;
    }
    mCompressorSideChainSourceDriver->IdentifyAndRefresh();
    mGateSideChainSourceDriver->IdentifyAndRefresh();
}

void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter& filter)
{
    using eFlag = sInputSceneSafeRecallFilter::eProcessingFlag;
    auto safe = [&filter](eFlag flag) { return filter.IsProcessingSafe(flag); };
    mParametricEQDriver->SetRecallFilter(safe(eFlag::PARAMETRIC_EQ));
    mStereoImageDriver->SetRecallFilter(safe(eFlag::STEREO_IMAGE));
    mPreampModelDriver->SetRecallFilter(safe(eFlag::PREAMP_MODEL));
    mDigitalAttenuator->SetRecallSafe(safe(eFlag::INPUT_TRIM));
    mHighPassFilterDriver->SetRecallFilter(safe(eFlag::FILTERS));
    mLowPassFilterDriver->SetRecallFilter(safe(eFlag::FILTERS));
    mGateSideChainFilterDriver->SetRecallFilter(safe(eFlag::GATE));
    mGateDriver->SetRecallFilter(safe(eFlag::GATE));
    mCompressorDriver->SetRecallFilter(safe(eFlag::COMPRESSOR));
    mDirectOutputDriver->SetRecallFilter(safe(eFlag::DIRECT_OUTPUT));
    mGateSideChainSourceDriver->SetRecallFilter(safe(eFlag::GATE));
    mCompressorSideChainSourceDriver->SetRecallFilter(safe(eFlag::COMPRESSOR));
    mInsert1Driver->SetRecallFilter(safe(eFlag::INSERTS));
    mInsert2Driver->SetRecallFilter(safe(eFlag::INSERTS));
    mDelayDriver->SetRecallFilter(safe(eFlag::DELAY));
}

void cInputChannel::NewInputStereoConfiguration()
{
    mDirectOutputDriver->NewInputStereoConfiguration();
    mStereoImageDriver->NewInputStereoConfiguration();
}

void cInputChannel::NewMixerConfiguration()
{
    // The sources a side chain can take depend on the buses that exist.
    mCompressorSideChainSourceDriver->RefreshSource();
    mGateSideChainSourceDriver->RefreshSource();
}

void cInputChannel::AssignInsert1(bool assigned, bool fixedLevel)
{
    mInsert1Driver->AssignInsert(assigned, fixedLevel);
}

void cInputChannel::AssignInsert2(bool assigned, bool fixedLevel)
{
    mInsert2Driver->AssignInsert(assigned, fixedLevel);
}

void cInputChannel::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager)
{
    GetHPFUnit()->SetReridOdoMIDIManager(midiManager, INPUT_CHANNEL, mInput);
    GetParametricEQUnit()->SetReridOdoMIDIManager(midiManager, INPUT_CHANNEL, mInput);
}
