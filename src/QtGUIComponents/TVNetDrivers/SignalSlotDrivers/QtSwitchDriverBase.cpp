#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSwitchDriverBase.h"

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/NetObjectNaming.h"
#include "TVNet/Core/SwitchObject.h"

cQtSwitchDriverBase::cQtSwitchDriverBase(QObject* parent, const char* name, UBYTE readDivider, bool tick)
    : QObject(parent), cSwitchBaseDriver(name, tick), mReadDivider(readDivider)
{
}

cQtSwitchDriverBase::~cQtSwitchDriverBase()
{
    cSyscallLocker lock;
    DestroyAudioObject();
}

void cQtSwitchDriverBase::setNetObjectName(const QString& name, bool tick)
{
    if (NameNetObject(mAudioObject, name,
                      [this, tick](const char* encoded) { return new cSwitchObject(encoded, this, tick); }))
    {
        emit netObjectNameChanged();
    }
}

QString cQtSwitchDriverBase::GetNetObjectName() const
{
    return NetObjectName(mAudioObject);
}

UBYTE cQtSwitchDriverBase::ReadSwitch()
{
    const UBYTE value = mValue.load();
    if (CountRead(mReadCount, mReadDivider))
    {
        emit SwitchRead(value);
    }
    return value;
}
