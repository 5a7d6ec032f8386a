#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QObject>

// The home screen's indicator of unread notifications and errors, on the
// dialog's global layer.
// Not finished: it only exists; the indicator comes with the home screen's
// system status.
class cNotificationWidget : public QObject
{
    Q_OBJECT

public:
    cNotificationWidget(cLayeredWidgetLayout* GlobalLayout, QObject* parent);
};
