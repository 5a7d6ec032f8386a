#include "TouchScreen/Core/QMLEngineManager.h"

#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QQmlContext>

namespace
{
const QString GRAPHICS_FACTORY_PROVIDER = QStringLiteral("graphicsfactory");
} // namespace

// Resources of a static library are only there once initialised by name, and
// Q_INIT_RESOURCE must not stand inside a namespace.
static void InitialiseSharedQmlResources()
{
    Q_INIT_RESOURCE(TVQmlControls);
    Q_INIT_RESOURCE(PopupMessageQml);
}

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
    Init();
    ReloadScreenScaling();
}

void cQMLEngineManager::Init()
{
    if (mEngine.imageProvider(GRAPHICS_FACTORY_PROVIDER) != nullptr)
    {
        return;
    }
    InitialiseSharedQmlResources();
    mEngine.addImportPath(QStringLiteral("qrc:/qml"));
    // The engine owns the provider.
    mEngine.addImageProvider(GRAPHICS_FACTORY_PROVIDER, new cQMLFactoryImageProvider);
}

void cQMLEngineManager::ReloadScreenScaling()
{
    mEngine.rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"),
                                              cScreenScaling::GetScalingFactor());
    mEngine.rootContext()->setContextProperty(QStringLiteral("_fontScalingFactor"),
                                              cScreenScaling::GetQMLFontScalingFactor());
}
