#pragma once

#include "QZTCommon/ExternalControllerManagerInterface.h"
#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/UserControlInterface.h"
#include "QZTCommon/ValueInterpreterQObject.h"
#include "TVNet/Core/TVNetTypes.h"

// Drivers hand it each new word on the dispatcher thread; it formats the word
// with its format and exponent on its own (GUI) thread and emits the texts.
// It also binds its control to the external-controller manager.
class cTVCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    // Format must not be null; it is not owned.
    cTVCCValueInterpreterQObject(UWORD Value, const cTVCCFormat* Format, QObject* parent = nullptr);
    ~cTVCCValueInterpreterQObject() override;

    void Broadcast() override;
    virtual UWORD GetValue() const { return mValue; }
    // The drivers' entry point; any thread. Repeated words are dropped here.
    virtual void EmitInterpretedValue(UWORD NewValue);

    void SetExponent(double NewExponent) { emit RequestExponentChange(NewExponent); }
    void SetFormat(const cTVCCFormat* Format) { emit RequestFormatChange(Format); }

    void SetExternalControllerParams(cUserControlInterface* Control, const char* ObjectName,
                                     cExternalControllerManagerInterface* Manager, UWORD ValueParameter,
                                     UWORD RangeParameter,
                                     cExternalControllerManagerInterface::eControlType ControlType);

    double GetExponent() const { return mExponent; }
    const cTVCCFormat* GetFormat() const { return mFormat; }

signals:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cTVCCFormat* Format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

public:
    Q_INVOKABLE void InterpretedValueRequested(UWORD NewValue);
    Q_INVOKABLE void ExponentChangeRequested(double NewExponent);
    Q_INVOKABLE void FormatChangeRequested(const cTVCCFormat* Format);

private:
    void ConnectControl();
    void DisconnectControl();

    UWORD mValue;
    UWORD mLastRequestedValue;
    const cTVCCFormat* mFormat;
    double mExponent = 1.0;
    cUserControlInterface* mControl = nullptr;
    const char* mObjectName = nullptr;
    cExternalControllerManagerInterface* mManager = nullptr;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    cExternalControllerManagerInterface::eControlType mControlType =
        cExternalControllerManagerInterface::CONTROL_ABSOLUTE;
    // Kept apart from mControl: the control may be half destroyed by the time
    // this object goes (it is usually the control's child).
    QObject* mControlObject = nullptr;
};
