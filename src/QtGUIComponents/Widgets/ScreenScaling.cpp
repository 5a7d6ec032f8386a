#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGuiApplication>

void cScreenScaling::SetScalingFactor(double Factor)
{
    mScreenScalingFactor = Factor;
    mQMLFontScalingFactor = Factor * (qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
}
