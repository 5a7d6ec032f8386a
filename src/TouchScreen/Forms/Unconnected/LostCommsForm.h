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
    static constexpr const char* COMMON_UI_CONTEXT = "Common UI";
    // Texts and buttons sit at fixed, unscaled offsets from the panel's centre.
    static constexpr int TEXT_LEFT_OFFSET = -200;
    static constexpr int TEXT_WIDTH = 400;
    static constexpr int TEXT_HEIGHT = 30;
    static constexpr int TITLE_TOP_OFFSET = -105;
    static constexpr int SURFACE_REPORTS_TOP_OFFSET = -75;
    static constexpr int LOST_SURFACE_TOP_OFFSET = -45;
    static constexpr int LOST_MIX_RACK_TOP_OFFSET = -15;
    static constexpr int BUTTON_TOP_OFFSET = 285;
    static constexpr int BUTTON_WIDTH = 180;
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr int SHUT_DOWN_LEFT_OFFSET = -275;
    static constexpr int RESTART_LEFT_OFFSET = 95;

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
