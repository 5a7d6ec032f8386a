#include "ReridOdo/Core/SideChainPEQIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/SideChainPEQNetObject.h"
#include "TVNet/Core/Syscall.h"

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* leftUnit,
                                                     const char* rightUnit)
    : cParametricEQIntermediate(name, bands, leftUnit, rightUnit,
                                {M_PARAMETRIC, M_BAND_BASE, cSideChainPEQNetObject::BAND_BLOCKS,
                                 cSideChainPEQNetObject::WHOLE_SETTINGS_HEADER, 3, cSideChainPEQNetObject::M_PARAMETRIC,
                                 cSideChainPEQNetObject::M_BAND_BASE})
{
}

void cSideChainPEQIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == M_BAND_PASS)
    {
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            const bool bandPass = UBYTEToBool(message.GetDataBufferUBYTE(0));
            if (bandPass != mBandPass)
            {
                mBandPass = bandPass;
                InformOtherObjects(message);
            }
        }
        return;
    }
    if (message.mMethod == M_BAND_PASS_FREQ)
    {
        if (cParametricEQBand::CheckLength(message, 2, GetName()) &&
            message.GetDataBufferUWORD(0) != mBandPassFrequency)
        {
            mBandPassFrequency = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    }
    cParametricEQIntermediate::EntrypointMessage(message);
}

void cSideChainPEQIntermediate::SplitHeader(const cTVNetMessage& message)
{
    SplitBypassed(message, UBYTEToBool(message.GetDataBufferUBYTE(0)));
    const bool bandPass = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (bandPass != mBandPass)
    {
        mBandPass = bandPass;
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(bandPass), 0);
        InformFrom(message, M_BAND_PASS);
    }
    const UWORD frequency = message.GetDataBufferUWORD(2);
    if (frequency != mBandPassFrequency)
    {
        mBandPassFrequency = frequency;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(frequency, 0);
        InformFrom(message, M_BAND_PASS_FREQ);
    }
}

void cSideChainPEQIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_BAND_PASS && sourceMethod != M_BAND_PASS_FREQ)
    {
        cParametricEQIntermediate::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    if (sourceMethod == M_BAND_PASS)
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mBandPass), 0);
    }
    else
    {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mBandPassFrequency, 0);
    }
    SyscallSendMessage(mReplyMessage);
}
