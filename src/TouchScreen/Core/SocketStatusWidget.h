#pragma once

#include <QWidget>

class cImageWidget;
class cSocketProxy;
class cTextDisplay;

// The small column beside a socket on the preamp, source and audio set-up
// forms: "AES" or "USB" for a digital socket, and a cross when the socket is
// missing or taken by the virtual sound check recording.
class cSocketStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSocketStatusWidget(QWidget* parent);

    // The proxy is not owned; null hides everything.
    void SetSocket(cSocketProxy* proxy);
    void HideWidgets();

    Q_INVOKABLE void SocketTypeChanged();
    Q_INVOKABLE void UpdateAvailability();

private:
    void ShowTypeLabels();

    cSocketProxy* mProxy = nullptr;
    cImageWidget* mCross;
    cTextDisplay* mAESLabel;
    cTextDisplay* mUSBLabel;
};
