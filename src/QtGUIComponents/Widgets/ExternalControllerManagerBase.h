#pragma once

#include "QZTCommon/ExternalControllerManagerInterface.h"

#include <QObject>

// Not finished: keeps the record of the widget that holds the external
// controller and tells the widget; linking the controller to the widget's
// object comes with the widget toolkit.
class cExternalControllerManagerBase : public QObject, public cExternalControllerManagerInterface
{
    Q_OBJECT

public:
    // Controller parameter driven for each control type.
    static constexpr UWORD ABSOLUTE_CONTROLLER_PARAMETER = 0x1000;
    static constexpr UWORD DELTA_CONTROLLER_PARAMETER = 0x1004;

    explicit cExternalControllerManagerBase(QObject* parent = nullptr);

    void WidgetDriverDeleted(QObject* Widget) override;

    QObject* GetCurrentWidget() const { return mWidget; }
    const char* GetCurrentObjectName() const { return mObjectName; }
    UWORD GetCurrentControllerParameter() const { return mControllerParameter; }

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerInterface::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private:
    void ReleaseCurrentWidget();
    void ClearRecord();

    QObject* mWidget = nullptr;
    const char* mObjectName = nullptr;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    UWORD mControllerParameter = 0;
};
