#include "QtGUIComponents/Widgets/TVCCTextHover.h"

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

cTVCCTextHover::cTVCCTextHover(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, const cTVCCFormat* Format,
                               QWidget* parent)
    : cTwinTextWidget(ValueStyle, UnitsStyle, parent), mInterpreter(new cTVCCValueInterpreterQObject(0, Format, this)),
      mOpacityEffect(new QGraphicsOpacityEffect(this)),
      mFadeAnimation(new QPropertyAnimation(mOpacityEffect, "opacity", this)), mHoldTimer(new QTimer(this)),
      mBoundingWidget(parent)
{
    mOpacityEffect->setOpacity(0.0);
    setGraphicsEffect(mOpacityEffect);
    mHoldTimer->setSingleShot(true);
    mHoldTimer->setInterval(mHoldTime);
    connect(mHoldTimer, &QTimer::timeout, this, &cTVCCTextHover::HideValue, Qt::QueuedConnection);
    StopAnimation(true);
    ConnectToValueInterpreter(mInterpreter);
    connect(this, &cTVCCTextHover::TriggerUpdateWidth, this, &cTVCCTextHover::UpdateWidth, Qt::QueuedConnection);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double cTVCCTextHover::GetOpacity() const
{
    return mOpacityEffect->opacity();
}

void cTVCCTextHover::SetCCValue(UWORD Value, int X, int Y, bool Above, bool ShowValue)
{
    mAnchorX = X;
    mAnchorY = Y;
    mAbove = Above;
    mInterpreter->EmitInterpretedValue(Value);
    emit TriggerUpdateWidth(ShowValue);
}

void cTVCCTextHover::SetLocationWithoutAnimation(int X, int Y, bool Above)
{
    mAnchorX = X;
    mAnchorY = Y;
    mAbove = Above;
    const int boundingWidth = mBoundingWidget != nullptr ? mBoundingWidget->width() : 0;
    const int boundingHeight = mBoundingWidget != nullptr ? mBoundingWidget->height() : 0;
    int left = X - width() / 2;
    if (left < 0)
    {
        left = 0;
    }
    else if (left + width() >= boundingWidth)
    {
        left = boundingWidth - width() - 1;
    }
    int top = Above ? Y - height() : Y;
    if (top < 0)
    {
        top = 0;
    }
    else if (top + height() >= boundingHeight)
    {
        top = boundingHeight - height() - 1;
    }
    move(left, top);
}

void cTVCCTextHover::SetDurations(int FadeIn, int Hold, int FadeOut)
{
    mFadeInTime = FadeIn;
    mHoldTime = Hold;
    mFadeOutTime = FadeOut;
    mHoldTimer->setInterval(Hold);
}

void cTVCCTextHover::EnableVisuals(bool Enabled)
{
    mVisualsEnabled = Enabled;
    if (!Enabled)
    {
        StopAnimation(false);
    }
}

void cTVCCTextHover::FadeTo(double Opacity, int Duration)
{
    mFadeAnimation->stop();
    mFadeAnimation->setStartValue(mOpacityEffect->opacity());
    mFadeAnimation->setEndValue(Opacity);
    mFadeAnimation->setDuration(Duration);
    mFadeAnimation->start();
}

void cTVCCTextHover::StopAnimation(bool SkipNext)
{
    mHoldTimer->stop();
    FadeTo(0.0, 1);
    if (SkipNext)
    {
        mSkipNextFadeIn = true;
    }
}

void cTVCCTextHover::AnimateValueText()
{
    mSkipNextFadeIn = false;
    FadeTo(1.0, mFadeInTime);
    mHoldTimer->start();
}

void cTVCCTextHover::HideValue()
{
    mFadeAnimation->stop();
    mFadeAnimation->setStartValue(1.0);
    mFadeAnimation->setEndValue(0.0);
    mFadeAnimation->setDuration(mFadeOutTime);
    mFadeAnimation->start();
}

void cTVCCTextHover::UpdateWidth(bool ShowValue)
{
    const QSize value = GetValueTextDisplay()->sizeHint();
    const QSize units = GetUnitsTextDisplay()->sizeHint();
    setFixedSize(value.width() + units.width(), qMax(value.height(), units.height()));
    SetLocationWithoutAnimation(mAnchorX, mAnchorY, mAbove);
    if (mSkipNextFadeIn)
    {
        mSkipNextFadeIn = false;
        return;
    }
    if (mVisualsEnabled && ShowValue)
    {
        AnimateValueText();
    }
}
