#include "QZTCommon/SurfaceDiscoveryObject.h"

#include "QZTCommon/ApplicationSurfaceInterface.h"

cSurfaceDiscoveryObject::cSurfaceDiscoveryObject(const char* name, const char* unitPrefix,
                                                 cApplicationSurfaceInterface* application, unsigned retryLimit)
    : cSurfaceDiscoveryObjectBase(name, unitPrefix, retryLimit, true), mApplication(application)
{
}

cSurfaceDiscoveryObject::~cSurfaceDiscoveryObject()
{
    Unregister();
}

void cSurfaceDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication)
    {
        mApplication->SurfaceUnitTypeInvalid(this);
    }
}

void cSurfaceDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication)
    {
        mApplication->SurfaceConnectionTimeout(this);
    }
}

void cSurfaceDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication)
    {
        mApplication->SurfaceVersionMissmatch(this);
    }
}

void cSurfaceDiscoveryObject::SurfacesConnectionState(eSurfaceApplicationState state,
                                                      eSurfaceConnectionFailedSubTypes subType)
{
    if (mApplication)
    {
        mApplication->SurfacesConnectionState(state, subType);
    }
}

void cSurfaceDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication)
    {
        mApplication->SurfaceInitialEnquiryComplete();
    }
}

void cSurfaceDiscoveryObject::SendPAFLNumberChangedMessage(UBYTE number)
{
    if (mApplication)
    {
        mApplication->SurfacePAFLNumberChanged(number);
    }
}
