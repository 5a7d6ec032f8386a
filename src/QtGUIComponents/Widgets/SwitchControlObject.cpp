#include "QtGUIComponents/Widgets/SwitchControlObject.h"

cSwitchControlObject::cSwitchControlObject(QObject* parent) : QObject(parent) {}

cSwitchControlObject::~cSwitchControlObject()
{
    emit AboutToBeDeleted();
}

void cSwitchControlObject::SetName(const char* Name)
{
    setObjectName(QString::fromLatin1(Name));
}

void cSwitchControlObject::SignalDeletion()
{
    emit AboutToBeDeleted();
}
