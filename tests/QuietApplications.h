#pragma once

#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/ApplicationSurfaceInterface.h"

// Applications that ignore every discovery report, for tests that need a
// discovery object but not what it tells the application.
class cQuietSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
};

class cQuietMixRackApplication : public cApplicationReridodoInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void ReridOdoInitialEnquiryComplete() override {}
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}
};
