#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QZTCommon/BaseEventLogger.h"
#include "QZTCommon/DateTimeNTPClient.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TVNet/Core/Syscall.h"

#include <QHostAddress>

namespace
{
cUIManagerHolder* gInstance = nullptr;

constexpr const char* DATE_TIME_CLIENT_NAME = "Touch ScreenDate Time NTP Client";
} // namespace

cUIManagerHolder* cUIManagerHolder::CreateInstance()
{
    if (gInstance == nullptr)
    {
        gInstance = new cUIManagerHolder();
    }
    return gInstance;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    return gInstance;
}

void cUIManagerHolder::DeleteInstance()
{
    delete gInstance;
    gInstance = nullptr;
}

cUIManagerHolder::cUIManagerHolder()
    : QObject(nullptr), mUserProfileManager(new cUIUserProfileManager()), mFXRack(std::make_unique<cFXRack>())
{
}

cUIManagerHolder::~cUIManagerHolder()
{
    DeleteDateTimeClient();
    delete mUserProfileManager;
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    const cReridOdoDiscoveryObject* mixRack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    const char* prefix = mixRack != nullptr ? mixRack->GetUnitPrefix() : "";
    // The old client goes first: the new one registers under the same name.
    DeleteDateTimeClient();
    cSyscallLocker lock;
    // The editor never sets a rack's clock from its host's.
    mDateTimeClient = new cDateTimeNTPClient(DATE_TIME_CLIENT_NAME, prefix, false);
    if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
    {
        logger->SetTimeSource(mDateTimeClient);
    }
}

void cUIManagerHolder::EditorRemoteMixRackDisconnected()
{
    if (mDateTimeClient != nullptr)
    {
        mDateTimeClient->SetHostAddress(QHostAddress());
    }
}

void cUIManagerHolder::DeleteDateTimeClient()
{
    if (mDateTimeClient != nullptr)
    {
        // Events stop asking the client for the time before it goes.
        if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
        {
            logger->SetTimeSource(nullptr);
        }
        cSyscallLocker lock;
        delete mDateTimeClient;
        mDateTimeClient = nullptr;
    }
}

void cUIManagerHolder::SetSelectedChannel(cChannel* Channel)
{
    if (Channel != mSelectedChannel)
    {
        mSelectedChannel = Channel;
        emit ChannelChanged(Channel);
    }
}
