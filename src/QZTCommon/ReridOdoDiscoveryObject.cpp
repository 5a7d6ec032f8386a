#include "QZTCommon/ReridOdoDiscoveryObject.h"

#include "QZTCommon/ApplicationReridodoInterface.h"

cReridOdoDiscoveryObject::cReridOdoDiscoveryObject(const char* name, const char* unitPrefix,
                                                   cApplicationReridodoInterface* application, bool channelSelector,
                                                   unsigned retryLimit)
    : cReridOdoDiscoveryObjectBase(name, unitPrefix, channelSelector, retryLimit, true), mApplication(application)
{
}

cReridOdoDiscoveryObject::~cReridOdoDiscoveryObject()
{
    Unregister();
}

void cReridOdoDiscoveryObject::SendUnitTypeInvalidMessage()
{
    mApplication->ReridOdoUnitTypeInvalid(this);
}

void cReridOdoDiscoveryObject::SendConnectionTimeoutMessage()
{
    mApplication->ReridOdoConnectionTimeout(this);
}

void cReridOdoDiscoveryObject::SendVersionMismatchMessage()
{
    mApplication->ReridOdoVersionMissmatch(this);
}

void cReridOdoDiscoveryObject::SendNewMixerConfigurationMessage(bool changed)
{
    mApplication->NewMixerConfiguration(IsLoading(), changed);
}

void cReridOdoDiscoveryObject::SendNewInputConfigurationMessage()
{
    mApplication->NewInputConfiguration();
}

void cReridOdoDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    mApplication->ReridOdoInitialEnquiryComplete();
}
