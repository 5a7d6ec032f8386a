#pragma once

#include "QZTCommon/SurfaceDiscoveryObjectBase.h"

class cApplicationSurfaceInterface;

// A surface discovery object that reports to an application interface.
class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    // The application is not owned and must outlive this object.
    cSurfaceDiscoveryObject(const char* name, const char* unitPrefix, cApplicationSurfaceInterface* application,
                            unsigned retryLimit);
    ~cSurfaceDiscoveryObject() override;

    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SendInitialEnquiryCompleteMessage() override;
    void SendPAFLNumberChangedMessage(UBYTE number) override;

private:
    cApplicationSurfaceInterface* mApplication;
};
