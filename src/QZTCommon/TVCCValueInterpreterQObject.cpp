#include "QZTCommon/TVCCValueInterpreterQObject.h"

#include "TVNet/Core/Trace.h"

cTVCCValueInterpreterQObject::cTVCCValueInterpreterQObject(UWORD Value, const cTVCCFormat* Format, QObject* parent)
    : cValueInterpreterQObject(parent), mValue(Value), mLastRequestedValue(Value), mFormat(Format)
{
    if (mFormat == nullptr)
    {
        TRACE_ERROR("Null format, the word is shown as a number");
        static const cTVCCFormat plainNumber;
        mFormat = &plainNumber;
    }
    qRegisterMetaType<const cTVCCFormat*>("const cTVCCFormat*");
    // Queued, so that every change and every broadcast runs on this object's
    // thread in the order the requests were made.
    connect(this, &cTVCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cTVCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cTVCCValueInterpreterQObject::RequestExponentChange, this,
            &cTVCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cTVCCValueInterpreterQObject::RequestFormatChange, this,
            &cTVCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cTVCCValueInterpreterQObject::~cTVCCValueInterpreterQObject()
{
    if (mManager != nullptr)
    {
        mManager->WidgetDriverDeleted(mControlObject);
    }
}

void cTVCCValueInterpreterQObject::Broadcast()
{
    if (mFormat->GetType() != cTVCCFormat::DONT_INTERPRET)
    {
        const cValueUnitStrings strings = mFormat->InterpretValue(mValue, mExponent);
        emit ValueTextChanged(strings.GetValue());
        emit UnitsTextChanged(strings.GetUnits());
    }
    emit ValueChanged();
}

void cTVCCValueInterpreterQObject::EmitInterpretedValue(UWORD NewValue)
{
    if (NewValue != mLastRequestedValue)
    {
        mLastRequestedValue = NewValue;
        emit RequestInterpretedValue(NewValue);
    }
}

void cTVCCValueInterpreterQObject::InterpretedValueRequested(UWORD NewValue)
{
    if (NewValue != mValue)
    {
        mValue = NewValue;
        Broadcast();
    }
}

void cTVCCValueInterpreterQObject::ExponentChangeRequested(double NewExponent)
{
    // A NaN never equals the stored exponent, so it always counts as a change.
    if (NewExponent != mExponent)
    {
        mExponent = NewExponent;
        Broadcast();
    }
}

void cTVCCValueInterpreterQObject::FormatChangeRequested(const cTVCCFormat* Format)
{
    if (Format == nullptr)
    {
        TRACE_ERROR("Null format ignored");
        return;
    }
    if (Format != mFormat)
    {
        mFormat = Format;
        Broadcast();
    }
}

void cTVCCValueInterpreterQObject::SetExternalControllerParams(
    cUserControlInterface* Control, const char* ObjectName, cExternalControllerManagerInterface* Manager,
    UWORD ValueParameter, UWORD RangeParameter, cExternalControllerManagerInterface::eControlType ControlType)
{
    mControl = Control;
    mControlObject = Control->GetUserControlObject();
    mObjectName = ObjectName;
    mManager = Manager;
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    mControlType = ControlType;
    Control->SetMouseControlSuspended(
        (Control->GetCreationFlags() & cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL) != 0);
    // By name: the control's class lives in the widget toolkit above this layer.
    connect(mControlObject, SIGNAL(ToggleConnection()), this, SLOT(ToggleConnection()));
    connect(mControlObject, SIGNAL(ConnectionRequested()), this, SLOT(ConnectionRequested()));
    connect(mControlObject, SIGNAL(DisconnectionRequested()), this, SLOT(DisconnectionRequested()));
}

void cTVCCValueInterpreterQObject::ToggleConnection()
{
    if (mManager == nullptr)
    {
        return;
    }
    if (mControl->IsControlConnected())
    {
        DisconnectControl();
    }
    else
    {
        ConnectControl();
    }
}

void cTVCCValueInterpreterQObject::ConnectionRequested()
{
    if (mManager != nullptr && !mControl->IsControlConnected())
    {
        ConnectControl();
    }
}

void cTVCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mManager != nullptr && mControl->IsControlConnected())
    {
        DisconnectControl();
    }
}

void cTVCCValueInterpreterQObject::ConnectControl()
{
    mManager->ConnectWidget(mControlObject, mObjectName, mValueParameter, mRangeParameter, mControlType);
}

void cTVCCValueInterpreterQObject::DisconnectControl()
{
    mManager->DisconnectWidget(mControlObject);
}
