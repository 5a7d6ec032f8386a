#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQQmlDriverWrapper.h"

#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cPEQQmlDriverWrapper::cPEQQmlDriverWrapper(QObject* parent, int numberOfBands, const char* name)
    : QObject(parent), mNumberOfBands(numberOfBands)
{
    if (name)
    {
        setNetObjectName(QString::fromLatin1(name));
    }
}

cPEQQmlDriverWrapper::~cPEQQmlDriverWrapper()
{
    cPEQNetObject* driver = mDriver;
    mDriver = nullptr;
    emit driverChanged();
    // A message in delivery must not reach the object while it goes.
    cSyscallLocker lock;
    delete driver;
}

void cPEQQmlDriverWrapper::setNetObjectName(const QString& name)
{
    if (mDriver)
    {
        TRACE_ERROR("Cannot change net object name once set");
        return;
    }
    mNetObjectName = name;
    emit netObjectNameChanged();
    if (mNumberOfBands != 0 && !mNetObjectName.isEmpty())
    {
        CreateDriver();
    }
}

void cPEQQmlDriverWrapper::setNumberOfBands(int numberOfBands)
{
    if (mDriver)
    {
        TRACE_ERROR("Cannot change number of bands once net object has been created");
        return;
    }
    mNumberOfBands = numberOfBands;
    if (mNumberOfBands != 0 && !mNetObjectName.isEmpty())
    {
        CreateDriver();
    }
}

void cPEQQmlDriverWrapper::CreateDriver()
{
    const QByteArray name = mNetObjectName.toLocal8Bit();
    {
        cSyscallLocker lock;
        mDriver = new cPEQNetObject(nullptr, name.constData(), mNumberOfBands);
    }
    emit driverChanged();
}
