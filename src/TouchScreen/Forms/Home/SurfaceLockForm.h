#pragma once

#include "TouchScreen/Core/FormBase.h"

#include <QPoint>

class cImageWidget;
class cLoginForm;
class cSwitchWidget;

// The full-screen lock picture shown while the surface is locked, with its
// "Unlock Surface" button. A user with the blank password unlocks at once;
// any other user logs in first.
class cSurfaceLockForm : public cFormBase
{
    Q_OBJECT

public:
    cSurfaceLockForm(const cControlData& ControlData, QWidget* parent);
    ~cSurfaceLockForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

public slots:
    // The lock screen is never closed from outside.
    void ExternalCloseRequest(QPoint) {}

private slots:
    void UnlockSurfaceButtonPressed();
    void UserLogin();

private:
    void CreateUI();
    static void UnlockSurface();

    cImageWidget* mBackgroundImage = nullptr;
    cSwitchWidget* mUnlockButton = nullptr;
    cLoginForm* mLoginForm = nullptr;
    bool mBackgroundOnGlobalLayer = false;
    bool mLoginFormOnGlobalLayer = false;
    bool mUnlockRequested = false;
};
