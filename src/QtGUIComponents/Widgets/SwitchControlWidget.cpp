#include "QtGUIComponents/Widgets/SwitchControlWidget.h"

cSwitchControlWidget::cSwitchControlWidget(QWidget* parent) : cSingleTouchWidget(parent) {}

cSwitchControlWidget::~cSwitchControlWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchControlWidget::SetName(const char* Name)
{
    setObjectName(QString::fromLatin1(Name));
}

void cSwitchControlWidget::SignalDeletion()
{
    emit AboutToBeDeleted();
}
