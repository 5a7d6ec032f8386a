#include "QtGUIComponents/Widgets/UserControlNonLinearCCDriverQObject.h"

#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlDriverSetup.h"

#include <algorithm>

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(const cTVCCFormat* Format,
                                                                           cUserControl* Control, const char* Name,
                                                                           const cNonLinearLookup* Lookup,
                                                                           cExternalControllerManagerBase* Manager)
    : cTVCCValueInterpreterQObject(Lookup->GetValue(0), Format, Control), cNonLinearContCntrDriver(Name, Lookup),
      mControl(Control)
{
    BindUserControl(this, Control, Name, GetAudioObject(), Manager, 0x1004, 0x1005,
                    cExternalControllerManagerInterface::CONTROL_ABSOLUTE);
    connect(Control, &cUserControl::PositionChanged, this, &cUserControlNonLinearCCDriverQObject::PositionChanged);
}

float cUserControlNonLinearCCDriverQObject::CalculatePosition(UWORD Index) const
{
    const int span = int(mUpperIndex) - int(mLowerIndex);
    return span > 0 ? float(int(Index) - int(mLowerIndex)) / float(span) : 0.0f;
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float Position)
{
    if (Position != CalculatePosition(mIndex))
    {
        mSyncPending = true;
    }
}

void cUserControlNonLinearCCDriverQObject::SyncControl()
{
    if (!mSyncPending.exchange(false))
    {
        return;
    }
    const float span = float(int(mUpperIndex) - int(mLowerIndex));
    const int index =
        std::clamp(int(mLowerIndex) + int(span * mControl->GetPosition() + 0.5f), int(mLowerIndex), int(mUpperIndex));
    if (MoveToIndex(index))
    {
        InternalValueChanged();
    }
}

void cUserControlNonLinearCCDriverQObject::InternalValueChanged()
{
    mControl->UpdateToPos(CalculatePosition(mIndex));
    EmitInterpretedValue(cNonLinearContCntrDriver::mValue);
}
