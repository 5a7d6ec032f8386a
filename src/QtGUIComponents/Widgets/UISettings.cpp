#include "QtGUIComponents/Widgets/UISettings.h"

#include "TVNet/Core/Trace.h"

#include <QQmlEngine>

cUISettings::cUISettings(QObject* parent) : QObject(parent)
{
    mInstance = this;
}

cUISettings::~cUISettings()
{
    if (mInstance == this)
    {
        mInstance = nullptr;
    }
}

cUISettings* cUISettings::Instance()
{
    if (mInstance == nullptr)
    {
        TRACE_ERROR("gUISettings is NULL");
    }
    return mInstance;
}

QObject* cUISettings::UISettingsSingletonProvider(QQmlEngine*, QJSEngine*)
{
    cUISettings* settings = Instance();
    // The QML engine must not take the program's object as its own.
    if (settings != nullptr)
    {
        QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    }
    return settings;
}
