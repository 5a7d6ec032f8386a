#include "QZTQtGUIComponents/NotificationPopupWidget.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace
{
constexpr int PANEL_WIDTH = 220;
constexpr int PANEL_HEIGHT = 66;
constexpr int FIRST_SLOT_X = 182;
constexpr double BORDER = 1.5;
constexpr double CORNER_RADIUS = 5.0;
// The listen task's text sits below its icon.
constexpr double ICON_TEXT_DROP = 18.0;
constexpr int ICON_WIDTH = 90;
constexpr int ICON_HEIGHT = 15;
constexpr int ICON_TOP = 5;
constexpr int RELEASE_MARGIN = 20;
const QColor INNER_COLOUR(82, 87, 92);
} // namespace

cNotificationPopupWidget::cNotificationPopupWidget(eNotificationPosition Position, int PopupId)
    : QWidget(nullptr), mPosition(Position), mPopupId(PopupId)
{
    setObjectName(QStringLiteral("NotificationPopupWidget"));
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
    int x = 0;
    if (Position >= NOTIFICATION_POSITION_LEFT && Position <= NOTIFICATION_POSITION_RIGHT)
    {
        x = FIRST_SLOT_X + PANEL_WIDTH * Position;
    }
    else
    {
        TRACE_ERROR("Unahndled Position: %d", int(Position));
    }
    setGeometry(
        cQZTScreenScaling::GetScaledGeometry(x, cScreenScaling::DESIGN_SCREEN_HEIGHT, PANEL_WIDTH, PANEL_HEIGHT));
    mInnerColour = INNER_COLOUR;

    mTextDisplay = new cTextDisplay(QString(), cFontManager::Instance()->mWhiteStyle, this);
    mTextDisplay->SetAlignment(Qt::AlignCenter);
    mTextDisplay->show();

    mPositionAnimation = new QPropertyAnimation(this, "pos", this);
    mPositionAnimation->setDuration(SLIDE_MSEC);
    mPositionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mPositionAnimation, &QPropertyAnimation::finished, this, &cNotificationPopupWidget::TransitionComplete);

    const double s = cScreenScaling::GetScalingFactor();
    mVisiblePos = QPoint(this->x(), int(cScreenScaling::DESIGN_SCREEN_HEIGHT * s - PANEL_HEIGHT * s));
    mHiddenPos = pos();

    mIconWidget = new cImageWidget(this);
    mIconWidget->SetImage(QImage(), cImageWidget::NATURAL_SIZE);
    mIconOpacityEffect = new QGraphicsOpacityEffect(mIconWidget);
    mIconWidget->setGraphicsEffect(mIconOpacityEffect);
    mIconOpacityAnimation = new QPropertyAnimation(mIconOpacityEffect, "opacity", this);
    mIconOpacityAnimation->setStartValue(1.0);
    mIconOpacityAnimation->setEndValue(0.0);
    mIconOpacityAnimation->setDuration(ICON_PULSE_MSEC);
    connect(mIconOpacityAnimation, &QPropertyAnimation::finished, this,
            &cNotificationPopupWidget::ChangeIconAnimationDirection);

    mLookAndFeel = sNotificationLookAndFeel();
    mPixmap = QPixmap();
    mPixmapDirty = true;
}

cNotificationPopupWidget::~cNotificationPopupWidget()
{
    mPositionAnimation->stop();
    mIconOpacityAnimation->stop();
}

QString cNotificationPopupWidget::GetText() const
{
    return mTextDisplay->GetText();
}

void cNotificationPopupWidget::SetText(QString Message)
{
    const double s = cScreenScaling::GetScalingFactor();
    mTextDisplay->SetText(Message);
    const int left = int(BORDER * s);
    int top = int(BORDER * s);
    if (mLookAndFeel.mNotificationTask == NOTIFICATION_TASK_RESET_LISTEN)
    {
        top = int(top + ICON_TEXT_DROP * s);
    }
    mTextDisplay->setGeometry(left, top, int(PANEL_WIDTH * s - 2 * BORDER * s), int(PANEL_HEIGHT * s - top));
}

void cNotificationPopupWidget::SetLookAndFeel(sNotificationLookAndFeel LookAndFeel)
{
    mLookAndFeel = LookAndFeel;
    const double s = cScreenScaling::GetScalingFactor();
    const QImage icon = mLookAndFeel.mIconName.isEmpty()
                            ? QImage()
                            : cProjectGraphicsFactory::Instance()->GetPixmap<cProjectGraphicsFactory::Icon>(
                                  QSize(qRound(ICON_WIDTH * s), qRound(ICON_HEIGHT * s)), mLookAndFeel.mIconName);
    SetIndicatorIcon(icon, mLookAndFeel.mAnimateIcon);
    Repaint();
}

void cNotificationPopupWidget::SetIndicatorIcon(const QImage& Icon, bool Animate)
{
    mIconWidget->SetImage(Icon, cImageWidget::NATURAL_SIZE);
    mIconWidget->setGeometry((width() - Icon.width()) / 2, ICON_TOP, Icon.width(), Icon.height());
    if (Animate)
    {
        mIconOpacityAnimation->start();
    }
}

void cNotificationPopupWidget::StopIconAnimation()
{
    mIconOpacityAnimation->stop();
}

void cNotificationPopupWidget::ChangeIconAnimationDirection()
{
    mIconOpacityAnimation->setDirection(mIconOpacityAnimation->direction() == QAbstractAnimation::Forward
                                            ? QAbstractAnimation::Backward
                                            : QAbstractAnimation::Forward);
    mIconOpacityAnimation->start();
}

void cNotificationPopupWidget::SlideTo(QPoint Target)
{
    mPositionAnimation->stop();
    mPositionAnimation->setStartValue(pos());
    mPositionAnimation->setEndValue(Target);
    mPositionAnimation->start();
}

void cNotificationPopupWidget::StartTransitionToVisible()
{
    SlideTo(mVisiblePos);
}

void cNotificationPopupWidget::StartTransitionToHidden()
{
    emit TransitioningToHidden(mPopupId);
    SlideTo(mHiddenPos);
    StopIconAnimation();
}

void cNotificationPopupWidget::Repaint()
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cNotificationPopupWidget::CreatePixmap()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    mPixmap = QPixmap(w, h);
    mPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    const double radius = CORNER_RADIUS * s;
    const double border = BORDER * s;
    QPainterPath outer;
    cDrawingUtility::DrawMajorMinorRoundedRect(outer, QRectF(0, 0, w, h), radius, radius, true, true, false, false,
                                               true, true, false, false);
    painter.fillPath(outer, mLookAndFeel.mColour);
    QPainterPath inner;
    cDrawingUtility::DrawMajorMinorRoundedRect(inner, QRectF(border, border, w - 2 * border, h - border),
                                               radius - border, radius - border, true, true, false, false, true, true,
                                               false, false);
    painter.fillPath(inner, mInnerColour);
    mPixmapDirty = false;
}

void cNotificationPopupWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
    {
        CreatePixmap();
    }
    if (mPixmap.isNull())
    {
        return;
    }
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mPixmap);
}

void cNotificationPopupWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLookAndFeel.mReportsPresses)
    {
        return;
    }
    mInnerColour = INNER_COLOUR.darker(200);
    Repaint();
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLookAndFeel.mReportsPresses)
    {
        return;
    }
    if (cUIUtility::IsNearBounds(rect(), event->pos(), RELEASE_MARGIN))
    {
        emit MouseReleased(eNotificationTaskType(mLookAndFeel.mNotificationTask));
    }
    mInnerColour = INNER_COLOUR;
    Repaint();
}
