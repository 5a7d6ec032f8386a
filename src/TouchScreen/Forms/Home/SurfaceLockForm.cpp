#include "TouchScreen/Forms/Home/SurfaceLockForm.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Forms/Home/LoginForm.h"

namespace
{
constexpr int LOGIN_FORM_WIDTH = 700;
constexpr int LOGIN_FORM_HEIGHT = 500;
} // namespace

cSurfaceLockForm::cSurfaceLockForm(const cControlData& ControlData, QWidget* parent) : cFormBase(ControlData, parent)
{
    setObjectName(QStringLiteral("SurfaceLockForm"));
    CreateUI();
    connect(mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockForm::UnlockSurfaceButtonPressed);
}

cSurfaceLockForm::~cSurfaceLockForm()
{
    if (mBackgroundOnGlobalLayer)
    {
        RemoveFromGlobalLayer(mBackgroundImage);
    }
    if (mLoginFormOnGlobalLayer)
    {
        RemoveFromGlobalLayer(mLoginForm);
    }
    delete mBackgroundImage;
    delete mLoginForm;
}

void cSurfaceLockForm::CreateUI()
{
    setObjectName(QStringLiteral("cSurfaceLockForm"));
    resize(cScreenScaling::DESIGN_SCREEN_WIDTH, cScreenScaling::DESIGN_SCREEN_HEIGHT);
    setWindowTitle(QString());

    // Shown on the holder's global layer, so it has no parent of its own.
    mBackgroundImage = new cImageWidget(nullptr);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mBackgroundImage->setGeometry(0, 0, cScreenScaling::DESIGN_SCREEN_WIDTH, cScreenScaling::DESIGN_SCREEN_HEIGHT);
    mBackgroundImage->SetImage(QImage(LOCK_SCREEN_IMAGE), cImageWidget::NATURAL_SIZE);

    mUnlockButton = new cSwitchWidget(mBackgroundImage);
    mUnlockButton->setObjectName(QStringLiteral("mUnlockButton"));
    mUnlockButton->setGeometry(422, 490, 180, 30);
    mUnlockButton->setMinimumSize(180, 30);
    mUnlockButton->setMaximumSize(180, 30);
    // The lock button wears the fonts of the yellow momentary style.
    SetSwitchStyleAndFonts(mUnlockButton, QStringLiteral("MOMENTARY_YELLOW"));
    mUnlockButton->SetStyle(QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"), false);
    mUnlockButton->SetLabelText(tr("Unlock Surface"));
    mUnlockButton->setVisible(GetTouchScreenType() == SETTINGS_SCREEN || GetTouchScreenType() == UNIFIED_SCREEN);
}

void cSurfaceLockForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (!mBackgroundOnGlobalLayer)
    {
        AddToGlobalLayer(mBackgroundImage, mBackgroundImage->geometry(), UI_LAYER_LOCK_SCREEN, false);
        mBackgroundOnGlobalLayer = true;
    }
    if (mUnlockRequested && !mLoginFormOnGlobalLayer)
    {
        AddToGlobalLayer(mLoginForm, mLoginForm->geometry(), UI_LAYER_LOCK_SCREEN, false);
        mLoginFormOnGlobalLayer = true;
    }
}

void cSurfaceLockForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mBackgroundOnGlobalLayer)
    {
        RemoveFromGlobalLayer(mBackgroundImage);
        mBackgroundOnGlobalLayer = false;
    }
    if (mLoginFormOnGlobalLayer)
    {
        RemoveFromGlobalLayer(mLoginForm);
        mLoginFormOnGlobalLayer = false;
    }
}

void cSurfaceLockForm::UnlockSurfaceButtonPressed()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        TRACE_ERROR("No UI manager holder to unlock the surface with");
        return;
    }
    cUIUserProfileManager* profileManager = holder->GetUIUserProfileManager();
    if (profileManager->GetCurrentUserProfile().GetPasswordHash() == BLANK_PASSWORD_HASH)
    {
        UnlockSurface();
        return;
    }
    mUnlockRequested = true;
    if (mLoginForm == nullptr)
    {
        const double scale = cScreenScaling::GetScalingFactor();
        mLoginForm = new cLoginForm(true, true, QStringLiteral("SurfaceLockLogin"), *this, this);
        mLoginForm->setFixedSize(int(LOGIN_FORM_WIDTH * scale), int(LOGIN_FORM_HEIGHT * scale));
        mLoginForm->move(int((cScreenScaling::DESIGN_SCREEN_WIDTH * scale - mLoginForm->width()) / 2),
                         int((cScreenScaling::DESIGN_SCREEN_HEIGHT * scale - mLoginForm->height()) / 2));
        mLoginForm->SetFormHolder(GetFormHolder());
    }
    // Unique, so that pressing twice still unlocks once per login.
    connect(profileManager, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin,
            Qt::UniqueConnection);
    mLoginForm->Open();
    if (IsShowingForm())
    {
        mLoginFormOnGlobalLayer = true;
        AddToGlobalLayer(mLoginForm, mLoginForm->geometry(), UI_LAYER_LOCK_SCREEN, false);
    }
}

void cSurfaceLockForm::UserLogin()
{
    mLoginFormOnGlobalLayer = false;
    mUnlockRequested = false;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
    {
        disconnect(holder->GetUIUserProfileManager(), &cUIUserProfileManager::UserLogin, this,
                   &cSurfaceLockForm::UserLogin);
    }
    RemoveFromGlobalLayer(mLoginForm);
    UnlockSurface();
}

void cSurfaceLockForm::UnlockSurface()
{
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr)
    {
        TRACE_ERROR("No surface to unlock");
        return;
    }
    surface->SetSurfaceLock(false);
}
