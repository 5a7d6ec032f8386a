#include "QtGUIComponents/Widgets/SwitchControlDriverWrapper.h"

#include "QtGUIComponents/Widgets/SwitchControlObject.h"
#include "QtGUIComponents/Widgets/SwitchControlWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidgetDriver.h"
#include "TVNet/Core/Syscall.h"

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(QObject* parent) : QObject(parent) {}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* Switch, const char* Name)
    : QObject(Switch)
{
    CreateDriver(Switch, Name);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject* Switch, const char* Name)
    : QObject(Switch)
{
    CreateDriver(Switch, Name);
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    DeleteDriver();
}

template <class tSwitch> void cSwitchControlDriverWrapper::CreateDriver(tSwitch* Switch, const char* Name)
{
    {
        cSyscallLocker lock;
        mDriver = new cSwitchWidgetDriver(Switch, Name);
    }
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
    connect(Switch, &tSwitch::AboutToBeDeleted, this, &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted,
            Qt::DirectConnection);
}

void cSwitchControlDriverWrapper::DeleteDriver()
{
    if (mDriver == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    DeleteDriver();
}

void cSwitchControlDriverWrapper::Link(const char* Name, UWORD Parameter, UBYTE Remove, UBYTE Sync)
{
    if (mDriver != nullptr)
    {
        mDriver->Link(Name, Parameter, Remove, Sync, true);
    }
}

cNetObject* cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver != nullptr ? mDriver->GetAudioObject() : nullptr;
}
