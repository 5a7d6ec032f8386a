#pragma once

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "QuietApplications.h"
#include "RouterFixture.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QCoreApplication>
#include <memory>

// A rack discovery object that has brought a mixer configuration with two
// mono auxes, a stereo aux, an LR main and inputs 3 and 4 as a stereo pair,
// and the UI-manager holder's mixer model built from it after the initial
// enquiry. Construct it in init() and destroy it in cleanup().
class cChannelModelFixture
{
public:
    cChannelModelFixture() : mTraces(std::make_unique<cTraceCapture>()), mRouter(std::make_unique<cRouterFixture>(true))
    {
        cDiscovery::Instance()->Connect("", &mApplication, false);
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainsStereo = true;
        Deliver(cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION, mixer);
        sInputConfigurationSettings input;
        input.mIPStereoConfigurationData.mStereo[1] = 1;
        Deliver(cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION, input);
        cUIManagerHolder::CreateInstance()->InitialEnquiryComplete();
        // The surface and the rack report their users, the administrator logged in.
        DeliverInitialInquiry(*Holder()->GetUIUserProfileManager());
        mTraces->Clear();
    }
    ~cChannelModelFixture()
    {
        cUIManagerHolder::DeleteInstance();
        cDiscovery::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    cUIManagerHolder* Holder() const { return cUIManagerHolder::Instance(); }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return Holder()->GetChannelManager()->GetChannel(type, number);
    }
    cTraceCapture& Traces() const { return *mTraces; }
    // Controls post their values to their own network objects: deliver those
    // and the signals that follow them, a bounded number of rounds.
    void Settle() const
    {
        for (int round = 0; round < 3; ++round)
        {
            mRouter->DeliverPending();
            QCoreApplication::processEvents();
        }
    }
    // The current user loses (or gets back) one permission.
    void SetPermission(eUserPermissions permission, bool held) const
    {
        cUserProfile profile = Holder()->GetUIUserProfileManager()->GetCurrentUserProfile();
        profile.SetPermission(held, permission);
        LogInUser(*Holder()->GetUIUserProfileManager(), 1, profile);
    }

private:
    template <class tSettings> void Deliver(UWORD method, const tSettings& settings)
    {
        // Longer than either record: the object checks only for short messages.
        cTVNetMessage message(1024);
        settings.PackTVNetMessage(message, 0);
        message.mMethod = method;
        cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cQuietMixRackApplication mApplication;
};
