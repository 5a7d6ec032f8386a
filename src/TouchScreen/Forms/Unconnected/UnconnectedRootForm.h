#pragma once

#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "TouchScreen/Core/FormBase.h"

class cDiscoveryObjectBase;
class cEventLogForm;
class cNetworkConnectionCounter;
class cPopupMessage;
class cSurfaceDiscoveryObjectBase;
class cReridOdoDiscoveryObjectBase;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;
class cUINetworkSettingsManager;
class cUnconnectedSubForm;

// The connection-failed screen: what failed, the state of the surface and
// mix rack connections, and the tools that work without a connection.
class cUnconnectedRootForm : public cFormBase
{
    Q_OBJECT

public:
    cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes SubType, const cControlData& ControlData,
                         QWidget* parent);
    ~cUnconnectedRootForm() override;

protected:
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;

private slots:
    void ChooseSurfacePressed();
    void ChooseMixRackPressed();
    void NetworkSettingsPressed();
    void FirmwareVersionsPressed();
    void ChangeUserPressed();
    void EventLogsPressed();
    void HelpPressed();
    void ShutDownPressed();
    void RestartPressed();
    void SetHelpTag();

private:
    using tSlot = void (cUnconnectedRootForm::*)();

    void CreateUI();
    cTextDisplay* AddText(const QString& Text, int FontStyle, Qt::Alignment Alignment, const QRect& Geometry,
                          const QString& Name);
    cSwitchWidget* AddButton(QWidget* Panel, const char* Label, const char* Style, const QPoint& Position, bool Shown,
                             const QString& Name, tSlot Slot);
    cPopupMessage* CreatePowerPopup(const char* Title, const char* Text);
    QString GetSurfaceState(const cSurfaceDiscoveryObjectBase* Surface, bool& Connected) const;
    QString GetMixRackState(const cReridOdoDiscoveryObjectBase* MixRack, bool& Connected) const;
    void CreateNetworkManagers(cDiscoveryObjectBase* Unit, const char* CounterName, bool MixRack,
                               cNetworkConnectionCounter*& Counter, cUINetworkSettingsManager*& Manager);
    cUnconnectedSubForm* CreateSubForm(cFormBase* Inner, const QString& Title, const char* HelpKey);
    void ShowSubForm(cUnconnectedSubForm* SubForm);
    // Null, with a trace, without the surface's counter and manager.
    cFormBase* CreateNetworkForm();

    eTouchScreenConnectionFailedSubTypes mSubType;
    cUIFirmwareVersions* mFirmwareVersions = nullptr;
    cSwitchWidget* mChooseSurfaceButton = nullptr;
    cSwitchWidget* mChooseMixRackButton = nullptr;
    cSwitchWidget* mNetworkSettingsButton = nullptr;
    cSwitchWidget* mFirmwareButton = nullptr;
    cSwitchWidget* mChangeUserButton = nullptr;
    cSwitchWidget* mDiagnosticsButton = nullptr;
    cSwitchWidget* mHelpButton = nullptr;
    cSwitchWidget* mPowerDownButton = nullptr;
    bool mPowerDownPending = false;
    cSwitchWidget* mRestartButton = nullptr;
    bool mRestartPending = false;
    cUnconnectedSubForm* mSurfaceTargetSubForm = nullptr;
    cUnconnectedSubForm* mMixRackTargetSubForm = nullptr;
    cUnconnectedSubForm* mNetworkSettingsSubForm = nullptr;
    cUnconnectedSubForm* mFirmwareSubForm = nullptr;
    cUnconnectedSubForm* mDiagnosticsSubForm = nullptr;
    cEventLogForm* mEventLogForm = nullptr;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mRestartPopup = nullptr;
    cNetworkConnectionCounter* mMixRackConnectionCounter = nullptr;
    cNetworkConnectionCounter* mSurfaceConnectionCounter = nullptr;
    cUINetworkSettingsManager* mMixRackNetworkSettingsManager = nullptr;
    cUINetworkSettingsManager* mSurfaceNetworkSettingsManager = nullptr;
};
