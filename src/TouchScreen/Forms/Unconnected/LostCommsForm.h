#pragma once

#include "TouchScreen/Core/FormBase.h"

class cSwitchWidget;

// Shown when an established link to the surface or the mix rack breaks: says
// which link was lost and offers to power down or restart.
class cLostCommsForm : public cFormBase
{
    Q_OBJECT

public:
    cLostCommsForm(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack, const cControlData& ControlData,
                   QWidget* parent);

protected:
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;

private slots:
    void ShutDownPressed();
    void RestartPressed();

private:
    void AddText(QWidget* Panel, const QString& Text, int Top);
    cSwitchWidget* AddButton(QWidget* Panel, const QString& Style, const QString& Label, int Left);
    void DisableButtons();

    cSwitchWidget* mShutDownButton;
    bool mShutDownPending = false;
    cSwitchWidget* mRestartButton;
    bool mRestartPending = false;
    cPopupMessage* mShutDownPopup;
    cPopupMessage* mRestartPopup;
};
