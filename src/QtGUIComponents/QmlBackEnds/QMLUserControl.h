#pragma once

#include "QZTCommon/ExternalControllerManagerInterface.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

// What a QML control's back end shares: whether the external controller
// drives it now, and whether it shows the connected highlight.
class cQMLUserControl : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool displayAsConnected READ IsDisplayedAsConnected NOTIFY displayAsConnectedChanged)

public:
    cQMLUserControl(const cControlData& controlData, QObject* parent);
    ~cQMLUserControl() override;

    bool IsConnected() const { return mConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }
    void SignalDeletion();

public slots:
    // Called by the external controller manager.
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl() { ShowConnected(true); }
    void DisplayAsDisconnectedFromExternalControl() { ShowConnected(false); }
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void RequestToggleExternalControl(const char* objectName, UWORD valueParameter, UWORD rangeParameter,
                                      cExternalControllerManagerInterface::eControlType controlType);

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool connected);
    void PositionChanged(float position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void displayAsConnectedChanged(bool connected);

protected:
    bool MayTakeExternalControl() const;
    // Switches the highlight when it changes.
    void ShowConnected(bool connected);

private:
    bool mConnected = false;
    bool mDisplayAsConnected = false;
};
