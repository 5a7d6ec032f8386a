#include "ReridOdo/Core/MonitorManager.h"

#include "QZTCommon/FXProgramDefine.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/Mixer.h"
#include "ReridOdo/Core/MonitorManagerDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, cMixer* inputMixer, cMixer* fxReturnMixer,
                                 cMixMixer* mixMixer, cFXSendMixer* fxSendMixer)
    : cNetObject("Monitor Manager", NUMBER_OF_PARAMETERS, true), mDriver(driver), mInputMixer(inputMixer),
      mFXReturnMixer(fxReturnMixer), mMixMixer(mixMixer), mFXSendMixer(fxSendMixer)
{
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
    {
        mSources[bus] = sListenSource();
        if (mDriver)
        {
            mDriver->NewMonitorSettings(0, 1, 1, 0, MONITOR_OFF, bus);
        }
    }
}

cMonitorManager::~cMonitorManager()
{
    Unregister();
}

UWORD cMonitorManager::RecordLength(ULONG point)
{
    if (IsChannelPoint(point))
    {
        return 4;
    }
    if (IsDynamicsPoint(point))
    {
        return 3;
    }
    return IsFXPoint(point) ? 2 : 1;
}

bool cMonitorManager::NewMonitorSourceMessage(const cTVNetMessage& message, UBYTE bus)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return false;
    }
    const ULONG point = message.GetDataBufferUBYTE(0);
    if (!HasParameterData(message, RecordLength(point), GetName()))
    {
        return false;
    }
    ULONG type = NO_CHANNEL_TYPE;
    UBYTE left = 1;
    UBYTE right = 1;
    UBYTE fxUnit = 0;
    if (IsChannelPoint(point))
    {
        type = message.GetDataBufferUBYTE(1);
        left = message.GetDataBufferUBYTE(2);
        right = message.GetDataBufferUBYTE(3);
    }
    else if (IsDynamicsPoint(point))
    {
        left = message.GetDataBufferUBYTE(1);
        right = message.GetDataBufferUBYTE(2);
    }
    else if (IsFXPoint(point))
    {
        fxUnit = message.GetDataBufferUBYTE(1);
        if (fxUnit >= NUMBER_OF_FX_UNITS)
        {
            TRACE_ERROR("%s - FX unit %d out of range", GetName(), int(fxUnit));
            return false;
        }
    }
    NewMonitorSource(bus, point, type, left, right, fxUnit);
    return true;
}

bool cMonitorManager::NewMonitorSource(UBYTE bus, ULONG point, ULONG type, UBYTE left, UBYTE right, UBYTE fxUnit)
{
    if (bus >= NUMBER_OF_LISTEN_BUSES)
    {
        return false;
    }
    sListenSource& source = mSources[bus];
    if (source.mPoint == point && source.mType == type && source.mLeft == left && source.mRight == right &&
        source.mFXUnit == fxUnit)
    {
        return false;
    }
    if (mDriver)
    {
        if (IsChannelPoint(source.mPoint) || IsDynamicsPoint(source.mPoint))
        {
            mDriver->ClearFPGAProcessorListenPoints(bus);
        }
        else if (IsFXPoint(source.mPoint))
        {
            mDriver->ClearFXMonitorSettings(source.mFXUnit, source.mPoint, bus);
        }
    }
    source.mPoint = point;
    MuteInMixers(point != MONITOR_OFF, bus);
    source.mType = type;
    source.mLeft = left;
    source.mRight = right;
    source.mFXUnit = fxUnit;
    source.mCountdown = APPLY_COUNTDOWN;
    source.mApplyState = APPLY_WAITING;
    return true;
}

void cMonitorManager::MuteInMixers(bool mute, UBYTE bus)
{
    for (cMixer* mixer : {mInputMixer, mFXReturnMixer})
    {
        if (mixer)
        {
            mixer->MutePAFLBuss(mute, bus);
        }
    }
    if (mFXSendMixer)
    {
        mFXSendMixer->MutePAFLBuss(mute, bus);
    }
    if (mMixMixer)
    {
        mMixMixer->MutePAFLBuss(mute, bus);
    }
}

void cMonitorManager::InformOff(UBYTE bus)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + bus), 1);
    mInformMessage.SetDataBufferUBYTE(MONITOR_OFF, 0);
    InformOtherObjects(mInformMessage);
}

void cMonitorManager::ClearAllMonitorSource()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
    {
        if (NewMonitorSource(bus, MONITOR_OFF, 0, 1, 1, 0))
        {
            InformOff(bus);
        }
    }
}

void cMonitorManager::ClearFXMonitorListen(UBYTE fxUnit, ULONG point, UBYTE bus)
{
    if (bus >= NUMBER_OF_LISTEN_BUSES || mSources[bus].mFXUnit != fxUnit || mSources[bus].mPoint != point)
    {
        return;
    }
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + bus), 1);
    mInformMessage.SetDataBufferUBYTE(MONITOR_OFF, 0);
    NewMonitorSourceMessage(mInformMessage, bus);
    InformOtherObjects(mInformMessage);
}

void cMonitorManager::EntrypointMessage(cTVNetMessage& message)
{
    const int bus = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(bus))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (NewMonitorSourceMessage(message, UBYTE(bus)))
    {
        InformOtherObjects(message);
    }
}

void cMonitorManager::ActionTick()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
    {
        sListenSource& source = mSources[bus];
        if (source.mApplyState == APPLY_DUE)
        {
            if (mDriver)
            {
                mDriver->NewMonitorSettings(source.mType, source.mLeft, source.mRight, source.mFXUnit, source.mPoint,
                                            bus);
            }
            source.mApplyState = APPLY_IDLE;
        }
        else if (source.mApplyState == APPLY_WAITING && --source.mCountdown == 0)
        {
            source.mApplyState = APPLY_DUE;
        }
    }
}

void cMonitorManager::FillRecord(UBYTE bus, cTVNetMessage& message) const
{
    const sListenSource& source = mSources[bus];
    // A point beyond the table is answered with the point byte alone.
    const UWORD length = source.mPoint > MONITOR_DYNEQ_BAND_4 ? 1 : RecordLength(source.mPoint);
    message.SetLength(length);
    message.SetDataBufferUBYTE(UBYTE(source.mPoint), 0);
    if (IsChannelPoint(source.mPoint))
    {
        message.SetDataBufferUBYTE(UBYTE(source.mType), 1);
        message.SetDataBufferUBYTE(source.mLeft, 2);
        message.SetDataBufferUBYTE(source.mRight, 3);
    }
    else if (IsDynamicsPoint(source.mPoint))
    {
        message.SetDataBufferUBYTE(source.mLeft, 1);
        message.SetDataBufferUBYTE(source.mRight, 2);
    }
    else if (IsFXPoint(source.mPoint))
    {
        message.SetDataBufferUBYTE(source.mFXUnit, 1);
    }
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int bus = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(bus))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    FillRecord(UBYTE(bus), mReplyMessage);
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, mReplyMessage.GetLength());
    SyscallSendMessage(mReplyMessage);
}
