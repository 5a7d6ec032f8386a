#pragma once

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"

class cApplicationReridodoInterface;

// A mix rack discovery object that reports to an application interface.
class cReridOdoDiscoveryObject : public cReridOdoDiscoveryObjectBase
{
public:
    // The application is not owned and must outlive this object.
    cReridOdoDiscoveryObject(const char* name, const char* unitPrefix, cApplicationReridodoInterface* application,
                             bool channelSelector, unsigned retryLimit);
    ~cReridOdoDiscoveryObject() override;

    void SendChangeBusyMessageMessage(char*) override {}
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SendNewMixerConfigurationMessage(bool changed) override;
    void SendNewInputConfigurationMessage() override;
    void SendInitialEnquiryCompleteMessage() override;

private:
    cApplicationReridodoInterface* mApplication;
};
