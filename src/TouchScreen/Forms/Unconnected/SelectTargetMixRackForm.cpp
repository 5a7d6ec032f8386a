#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackForm.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/MultiUnitFinder.h"

namespace
{
cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject()
{
    return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
}
} // namespace

cSelectTargetMixRackForm::cSelectTargetMixRackForm(bool InSetup, cFormBase* Holder)
    : cSelectTargetFormBase(QString::fromLatin1(FIND_NAME), Holder), mVirtualMixRack(IsSurfaceTargetVirtual())
{
    setObjectName(QStringLiteral("SelectTargetMixRackForm"));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    cStyledPanel* panel = new cStyledPanel(this);
    panel->setGeometry(PANEL_MARGIN, PANEL_MARGIN, FORM_WIDTH - 2 * PANEL_MARGIN, FORM_HEIGHT - 12);
    panel->SetStyle(InSetup ? QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER") : QStringLiteral("TRANSPARENT"),
                    false);

    CreateTitle(panel, tr("RurOdaz Connection"), QRect(310, 10, 150, 30));
    CreateAddressButton(panel, QRect(300, 50, 170, 30));
    CreateUnitList(panel, QRect(285, 110, 200, 230), QStringLiteral("ReridodoList"));
    CreateApplyAndCancelButtons(panel, QRect(275, 370, 100, 30), QRect(395, 370, 100, 30));
    CreateSetTargetPopup(tr("Set Target RurOdaz"), tr("This will restart the desk!\nIf using an IP address please "
                                                      "ensure that\nit matches the IP address of your Mixrack.\n"
                                                      "Continue?"))
        ->setGeometry(145, 450, 500, 300);

    mChosenName = GetTargetText();
    mChosenAddress = QHostAddress(mChosenName);
    PopulateUnitsList();
    ConnectControls();
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (managers != nullptr && managers->GetMixRackNetworkSettingsManager() != nullptr)
    {
        connect(managers->GetMixRackNetworkSettingsManager(), &cUINetworkSettingsManager::IPAddressChanged, this,
                &cSelectTargetMixRackForm::MixrackIPSettingsChanged);
    }
    CancelPressed();
    CheckForDirtyState();
}

bool cSelectTargetMixRackForm::IsSurfaceTargetVirtual()
{
    const cSurfaceDiscoveryObject* discoveryObject = GetSurfaceDiscoveryObject();
    return discoveryObject != nullptr && discoveryObject->IsTargetVirtualReridOdo();
}

QString cSelectTargetMixRackForm::GetTargetText() const
{
    const cSurfaceDiscoveryObject* discoveryObject = GetSurfaceDiscoveryObject();
    return discoveryObject != nullptr ? QString::fromLocal8Bit(discoveryObject->GetTargetReridOdoHostName())
                                      : QString();
}

bool cSelectTargetMixRackForm::MatchesChoice(const sUnit& Unit)
{
    if ((!mChosenAddress.isNull() && mChosenAddress == Unit.mAddress) ||
        (!mChosenName.isNull() && mChosenName == Unit.mUnitName))
    {
        mChosenName = Unit.mUnitName;
        mChosenAddress = Unit.mAddress;
        return true;
    }
    return false;
}

bool cSelectTargetMixRackForm::IsChoiceDirty() const
{
    return IsSurfaceTargetVirtual() != mVirtualMixRack;
}

void cSelectTargetMixRackForm::RevertChoice()
{
    mVirtualMixRack = IsSurfaceTargetVirtual();
}

void cSelectTargetMixRackForm::ResolveChosenAddress()
{
    if (mChosenAddress.isNull() && gMultiUnitFinder != nullptr)
    {
        mChosenAddress = gMultiUnitFinder->GetHostAddressByUnitName(QString::fromLatin1(FIND_NAME), mChosenName);
    }
}

void cSelectTargetMixRackForm::MixrackIPSettingsChanged(QString HostName)
{
    GetAddressButton()->SetLabelText(HostName);
}

void cSelectTargetMixRackForm::ApplyTarget(const char* HostName)
{
    TRACE_DIAGNOSTIC("Setting Target RurOdaz: %s", HostName);
    cSurfaceDiscoveryObject* discoveryObject = GetSurfaceDiscoveryObject();
    if (discoveryObject == nullptr)
    {
        TRACE_ERROR("No surface to give the target RurOdaz %s", HostName);
        return;
    }
    discoveryObject->SetTargetReridOdoHostName(HostName, true, mVirtualMixRack);
}
