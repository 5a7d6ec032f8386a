#pragma once

#include "QZTCommon/UserControlInterface.h"

#include <QWidget>

// Not finished: only what the value interpreters use of the base touch control
// (external-controller hand-over). Drawing, dragging and values come with the
// widget toolkit.
class cUserControl : public QWidget, public cUserControlInterface
{
    Q_OBJECT
    Q_PROPERTY(bool ControlConnected READ IsControlConnected NOTIFY ControlConnectedChanged)

public:
    explicit cUserControl(ULONG CreationFlags = 0, QWidget* parent = nullptr);

    QObject* GetUserControlObject() override { return this; }
    bool IsControlConnected() const override { return mControlConnected; }
    ULONG GetCreationFlags() const override { return mCreationFlags; }
    void SetMouseControlSuspended(bool Suspended) override { mMouseControlSuspended = Suspended; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ControlConnectedChanged();

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    void SetControlConnected(bool Connected);

    ULONG mCreationFlags;
    bool mControlConnected = false;
    bool mMouseControlSuspended = false;
};
