#include "ReridOdo/Core/InputToMatrixProxy.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/PanLookup.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int BUSES = cMixer::NUMBER_OF_BUSES;

bool HasLength(const cTVNetMessage& message, int length)
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short matrix send message: method 0x%X, %d bytes, %d needed", message.mMethod, message.GetLength(),
                length);
    return false;
}
} // namespace

cInputToMatrixProxy::cInputToMatrixProxy(const char* name, cInputMixer* mixer)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMixer(mixer)
{
}

cInputToMatrixProxy::~cInputToMatrixProxy()
{
    Unregister();
}

void cInputToMatrixProxy::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - MATRIX_ON;
    if (index < 0 || index >= 4 * FAMILY_SIZE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    bool inform = false;
    switch (index / FAMILY_SIZE)
    {
    case 0:
        inform = SetMatrixSwitch(message, index % FAMILY_SIZE, false);
        break;
    case 1:
        inform = SetMatrixSwitch(message, index % FAMILY_SIZE, true);
        break;
    case 2:
        inform = SetMatrixGain(message, index % FAMILY_SIZE);
        break;
    default:
        inform = SetMatrixPan(message, index % FAMILY_SIZE);
        break;
    }
    if (inform)
    {
        InformOtherObjects(message);
    }
}

bool cInputToMatrixProxy::SetMatrixSwitch(const cTVNetMessage& message, int index, bool pre)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (pre)
    {
        mMixer->SetMatrixPreSwitch(UBYTE(index / BUSES), UBYTE(index % BUSES), on);
    }
    else
    {
        mMixer->SetMatrixOnSwitch(UBYTE(index / BUSES), UBYTE(index % BUSES), on);
    }
    return true;
}

bool cInputToMatrixProxy::SetMatrixGain(const cTVNetMessage& message, int index)
{
    if (!HasLength(message, 2))
    {
        return false;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const UWORD frames = message.GetLength() >= 3 ? message.GetDataBufferUWORD(2) : 0;
    mMixer->SetMatrixGain(UBYTE(index / BUSES), UBYTE(index % BUSES), UWORDToGain(word), frames);
    mMixer->SendSendLevelMIDI(UBYTE(index / BUSES), UBYTE(index % BUSES), word);
    return true;
}

bool cInputToMatrixProxy::SetMatrixPan(const cTVNetMessage& message, int index)
{
    const UBYTE input = UBYTE(index / BUSES);
    const UBYTE mix = UBYTE(index % BUSES);
    if (!mMixer->SuppressEditorLocalDependencies() && mMixer->IsMixNumberFollowPanOn(mix))
    {
        // Refused: the sender's control returns to the stored pan.
        Inform(message.mMethod, 2, mMixer->GetInputAttributes(input).mMatrixPan[mix].GetCurrentPosition());
        return false;
    }
    if (!HasLength(message, 2))
    {
        return false;
    }
    const bool faded = message.GetLength() >= 3;
    if (faded && !HasLength(message, 6))
    {
        return false;
    }
    const UWORD position = message.GetDataBufferUWORD(faded ? 2 : 0);
    if (position > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Matrix pan out of range: %d", position);
        return false;
    }
    mMixer->SetLiveMatrixPan(input, mix, UWORD(position << 8), faded ? message.GetDataBufferUWORD(4) : 0);
    return true;
}

void cInputToMatrixProxy::Inform(UWORD method, UWORD length, UWORD first, UWORD second, UWORD third)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mSource = 0xFFFF;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(length);
    if (length == 1)
    {
        mInformMessage.SetDataBufferUBYTE(UBYTE(first), 0);
    }
    else
    {
        mInformMessage.SetDataBufferUWORD(first, 0);
    }
    if (length >= 4)
    {
        mInformMessage.SetDataBufferUWORD(second, 2);
    }
    if (length >= 6)
    {
        mInformMessage.SetDataBufferUWORD(third, 4);
    }
    InformOtherObjects(mInformMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on)
{
    Inform(UWORD(MATRIX_ON + input * BUSES + mix), 1, BoolToUBYTE(on));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre)
{
    Inform(UWORD(MATRIX_PRE + input * BUSES + mix), 1, BoolToUBYTE(pre));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, GAIN gain, UWORD frames)
{
    Inform(UWORD(MATRIX_GAIN + input * BUSES + mix), 4, GainToUWORD(gain), frames);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan, UWORD frames)
{
    Inform(UWORD(MATRIX_PAN + input * BUSES + mix), frames ? 6 : 2, pan.GetCurrentPosition(), pan.GetTargetPosition(),
           frames);
}

void cInputToMatrixProxy::SetMCASendDelta(UBYTE input, UBYTE mix, GAIN level)
{
    if (input >= cInputMixer::NUMBER_OF_INPUTS || mix >= BUSES)
    {
        return;
    }
    mMixer->SetMatrixGain(input, mix, level, 0);
    Inform(UWORD(MATRIX_GAIN + input * BUSES + mix), 2, GainToUWORD(level));
}

void cInputToMatrixProxy::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - MATRIX_ON;
    if (index < 0 || index >= 4 * FAMILY_SIZE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const cMixer::sInputAttributes& a = mMixer->GetInputAttributes(UBYTE((index % FAMILY_SIZE) / BUSES));
    const int mix = index % BUSES;
    switch (index / FAMILY_SIZE)
    {
    case 0:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(a.mMatrixOn[mix], 0);
        break;
    case 1:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(a.mMatrixPre[mix], 0);
        break;
    case 2:
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(a.mMatrixGain[mix].mCurrent), 0);
        break;
    default:
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(a.mMatrixPan[mix].GetCurrentPosition(), 0);
        break;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}
