#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// One screen's share of the surface's set-up key.
// Not finished: only the network object under its name, the link to the
// surface's switch manager and the set-up access rule; the key's light and
// the set-up strips come with the surface's set-up key handling.
class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eSetupMode : SLONG
    {
        SETUP_MODE_NONE = -1
    };

    explicit cUISetupSwitchManager(const char* Name);
    ~cUISetupSwitchManager() override;

    // Links parameter 0 both ways with the surface's switch manager.
    void InitialEnquiryComplete();
    void ExitAnySetupState();
    // True when no mode was held and Mode now holds the key.
    bool RequestSetupAccess(eSetupMode Mode);
    void CancelSetupAccess(eSetupMode Mode);

signals:
    void SetupSwitchState(bool Active);
    void ExitSetupState();

private:
    eSetupMode mHeldMode = SETUP_MODE_NONE;
};
