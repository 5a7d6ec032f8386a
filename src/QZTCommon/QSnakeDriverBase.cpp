#include "QZTCommon/QSnakeDriverBase.h"

#include "QZTCommon/QSnakeDeviceManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The version, then one flag per stereo link, none linked.
QByteArray UnlinkedStatus()
{
    return QByteArray(1, char(cQSnakeDriverBase::QSNAKE_NET_OBJECT_VERSION1)) +
           QByteArray(cQSnakeDriverBase::NUMBER_OF_STEREO_LINKS, '\0');
}
} // namespace

cQSnakeDriverBase::cQSnakeDriverBase(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS),
      mStatus(UnlinkedStatus(), QSNAKE_NET_OBJECT_VERSION1, QSNAKE_NET_OBJECT_VERSION1)
{
}

cQSnakeDriverBase::~cQSnakeDriverBase()
{
    Unregister();
}

bool cQSnakeDriverBase::IsDeviceStatus(UWORD method)
{
    return method >= FIRST_DEVICE_STATUS && method < FIRST_DEVICE_STATUS + NUMBER_OF_DEVICE_POSITIONS;
}

void cQSnakeDriverBase::EntrypointMessage(cTVNetMessage& message)
{
    if (mStatus.HandleMessage(*this, message))
    {
        return;
    }
    if (IsDeviceStatus(message.mMethod))
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQSnakeDriverBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsDeviceStatus(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    // The position, and no device there: not present, board id 0xFF.
    constexpr int PRESENT = 9;
    constexpr int BOARD_ID = 10;
    cTVNetMessage status(DEVICE_STATUS_LENGTH);
    for (int index = 0; index < DEVICE_STATUS_LENGTH; ++index)
    {
        status.SetDataBufferUBYTE(0, index);
    }
    status.SetDataBufferUBYTE(UBYTE(sourceMethod - FIRST_DEVICE_STATUS), 0);
    status.SetDataBufferUBYTE(0, PRESENT);
    status.SetDataBufferUBYTE(0xFF, BOARD_ID);
    status.mConnectionId = connectionId;
    status.mDestination = handle;
    status.mSource = GetHandle();
    status.mMethod = method;
    SyscallSendMessage(status);
}

bool cQSnakeDriverBase::IsPort(UBYTE port)
{
    return port < NUMBER_OF_PORTS;
}

bool cQSnakeDriverBase::IsPair(UBYTE pair)
{
    return pair < NUMBER_OF_PAIRS;
}

void cQSnakeDriverBase::SetMicPreData(UBYTE port, UBYTE code)
{
    if (IsPort(port))
    {
        mMicPres[port].mData = code;
    }
}

void cQSnakeDriverBase::SetMicPreGain(UBYTE port, GAIN gain)
{
    if (IsPort(port))
    {
        mMicPres[port].mGain = gain;
    }
}

void cQSnakeDriverBase::SetPad(UBYTE port, bool pad)
{
    if (IsPort(port))
    {
        mMicPres[port].mPad = pad;
    }
}

void cQSnakeDriverBase::SetPhPwr(UBYTE port, bool on)
{
    if (IsPort(port))
    {
        mMicPres[port].mPhantomPower = on;
    }
}

void cQSnakeDriverBase::SetSRCBypass(UBYTE pair, bool bypass)
{
    if (IsPair(pair))
    {
        mSRCBypass[pair] = bypass;
    }
}

void cQSnakeDriverBase::SetSampleRate(UBYTE pair, UBYTE rate)
{
    if (IsPair(pair))
    {
        mSampleRate[pair] = rate;
    }
}

bool cQSnakeDriverBase::IsDeluxeMixPre(UBYTE port) const
{
    return mDeviceManager && mDeviceManager->IsDeluxeMixPre(port);
}

cQSnakeDriverBase::sMicPre cQSnakeDriverBase::GetMicPre(UBYTE port) const
{
    return IsPort(port) ? mMicPres[port] : sMicPre();
}

bool cQSnakeDriverBase::GetSRCBypass(UBYTE pair) const
{
    return IsPair(pair) && mSRCBypass[pair];
}

UBYTE cQSnakeDriverBase::GetSampleRate(UBYTE pair) const
{
    return IsPair(pair) ? mSampleRate[pair] : UBYTE(0);
}
