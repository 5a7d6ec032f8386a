#pragma once

#include "QZTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class cImageWidget;
class cTextDisplay;

// A one-line notification panel that slides up from the bottom edge of the
// touch screen at one of three places, with an optional pulsing icon. What it
// shows and when is its manager's business.
class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT

public:
    enum eNotificationPosition : int
    {
        NOTIFICATION_POSITION_LEFT = 0,
        NOTIFICATION_POSITION_CENTRE = 1,
        NOTIFICATION_POSITION_RIGHT = 2
    };

    static constexpr int SLIDE_MSEC = 250;
    static constexpr int ICON_PULSE_MSEC = 750;

    cNotificationPopupWidget(eNotificationPosition Position, int PopupId);
    ~cNotificationPopupWidget() override;

    void SetLookAndFeel(sNotificationLookAndFeel LookAndFeel);
    void SetIndicatorIcon(const QImage& Icon, bool Animate);
    void StopIconAnimation();
    int GetPopupId() const { return mPopupId; }
    QString GetText() const;
    QPoint GetVisiblePos() const { return mVisiblePos; }
    QPoint GetHiddenPos() const { return mHiddenPos; }

public slots:
    void SetText(QString Message);
    void StartTransitionToVisible();
    void StartTransitionToHidden();

signals:
    // A slide has finished, either way.
    void TransitionComplete();
    void TransitioningToHidden(int PopupId);
    void MouseReleased(eNotificationTaskType Task);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ChangeIconAnimationDirection();

private:
    void CreatePixmap();
    void SlideTo(QPoint Target);
    void Repaint();

    eNotificationPosition mPosition;
    int mPopupId;
    QPropertyAnimation* mPositionAnimation;
    QPropertyAnimation* mIconOpacityAnimation;
    QGraphicsOpacityEffect* mIconOpacityEffect;
    cTextDisplay* mTextDisplay;
    QPoint mVisiblePos;
    QPoint mHiddenPos;
    sNotificationLookAndFeel mLookAndFeel;
    cImageWidget* mIconWidget;
    QColor mInnerColour;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
};
