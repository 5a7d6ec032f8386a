#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cFormBase;

// An overlay that covers its parent while blocking is enabled: it follows the
// parent's size, takes the presses meant for the parent and reports them as
// PermissionBlocked().
// Not finished: with WillCreatePopup set it still only reports the press; the
// popup that names the missing permission comes with the popup messages.
class cBlockingWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    cBlockingWidget(QWidget* parent, cFormBase* Form, bool WillCreatePopup);

    bool GetBlockingEnabled() const { return mBlockingEnabled; }
    void SetBlockingEnabled(bool Enabled);
    bool GetWillCreatePopup() const { return mWillCreatePopup; }
    void SetWillCreatePopup(bool WillCreatePopup) { mWillCreatePopup = WillCreatePopup; }
    cFormBase* GetForm() const { return mForm; }

signals:
    void PermissionBlocked();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowParent();

    cFormBase* mForm;
    bool mWillCreatePopup;
    bool mBlockingEnabled = false;
};
