#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/Trace.h"

#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(parent), mContext(new QQmlContext(engine()->rootContext(), this))
{
    SetScreenScalingFactor();
    mWidgets.append(this);
}

cQQuickWidgetWithOwnContext::~cQQuickWidgetWithOwnContext()
{
    mWidgets.removeOne(this);
}

void cQQuickWidgetWithOwnContext::ReloadScreenScaling()
{
    for (cQQuickWidgetWithOwnContext* widget : qAsConst(mWidgets))
    {
        widget->SetScreenScalingFactor();
    }
}

void cQQuickWidgetWithOwnContext::SetScreenScalingFactor()
{
    engine()->rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"),
                                                cScreenScaling::GetScalingFactor());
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
    mContext->setContextProperty(QStringLiteral("_sourceUrl"), url);
    mContext->setContextProperty(QStringLiteral("_visible"), isVisible());
    QQmlComponent* component = new QQmlComponent(engine(), url, this);
    QObject* root = component->isReady() ? component->create(mContext) : nullptr;
    if (root == nullptr)
    {
        TRACE_ERROR("%s", qPrintable(component->errorString()));
        delete component;
        return;
    }
    setContent(url, component, root);
}
