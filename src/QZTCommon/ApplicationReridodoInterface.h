#pragma once

class cReridOdoDiscoveryObjectBase;

// What a mix rack discovery object reports to its owner, on the dispatcher
// thread. The application and the remote connection manager implement it.
class cApplicationReridodoInterface
{
public:
    virtual void NewMixerConfiguration(bool loading, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void ReridOdoInitialEnquiryComplete() = 0;
    virtual void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase* discoveryObject) = 0;
    virtual void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase* discoveryObject) = 0;
    virtual void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase* discoveryObject) = 0;

protected:
    // Never deleted through the interface.
    ~cApplicationReridodoInterface() = default;
};
