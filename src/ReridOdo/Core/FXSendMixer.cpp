#include "ReridOdo/Core/FXSendMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/CrossFadeTime.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr UWORD PAFL_RANGE = cFXSendMixer::NUMBER_OF_SENDS * cFXSendMixer::NUMBER_OF_PAFL_BUSES;

bool AnySet(const sFXSendSceneSafeRecallFilter& f)
{
    return f.mGain || f.mMute || f.mIEMWedge || f.mNameColour || f.mSendSource ||
           std::any_of(std::begin(f.mDCAAssign), std::end(f.mDCAAssign), [](UBYTE b) { return b != 0; });
}
} // namespace

void cFXSendMixer::sFXSendAttributes::Reset()
{
    mGain.mCurrent = OFF;
    mGain.mTarget = OFF;
    mMute = 0;
    std::fill(std::begin(mPAFL), std::end(mPAFL), UBYTE(0));
    std::fill(std::begin(mInDCAGroup), std::end(mInDCAGroup), UBYTE(0));
    mWedge = 0;
    mIEM = 0;
    mPadding = 0;
}

cFXSendMixer::cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& storage,
                           const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca,
                           const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                           const cReridOdoSceneSafesOrRecallFilter& storeFilter)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, true), mDriver(driver), mConfig(config), mDCA(dca),
      mSceneSafes(sceneSafes), mStoreFilter(storeFilter),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAttributes(static_cast<sFXSendAttributes*>(storage.AllocateBBSRAM(sizeof(sFXSendAttributes) * NUMBER_OF_SENDS))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (mDCA)
    {
        mDCA->SetFXSendMixer(this);
    }
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        {
            mAttributes[s].mGain.mStep = 0;
            mAttributes[s].Reset();
        }
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), OFF);
    std::fill(std::begin(mAFLMode), std::end(mAFLMode), true);
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        SetPAFLLevel(s, 0);
        SetPAFLLevel(s, 1);
        SetSendLevel(s);
    }
}

cFXSendMixer::~cFXSendMixer()
{
    Unregister();
    if (mDCA && mDCA->GetFXSendMixer() == this)
    {
        mDCA->SetFXSendMixer(nullptr);
    }
}

bool cFXSendMixer::IsSend(UBYTE send) const
{
    if (send < NUMBER_OF_SENDS)
    {
        return true;
    }
    TRACE_ERROR("%s - FX send %d out of range", NAME, int(send));
    return false;
}

// The calculation

GAIN cFXSendMixer::CalculateTotalMainGain(UBYTE send) const
{
    const sFXSendAttributes& a = mAttributes[send];
    if (a.mGain.mCurrent == OFF)
    {
        return OFF;
    }
    int total = a.mGain.mCurrent;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (!a.mInDCAGroup[d])
        {
            continue;
        }
        if (mDCAGain[d] == OFF || mDCAMute[d])
        {
            return OFF;
        }
        total += mDCAGain[d];
    }
    return total <= OFF ? OFF : GAIN(std::min(total, 32767));
}

void cFXSendMixer::SetSendLevel(UBYTE send)
{
    mDriver->SetFXSendGain(send, mAttributes[send].mMute ? OFF : CalculateTotalMainGain(send));
}

void cFXSendMixer::SetPAFLLevel(UBYTE send, UBYTE bus)
{
    if (send >= NUMBER_OF_SENDS || bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    GAIN level = OFF;
    if (!mPAFLBusMuted[bus] && IsPAFLActive(send, bus))
    {
        level = mAFLMode[bus] ? (mAttributes[send].mMute ? OFF : CalculateTotalMainGain(send)) : GAIN(0);
    }
    mDriver->SetFXSendPAFL(send, bus, level);
}

void cFXSendMixer::RefreshPAFLLevels(UBYTE send)
{
    for (UBYTE bus = 0; bus < 2; ++bus)
    {
        if (mAFLMode[bus])
        {
            SetPAFLLevel(send, bus);
        }
    }
}

bool cFXSendMixer::IsChannelMutedByDCA(UBYTE send) const
{
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mAttributes[send].mInDCAGroup[d] && mDCAMute[d])
        {
            return true;
        }
    }
    return false;
}

bool cFXSendMixer::AreAnyFXSendsInDCAGroup(UBYTE dca) const
{
    return dca < NUMBER_OF_DCAS && std::any_of(mAttributes, mAttributes + NUMBER_OF_SENDS,
                                               [dca](const sFXSendAttributes& a) { return a.mInDCAGroup[dca] != 0; });
}

bool cFXSendMixer::IsPAFLActive(UBYTE send, UBYTE bus) const
{
    if (mAttributes[send].mPAFL[bus])
    {
        return true;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mAttributes[send].mInDCAGroup[d] && mDCAPAFLState[d][bus])
        {
            return true;
        }
    }
    return false;
}

bool cFXSendMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (mAttributes[s].mPAFL[bus])
        {
            return true;
        }
    }
    for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mDCAPAFLState[d][bus] && AreAnyFXSendsInDCAGroup(d))
        {
            return true;
        }
    }
    return false;
}

bool cFXSendMixer::GetDirty() const
{
    return std::any_of(mTracking, mTracking + NUMBER_OF_SENDS, AnySet);
}

// Informing

void cFXSendMixer::InformByte(UWORD index, UBYTE value)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cFXSendMixer::InformWord(UWORD index, UWORD word)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 2);
    mInformMessage.SetDataBufferUWORD(word, 0);
    InformOtherObjects(mInformMessage);
}

void cFXSendMixer::InformPAFL(UBYTE send, UBYTE bus)
{
    InformByte(UWORD(PAFL_INDEX + NUMBER_OF_PAFL_BUSES * send + bus), mAttributes[send].mPAFL[bus]);
}

void cFXSendMixer::MutedByDCAChanged(UBYTE send)
{
    InformByte(UWORD(MUTED_BY_DCA_INDEX + send), BoolToUBYTE(IsChannelMutedByDCA(send)));
}

// Setters

void cFXSendMixer::SetFXSendGain(UBYTE send, GAIN gain, UWORD frames)
{
    if (!IsSend(send))
    {
        return;
    }
    mAttributes[send].mGain.SetGain(gain, frames);
    mTracking[send].mGain = 1;
    if (mMIDIManager)
    {
        mMIDIManager->SendFXSendGain(send, GainToUWORD(gain));
    }
    SetSendLevel(send);
    RefreshPAFLLevels(send);
    if (frames != 0)
    {
        mRampActive = true;
    }
}

void cFXSendMixer::SetFXSendMute(UBYTE send, bool on, bool tellMIDI)
{
    if (!IsSend(send))
    {
        return;
    }
    mAttributes[send].mMute = BoolToUBYTE(on);
    mTracking[send].mMute = 1;
    SetSendLevel(send);
    RefreshPAFLLevels(send);
    if (mMIDIManager && tellMIDI)
    {
        mMIDIManager->SendFXSendMute(send, on);
    }
}

void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    if (!IsSend(send) || dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mAttributes[send].mInDCAGroup[dca] = BoolToUBYTE(on);
    mTracking[send].mDCAAssign[dca] = 1;
    MutedByDCAChanged(send);
    SetSendLevel(send);
    SetPAFLLevel(send, 0);
    SetPAFLLevel(send, 1);
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS();
    }
}

void cFXSendMixer::HandleGain(const cTVNetMessage& message, UBYTE send)
{
    const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
    SetFXSendGain(send, UWORDToGain(message.GetDataBufferUWORD(0)), frames);
}

bool cFXSendMixer::SetFXSendPAFL(const cTVNetMessage& message, UWORD index)
{
    const UBYTE send = UBYTE(index / NUMBER_OF_PAFL_BUSES);
    const UBYTE bus = UBYTE(index % NUMBER_OF_PAFL_BUSES);
    if (mDCA && mDCA->GetSoloInPlaceState() != cDCALevelsAndMutes::SIP_OFF && bus == mDCA->GetSoloInPlacePAFLBus())
    {
        return false;
    }
    const UBYTE on = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
    if (bus >= mConfig.mNumberOfPAFL || on == mAttributes[send].mPAFL[bus])
    {
        return true;
    }
    if (on && mDCA)
    {
        if (bus == 0)
        {
            mDCA->ControlMonitorChannels(mAttributes[send].mWedge != 0, mAttributes[send].mIEM != 0);
        }
        mDCA->CancelPAFLs(false, bus);
        mDCA->CancelPAFLOverride(bus);
    }
    mAttributes[send].mPAFL[bus] = on;
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS(bus);
    }
    if (bus < 2)
    {
        SetPAFLLevel(send, bus);
    }
    return true;
}

void cFXSendMixer::HandlePAFL(cTVNetMessage& message, UWORD index, bool mirror)
{
    const UWORD received = UWORD(mirror ? PAFL_MIRROR_INDEX + index : PAFL_INDEX + index);
    if (!SetFXSendPAFL(message, index))
    {
        InformByte(received, 0);
        return;
    }
    InformOtherObjects(message);
    InformByte(UWORD(mirror ? PAFL_INDEX + index : PAFL_MIRROR_INDEX + index),
               BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0));
}

// Calls from the DCA object and the monitor manager

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAGain[dca] = gain;
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (mAttributes[s].mInDCAGroup[dca])
        {
            SetSendLevel(s);
            RefreshPAFLLevels(s);
        }
    }
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAMute[dca] = mute;
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (mAttributes[s].mInDCAGroup[dca])
        {
            SetSendLevel(s);
            RefreshPAFLLevels(s);
            MutedByDCAChanged(s);
        }
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (dca >= NUMBER_OF_DCAS || bus >= NUMBER_OF_PAFL_BUSES || bus >= mConfig.mNumberOfPAFL)
    {
        return;
    }
    mDCAPAFLState[dca][bus] = on;
    if (bus < 2)
    {
        for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
        {
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    mAFLMode[bus] = afl;
    if (bus < 2)
    {
        for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
        {
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::CancelPAFLs(UBYTE bus, bool force)
{
    if (bus >= NUMBER_OF_PAFL_BUSES || bus >= mConfig.mNumberOfPAFL)
    {
        return;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        mDCAPAFLState[d][bus] = false;
    }
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (mAttributes[s].mPAFL[bus] || force)
        {
            mAttributes[s].mPAFL[bus] = 0;
            InformPAFL(s, bus);
        }
        if (bus < 2)
        {
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::StashAndClearMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        mStash[s][bus] = mAttributes[s].mPAFL[bus] != 0;
        if (mStash[s][bus])
        {
            mAttributes[s].mPAFL[bus] = 0;
            InformPAFL(s, bus);
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::RestoreMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        mAttributes[s].mPAFL[bus] = BoolToUBYTE(mStash[s][bus]);
        if (!mStash[s][bus])
        {
            continue;
        }
        if (bus == 0 && mDCA)
        {
            mDCA->ControlMonitorChannels(mAttributes[s].mWedge != 0, mAttributes[s].mIEM != 0);
        }
        InformPAFL(s, bus);
        SetPAFLLevel(s, bus);
    }
}

void cFXSendMixer::SoloInPlaceStateChanged()
{
    if (!mDCA)
    {
        return;
    }
    const UBYTE bus = mDCA->GetSoloInPlacePAFLBus();
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (mAttributes[s].mPAFL[bus])
        {
            mAttributes[s].mPAFL[bus] = 0;
            InformPAFL(s, bus);
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    mPAFLBusMuted[bus] = mute;
    if (bus < 2)
    {
        for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
        {
            SetPAFLLevel(s, bus);
        }
    }
}

void cFXSendMixer::NewMixerConfiguration()
{
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        mAttributes[s].Reset();
        std::fill(std::begin(mStash[s]), std::end(mStash[s]), false);
        SetPAFLLevel(s, 0);
        SetPAFLLevel(s, 1);
        SetSendLevel(s);
    }
}

// MIDI

void cFXSendMixer::MIDISetMainGain(UBYTE send, UWORD word)
{
    if (!IsSend(send))
    {
        return;
    }
    sGainXFade& gain = mAttributes[send].mGain;
    gain.mCurrent = UWORDToGain(word);
    gain.mTarget = gain.mCurrent;
    SetSendLevel(send);
    RefreshPAFLLevels(send);
    InformWord(UWORD(GAIN_INDEX + send), word);
}

void cFXSendMixer::MIDISetMainMute(UBYTE send, bool on)
{
    if (!IsSend(send))
    {
        return;
    }
    SetFXSendMute(send, on, false);
    InformByte(UWORD(MUTE_INDEX + send), BoolToUBYTE(on));
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    if (!IsSend(send) || dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    SetDCAGroupAssign(dca, send, on);
    InformByte(UWORD(DCA_INDEX + NUMBER_OF_SENDS * dca + send), BoolToUBYTE(on));
}

void cFXSendMixer::MIDIRequestMainGain(UBYTE send)
{
    if (IsSend(send) && mMIDIManager)
    {
        mMIDIManager->SendFXSendGain(send, GainToUWORD(mAttributes[send].mGain.mTarget));
    }
}

void cFXSendMixer::MIDIRequestMainMute(UBYTE send)
{
    if (IsSend(send) && mMIDIManager)
    {
        mMIDIManager->SendFXSendMute(send, mAttributes[send].mMute != 0);
    }
}

// Messages

void cFXSendMixer::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mAttributes, message, false, true, 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, false, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index) || (index >= MUTED_BY_DCA_INDEX && index < WEDGE_INDEX))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, index < MUTE_INDEX ? 2 : 1, GetName()))
    {
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (index < MUTE_INDEX)
    {
        HandleGain(message, UBYTE(index));
    }
    else if (index < PAFL_INDEX)
    {
        SetFXSendMute(UBYTE(index - MUTE_INDEX), on, true);
    }
    else if (index < PAFL_MIRROR_INDEX)
    {
        HandlePAFL(message, UWORD(index - PAFL_INDEX), false);
        return;
    }
    else if (index < DCA_INDEX)
    {
        HandlePAFL(message, UWORD(index - PAFL_MIRROR_INDEX), true);
        return;
    }
    else if (index < MUTED_BY_DCA_INDEX)
    {
        const UBYTE dca = UBYTE((index - DCA_INDEX) / NUMBER_OF_SENDS);
        const UBYTE send = UBYTE((index - DCA_INDEX) % NUMBER_OF_SENDS);
        SetDCAGroupAssign(dca, send, on);
        if (mMIDIManager)
        {
            mMIDIManager->SendFXSendDCAGroupAssign(send, dca, on);
        }
    }
    else
    {
        const bool wedge = index < IEM_INDEX;
        const UBYTE send = UBYTE(index - (wedge ? WEDGE_INDEX : IEM_INDEX));
        (wedge ? mAttributes[send].mWedge : mAttributes[send].mIEM) = BoolToUBYTE(on);
        mTracking[send].mIEMWedge = 1;
    }
    InformOtherObjects(message);
}

void cFXSendMixer::ActionTick()
{
    if (!mRampActive || mSuppressEditorLocalDependencies || --mTickDivider > 0)
    {
        return;
    }
    mTickDivider = 4;
    bool moved = false;
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        sGainXFade& gain = mAttributes[s].mGain;
        if (gain.mCurrent != gain.mTarget)
        {
            gain.RampGain();
            SetSendLevel(s);
            RefreshPAFLLevels(s);
            moved = true;
        }
    }
    mRampActive = moved;
}

bool cFXSendMixer::FillParameter(UWORD index, cTVNetMessage& message) const
{
    auto byte = [&message](UBYTE value)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    if (index < MUTE_INDEX)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mAttributes[index].mGain.mCurrent), 0);
    }
    else if (index < PAFL_INDEX)
    {
        byte(mAttributes[index - MUTE_INDEX].mMute);
    }
    else if (index < DCA_INDEX)
    {
        const UWORD p = UWORD((index - PAFL_INDEX) % PAFL_RANGE);
        byte(mAttributes[p / NUMBER_OF_PAFL_BUSES].mPAFL[p % NUMBER_OF_PAFL_BUSES]);
    }
    else if (index < MUTED_BY_DCA_INDEX)
    {
        byte(mAttributes[(index - DCA_INDEX) % NUMBER_OF_SENDS].mInDCAGroup[(index - DCA_INDEX) / NUMBER_OF_SENDS]);
    }
    else if (index >= WEDGE_INDEX && index < IEM_INDEX)
    {
        byte(mAttributes[index - WEDGE_INDEX].mWedge);
    }
    else if (index >= IEM_INDEX && index < NUMBER_OF_PARAMETERS)
    {
        byte(mAttributes[index - IEM_INDEX].mIEM);
    }
    else
    {
        return false;
    }
    return true;
}

void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (index >= MUTED_BY_DCA_INDEX && index < WEDGE_INDEX)
    {
        MutedByDCAChanged(UBYTE(index - MUTED_BY_DCA_INDEX));
        return;
    }
    if (index < 0 || !FillParameter(UWORD(index), mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}

// Status

const sFXSendSceneSafeRecallFilter& cFXSendMixer::GetFXSendSceneSafeRecallFilter(bool update, UBYTE send) const
{
    if (!update)
    {
        return mSceneSafes.mFXSend[send];
    }
    return mChangeTracking.IsTracking() ? mTracking[send] : mStoreFilter.mFXSend[send];
}

void cFXSendMixer::GetStatus(const sFXSendAttributes* attributes, const cTVNetMessage& request)
{
    PrepareSyncReply(mStatusMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        const int at = 1 + SEND_STATUS_LENGTH * s;
        const sFXSendAttributes& a = attributes[s];
        mStatusMessage.SetDataBufferSWORD(a.mGain.mCurrent, UWORD(at));
        mStatusMessage.SetDataBufferUBYTE(a.mMute, UWORD(at + 2));
        mStatusMessage.SetDataBufferUBYTE(a.mWedge, UWORD(at + 3));
        mStatusMessage.SetDataBufferUBYTE(a.mIEM, UWORD(at + 4));
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            mStatusMessage.SetDataBufferUBYTE(a.mInDCAGroup[d], UWORD(at + 5 + d));
        }
    }
    SyscallSendMessage(mStatusMessage);
}

int cFXSendMixer::SetStatus(sFXSendAttributes* attributes, const cTVNetMessage& message, bool update, bool ignoreSafes,
                            int offset)
{
    if (offset < 0 || message.GetLength() < offset + 1)
    {
        TRACE_ERROR("%s - short status: %d bytes", NAME, int(message.GetLength()));
        return 0;
    }
    if (message.GetDataBufferUBYTE(UWORD(offset)) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return 0;
    }
    if (message.GetLength() < offset + STATUS_LENGTH)
    {
        TRACE_ERROR("%s - short status: %d bytes", NAME, int(message.GetLength()));
        return 0;
    }
    if (update)
    {
        gCrossFadeTimeInFrames = 0;
    }
    const bool recall = !update && attributes == mAttributes;
    const UWORD frames = gCrossFadeTimeInFrames;
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        sFXSendAttributes& a = attributes[s];
        const sFXSendSceneSafeRecallFilter& f = GetFXSendSceneSafeRecallFilter(update, s);
        const int at = offset + 1 + SEND_STATUS_LENGTH * s;
        const GAIN gain = message.GetDataBufferSWORD(UWORD(at));
        if (gain != a.mGain.mTarget && (!f.mGain || ignoreSafes))
        {
            a.mGain.SetGain(gain, frames);
            mRampActive = mRampActive || (recall && frames != 0);
            if (recall)
            {
                PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + GAIN_INDEX + s), 4);
                mInformMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
                mInformMessage.SetDataBufferUWORD(frames, 2);
                InformOtherObjects(mInformMessage);
            }
        }
        struct sSwitch
        {
            UBYTE* mStored;
            UBYTE mSafe;
            UWORD mIndex;
        };
        const sSwitch switches[] = {{&a.mMute, f.mMute, UWORD(MUTE_INDEX + s)},
                                    {&a.mWedge, f.mIEMWedge, UWORD(WEDGE_INDEX + s)},
                                    {&a.mIEM, f.mIEMWedge, UWORD(IEM_INDEX + s)}};
        for (int k = 0; k < 3; ++k)
        {
            const UBYTE value = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(at + 2 + k)) != 0);
            if (value != *switches[k].mStored && (!switches[k].mSafe || ignoreSafes))
            {
                *switches[k].mStored = value;
                if (recall)
                {
                    InformByte(switches[k].mIndex, value);
                }
            }
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            const UBYTE value = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(at + 5 + d)) != 0);
            if ((ignoreSafes || !f.mDCAAssign[d]) && value != a.mInDCAGroup[d])
            {
                a.mInDCAGroup[d] = value;
                if (recall)
                {
                    InformByte(UWORD(DCA_INDEX + NUMBER_OF_SENDS * d + s), value);
                    MutedByDCAChanged(s);
                }
            }
        }
        if (recall)
        {
            SetSendLevel(s);
            SetPAFLLevel(s, 0);
            SetPAFLLevel(s, 1);
        }
    }
    return offset + STATUS_LENGTH;
}

void cFXSendMixer::SetTrackingChanges(const cTVNetMessage& message)
{
    mChangeTracking.SetTracking(message);
    std::fill(mTracking, mTracking + NUMBER_OF_SENDS, sFXSendSceneSafeRecallFilter{});
}

void cFXSendMixer::UpdateAbsoluteStatus(const cTVNetMessage& message)
{
    if (!mChangeTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sFXSendAttributes[]> copy(new sFXSendAttributes[NUMBER_OF_SENDS]);
    std::copy(mAttributes, mAttributes + NUMBER_OF_SENDS, copy.get());
    // A stored scene that cannot be read is not replaced by the live state.
    if (SetStatus(copy.get(), message, true, false, 0) == 0)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(copy.get(), message);
}

void cFXSendMixer::UpdateRelativeStatus(const cTVNetMessage& message)
{
    if (!mChangeTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sFXSendAttributes[]> a(new sFXSendAttributes[NUMBER_OF_SENDS]);
    std::unique_ptr<sFXSendAttributes[]> b(new sFXSendAttributes[NUMBER_OF_SENDS]);
    const int second = SetStatus(a.get(), message, true, true, 0);
    if (second == 0 || SetStatus(b.get(), message, true, true, second) == 0)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    std::unique_ptr<sFXSendAttributes[]> copy(new sFXSendAttributes[NUMBER_OF_SENDS]);
    std::copy(mAttributes, mAttributes + NUMBER_OF_SENDS, copy.get());
    SetStatus(copy.get(), message, true, false, second);
    for (UBYTE s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (GetFXSendSceneSafeRecallFilter(true, s).mGain)
        {
            const GAIN gain = cDCALevelsAndMutes::AddRelativeGain(a[s].mGain.mCurrent, b[s].mGain.mCurrent,
                                                                  mAttributes[s].mGain.mCurrent);
            copy[s].mGain.mCurrent = gain;
            copy[s].mGain.mTarget = gain;
        }
    }
    GetStatus(copy.get(), message);
}
