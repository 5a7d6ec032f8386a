#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/NetObjectNaming.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/StringNetObject.h"

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char* name)
{
    if (name)
    {
        setNetObjectName(QString::fromLocal8Bit(name));
    }
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver()
{
    cSyscallLocker lock;
    delete mObject;
}

void cQtSignalSlotStringDriver::setNetObjectName(const QString& name)
{
    if (NameNetObject(mObject, name, [](const char* encoded) { return new cStringNetObject(encoded); }))
    {
        // The object speaks on the dispatcher thread: the text comes here queued.
        connect(mObject, &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValueFromNetwork);
    }
}

QString cQtSignalSlotStringDriver::GetNetObjectName() const
{
    return NetObjectName(mObject);
}

void cQtSignalSlotStringDriver::SetValue(const QString& text)
{
    if (text == mText)
    {
        return;
    }
    mText = text;
    emit ValueChanged();
    if (mObject)
    {
        mObject->SendStringMessage(text);
    }
}

void cQtSignalSlotStringDriver::SetValueFromNetwork(const QString& text)
{
    if (text != mText)
    {
        mText = text;
        emit ValueChanged();
    }
}
