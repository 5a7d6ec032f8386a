#include "TouchScreen/Core/LoginMenuHandler.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Home/LoginForm.h"
#include "TouchScreen/Forms/Pages/ImageForm.h"

#include <cmath>

namespace
{
const QSize LOGIN_SIZE(1024, 768);
const char* const SPLASH_IMAGE = "://Backgrounds/Splash screen.png";
} // namespace

cLoginMenuHandler::cLoginMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateLoginForm();
}

void cLoginMenuHandler::CreateLoginForm()
{
    switch (GetTouchScreenType())
    {
    case PROCESSING_SCREEN:
    case EXTERNAL_SCREEN:
    {
        cImageForm* form = new cImageForm(*this, nullptr);
        const QImage image(QString::fromLatin1(SPLASH_IMAGE));
        const double factor = cScreenScaling::GetScalingFactor();
        const QSize size(int(std::round(image.width() * factor)), int(std::round(image.height() * factor)));
        form->SetImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        CreateHolder(form, LOGIN_SIZE, "BlankLoginFormHolder", false);
        break;
    }
    case SETTINGS_SCREEN:
    case UNIFIED_SCREEN:
        CreateHolder(new cLoginForm(true, false, QStringLiteral("Main Login Form"), *this, nullptr), LOGIN_SIZE,
                     "LoginFormHolder", false);
        break;
    }
}
