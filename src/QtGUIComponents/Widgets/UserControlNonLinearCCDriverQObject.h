#pragma once

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/NonLinearContCntrDriver.h"

#include <atomic>

class cExternalControllerManagerBase;
class cUserControl;

// A control that moves evenly over the indexes of a value table; the network
// gets the table value and the index. A drag is taken at the next tick and
// snaps the control to the nearer index.
class cUserControlNonLinearCCDriverQObject : public cTVCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT

public:
    // The control is the parent and takes the object's name; Manager may be null.
    cUserControlNonLinearCCDriverQObject(const cTVCCFormat* Format, cUserControl* Control, const char* Name,
                                         const cNonLinearLookup* Lookup, cExternalControllerManagerBase* Manager);

    float CalculatePosition(UWORD Index) const;
    void InternalValueChanged() override;
    void SyncControl() override;

public slots:
    void PositionChanged(float Position);

private:
    cUserControl* mControl;
    std::atomic<bool> mSyncPending{false};
};
