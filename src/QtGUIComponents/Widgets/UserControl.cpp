#include "QtGUIComponents/Widgets/UserControl.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/ThemeColours.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>

cUserControl::cUserControl(ULONG CreationFlags, QWidget* parent)
    : cSingleTouchWidget(parent, true, false), mCreationFlags(CreationFlags),
      mExternalControlAllowed((CreationFlags & CREATION_FLAG_EXTERNAL_CONTROL) != 0),
      mHighlightWhileTouched((CreationFlags & CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED) != 0 &&
                             (CreationFlags & CREATION_FLAG_EXTERNAL_CONTROL) == 0)
{
    connect(this, &cUserControl::RequestShow, this, &QWidget::show);
    connect(this, &cUserControl::RequestHide, this, &QWidget::hide);
}

cUserControl::~cUserControl()
{
    emit AboutToBeDeleted();
}

void cUserControl::SetBypassed(bool Bypassed)
{
    mBypassed = Bypassed;
    VisualUpdate();
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    TRACE_ERROR("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::VisualUpdate()
{
    if (mDisplayedAsConnected && mExternalControlEffectEnabled)
    {
        if (mShadowEffect == nullptr)
        {
            mShadowEffect = new QGraphicsDropShadowEffect;
            const cThemeColours* theme = cThemeColours::Instance();
            mShadowEffect->setColor(theme != nullptr ? theme->GetTFTActiveColour() : QColor(255, 165, 0));
            mShadowEffect->setBlurRadius(20.0);
            mShadowEffect->setOffset(0, 0);
            mShadowEffect->setEnabled(false);
            QWidget* parent = parentWidget();
            // A labelled component glows as a whole, label included.
            if (parent != nullptr && parent->inherits("cLabeledComponent"))
            {
                parent->setGraphicsEffect(mShadowEffect);
            }
            else
            {
                setGraphicsEffect(mShadowEffect);
            }
        }
        mShadowEffect->setEnabled(true);
    }
    else if (mShadowEffect != nullptr)
    {
        mShadowEffect->setEnabled(false);
    }
    cDrawingUtility::Update(this);
}

void cUserControl::SetCurrentIntPosSquish(int Position)
{
    if (Position > 255)
    {
        TRACE_ERROR("Pos %d is greater than 255", Position);
        Position = 255;
    }
    else if (Position < 0)
    {
        TRACE_ERROR("Pos %d is negative", Position);
        Position = 0;
    }
    SetCurrentPos(std::clamp(float(Position) / 255.0f, 0.0f, 1.0f));
}

void cUserControl::SetExternalControlSuspended(bool Suspended)
{
    mExternalControlSuspended = Suspended;
    if (Suspended && mConnected)
    {
        emit DisconnectionRequested();
    }
}

void cUserControl::EnableExternalControlEffect(bool Enabled)
{
    mExternalControlEffectEnabled = Enabled;
    cDrawingUtility::Update(this);
}

void cUserControl::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::ConnectedToExternalControl()
{
    if (mConnected)
    {
        return;
    }
    mConnected = true;
    DisplayAsConnectedToExternalControl();
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mConnected)
    {
        return;
    }
    mConnected = false;
    DisplayAsDisconnectedFromExternalControl();
    emit ConnectionChanged(false);
}

void cUserControl::SetDisplayAsConnectedToExternalControl(bool Connected)
{
    if (Connected)
    {
        DisplayAsConnectedToExternalControl();
    }
    else
    {
        DisplayAsDisconnectedFromExternalControl();
    }
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (!mDisplayedAsConnected && DisplayAsConnectedEnabled())
    {
        mDisplayedAsConnected = true;
        VisualUpdate();
        emit DisplayAsConnected(true);
    }
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (mDisplayedAsConnected)
    {
        mDisplayedAsConnected = false;
        VisualUpdate();
        emit DisplayAsConnected(false);
    }
}

bool cUserControl::CanToggleConnection() const
{
    return mExternalControlAllowed && !(mDontToggleConnection && mConnected) && !mExternalControlSuspended;
}

bool cUserControl::DisplayAsConnectedEnabled()
{
    const cUISettings* settings = cUISettings::Instance();
    return settings != nullptr && settings->GetEnableDisplayAsConnected();
}

void cUserControl::PublicToggleConnection()
{
    if (CanToggleConnection())
    {
        emit ToggleConnection();
    }
}

void cUserControl::PublicRequestConnection()
{
    if (mExternalControlAllowed && !mExternalControlSuspended)
    {
        emit ConnectionRequested();
    }
}

void cUserControl::PublicRequestDisconnection()
{
    if (mExternalControlAllowed)
    {
        emit DisconnectionRequested();
    }
}

void cUserControl::Repaint()
{
    cDrawingUtility::Update(this);
}

bool cUserControl::StartDragging()
{
    if (!mDragging && (mMouseControlForced || !mMouseControlSuspended))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    return mDragging;
}

void cUserControl::StopDragging()
{
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
}
