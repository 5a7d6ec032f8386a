#pragma once

#include "TVNet/Core/SurfaceApplicationState.h"
#include "TVNet/Core/TVNetTypes.h"

class cSurfaceDiscoveryObjectBase;

// What a surface discovery object reports to its owner, on the dispatcher
// thread. The application and the remote connection manager implement it.
class cApplicationSurfaceInterface
{
public:
    virtual void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase* discoveryObject) = 0;
    virtual void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase* discoveryObject) = 0;
    virtual void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase* discoveryObject) = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SurfacePAFLNumberChanged(UBYTE number) = 0;

protected:
    // Never deleted through the interface.
    ~cApplicationSurfaceInterface() = default;
};
