#include "QZTCommon/EnquiryDiscoveryObjectBase.h"

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The shortest answer in each common state.
const UWORD COMMON_MINIMUM_REPLY_LENGTH[] = {
    2,  // the identification's handle
    0,  // no request outstanding
    1,  // the unit type text
    0,  // the version string, any length
    16, // the unit name
    cDiscoveryObjectBase::NETWORK_SETTINGS_LENGTH,
};
} // namespace

// Columns: reply ok, reply refused, retry time ran out. A refused request
// waits for the retry time and is then sent again; so is one that got no
// answer.
const cEnquiryDiscoveryObjectBase::sFSMCell
    cEnquiryDiscoveryObjectBase::COMMON_FSM[NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS] = {
        {{WAITING_FOR_UNIT_TYPE, ACTION_STORE_IDENTIFICATION_REQUEST_UNIT_TYPE},
         {WAITING_TO_FIND_AGAIN, ACTION_NONE},
         {FINDING_IDENTIFICATION, ACTION_FIND_IDENTIFICATION}},
        {{WAITING_TO_FIND_AGAIN, ACTION_ERROR},
         {WAITING_TO_FIND_AGAIN, ACTION_ERROR},
         {FINDING_IDENTIFICATION, ACTION_FIND_IDENTIFICATION}},
        {{WAITING_FOR_VERSION_STRING, ACTION_STORE_UNIT_TYPE_CHECK_FIRMWARE},
         {WAITING_FOR_UNIT_TYPE, ACTION_NONE},
         {WAITING_FOR_UNIT_TYPE, ACTION_REQUEST_UNIT_TYPE}},
        {{WAITING_FOR_UNIT_NAME, ACTION_STORE_VERSION_STRING_REQUEST_UNIT_NAME},
         {WAITING_FOR_VERSION_STRING, ACTION_NONE},
         {WAITING_FOR_VERSION_STRING, ACTION_REQUEST_VERSION_STRING}},
        {{WAITING_FOR_NETWORK_SETTINGS, ACTION_STORE_UNIT_NAME_REQUEST_NETWORK_SETTINGS},
         {WAITING_FOR_UNIT_NAME, ACTION_NONE},
         {WAITING_FOR_UNIT_NAME, ACTION_REQUEST_UNIT_NAME}},
        {{FIRST_OWN_STATE, FIRST_OWN_ACTION},
         {WAITING_FOR_NETWORK_SETTINGS, ACTION_NONE},
         {WAITING_FOR_NETWORK_SETTINGS, ACTION_REQUEST_NETWORK_SETTINGS}},
};

cEnquiryDiscoveryObjectBase::cEnquiryDiscoveryObjectBase(const char* name, const char* unitPrefix,
                                                         const char* identificationName, UWORD numberOfParameters,
                                                         const sEnquiry& enquiry, unsigned retryLimit,
                                                         unsigned requestTries, bool findNow)
    : cDiscoveryObjectBase(name, unitPrefix, identificationName, numberOfParameters, true), mEnquiry(enquiry),
      mCountdown(enquiry.mFindRetryTicks), mRetryLimit(std::min(retryLimit, MAX_RETRY_LIMIT)),
      mRequestTries(std::min(requestTries, MAX_RETRY_LIMIT))
{
    static_assert(sizeof(COMMON_MINIMUM_REPLY_LENGTH) / sizeof(COMMON_MINIMUM_REPLY_LENGTH[0]) ==
                      NUMBER_OF_COMMON_STATES,
                  "one reply length per common state");
    SetDefaultNetworkSettings(enquiry.mDefaultIPAddress, "255.255.255.0", "192.168.1.254");
    if (findNow)
    {
        FindKRBoxIdentification();
    }
}

void cEnquiryDiscoveryObjectBase::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
    {
        HandleReply(message);
        return;
    }
    cDiscoveryObjectBase::EntrypointMessage(message);
}

void cEnquiryDiscoveryObjectBase::HandleReply(cTVNetMessage& message)
{
    const bool waitingOnIdentification = mState >= WAITING_FOR_UNIT_TYPE && mState < mEnquiry.mFinishedState;
    if (waitingOnIdentification && !IsFromIdentification(message))
    {
        return;
    }
    ProcessEvent(ReplyEvent(message, GetMinimumReplyLength()), &message);
}

UWORD cEnquiryDiscoveryObjectBase::GetMinimumReplyLength() const
{
    if (mState < ULONG(NUMBER_OF_COMMON_STATES))
    {
        return COMMON_MINIMUM_REPLY_LENGTH[mState];
    }
    return mEnquiry.mMinimumReplyLengths[mState - ULONG(NUMBER_OF_COMMON_STATES)];
}

void cEnquiryDiscoveryObjectBase::ActionTick()
{
    if (mState == mEnquiry.mFinishedState)
    {
        return;
    }
    if (mCancelled || (mState == WAITING_TO_FIND_AGAIN && mRetryCount >= mRetryLimit))
    {
        TimeOut();
        return;
    }
    if (--mCountdown > 0)
    {
        return;
    }
    RestartCountdown();
    UBYTE& tries = IsFinding() ? mRetryCount : mRequestCount;
    const unsigned limit = IsFinding() ? mRetryLimit : mRequestTries;
    // Still unanswered after the last try: the unit does not answer.
    if (tries >= limit)
    {
        TimeOut();
        return;
    }
    ++tries;
    ProcessEvent(eRetryTimeout, nullptr);
}

void cEnquiryDiscoveryObjectBase::TimeOut()
{
    mState = mEnquiry.mFinishedState;
    SendConnectionTimeoutMessage();
}

void cEnquiryDiscoveryObjectBase::RestartCountdown()
{
    mCountdown = IsFinding() ? mEnquiry.mFindRetryTicks : mEnquiry.mRequestRetryTicks;
}

void cEnquiryDiscoveryObjectBase::ProcessEvent(eEvent event, cTVNetMessage* message)
{
    const sFSMCell& cell = mState < ULONG(NUMBER_OF_COMMON_STATES)
                               ? COMMON_FSM[mState][event]
                               : mEnquiry.mOwnFSM[mState - ULONG(NUMBER_OF_COMMON_STATES)][event];
    if (cell.mNextState != mState)
    {
        mRequestCount = 1;
    }
    mState = cell.mNextState;
    if (event != eRetryTimeout)
    {
        // An answer starts the wait for the next one, or the pause before a retry.
        RestartCountdown();
    }
    PerformAction(cell.mAction, message);
}

void cEnquiryDiscoveryObjectBase::PerformAction(ULONG action, cTVNetMessage* message)
{
    if (PerformCommonAction(action, message))
    {
        return;
    }
    if (action == ACTION_STORE_UNIT_TYPE_CHECK_FIRMWARE)
    {
        StoreUnitType(message);
        CheckFirmwareVersion();
        return;
    }
    if (!PerformOwnAction(action, message))
    {
        TRACE_ERROR("Unhandle action in KR identification object, %lu", static_cast<unsigned long>(action));
    }
}

void cEnquiryDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (GetUnitType() < mEnquiry.mFirstUnitType || GetUnitType() > mEnquiry.mLastUnitType)
    {
        mState = mEnquiry.mFinishedState;
        SendUnitTypeInvalidMessage();
        return;
    }
    if (IsFirmwareCompatible())
    {
        mVersionCompatible = true;
        UnitAccepted();
        FindVersionString();
        return;
    }
    mState = mEnquiry.mFinishedState;
    SendVersionMismatchMessage();
}

void cEnquiryDiscoveryObjectBase::QueueLinkFromUnitObject(const char* objectName, UWORD sourceParameter,
                                                          UWORD destinationParameter, bool twoWay)
{
    char path[sParameterLinkingCommand::PATH_SIZE];
    FormatUnitObjectPath(path, sizeof(path), objectName);
    QueueLink(path, sourceParameter, GetName(), destinationParameter, true, twoWay);
}

void cEnquiryDiscoveryObjectBase::QueueLink(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                                            UWORD destinationParameter, bool sync, bool twoWay)
{
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder to link \"%s\" to \"%s\"", sourcePath, destinationPath);
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, sourcePath, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destinationPath, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync;
    gSystemBuilder->AddLinkCommandToList(command, twoWay);
}

void cEnquiryDiscoveryObjectBase::FormatUnitObjectPath(char* path, size_t size, const char* objectName) const
{
    std::snprintf(path, size, "%s%s", GetUnitPrefix(), objectName);
}

void cEnquiryDiscoveryObjectBase::SendToIdentificationWithByte(UWORD method, UBYTE value)
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    SendToIdentification(message, method);
}

void cEnquiryDiscoveryObjectBase::SendToIdentificationWithoutData(UWORD method)
{
    cTVNetMessage message(0);
    SendToIdentification(message, method);
}
