#pragma once

#include "TVNet/Core/DiscoveryObjectBase.h"

#include <cstddef>

// A discovery object that runs its unit's initial enquiry from the kind's
// table: finds the identification, then sends each request in turn.
//
// A refused request waits for the retry time and is then sent again; so is
// one that gets no answer. The identification is looked for up to the retry
// limit and each request is tried up to its own limit; then, or when
// cancelled, the enquiry times out.
class cEnquiryDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    // What one kind's enquiry is made of; its last state is the finished one.
    struct sEnquiry
    {
        // The table of the kind's own states, finished included; the common
        // states come first and are the same for every kind.
        const sFSMCell (*mOwnFSM)[NUMBER_OF_EVENTS];
        ULONG mFinishedState;
        // The shortest answer in each of the kind's own states, finished
        // included; a shorter one counts as a refusal.
        const UWORD* mMinimumReplyLengths;
        eUnitType mFirstUnitType;
        eUnitType mLastUnitType;
        const char* mDefaultIPAddress;
        UWORD mFindRetryTicks;
        UWORD mRequestRetryTicks;
    };

    // Each kind's states start with these, in the order of the common actions.
    static constexpr int NUMBER_OF_COMMON_STATES = 6;
    // The network settings lead to the kind's first own state and action.
    static constexpr ULONG FIRST_OWN_ACTION = 11;
    // The retry count is eight bits wide.
    static constexpr unsigned MAX_RETRY_LIMIT = 255;

    // The enquiry is not copied: it lives as long as the program.
    cEnquiryDiscoveryObjectBase(const char* name, const char* unitPrefix, const char* identificationName,
                                UWORD numberOfParameters, const sEnquiry& enquiry, unsigned retryLimit,
                                unsigned requestTries, bool findNow);

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    virtual void SendInitialEnquiryCompleteMessage() = 0;

    UBYTE GetRetryCount() const { return mRetryCount; }
    bool IsVersionCompatible() const { return mVersionCompatible; }

protected:
    // Takes an action of the kind's own; false for one it does not know.
    virtual bool PerformOwnAction(ULONG action, cTVNetMessage* message) = 0;
    // The unit is of the kind and its firmware matches this build's.
    virtual void UnitAccepted() {}

    void ProcessEvent(eEvent event, cTVNetMessage* message);
    ULONG GetEnquiryState() const { return mState; }
    // Ends the attempt with a time-out at the next tick, in whatever state.
    void CancelEnquiry() { mCancelled = true; }

    // Queues a synchronised link from the unit's object of that name to one
    // of our parameters.
    void QueueLinkFromUnitObject(const char* objectName, UWORD sourceParameter, UWORD destinationParameter,
                                 bool twoWay);
    void QueueLink(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                   UWORD destinationParameter, bool sync, bool twoWay);
    // The unit's object of that name, behind the unit prefix, cut to size.
    void FormatUnitObjectPath(char* path, size_t size, const char* objectName) const;

    void SendToIdentificationWithByte(UWORD method, UBYTE value);
    void SendToIdentificationWithoutData(UWORD method);

private:
    enum eCommonState : ULONG
    {
        FINDING_IDENTIFICATION = 0,
        WAITING_TO_FIND_AGAIN = 1,
        WAITING_FOR_UNIT_TYPE = 2,
        WAITING_FOR_VERSION_STRING = 3,
        WAITING_FOR_UNIT_NAME = 4,
        WAITING_FOR_NETWORK_SETTINGS = 5,
        FIRST_OWN_STATE = NUMBER_OF_COMMON_STATES
    };
    static const sFSMCell COMMON_FSM[NUMBER_OF_COMMON_STATES][NUMBER_OF_EVENTS];

    void HandleReply(cTVNetMessage& message);
    UWORD GetMinimumReplyLength() const;
    void PerformAction(ULONG action, cTVNetMessage* message);
    void CheckFirmwareVersion();
    void TimeOut();
    void RestartCountdown();
    bool IsFinding() const { return mState <= WAITING_TO_FIND_AGAIN; }

    const sEnquiry& mEnquiry;
    ULONG mState = 0;
    UWORD mCountdown;
    UBYTE mRetryCount = 1;
    // Tries of the request the enquiry is waiting on; finds count in mRetryCount.
    UBYTE mRequestCount = 1;
    bool mCancelled = false;
    bool mVersionCompatible = false;
    unsigned mRetryLimit;
    unsigned mRequestTries;
};
