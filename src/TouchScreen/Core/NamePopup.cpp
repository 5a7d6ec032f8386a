#include "TouchScreen/Core/NamePopup.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/UILayer.h"
#include "TouchScreen/Core/XcbHelper.h"

cNamePopup::cNamePopup(QWidget* parent, bool QuickNamesShown) : QWidget(parent), mQuickNamesShown(QuickNamesShown)
{
    hide();
}

void cNamePopup::SetFormBase(cFormBase* Form)
{
    mForm = Form;
    CreateUI();
    mReady = true;
}

void cNamePopup::CreateUI()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mNameEditWidget = new cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, mQuickNamesShown, mCloseOnApply, mPanel);
    mNameEditWidget->setObjectName(QStringLiteral("NameEditWidget"));
    mNameEditWidget->setContentsMargins(10, 10, 10, 10);
    mNameEditWidget->setFixedSize(POPUP_WIDTH, POPUP_HEIGHT);
    connect(mNameEditWidget, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEditWidget, &cNameEditWidget::Close, this, &cNamePopup::Close);
    mPanel->setFixedSize(POPUP_WIDTH, POPUP_HEIGHT);
    setFixedSize(POPUP_WIDTH, POPUP_HEIGHT);
}

void cNamePopup::SetText(const QString& Text)
{
    if (mNameEditWidget != nullptr)
    {
        mNameEditWidget->SetText(Text);
    }
}

void cNamePopup::Display()
{
    if (!mReady)
    {
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    mLayerRect =
        QRect(int((AREA_WIDTH * s - width()) * 0.5), int((AREA_HEIGHT * s - height()) * 0.5), width(), height());
    mForm->AddToLocalLayer(this, mLayerRect, UI_LAYER_BASE, true);
    cXcbHelper::ActivateWindow(this);
}

void cNamePopup::Close()
{
    if (!mReady)
    {
        return;
    }
    mForm->RemoveFromLocalLayer(this);
}

void cNamePopup::ExternalCloseRequest(QPoint Point)
{
    if (!mLayerRect.contains(Point))
    {
        Close();
    }
}

void cNamePopup::ApplyButtonPressed(QString Text)
{
    if (mCloseOnApply)
    {
        Close();
    }
    emit NameApplied(Text);
}
