#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/NetObjectNaming.h"
#include "TVNet/Core/ContinuousControllerWithDelta.h"

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readDivider, QObject* parent)
    : QObject(parent), cContinuousControllerWithDeltaDriver(name, minimum, maximum, levelType, name != nullptr),
      mValue(minimum), mReadDivider(readDivider)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject* parent, const char* name,
                                                                                 UWORD minimum, UWORD maximum,
                                                                                 bool levelType, UBYTE readDivider)
    : cQtSignalSlotContinuousControllerDriver(name, minimum, maximum, levelType, readDivider, parent)
{
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    cSyscallLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString& name)
{
    if (NameNetObject(mAudioObject, name,
                      [this](const char* encoded) { return new cContinuousControllerWithDelta(encoded, this, 5); }))
    {
        emit NetObjectNameChanged();
    }
}

QString cQtSignalSlotContinuousControllerDriver::GetNetObjectName() const
{
    return NetObjectName(mAudioObject);
}

void cQtSignalSlotContinuousControllerDriver::Store(UWORD value, bool always)
{
    if (mValue.exchange(value) == value && !always)
    {
        return;
    }
    emit ValueChanged(int(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int value)
{
    Store(EncodeLevelTypeValue(ClampValue(value)), false);
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float fraction)
{
    Store(GetUWORDForFloat(fraction), false);
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mValue.load();
    if (CountRead(mReadCount, mReadDivider))
    {
        emit ControllerValueRead(value);
    }
    return EncodeLevelTypeValue(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    Store(value, true);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerDelta(SWORD delta)
{
    mStepper.Apply(*this, delta);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, levelType);
    emit rangeChanged();
}

// A driver that QML has not named yet has nothing to link.
void cQtSignalSlotContinuousControllerDriver::LinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mAudioObject)
    {
        cContinuousControllerWithDeltaDriver::LinkRange(name, parameter, remove);
    }
}

void cQtSignalSlotContinuousControllerDriver::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect)
{
    if (mAudioObject)
    {
        cContinuousControllerWithDeltaDriver::Link(name, parameter, remove, bidirect);
    }
}

void cQtSignalSlotContinuousControllerDriver::ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mAudioObject)
    {
        cContinuousControllerWithDeltaDriver::ReverseLinkRange(name, parameter, remove);
    }
}

void cQtSignalSlotContinuousControllerDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove,
                                                          bool bidirect)
{
    if (mAudioObject)
    {
        cContinuousControllerWithDeltaDriver::ReverseLink(name, parameter, remove, bidirect);
    }
}
