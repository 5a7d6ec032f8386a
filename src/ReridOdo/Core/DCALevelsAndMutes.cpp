#include "ReridOdo/Core/DCALevelsAndMutes.h"

#include "ReridOdo/Core/FXSendMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/CrossFadeTime.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/Mixer.h"
#include "ReridOdo/Core/MonitorMixer.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr GAIN RELATIVE_OFF = -25344;   // -99 dB
constexpr GAIN RELATIVE_FLOOR = -25600; // -100 dB
constexpr GAIN RELATIVE_CEILING = 2560; // +10 dB
} // namespace

void cDCALevelsAndMutes::sDCAAttributes::Reset()
{
    mGain.mCurrent = 0;
    mGain.mTarget = 0;
    mGain.mStep = 0;
    mMute = 0;
    std::fill(mPAFL, mPAFL + NUMBER_OF_PAFL_BUSES, UBYTE(0));
    mForceToZero = 0;
}

cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager& storage,
                                       const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                                       const cReridOdoSceneSafesOrRecallFilter& storeFilter,
                                       const sMixerConfigurationSettings& config)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, true, false), mSceneSafes(sceneSafes), mStoreFilter(storeFilter),
      mConfig(config), mFirstSentinel(AllocateStorageBlock<UWORD>(storage)),
      mAttributes(AllocateStorageBlock<sDCAAttributes>(storage, NUMBER_OF_DCAS)),
      mAddMode(AllocateStorageBlock<UBYTE>(storage, NUMBER_OF_PAFL_BUSES)),
      mInputAFLMode(AllocateStorageBlock<UBYTE>(storage, NUMBER_OF_PAFL_BUSES)),
      mOutputAFLMode(AllocateStorageBlock<UBYTE>(storage, NUMBER_OF_PAFL_BUSES)),
      mSoloInPlaceBus(AllocateStorageBlock<UBYTE>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        LoadDefaults();
    }
    // The mixers index their PAFL tables with it.
    if (*mSoloInPlaceBus >= NUMBER_OF_PAFL_BUSES)
    {
        TRACE_ERROR("Stored solo in place bus %d out of range", int(*mSoloInPlaceBus));
        *mSoloInPlaceBus = 0;
    }
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    Unregister();
}

void cDCALevelsAndMutes::LoadDefaults()
{
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        mAttributes[d].Reset();
        mAttributes[d].mForceToZero = d >= FIRST_FORCED_DCA ? 1 : 0;
    }
    std::fill(mAddMode, mAddMode + NUMBER_OF_PAFL_BUSES, UBYTE(0));
    std::fill(mInputAFLMode, mInputAFLMode + NUMBER_OF_PAFL_BUSES, UBYTE(0));
    std::fill(mOutputAFLMode, mOutputAFLMode + NUMBER_OF_PAFL_BUSES, UBYTE(1));
    *mSoloInPlaceBus = 0;
}

UBYTE cDCALevelsAndMutes::PAFLBusCount() const
{
    return std::min<UBYTE>(mConfig.mNumberOfPAFL, NUMBER_OF_PAFL_BUSES);
}

void cDCALevelsAndMutes::InformByte(UWORD index, UBYTE value)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cDCALevelsAndMutes::InformWord(UWORD index, UWORD word)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 2);
    mInformMessage.SetDataBufferUWORD(word, 0);
    InformOtherObjects(mInformMessage);
}

void cDCALevelsAndMutes::TellMixersGain(UBYTE dca, GAIN gain)
{
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->SetDCAGroupGain(dca, gain);
        }
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->SetDCAGroupGain(dca, gain);
    }
    if (mMixMixer)
    {
        mMixMixer->SetDCAGroupGain(dca, gain);
    }
}

void cDCALevelsAndMutes::TellMixersMute(UBYTE dca, bool mute)
{
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->SetDCAGroupMute(dca, mute);
        }
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->SetDCAGroupMute(dca, mute);
    }
    if (mMixMixer)
    {
        mMixMixer->SetDCAGroupMute(dca, mute);
    }
}

void cDCALevelsAndMutes::TellMixersPAFL(UBYTE dca, UBYTE bus, bool on)
{
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->SetDCAGroupPAFLState(dca, bus, on);
        }
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->SetDCAGroupPAFLState(dca, bus, on);
    }
    if (mMixMixer)
    {
        mMixMixer->SetDCAGroupPAFLState(dca, bus, on);
    }
}

void cDCALevelsAndMutes::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, message.mMethod == M_ALL_SET_CURRENT_STORE, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index) || (index >= PAFL_ACTIVE_INDEX && index < CLEAR_PAFL_INDEX))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool isClear = index >= CLEAR_PAFL_INDEX && index < INPUT_AFL_MODE_INDEX;
    if (!isClear && !HasParameterData(message, index < MUTE_INDEX ? 2 : 1, NAME))
    {
        return;
    }
    if (index < MUTE_INDEX)
    {
        SetDCAGroupGain(message, UBYTE(index));
        return;
    }
    if (index < PAFL_INDEX)
    {
        SetDCAGroupMute(message, UBYTE(index - MUTE_INDEX));
    }
    else if (index < ADD_MODE_INDEX)
    {
        const bool mirror = index >= PAFL_MIRROR_INDEX;
        HandlePAFL(message, UWORD(index - (mirror ? PAFL_MIRROR_INDEX : PAFL_INDEX)), mirror);
        return;
    }
    else if (index < PAFL_ACTIVE_INDEX)
    {
        mAddMode[index - ADD_MODE_INDEX] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    }
    else if (isClear)
    {
        const UBYTE bus = UBYTE(index - CLEAR_PAFL_INDEX);
        ClearPAFLs(bus);
        SetPAFLActiveLEDS(bus);
    }
    else if (index < OUTPUT_AFL_MODE_INDEX)
    {
        InputAFLMode(message, UBYTE(index - INPUT_AFL_MODE_INDEX));
    }
    else if (index < FORCE_TO_ZERO_INDEX)
    {
        OutputAFLMode(message, UBYTE(index - OUTPUT_AFL_MODE_INDEX));
    }
    else if (index < SIP_STATE_INDEX)
    {
        SetDCAGroupForceToZerodB(message, UBYTE(index - FORCE_TO_ZERO_INDEX));
    }
    else if (index == SIP_STATE_INDEX)
    {
        SetSoloInPlaceState(message);
        return;
    }
    else
    {
        SetSoloInPlacePAFLNumber(message);
        return;
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::SetDCAGroupGain(cTVNetMessage& message, UBYTE dca)
{
    sDCAAttributes& a = mAttributes[dca];
    const UWORD word = message.GetDataBufferUWORD(0);
    const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
    if (a.mForceToZero)
    {
        // Every view, the sender's included, goes back to 0 dB.
        if (word != ZERO_DB_WORD)
        {
            InformWord(UWORD(GAIN_INDEX + dca), ZERO_DB_WORD);
        }
        return;
    }
    a.mGain.SetGain(UWORDToGain(word), frames);
    mTracking[dca].mGain = 1;
    TellMixersGain(dca, a.mGain.mCurrent);
    if (mMIDIManager)
    {
        mMIDIManager->SendDCAGain(dca, word);
    }
    if (frames != 0)
    {
        mRampActive = true;
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::ActionTick()
{
    if (!mRampActive || mSuppressEditorLocalDependencies)
    {
        return;
    }
    if (--mTickDivider != 0)
    {
        return;
    }
    mTickDivider = 4;
    bool moved = false;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        sGainXFade& gain = mAttributes[d].mGain;
        if (gain.mCurrent != gain.mTarget)
        {
            gain.RampGain();
            TellMixersGain(UBYTE(d), gain.mCurrent);
            moved = true;
        }
    }
    mRampActive = moved;
}

void cDCALevelsAndMutes::SetDCAGroupMute(const cTVNetMessage& message, UBYTE dca)
{
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mAttributes[dca].mMute = BoolToUBYTE(on);
    mTracking[dca].mMute = 1;
    TellMixersMute(dca, on);
    if (mMIDIManager)
    {
        mMIDIManager->SendDCAMute(dca, on);
    }
}

void cDCALevelsAndMutes::SetDCAGroupForceToZerodB(const cTVNetMessage& message, UBYTE dca)
{
    sDCAAttributes& a = mAttributes[dca];
    a.mForceToZero = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (a.mForceToZero && a.mGain.mCurrent != 0)
    {
        a.mGain.mCurrent = 0;
        a.mGain.mTarget = 0;
        TellMixersGain(dca, 0);
        if (mMIDIManager)
        {
            mMIDIManager->SendDCAGain(dca, ZERO_DB_WORD);
        }
        InformWord(UWORD(GAIN_INDEX + dca), ZERO_DB_WORD);
    }
}

void cDCALevelsAndMutes::TellMixersOfSettings()
{
    const UBYTE count = PAFLBusCount();
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        TellMixersGain(UBYTE(d), mAttributes[d].mGain.mCurrent);
        TellMixersMute(UBYTE(d), mAttributes[d].mMute != 0);
        for (UBYTE b = 0; b < count; ++b)
        {
            TellMixersPAFL(UBYTE(d), b, mAttributes[d].mPAFL[b] != 0);
        }
    }
    for (UBYTE b = 0; b < count; ++b)
    {
        for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
        {
            if (mixer)
            {
                mixer->SetAFLMode(mInputAFLMode[b] != 0, b);
            }
        }
        if (mMixMixer)
        {
            mMixMixer->SetInputAFLMode(mInputAFLMode[b] != 0, b);
            mMixMixer->SetOutputAFLMode(mOutputAFLMode[b] != 0, b);
        }
        if (mFXSendMixer)
        {
            mFXSendMixer->SetAFLMode(mOutputAFLMode[b] != 0, b);
        }
    }
    SetPAFLActiveLEDS();
}

void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE dca, UWORD word)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range", int(dca));
        return;
    }
    sDCAAttributes& a = mAttributes[dca];
    if (a.mForceToZero)
    {
        return;
    }
    a.mGain.SetGain(UWORDToGain(word), 0);
    TellMixersGain(dca, a.mGain.mCurrent);
    InformWord(UWORD(GAIN_INDEX + dca), word);
}

void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE dca, bool on)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range", int(dca));
        return;
    }
    mAttributes[dca].mMute = BoolToUBYTE(on);
    TellMixersMute(dca, on);
    InformByte(UWORD(MUTE_INDEX + dca), BoolToUBYTE(on));
}

void cDCALevelsAndMutes::MIDIRequestDCAGroupGain(UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range", int(dca));
        return;
    }
    if (mMIDIManager)
    {
        mMIDIManager->SendDCAGain(dca, GainToUWORD(mAttributes[dca].mGain.mTarget));
    }
}

void cDCALevelsAndMutes::MIDIRequestDCAGroupMute(UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range", int(dca));
        return;
    }
    if (mMIDIManager)
    {
        mMIDIManager->SendDCAMute(dca, mAttributes[dca].mMute != 0);
    }
}

// PAFL and solo in place

void cDCALevelsAndMutes::HandlePAFL(cTVNetMessage& message, UWORD index, bool mirror)
{
    const UBYTE dca = UBYTE(index / NUMBER_OF_PAFL_BUSES);
    const UBYTE bus = UBYTE(index % NUMBER_OF_PAFL_BUSES);
    const UWORD first = UWORD((mirror ? PAFL_MIRROR_INDEX : PAFL_INDEX) + index);
    if (!SetDCAGroupPAFLState(UBYTEToBool(message.GetDataBufferUBYTE(0)), dca, bus))
    {
        InformByte(first, 0);
        return;
    }
    InformOtherObjects(message);
    InformByte(UWORD((mirror ? PAFL_INDEX : PAFL_MIRROR_INDEX) + index), message.GetDataBufferUBYTE(0));
}

bool cDCALevelsAndMutes::SetDCAGroupPAFLState(bool on, UBYTE dca, UBYTE bus)
{
    if (IsSIPBus(bus))
    {
        return false;
    }
    sDCAAttributes& a = mAttributes[dca];
    if (bus >= PAFLBusCount() || (a.mPAFL[bus] != 0) == on)
    {
        return true;
    }
    if (on)
    {
        bool inputSide = mMixMixer && mMixMixer->AreAnyGroupsInDCAGroup(dca);
        for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
        {
            inputSide = inputSide || (mixer && mixer->AreAnyInputsInDCAGroup(dca));
        }
        if (inputSide)
        {
            ParkOutputSelections(bus);
        }
        if (!mAddMode[bus])
        {
            ClearPAFLs(bus);
        }
    }
    a.mPAFL[bus] = BoolToUBYTE(on);
    TellMixersPAFL(dca, bus, on);
    SetPAFLActiveLEDS(bus);
    return true;
}

void cDCALevelsAndMutes::ParkOutputSelections(UBYTE bus)
{
    if (mOverride[bus])
    {
        return;
    }
    mOverride[bus] = true;
    if (mMixMixer)
    {
        mMixMixer->StashAndClearMixPAFLS(bus);
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->StashAndClearMixPAFLS(bus);
    }
}

void cDCALevelsAndMutes::CancelPAFLs(bool inputSide, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    if (inputSide)
    {
        ParkOutputSelections(bus);
    }
    if (!mAddMode[bus])
    {
        ClearPAFLs(bus);
    }
}

void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE bus)
{
    if (bus < NUMBER_OF_PAFL_BUSES)
    {
        mOverride[bus] = false;
    }
}

void cDCALevelsAndMutes::ClearPAFLs(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    bool released = false;
    if (bus < PAFLBusCount() && mSoloInPlaceState == SIP_ACTIVE && bus == *mSoloInPlaceBus)
    {
        mSoloInPlaceState = SIP_ARMED;
        InformByte(SIP_STATE_INDEX, SIP_ARMED);
        released = true;
    }
    ClearDCAPAFLs(bus);
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->CancelPAFLs(bus, false, released);
        }
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->CancelPAFLs(bus, false);
    }
    if (mMixMixer)
    {
        mMixMixer->CancelPAFLs(bus, false, released);
    }
}

void cDCALevelsAndMutes::ClearDCAPAFLs(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mAttributes[d].mPAFL[bus])
        {
            mAttributes[d].mPAFL[bus] = 0;
            InformByte(UWORD(PAFL_INDEX + NUMBER_OF_PAFL_BUSES * d + bus), 0);
        }
    }
}

bool cDCALevelsAndMutes::IsPAFLIndicatorOn(UBYTE bus) const
{
    return !IsSIPBus(bus) && (mInputSideActive[bus] || mOutputSideActive[bus]);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    const bool inputSide = GetGlobalPAFLActive(bus);
    mInputSideActive[bus] = inputSide;
    if (!inputSide && mOverride[bus])
    {
        // The parked output-side selections return with the last input one.
        if (mMixMixer)
        {
            mMixMixer->RestoreMixPAFLS(bus);
        }
        if (mFXSendMixer)
        {
            mFXSendMixer->RestoreMixPAFLS(bus);
        }
        mOverride[bus] = false;
    }
    mOutputSideActive[bus] =
        (mMixMixer && mMixMixer->GetGlobalPAFLActive(bus)) || (mFXSendMixer && mFXSendMixer->GetGlobalPAFLActive(bus));
    InformByte(UWORD(PAFL_ACTIVE_INDEX + bus), BoolToUBYTE(IsPAFLIndicatorOn(bus)));
    if (mMixMixer)
    {
        const bool anyDCA = std::any_of(mAttributes, mAttributes + NUMBER_OF_DCAS,
                                        [bus](const sDCAAttributes& a) { return a.mPAFL[bus] != 0; });
        mMixMixer->SetDefaultMainPAFL(bus, IsSIPBus(bus) || (!inputSide && !mOutputSideActive[bus] && !anyDCA));
    }
    if (mMonitorMixer)
    {
        mMonitorMixer->SetPFLTrim(bus);
    }
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    for (UBYTE b = 0; b < PAFLBusCount(); ++b)
    {
        SetPAFLActiveLEDS(b);
    }
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedge, bool iem)
{
    if (mMonitorMixer)
    {
        mMonitorMixer->ControlMonitorChannels(wedge, iem);
    }
}

bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE bus) const
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    if (mInputSideActive[bus] && !mInputAFLMode[bus])
    {
        return true;
    }
    return mOutputSideActive[bus] && !mOutputAFLMode[bus];
}

void cDCALevelsAndMutes::InputAFLMode(const cTVNetMessage& message, UBYTE bus)
{
    const bool afl = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mInputAFLMode[bus] = BoolToUBYTE(afl);
    if (bus >= PAFLBusCount())
    {
        return;
    }
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->SetAFLMode(afl, bus);
        }
    }
    if (mMixMixer)
    {
        mMixMixer->SetInputAFLMode(afl, bus);
    }
    if (mMonitorMixer)
    {
        mMonitorMixer->SetPFLTrim(bus);
    }
}

void cDCALevelsAndMutes::OutputAFLMode(const cTVNetMessage& message, UBYTE bus)
{
    const bool afl = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mOutputAFLMode[bus] = BoolToUBYTE(afl);
    if (bus >= PAFLBusCount())
    {
        return;
    }
    if (mMixMixer)
    {
        mMixMixer->SetOutputAFLMode(afl, bus);
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->SetAFLMode(afl, bus);
    }
    if (mMonitorMixer)
    {
        mMonitorMixer->SetPFLTrim(bus);
    }
}

void cDCALevelsAndMutes::SoloInPlaceChangedInChannelMixers()
{
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->SoloInPlaceStateChanged();
        }
    }
    if (mMixMixer)
    {
        mMixMixer->SoloInPlaceStateChanged();
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->SoloInPlaceStateChanged();
    }
}

void cDCALevelsAndMutes::SetSoloInPlaceState(cTVNetMessage& message)
{
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value > SIP_ACTIVE)
    {
        // Everyone, the sender included, is shown the state that holds.
        TRACE_ERROR("Solo in place state %d out of range", int(value));
        InformByte(SIP_STATE_INDEX, UBYTE(mSoloInPlaceState));
        return;
    }
    if (value != mSoloInPlaceState)
    {
        mSoloInPlaceState = eSoloInPlaceState(value);
        InformOtherObjects(message);
        SoloInPlaceChangedInChannelMixers();
        const UBYTE bus = *mSoloInPlaceBus;
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            if (mAttributes[d].mPAFL[bus])
            {
                mAttributes[d].mPAFL[bus] = 0;
                InformByte(UWORD(PAFL_INDEX + NUMBER_OF_PAFL_BUSES * d + bus), 0);
                TellMixersPAFL(UBYTE(d), bus, false);
            }
        }
    }
    SetPAFLActiveLEDS();
}

void cDCALevelsAndMutes::SetSoloInPlacePAFLNumber(cTVNetMessage& message)
{
    const UBYTE bus = message.GetDataBufferUBYTE(0);
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        TRACE_ERROR("Solo in place bus %d out of range", int(bus));
        InformByte(SIP_BUS_INDEX, *mSoloInPlaceBus);
        return;
    }
    if (bus != *mSoloInPlaceBus)
    {
        if (mSoloInPlaceState == SIP_ACTIVE)
        {
            mSoloInPlaceState = SIP_OFF;
            InformByte(SIP_STATE_INDEX, SIP_OFF);
            SoloInPlaceChangedInChannelMixers();
        }
        *mSoloInPlaceBus = bus;
        if (mSoloInPlaceState == SIP_ARMED)
        {
            SoloInPlaceChangedInChannelMixers();
        }
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::SetSoloInPlaceState(eSoloInPlaceState state, const void* caller)
{
    if (state == mSoloInPlaceState || state > SIP_ACTIVE)
    {
        return;
    }
    mSoloInPlaceState = state;
    InformByte(SIP_STATE_INDEX, UBYTE(state));
    if (caller != mInputMixer && caller != mFXReturnMixer && caller != mMixMixer)
    {
        return;
    }
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer && mixer != caller)
        {
            mixer->SoloInPlaceStateChanged();
        }
    }
    if (mMixMixer && mMixMixer != caller)
    {
        mMixMixer->SoloInPlaceStateChanged();
    }
}

bool cDCALevelsAndMutes::GetGlobalSIPActive() const
{
    return (mInputMixer && mInputMixer->GetGlobalSIPActive()) ||
           (mFXReturnMixer && mFXReturnMixer->GetGlobalSIPActive()) || (mMixMixer && mMixMixer->GetGlobalSIPActive());
}

bool cDCALevelsAndMutes::GetGlobalPAFLActive(UBYTE bus) const
{
    return (mInputMixer && mInputMixer->GetGlobalPAFLActive(bus)) ||
           (mFXReturnMixer && mFXReturnMixer->GetGlobalPAFLActive(bus)) ||
           (mMixMixer && mMixMixer->GetGroupPAFLActive(bus));
}

void cDCALevelsAndMutes::InformOtherObjectsOfSoloInPlaceState()
{
    InformByte(SIP_STATE_INDEX, UBYTE(mSoloInPlaceState));
}

// New subscribers

bool cDCALevelsAndMutes::FillParameter(UWORD index, cTVNetMessage& message) const
{
    auto byte = [&message](UBYTE value)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
        return true;
    };
    if (index < MUTE_INDEX)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mAttributes[index].mGain.mCurrent), 0);
        return true;
    }
    if (index < PAFL_INDEX)
    {
        return byte(mAttributes[index - MUTE_INDEX].mMute);
    }
    if (index < ADD_MODE_INDEX)
    {
        const int flag = index - (index >= PAFL_MIRROR_INDEX ? PAFL_MIRROR_INDEX : PAFL_INDEX);
        return byte(mAttributes[flag / NUMBER_OF_PAFL_BUSES].mPAFL[flag % NUMBER_OF_PAFL_BUSES]);
    }
    if (index < PAFL_ACTIVE_INDEX)
    {
        return byte(mAddMode[index - ADD_MODE_INDEX]);
    }
    if (index < CLEAR_PAFL_INDEX)
    {
        return byte(BoolToUBYTE(IsPAFLIndicatorOn(UBYTE(index - PAFL_ACTIVE_INDEX))));
    }
    if (index < INPUT_AFL_MODE_INDEX)
    {
        return false;
    }
    if (index < OUTPUT_AFL_MODE_INDEX)
    {
        return byte(mInputAFLMode[index - INPUT_AFL_MODE_INDEX]);
    }
    if (index < FORCE_TO_ZERO_INDEX)
    {
        return byte(mOutputAFLMode[index - OUTPUT_AFL_MODE_INDEX]);
    }
    if (index < SIP_STATE_INDEX)
    {
        return byte(mAttributes[index - FORCE_TO_ZERO_INDEX].mForceToZero);
    }
    if (index == SIP_STATE_INDEX)
    {
        return byte(UBYTE(mSoloInPlaceState));
    }
    if (index == SIP_BUS_INDEX)
    {
        return byte(*mSoloInPlaceBus);
    }
    return false;
}

void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index) || !FillParameter(UWORD(index), mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

// Scenes

void cDCALevelsAndMutes::GetStatus(const sDCAAttributes* attributes, const cTVNetMessage& request)
{
    PrepareSyncReply(mStatusMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        mStatusMessage.SetDataBufferUBYTE(attributes[d].mMute, 1 + 4 * d);
        mStatusMessage.SetDataBufferUBYTE(attributes[d].mForceToZero, 2 + 4 * d);
        mStatusMessage.SetDataBufferSWORD(attributes[d].mGain.mCurrent, 3 + 4 * d);
    }
    SyscallSendMessage(mStatusMessage);
}

bool cDCALevelsAndMutes::IsGainSafe(bool update, bool ignoreSafes, UBYTE dca) const
{
    if (ignoreSafes)
    {
        return false;
    }
    if (!update)
    {
        return mSceneSafes.mDCA[dca].mGain != 0;
    }
    return mChangeTracking.IsTracking() ? mTracking[dca].mGain != 0 : mStoreFilter.mDCA[dca].mGain != 0;
}

bool cDCALevelsAndMutes::IsMuteSafe(bool update, bool ignoreSafes, UBYTE dca) const
{
    if (ignoreSafes)
    {
        return false;
    }
    if (!update)
    {
        return mSceneSafes.mDCA[dca].mMute != 0;
    }
    return mChangeTracking.IsTracking() ? mTracking[dca].mMute != 0 : mStoreFilter.mDCA[dca].mMute != 0;
}

int cDCALevelsAndMutes::SetStatus(sDCAAttributes* attributes, const cTVNetMessage& message, bool update,
                                  bool ignoreSafes, int offset)
{
    if (offset < 0 || message.GetLength() < offset + 1)
    {
        TRACE_ERROR("Short DCA status: %d bytes", int(message.GetLength()));
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch, Version  = %d", int(version));
        return 0;
    }
    if (message.GetLength() < offset + STATUS_LENGTH)
    {
        TRACE_ERROR("Short DCA status: %d bytes", int(message.GetLength()));
        return 0;
    }
    if (update)
    {
        gCrossFadeTimeInFrames = 0;
    }
    const bool recall = !update && attributes == mAttributes;
    const UWORD frames = gCrossFadeTimeInFrames;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        sDCAAttributes& a = attributes[d];
        const int at = offset + 1 + 4 * d;
        const UBYTE mute = BoolToUBYTE(message.GetDataBufferUBYTE(at) != 0);
        const UBYTE force = BoolToUBYTE(message.GetDataBufferUBYTE(at + 1) != 0);
        const GAIN gain = message.GetDataBufferSWORD(at + 2);
        if (!IsMuteSafe(update, ignoreSafes, UBYTE(d)) && mute != a.mMute)
        {
            a.mMute = mute;
            if (recall)
            {
                TellMixersMute(UBYTE(d), mute != 0);
                InformByte(UWORD(MUTE_INDEX + d), mute);
            }
        }
        const bool gainSafe = IsGainSafe(update, ignoreSafes, UBYTE(d));
        if (!gainSafe && force != a.mForceToZero)
        {
            a.mForceToZero = force;
            if (recall)
            {
                InformByte(UWORD(FORCE_TO_ZERO_INDEX + d), force);
            }
        }
        if (gainSafe || gain == a.mGain.mTarget)
        {
            continue;
        }
        a.mGain.mTarget = gain;
        if (frames != 0)
        {
            a.mGain.CalculateFrameDelta(frames);
            mRampActive = mRampActive || recall;
        }
        else
        {
            a.mGain.mCurrent = gain;
            if (recall)
            {
                TellMixersGain(UBYTE(d), gain);
            }
        }
        if (recall)
        {
            PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + GAIN_INDEX + d), 4);
            mInformMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
            mInformMessage.SetDataBufferUWORD(frames, 2);
            InformOtherObjects(mInformMessage);
        }
    }
    return offset + STATUS_LENGTH;
}

void cDCALevelsAndMutes::SetTrackingChanges(const cTVNetMessage& message)
{
    mChangeTracking.SetTracking(message);
    std::fill(mTracking, mTracking + NUMBER_OF_DCAS, sTracking{});
}

bool cDCALevelsAndMutes::GetDirty() const
{
    return std::any_of(mTracking, mTracking + NUMBER_OF_DCAS,
                       [](const sTracking& t) { return t.mGain || t.mMute || t.mNameColour; });
}

void cDCALevelsAndMutes::UpdateAbsoluteStatus(const cTVNetMessage& message)
{
    if (!mChangeTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sDCAAttributes[]> copy(new sDCAAttributes[NUMBER_OF_DCAS]);
    std::copy(mAttributes, mAttributes + NUMBER_OF_DCAS, copy.get());
    // A stored scene that cannot be read is not replaced by the live state.
    if (SetStatus(copy.get(), message, true, false, 0) == 0)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(copy.get(), message);
}

GAIN cDCALevelsAndMutes::AddRelativeGain(GAIN a, GAIN b, GAIN live)
{
    auto counted = [](GAIN g) { return g == sGainXFade::OFF ? int(RELATIVE_OFF) : int(g); };
    const int sum = counted(live) + counted(b) - counted(a);
    if (sum > RELATIVE_CEILING)
    {
        return RELATIVE_CEILING;
    }
    return sum < RELATIVE_FLOOR ? sGainXFade::OFF : GAIN(sum);
}

void cDCALevelsAndMutes::UpdateRelativeStatus(const cTVNetMessage& message)
{
    if (!mChangeTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sDCAAttributes[]> a(new sDCAAttributes[NUMBER_OF_DCAS]);
    std::unique_ptr<sDCAAttributes[]> b(new sDCAAttributes[NUMBER_OF_DCAS]);
    const int second = SetStatus(a.get(), message, true, true, 0);
    if (second == 0 || SetStatus(b.get(), message, true, true, second) == 0)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    std::unique_ptr<sDCAAttributes[]> copy(new sDCAAttributes[NUMBER_OF_DCAS]);
    std::copy(mAttributes, mAttributes + NUMBER_OF_DCAS, copy.get());
    SetStatus(copy.get(), message, true, false, second);
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (IsGainSafe(true, false, UBYTE(d)))
        {
            const GAIN gain = AddRelativeGain(a[d].mGain.mCurrent, b[d].mGain.mCurrent, mAttributes[d].mGain.mCurrent);
            copy[d].mGain.mCurrent = gain;
            copy[d].mGain.mTarget = gain;
        }
    }
    GetStatus(copy.get(), message);
}
