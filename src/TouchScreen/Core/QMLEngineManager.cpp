#include "TouchScreen/Core/QMLEngineManager.h"

#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QMLIncubationController.h"
#include "TouchScreen/Forms/Processing/QMLFXImageProvider.h"
#include "TouchScreen/Forms/Processing/QMLProcessingImageProvider.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>

namespace
{
const QColor BLOCKING_LAYER_COLOUR(25, 25, 25, 170);
const QColor TFT_ACTIVE_COLOUR(247, 173, 52, 255);
const QColor VIRTUAL_SOUND_CHECK_COLOUR(255, 90, 0, 255);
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
    if (mInstance != nullptr)
    {
        return mInstance;
    }
    cQMLEngineManager* manager = nullptr;
    {
        QMutexLocker locker(&mCreationMutex);
        if (mInstance != nullptr)
        {
            manager = mInstance;
        }
        else
        {
            mInstance = new cQMLEngineManager;
        }
    }
    if (manager != nullptr)
    {
        TRACE_ERROR("cQMLEngineManager creation contested. access may NULL");
        return manager;
    }
    mInstance->Init();
    return mInstance;
}

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager* manager = nullptr;
    {
        QMutexLocker locker(&mCreationMutex);
        manager = mInstance;
        mInstance = nullptr;
    }
    delete manager;
}

cQMLEngineManager::~cQMLEngineManager()
{
    // The engine first: it still refers to its incubation controller.
    delete mEngine;
    delete mIncubationController;
}

void cQMLEngineManager::Init()
{
    InitialiseSharedQmlResources();
    mEngine = new QQmlEngine;
    mEngine->setOutputWarningsToStandardError(false);
    // The program's QML modules ("import TVQml 1.0" with its documents) are
    // folders of the resources.
    mEngine->addImportPath(QStringLiteral("qrc:/qml"));
    mIncubationController = new cQMLIncubationController;
    mEngine->setIncubationController(mIncubationController);
    // The engine owns the providers.
    mEngine->addImageProvider(QStringLiteral("graphicsfactory"), new cQMLFactoryImageProvider);
    mEngine->addImageProvider(QStringLiteral("fximages"), new cQMLFXImageProvider);
    mEngine->addImageProvider(QStringLiteral("processingimages"), new cQMLProcessingImageProvider);
    QQmlContext* context = mEngine->rootContext();
    context->setContextProperty(QStringLiteral("_editor"), true);
    ReloadScreenScaling();
    context->setContextProperty(QStringLiteral("_blockingLayerColour"), BLOCKING_LAYER_COLOUR);
    context->setContextProperty(QStringLiteral("_tftActiveColour"), TFT_ACTIVE_COLOUR);
    context->setContextProperty(QStringLiteral("_virtualSoundCheckColour"), VIRTUAL_SOUND_CHECK_COLOUR);
}

void cQMLEngineManager::ReloadScreenScaling()
{
    if (mEngine == nullptr)
    {
        return;
    }
    mEngine->rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"),
                                               cScreenScaling::GetScalingFactor());
    mEngine->rootContext()->setContextProperty(QStringLiteral("_fontScalingFactor"),
                                               cScreenScaling::GetQMLFontScalingFactor());
}
