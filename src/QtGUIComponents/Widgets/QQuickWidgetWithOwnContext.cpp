#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"

#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QMLEngineManager.h"

#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(new QQmlContext(GetQmlEngine()->rootContext(), this))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(context)
{
}

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine()
{
    return cQMLEngineManager::Instance()->GetEngine();
}

void cQQuickWidgetWithOwnContext::ReloadScreenScaling()
{
    cQMLEngineManager::Instance()->ReloadScreenScaling();
}

void cQQuickWidgetWithOwnContext::UseSoftwareSceneGraphWithoutOpenGL()
{
    static bool chosen = false;
    if (chosen)
    {
        return;
    }
    chosen = true;
    QOpenGLContext probe;
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software") && !probe.create())
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }
}

void cQQuickWidgetWithOwnContext::setSource(const QUrl& url)
{
    mSource = url;
    mContext->setContextProperty(QStringLiteral("_sourceUrl"), url);
    SetVisibleProperty(isVisible());
    auto* component = new QQmlComponent(engine(), url, this);
    QObject* root = component->isReady() ? component->create(mContext) : nullptr;
    if (root == nullptr)
    {
        TRACE_ERROR("%s", qPrintable(component->errorString()));
        delete component;
        return;
    }
    root->setParent(this);
    setContent(url, component, root);
}

void cQQuickWidgetWithOwnContext::SetVisibleProperty(bool visible)
{
    mContext->setContextProperty(QStringLiteral("_visible"), visible);
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent* event)
{
    SetVisibleProperty(true);
    QQuickWidget::showEvent(event);
}

void cQQuickWidgetWithOwnContext::hideEvent(QHideEvent* event)
{
    SetVisibleProperty(false);
    QQuickWidget::hideEvent(event);
}
