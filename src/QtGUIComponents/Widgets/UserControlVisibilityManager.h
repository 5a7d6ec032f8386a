#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cUserControl;

// Decides from a network value whether controls are visible. A hidden control
// is also released from the surface's encoder.
class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT

public:
    cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* Manager, QObject* parent);

    virtual void SetState(UBYTE State) = 0;
    void SetControlVisibilty(cUserControl* Control, bool Visible);

protected:
    cExternalControllerManagerBase* mManager;
    bool mState = false;
};

// Shows or hides one control.
class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManager(QObject* parent = nullptr);

    void SetState(UBYTE State) override;
    void SetUserControl(cUserControl* Control) { mControl = Control; }

private:
    cUserControl* mControl = nullptr;
};
