#include "TouchScreen/Core/PopupMenuBase.h"

#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormBase.h"

#include <QEasingCurve>
#include <QEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

cPopupMenuBase::cPopupMenuBase(const cControlData& ControlData, QWidget* parent, PulloutSide Side)
    : QWidget(parent), cControlData(ControlData), mSide(Side), mOpenPosition(0, 0), mSlider(new QWidget(this))
{
    if (parent == nullptr)
    {
        TRACE_ERROR("NULL parent");
    }
    hide();
    mSlider->setObjectName(QStringLiteral("PopupMenuSlider"));
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cPopupMenuBase::cPopupMenuBase(cFormBase* Form, PulloutSide Side) : cPopupMenuBase(*Form, Form, Side) {}

cPopupMenuBase::~cPopupMenuBase()
{
    AbortAnimation();
}

void cPopupMenuBase::SetMenuContainer(QWidget* Content)
{
    mMenuContainer = Content;
    if (Content == nullptr)
    {
        return;
    }
    Content->setParent(mSlider);
    Content->move(0, 0);
    const int w = Content->width();
    const int h = Content->height();
    const QWidget* parent = parentWidget();
    const int parentWidth = parent != nullptr ? parent->width() : 0;
    const int parentHeight = parent != nullptr ? parent->height() : 0;
    QRect popup;
    QRect slider;
    switch (mSide)
    {
    case PULLOUT_TOP:
        popup = QRect((parentWidth - w) / 2, 0, w, h);
        slider = QRect(0, -h, w, h);
        break;
    case PULLOUT_BOTTOM:
        popup = QRect((parentWidth - w) / 2, parentHeight - h, w, h);
        slider = QRect(0, h, w, h);
        break;
    case PULLOUT_RIGHT:
        popup = QRect(parentWidth - w, (parentHeight - h) / 2, w, h);
        slider = QRect(w, 0, w, h);
        break;
    case PULLOUT_LEFT:
        popup = QRect(0, (parentHeight - h) / 2, w, h);
        slider = QRect(-w, 0, w, h);
        break;
    }
    setGeometry(popup);
    mSlider->setGeometry(slider);
    mClosedPosition = slider.topLeft();
}

void cPopupMenuBase::DisconnectExternalControl()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->DisconnectCurrentWidget();
    }
}

void cPopupMenuBase::DoAddLayer()
{
    DisconnectExternalControl();
    AddToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
}

void cPopupMenuBase::Open()
{
    if (mClosed)
    {
        DoAddLayer();
    }
    if (mOpening)
    {
        return;
    }
    mOpening = true;
    DisconnectExternalControl();
    if (mClosing)
    {
        AbortClosing();
    }
    if (!mAnimate)
    {
        mSlider->move(mOpenPosition);
        FinishedOpening();
        return;
    }
    if (mClosed)
    {
        TRACE_ERROR("Shouldn't be possible! since click to open is disabled");
    }
    StartAnimation(mOpenPosition, OPEN_ALPHA, "FinishedOpening");
}

void cPopupMenuBase::FinishedOpening()
{
    mOpening = false;
    mOpen = true;
    mAnimation = nullptr;
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cPopupMenuBase::Close()
{
    PrivateClose(true);
}

void cPopupMenuBase::ForceClose()
{
    PrivateClose(false);
}

void cPopupMenuBase::PrivateClose(bool Animate)
{
    if (mClosed)
    {
        return;
    }
    if (mClosing)
    {
        if (Animate)
        {
            return;
        }
        AbortClosing();
    }
    mClosing = true;
    DisconnectExternalControl();
    if (mOpening)
    {
        AbortOpening();
    }
    for (const QPointer<cListSelectionWidget>& widget : qAsConst(mListSelectionWidgets))
    {
        if (widget != nullptr)
        {
            widget->CloseListBox();
        }
    }
    if (mOpen)
    {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    if (Animate && mAnimate)
    {
        StartAnimation(mClosedPosition, 0, "FinishedClosing");
        return;
    }
    mSlider->move(mClosedPosition);
    FinishedClosing();
}

void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemoveFromLayer();
}

void cPopupMenuBase::StartAnimation(QPoint Target, int Alpha, const char* FinishedMethod)
{
    auto* group = new QParallelAnimationGroup(this);
    auto* slide = new QPropertyAnimation(mSlider, "pos", group);
    slide->setStartValue(mSlider->pos());
    slide->setEndValue(Target);
    slide->setDuration(ANIMATION_MS);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    QWidget* dimming = parentWidget();
    if (mBlocking && dimming != nullptr && dimming->property("Alpha").isValid())
    {
        // The dimming turns round from wherever the slider is.
        auto* dim = new QPropertyAnimation(dimming, "Alpha", group);
        dim->setStartValue(int(GetCurrentOpenFraction() * OPEN_ALPHA));
        dim->setEndValue(Alpha);
        dim->setDuration(ANIMATION_MS);
        dim->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(dim);
    }
    connect(group, &QAbstractAnimation::finished, this,
            [this, FinishedMethod]() { QMetaObject::invokeMethod(this, FinishedMethod, Qt::DirectConnection); });
    connect(group, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    mAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::AnimationDeleted()
{
    mAnimation = nullptr;
}

void cPopupMenuBase::AbortAnimation()
{
    if (mAnimation == nullptr)
    {
        return;
    }
    QAbstractAnimation* animation = mAnimation;
    mAnimation = nullptr;
    // Forgotten: neither its end nor its deletion concerns the menu any more.
    animation->disconnect(this);
    animation->stop();
}

void cPopupMenuBase::AbortOpening()
{
    mOpening = false;
    AbortAnimation();
}

void cPopupMenuBase::AbortClosing()
{
    mClosing = false;
    AbortAnimation();
}

float cPopupMenuBase::GetCurrentOpenFraction() const
{
    const int total =
        std::abs(mOpenPosition.x() - mClosedPosition.x()) + std::abs(mOpenPosition.y() - mClosedPosition.y());
    if (total == 0)
    {
        return 0.0f;
    }
    const QPoint position = mSlider->pos();
    const int travelled = std::abs(position.x() - mClosedPosition.x()) + std::abs(position.y() - mClosedPosition.y());
    return std::min(1.0f, float(travelled) / float(total));
}

void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget* Widget)
{
    if (Widget != nullptr && !mListSelectionWidgets.contains(Widget))
    {
        mListSelectionWidgets.append(Widget);
    }
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget* Widget)
{
    mListSelectionWidgets.removeOne(Widget);
}

void cPopupMenuBase::ToggleDisplayState()
{
    if (mOpen || mOpening)
    {
        Close();
    }
    else if (mClosed || mClosing)
    {
        Open();
    }
}

void cPopupMenuBase::ExternalCloseRequest(QPoint)
{
    if (mOpen || mOpening)
    {
        Close();
    }
}

bool cPopupMenuBase::event(QEvent* Event)
{
    // Presses on the menu's empty area must not reach the widgets below it.
    if (mOpen && !mOpening && !mClosing && !mClosed)
    {
        switch (Event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            break;
        }
    }
    return QWidget::event(Event);
}
