#pragma once

#include "QZTCommon/ExternalControllerManagerInterface.h"

#include <QByteArray>
#include <QObject>

// Hands the rotary encoder beside a touch screen to one control at a time:
// the control's own network object is linked both ways to the encoder's
// object, and the control is told so that it can show it.
class cExternalControllerManagerBase : public QObject, public cExternalControllerManagerInterface
{
    Q_OBJECT

public:
    // The encoder parameter driven for each control type.
    static constexpr UWORD ABSOLUTE_CONTROLLER_PARAMETER = 0x1000;
    static constexpr UWORD RANGE_CONTROLLER_PARAMETER = 0x1002;
    static constexpr UWORD DELTA_CONTROLLER_PARAMETER = 0x1004;

    explicit cExternalControllerManagerBase(QObject* parent = nullptr);

    virtual const char* GetExternalControlNetObjectName() const = 0;
    virtual void InitialEnquiryComplete() = 0;

    // The interface's entry for a driver that goes: forgets the control
    // without touching links, as its object goes with the driver.
    void WidgetDriverDeleted(QObject* Widget) override;

    void DisconnectThisWidget(QObject* Widget);
    // Forms call it when they close or change channel.
    void DisconnectCurrentWidget();

    QObject* GetCurrentWidget() const { return mWidget; }
    // Null when no control holds the encoder.
    const char* GetCurrentObjectName() const { return mWidget != nullptr ? mObjectName.constData() : nullptr; }
    UWORD GetCurrentControllerParameter() const { return mControllerParameter; }

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerInterface::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private slots:
    void WidgetDeleted(QObject* Object);

private:
    void ReleaseCurrentWidget();
    void LinkToController(UWORD SourceParameter, UWORD ControllerParameter, bool Remove, bool Sync, bool Bidirect);
    void SetNULL();

    QObject* mWidget = nullptr;
    // Copied: a driver may go before its control and take its name with it.
    QByteArray mObjectName;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    UWORD mControllerParameter = 0;
};
