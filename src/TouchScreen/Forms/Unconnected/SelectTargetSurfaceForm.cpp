#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

#include "QZTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"

cSelectTargetSurfaceForm::cSelectTargetSurfaceForm(cFormBase* Holder)
    : cSelectTargetFormBase(QString::fromLatin1(FIND_NAME), Holder)
{
    setObjectName(QStringLiteral("SelectTargetSurfaceForm"));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    CreateTitle(this, tr("Surface Connection"), QRect(0, 0, 200, 30));
    CreateAddressButton(this, QRect(0, 30, 200, 30));
    CreateApplyAndCancelButtons(this, QRect(250, 30, 100, 30), QRect(250, 90, 100, 30));
    CreateUnitList(this, QRect(0, 90, 200, 300), QStringLiteral("SurfaceList"));
    const double factor = cScreenScaling::GetScalingFactor();
    CreateSetTargetPopup(tr("Set target Surface"), tr("This will restart the application. Continue?"))
        ->SetScreenDimensions(int(cScreenScaling::DESIGN_SCREEN_WIDTH * factor),
                              int(cScreenScaling::DESIGN_SCREEN_HEIGHT * factor));
    ConnectControls();
    // Chosen before the first filling, as on the mix-rack form, so that the
    // list selects the surface in force from the start.
    mChosenAddress = QHostAddress(GetTargetText());
    PopulateUnitsList();
    CancelPressed();
}

QString cSelectTargetSurfaceForm::GetTargetText() const
{
    const cTouchScreenApplicationInterface* application = cTouchScreenApplicationInterface::Instance();
    return application != nullptr ? application->GetTargetSurfaceHostName() : QString();
}

void cSelectTargetSurfaceForm::ApplyTarget(const char* HostName)
{
    TRACE_DIAGNOSTIC("Setting target Surface: %s", HostName);
    cTouchScreenApplicationInterface* application = cTouchScreenApplicationInterface::Instance();
    if (application == nullptr)
    {
        TRACE_ERROR("No application to give the target Surface %s", HostName);
        return;
    }
    application->SetTargetSurfaceHostName(HostName);
}
