#include "ReridOdo/Core/MixChannel.h"

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/NameColourManager.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/GraphicEQDriver.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/MixDelayDriver.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"

#include <cstdio>

namespace
{
constexpr const char* MIX_PEQ_ATTRIBUTES = "Mix Type PEQ Attributes";

struct sMixUnitName
{
    char mText[96];
    sMixUnitName(const char* format, const char* typeName, int number, const char* side)
    {
        snprintf(mText, sizeof(mText), format, typeName, number, side);
    }
    operator const char*() const { return mText; }
};
} // namespace

cMixChannel::cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                         UBYTE numberInType, const char* typeName, cFPGAMixProc* processor, cFPGADelayUnit* delayUnit,
                         cChannelMapper* channelMapper, UBYTE resetFrom, const char* side)
    : mBus(bus), mNumberInType(numberInType), mTypeName(typeName), mSide(side), mNameColourManager(nameColourManager)
{
    const bool loadDefaults = bus >= resetFrom;
    const int n = numberInType + 1;
    const ULONG base = cFPGAMixProc::GetBusBaseAddress(bus);
    mDigitalAttenuatorDriver =
        new cDigitalAttenuatorDriver(sMixUnitName("Digital Attenuator, %s Channel %02d %s", typeName, n, side), nullptr,
                                     0, storage, processor, base, loadDefaults, false);
    mParametricEQDriver = new cParametricEQDriver(
        sMixUnitName("Parametric EQ, %s Channel %02d %s", typeName, n, side), PEQ_BANDS, storage, DIVISOR,
        SAMPLE_PERIOD, SAMPLE_RATE, COEFFICIENT_SCALE, cFPGAMixProc::GetPEQCoeffBase(bus), nullptr, 0, processor,
        loadDefaults, false, MIX_PEQ_ATTRIBUTES, nullptr, bus, false, true);
    mGraphicEQDriver =
        new cGraphicEQDriver(sMixUnitName("Graphic EQ, %s Channel %02d %s", typeName, n, side), processor,
                             cFPGAMixProc::GetGEQCoeffBase(bus), cFPGAMixProc::GetGEQDryBypassParamAddress(bus),
                             cFPGAMixProc::GetGEQWetBypassParamAddress(bus), storage, loadDefaults);
    mCompressorDriver =
        new cCompressorDriver(sMixUnitName("Compressor, %s Channel %02d %s", typeName, n, side), storage, processor,
                              processor ? &processor->GetCompParameterList(bus) : nullptr,
                              cFPGAMixProc::GetCompSideChainPEQAddress(bus), bus, loadDefaults);
    const sMixFlagAddressList* flags = processor ? &processor->GetMixFlagAddressList() : nullptr;
    mSideChainSelectDriver =
        new cSideChainSelectDriver(sMixUnitName("Compressor side chain source, %s Channel %02d %s", typeName, n, side),
                                   channelMapper, AUDIO_CHANNEL_TYPE_MIX, bus, true, storage, processor,
                                   flags ? flags->mFlagWord[0] : 0, flags ? flags->mFlagWord[1] : 0, loadDefaults);
    mInsertDriver = new cInsertDriver(sMixUnitName("Insert, %s Channel %02d %s", typeName, n, side), storage, processor,
                                      cFPGAMixProc::GetInsertSendParameterAddress(bus),
                                      cFPGAMixProc::GetInsertReturnParameterAddress(bus),
                                      cFPGAMixProc::GetInsertBypassParameterAddress(bus), loadDefaults);
    mDelayDriver = new cMixDelayDriver(sMixUnitName("Mix Delay, %s Channel %02d %s", typeName, n, side), delayUnit, bus,
                                       storage, loadDefaults);
    if (processor)
    {
        // What the blocks queued while they were built goes out in one transfer.
        processor->USBStart();
    }
}

cMixChannel::~cMixChannel()
{
    delete mParametricEQDriver;
    delete mGraphicEQDriver;
    delete mCompressorDriver;
    delete mSideChainSelectDriver;
    delete mInsertDriver;
    delete mDigitalAttenuatorDriver;
    delete mDelayDriver;
}

cDigitalAttenuator* cMixChannel::GetDigitalAttenuator() const
{
    return mDigitalAttenuatorDriver->GetDigitalAttenuator();
}

cParametricEQUnit* cMixChannel::GetParametricEQUnit() const
{
    return mParametricEQDriver->GetParametricEQUnit();
}

void cMixChannel::Reset()
{
    mDigitalAttenuatorDriver->Reset();
    mParametricEQDriver->GetParametricEQUnit()->LoadDefaults();
    mGraphicEQDriver->GetGraphicEQUnit()->LoadDefaults(true);
    mCompressorDriver->Reset();
    mSideChainSelectDriver->Reset();
    mInsertDriver->Reset();
    mDelayDriver->Reset();
}

void cMixChannel::NewInputStereoConfiguration()
{
    mSideChainSelectDriver->RefreshSource();
}

void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter& filter)
{
    mDigitalAttenuatorDriver->SetRecallFilter(filter.mExternalInputTrim != 0);
    mInsertDriver->SetRecallFilter(filter.mInsert != 0);
    mParametricEQDriver->GetParametricEQUnit()->SetRecallSafe(filter.mPEQ != 0);
    mCompressorDriver->SetRecallFilter(filter.mComp != 0);
    mSideChainSelectDriver->SetRecallFilter(filter.mComp != 0);
    mGraphicEQDriver->GetGraphicEQUnit()->SetRecallSafe(filter.mGEQ != 0);
    mDelayDriver->SetRecallFilter(filter.mDelay != 0);
    if (mNameColourManager)
    {
        mNameColourManager->SetChannelRecallFilter(mNumberInType, filter.mNameColour != 0);
    }
}

void cMixChannel::AssignInsert(bool assigned, bool second)
{
    mInsertDriver->AssignInsert(assigned, second);
}

void cMixChannel::MuteExternalInput(SWORD level)
{
    mDigitalAttenuatorDriver->Mute(level);
}

void cMixChannel::UnMuteExternalInput()
{
    mDigitalAttenuatorDriver->UnMute();
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    mDigitalAttenuatorDriver->TemporarilySetToZerodB();
}

bool cMixChannel::IsExternalInputMuted() const
{
    return mDigitalAttenuatorDriver->IsMuted();
}

SWORD cMixChannel::GetExternalInputMuteValue() const
{
    return mDigitalAttenuatorDriver->GetMuteLevel();
}

void cMixChannel::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, const sChannelStripKey& key)
{
    mParametricEQDriver->GetParametricEQUnit()->SetReridOdoMIDIManager(midiManager, key.mChannelStripType,
                                                                       key.mChannelStripTypeNumber);
}
