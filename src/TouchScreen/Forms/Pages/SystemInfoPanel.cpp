#include "TouchScreen/Forms/Pages/SystemInfoPanel.h"

cSystemInfoPanel::cSystemInfoPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemInfoPanel"));
}

void cSystemInfoPanel::NotificationReported(eEventLogSources Source, QString Text, eScreenState State)
{
    mNotifications.append({Source, Text, int(State)});
}

void cSystemInfoPanel::ErrorReported(eEventLogSources Source)
{
    mErrors.append(Source);
}
