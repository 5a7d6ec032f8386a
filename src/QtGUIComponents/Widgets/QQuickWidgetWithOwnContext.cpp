#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"

#include <QQmlContext>
#include <QQmlEngine>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(parent), mContext(new QQmlContext(engine()->rootContext(), this))
{
}
