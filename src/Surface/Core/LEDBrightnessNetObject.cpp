#include "Surface/Core/LEDBrightnessNetObject.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/LEDBrightnessUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
constexpr UWORD DEFAULTS[cLEDBrightnessNetObject::NUMBER_OF_PARAMETERS] = {512, 20, 512, 512, 512, 512};
constexpr int FULL = 1024;
constexpr int LINES = 10;
} // namespace

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver),
      mStored(static_cast<sStored*>(storage.AllocateBBSRAM(sizeof(sStored))))
{
    if (!storage.AreSentinelsCorrect(&mStored->mSentinelBeginning, SENTINEL_BEGINNING, &mStored->mSentinelEnd,
                                     SENTINEL_END, OBJECT_NAME))
    {
        std::copy(std::begin(DEFAULTS), std::end(DEFAULTS), mStored->mParameters);
        mStored->mSentinelBeginning = SENTINEL_BEGINNING;
        mStored->mSentinelEnd = SENTINEL_END;
    }
    SetBrightnessArray();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

void cLEDBrightnessNetObject::SetBrightnessArray()
{
    const UWORD* p = mStored->mParameters;
    // The balance dims the left strip line below the middle and the right one above it.
    const SWORD left = SWORD(p[4] + (p[5] < FULL ? p[5] - FULL : 0));
    const SWORD right = SWORD(p[4] - (p[5] >= FULL ? p[5] - (FULL + 1) : 0));
    const int lines[LINES] = {
        p[0], p[2], p[0], p[0], p[1], FULL - std::max<int>(0, left), FULL - std::max<int>(0, right), 0, p[3], p[3]};
    for (int line = 0; line < LINES; ++line)
    {
        mDriver->SetGenBrightness(UBYTE(line), UWORD(lines[line]));
    }
}

void cLEDBrightnessNetObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
        {
            SetStatus(message);
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (message.mMethod < P_FIRST || message.mMethod >= P_FIRST + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 2, GetName()))
    {
        mChanged = true;
        mStored->mParameters[message.mMethod - P_FIRST] = message.GetDataBufferUWORD(0);
        SetBrightnessArray();
        InformOtherObjects(message);
    }
}

void cLEDBrightnessNetObject::GetStatus(cTVNetMessage& message)
{
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_SIZE);
    mReplyMessage.SetDataBufferUBYTE(LED_BRIGHTNESS_VERSION, 0);
    for (int parameter = 0; parameter < NUMBER_OF_PARAMETERS; ++parameter)
    {
        mReplyMessage.SetDataBufferUWORD(mStored->mParameters[parameter], 1 + 2 * parameter);
    }
    SyscallSendMessage(mReplyMessage);
}

void cLEDBrightnessNetObject::SetStatus(cTVNetMessage& message)
{
    // A short status would be read as zeros: refuse it whole.
    if (message.GetLength() < STATUS_SIZE)
    {
        TRACE_ERROR("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) != LED_BRIGHTNESS_VERSION)
    {
        TRACE_ERROR("Version mismatch");
    }
    else
    {
        for (int parameter = 0; parameter < NUMBER_OF_PARAMETERS; ++parameter)
        {
            const UWORD value = message.GetDataBufferUWORD(1 + 2 * parameter);
            if (value != mStored->mParameters[parameter])
            {
                mStored->mParameters[parameter] = value;
                PrepareInformMessage(mInformMessage, UWORD(P_FIRST + parameter), 2);
                mInformMessage.SetDataBufferUWORD(value, 0);
                InformOtherObjects(mInformMessage);
            }
        }
        mChanged = true;
    }
    SetBrightnessArray();
}

void cLEDBrightnessNetObject::SetTrackingChanges(cTVNetMessage& message)
{
    mTrackingChanges = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

void cLEDBrightnessNetObject::UpdateCurrentStore(cTVNetMessage& message)
{
    if (mTrackingChanges && !mChanged)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(message);
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST || sourceMethod >= P_FIRST + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    mReplyMessage.SetDataBufferUWORD(mStored->mParameters[sourceMethod - P_FIRST], 0);
    SyscallSendMessage(mReplyMessage);
}
