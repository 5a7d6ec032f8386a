#include "TouchScreen/Core/QMLEngineManager.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QQmlContext>

cQMLEngineManager* cQMLEngineManager::Instance()
{
    if (!mInstance)
    {
        mInstance = new cQMLEngineManager;
    }
    return mInstance;
}

void cQMLEngineManager::DeleteInstance()
{
    delete mInstance;
    mInstance = nullptr;
}

cQMLEngineManager::cQMLEngineManager()
{
    ReloadScreenScaling();
}

void cQMLEngineManager::ReloadScreenScaling()
{
    mEngine.rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"),
                                              cScreenScaling::GetScalingFactor());
    mEngine.rootContext()->setContextProperty(QStringLiteral("_fontScalingFactor"),
                                              cScreenScaling::GetQMLFontScalingFactor());
}
