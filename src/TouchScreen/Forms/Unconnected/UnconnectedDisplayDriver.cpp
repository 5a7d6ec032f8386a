#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "QZTCommon/QZTDefines.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToMixRackForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <cmath>

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(const cControlData& ControlData, QWidget* parent)
    : cImageWidget(parent), cControlData(ControlData)
{
    setObjectName(QStringLiteral("UnconnectedDisplayDriver"));
    const double scale = cScreenScaling::GetScalingFactor();
    setFixedSize(int(cScreenScaling::DESIGN_SCREEN_WIDTH * scale), int(cScreenScaling::DESIGN_SCREEN_HEIGHT * scale));
    SetImage(QImage(BACKGROUND_IMAGE), STRETCH);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen()
{
    DeleteCurrentForm();
    ShowForm(new cConnectingToSurfaceForm(this), QStringLiteral("ConnectingToSurfaceFormHolder"),
             SCREEN_CONNECTING_TO_SURFACE);
}

void cUnconnectedDisplayDriver::ShowConnectingToMixRackScreen()
{
    DeleteCurrentForm();
    ShowForm(new cConnectingToMixRackForm(this), QStringLiteral("ConnectingToMixRackFormHolder"),
             SCREEN_CONNECTING_TO_MIX_RACK);
}

void cUnconnectedDisplayDriver::ShowCancelConnectionScreen()
{
    DeleteCurrentForm();
    ShowForm(new cCancelConnectionForm(this), QStringLiteral("CancelConnectionFormHolder"), SCREEN_CANCEL_CONNECTION);
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType)
{
    DeleteCurrentForm();
    ShowForm(new cUnconnectedRootForm(SubType, *this, this), QStringLiteral("UnconnectedRootForm"),
             SCREEN_CONNECTION_FAILED);
    mFailedSubType = SubType;
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack)
{
    DeleteCurrentForm();
    ShowForm(new cLostCommsForm(SurfaceReportsLost, LostSurface, LostMixRack, *this, this),
             QStringLiteral("LostCommsFormHolder"), SCREEN_LOST_COMMS);
}

cFormBase* cUnconnectedDisplayDriver::GetFormBase() const
{
    return mCurrentHolder != nullptr ? mCurrentHolder->GetForm() : nullptr;
}

void cUnconnectedDisplayDriver::DeleteCurrentForm()
{
    if (mCurrentHolder != nullptr)
    {
        mCurrentHolder->hide();
        delete mCurrentHolder;
        mCurrentHolder = nullptr;
    }
    mCurrentScreen = SCREEN_NONE;
}

void cUnconnectedDisplayDriver::ShowAllForms()
{
    ShowCancelConnectionScreen();
    ShowConnectingToSurfaceScreen();
    ShowConnectingToMixRackScreen();
    ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT);
    ShowLostCommsScreen(true, true, true);
    DeleteCurrentForm();
}

void cUnconnectedDisplayDriver::ShowForm(cFormBase* Form, const QString& HolderName, eScreen Screen)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size(int(std::lround(cScreenScaling::DESIGN_SCREEN_WIDTH * scale)),
                     int(std::lround(cScreenScaling::DESIGN_SCREEN_HEIGHT * scale)));
    cFormHolder* holder = new cFormHolder(*this, Form, size);
    holder->setObjectName(HolderName);
    holder->setParent(this);
    holder->AboutToShowForm();
    holder->show();
    mCurrentHolder = holder;
    mCurrentScreen = Screen;
}
