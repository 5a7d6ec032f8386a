#include "ReridOdo/Core/MonitorMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/MonitorMixerDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include <algorithm>

cMonitorMixer::cMonitorMixer(cMonitorMixerDriver* driver, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS), mDriver(driver), mDCA(dca),
      mFirstSentinel(AllocateStorageBlock<UWORD>(storage)), mWedgeGain(AllocateStorageBlock<GAIN>(storage)),
      mWedgeMute(AllocateStorageBlock<UBYTE>(storage)), mIEMGain(AllocateStorageBlock<GAIN>(storage)),
      mIEMMute(AllocateStorageBlock<UBYTE>(storage)), mPFLTrim(AllocateStorageBlock<GAIN>(storage, NUMBER_OF_TRIMS)),
      mDimPAFLOnTalkback(AllocateStorageBlock<UBYTE>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (mDCA)
    {
        mDCA->SetMonitorMixer(this);
    }
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        Reset();
    }
    SetWedgeAndIEMGains();
    SetAllPFLTrims();
    QueueTalkbackLink();
}

cMonitorMixer::~cMonitorMixer()
{
    Unregister();
    if (mDCA)
    {
        mDCA->SetMonitorMixer(nullptr);
    }
}

void cMonitorMixer::QueueTalkbackLink()
{
    // The channel mapper is built after this mixer; the builder waits for it.
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, "Channel Mapper", sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, NAME, sizeof(command.mDestinationPath));
    command.mSourceParam = TALKBACK_SOURCE_METHOD;
    command.mDestParam = UWORD(PARAMETER_BASE + TALKBACK_ACTIVE_INDEX);
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cMonitorMixer::Reset()
{
    *mWedgeGain = 0;
    *mWedgeMute = 0;
    *mIEMGain = 0;
    *mIEMMute = 0;
    std::fill(mPFLTrim, mPFLTrim + NUMBER_OF_TRIMS, GAIN(0));
    *mDimPAFLOnTalkback = 0;
}

void cMonitorMixer::WriteWedge()
{
    if (*mWedgeMute || *mWedgeGain < LOWEST_LEVEL)
    {
        mDriver->SetWedgeCoefficient(0);
        return;
    }
    mDriver->SetWedgeGain(*mWedgeGain);
}

void cMonitorMixer::WriteIEM()
{
    if (*mIEMMute || *mIEMGain < LOWEST_LEVEL)
    {
        mDriver->SetIEMCoefficient(0);
        return;
    }
    mDriver->SetIEMGain(*mIEMGain);
}

void cMonitorMixer::SetWedgeAndIEMGains()
{
    WriteWedge();
    WriteIEM();
}

GAIN cMonitorMixer::GetEffectivePFLTrim(UBYTE bus) const
{
    int trim = mDCA && mDCA->IsPFLTrimActive(bus) ? mPFLTrim[bus] : 0;
    if (*mDimPAFLOnTalkback && mTalkbackActive)
    {
        // Worked in int so a trim near off cannot wrap into a loud one.
        trim = trim <= sGainXFade::OFF ? sGainXFade::OFF : std::max(trim - DIM, int(sGainXFade::OFF));
    }
    return GAIN(trim);
}

void cMonitorMixer::SetPFLTrim(UBYTE bus)
{
    if (bus < NUMBER_OF_TRIMS)
    {
        mDriver->SetPFLTrimAtten(bus, GetEffectivePFLTrim(bus));
    }
}

void cMonitorMixer::SetAllPFLTrims()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_TRIMS; ++bus)
    {
        SetPFLTrim(bus);
    }
}

void cMonitorMixer::SetMuteAndInform(UBYTE* mute, UWORD index, bool on)
{
    *mute = BoolToUBYTE(on);
    if (mute == mWedgeMute)
    {
        WriteWedge();
    }
    else
    {
        WriteIEM();
    }
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 1);
    mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformOtherObjects(mInformMessage);
}

void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    if (!wedge && !iem)
    {
        return;
    }
    if (wedge && *mWedgeMute)
    {
        SetMuteAndInform(mWedgeMute, WEDGE_MUTE_INDEX, false);
    }
    if (iem && *mIEMMute)
    {
        SetMuteAndInform(mIEMMute, IEM_MUTE_INDEX, false);
    }
    if (!iem && !*mIEMMute)
    {
        SetMuteAndInform(mIEMMute, IEM_MUTE_INDEX, true);
    }
    if (!wedge && !*mWedgeMute)
    {
        SetMuteAndInform(mWedgeMute, WEDGE_MUTE_INDEX, true);
    }
}

void cMonitorMixer::WedgeGain(const cTVNetMessage& message)
{
    *mWedgeGain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (!*mWedgeMute)
    {
        WriteWedge();
    }
}

void cMonitorMixer::WedgeMute(const cTVNetMessage& message)
{
    *mWedgeMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    WriteWedge();
}

void cMonitorMixer::IEMGain(const cTVNetMessage& message)
{
    *mIEMGain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (!*mIEMMute)
    {
        WriteIEM();
    }
}

void cMonitorMixer::IEMMute(const cTVNetMessage& message)
{
    *mIEMMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    WriteIEM();
}

void cMonitorMixer::PFLTrim(const cTVNetMessage& message, UBYTE bus)
{
    mPFLTrim[bus] = UWORDToGain(message.GetDataBufferUWORD(0));
    SetPFLTrim(bus);
}

void cMonitorMixer::DimPAFLonTalkBack(const cTVNetMessage& message)
{
    *mDimPAFLOnTalkback = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetAllPFLTrims();
}

void cMonitorMixer::TalkbackActive(const cTVNetMessage& message)
{
    mTalkbackActive = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetAllPFLTrims();
}

void cMonitorMixer::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool isGain = index == WEDGE_GAIN_INDEX || index == IEM_GAIN_INDEX ||
                        (index >= PFL_TRIM_INDEX && index < PFL_TRIM_INDEX + NUMBER_OF_TRIMS);
    if (!HasParameterData(message, isGain ? 2 : 1, NAME))
    {
        return;
    }
    switch (index)
    {
    case WEDGE_GAIN_INDEX:
        WedgeGain(message);
        break;
    case WEDGE_MUTE_INDEX:
        WedgeMute(message);
        break;
    case IEM_GAIN_INDEX:
        IEMGain(message);
        break;
    case IEM_MUTE_INDEX:
        IEMMute(message);
        break;
    case DIM_PAFL_INDEX:
        DimPAFLonTalkBack(message);
        break;
    case TALKBACK_ACTIVE_INDEX:
        TalkbackActive(message);
        break;
    default:
        PFLTrim(message, UBYTE(index - PFL_TRIM_INDEX));
        break;
    }
    InformOtherObjects(message);
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index) || index == TALKBACK_ACTIVE_INDEX)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const bool isByte = index == WEDGE_MUTE_INDEX || index == IEM_MUTE_INDEX || index == DIM_PAFL_INDEX;
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, isByte ? 1 : 2);
    switch (index)
    {
    case WEDGE_GAIN_INDEX:
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(*mWedgeGain), 0);
        break;
    case WEDGE_MUTE_INDEX:
        mReplyMessage.SetDataBufferUBYTE(*mWedgeMute, 0);
        break;
    case IEM_GAIN_INDEX:
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(*mIEMGain), 0);
        break;
    case IEM_MUTE_INDEX:
        mReplyMessage.SetDataBufferUBYTE(*mIEMMute, 0);
        break;
    case DIM_PAFL_INDEX:
        mReplyMessage.SetDataBufferUBYTE(*mDimPAFLOnTalkback, 0);
        break;
    default:
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(mPFLTrim[index - PFL_TRIM_INDEX]), 0);
        break;
    }
    SyscallSendMessage(mReplyMessage);
}
