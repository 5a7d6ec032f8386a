#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// One screen's share of the surface's set-up key: presses become
// SetupSwitchState, and one set-up mode at a time (a set-up form of a screen
// area or a form's context menu) may own the key, which then stays dark and
// passes no presses on.
class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eSetupMode : SLONG
    {
        SETUP_MODE_NONE = 0,
        SETUP_MODE_EAST = 1,
        SETUP_MODE_SOUTH = 3,
        SETUP_MODE_CONTEXT_MENU = 4
    };
    static constexpr UWORD P_SWITCH_STATE = 0x1000;

    explicit cUISetupSwitchManager(const char* Name);
    ~cUISetupSwitchManager() override;

    // Links parameter 0 both ways with the surface's switch manager.
    void InitialEnquiryComplete();
    // True when no mode was held and Mode now holds the key; GUI thread.
    bool RequestSetupAccess(eSetupMode Mode);
    void CancelSetupAccess(eSetupMode Mode);
    eSetupMode GetSetupMode() const { return mHeldMode; }
    // A change of the key, as if the surface had sent it.
    void SwitchState(bool Active);
    // Lights or clears the key, under the dispatcher lock.
    void SendToSetupSwitch(bool Active);

    void EntrypointMessage(cTVNetMessage& Message) override;

public slots:
    // Asks the owner of the key, if any, to leave; it gives the key back itself.
    void ExitAnySetupState();

signals:
    void SetupSwitchState(bool Active);
    void ExitSetupState();

private:
    // Written on the GUI thread, read on the dispatcher thread.
    std::atomic<eSetupMode> mHeldMode{SETUP_MODE_NONE};
};
