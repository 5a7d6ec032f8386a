#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

cCancelConnectionForm::cCancelConnectionForm(QWidget* parent)
    : cSplashScreenBase(parent), mCancelButton(new cSwitchWidget(GetBackground()))
{
    setObjectName(QStringLiteral("CancelConnectionForm"));
    const int width = ScaleDown(BUTTON_WIDTH);
    mCancelButton->setObjectName(QStringLiteral("CancelConnectionButton"));
    mCancelButton->setGeometry(GetBackground()->width() / 2 - width / 2, ScaleDown(BUTTON_TOP), width,
                               ScaleDown(BUTTON_HEIGHT));
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_DEFAULT);
    mCancelButton->SetLabelText(tr("Cancel Connection", "Button label"));
    SetLine1Text(tr("Connecting to RurOdaz"));
    SetLine2Text(tr("Please wait..."));
    connect(mCancelButton, &cSwitchWidget::Pressed, this, &cCancelConnectionForm::CancelPressed, Qt::DirectConnection);
}

void cCancelConnectionForm::CancelPressed()
{
    if (mCancelRequested)
    {
        return;
    }
    mCancelRequested = true;
    cSurfaceDiscoveryObject* discoveryObject = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (discoveryObject == nullptr)
    {
        TRACE_ERROR("No surface connection to cancel");
        return;
    }
    discoveryObject->RequestCanceledConnection();
}
