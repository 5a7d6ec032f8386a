#include "QtGUIComponents/Widgets/ListboxControlDriverWrapper.h"

#include "QtGUIComponents/Widgets/ListboxCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/ListboxSwitchDriverQObject.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "TVNet/Core/Syscall.h"

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget* List, const char* Name,
                                                           cExternalControllerManagerBase* Manager, eListboxType Type)
    : QObject(List), mType(Type)
{
    {
        cSyscallLocker lock;
        if (Type == LISTBOX_SWITCH)
        {
            mSwitchDriver = new cListboxSwitchDriverQObject(List, Name, Manager);
            mSwitchDriver->setParent(nullptr);
        }
        else if (Type == LISTBOX_CC_DELTA)
        {
            mDeltaDriver = new cListboxCCDeltaDriverQObject(List, Name, Manager);
            mDeltaDriver->setParent(nullptr);
        }
    }
    connect(List, &cUserControl::AboutToBeDeleted, this, &cListboxControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    DeleteDriver();
}

void cListboxControlDriverWrapper::DeleteDriver()
{
    if (mSwitchDriver == nullptr && mDeltaDriver == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    delete mSwitchDriver;
    delete mDeltaDriver;
    mSwitchDriver = nullptr;
    mDeltaDriver = nullptr;
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DeleteDriver();
}

void cListboxControlDriverWrapper::Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    if (mSwitchDriver != nullptr)
    {
        mSwitchDriver->Link(SourceName, SourceParameter, Remove, 1, true);
    }
    else if (mDeltaDriver != nullptr)
    {
        mDeltaDriver->Link(SourceName, SourceParameter, Remove, true);
    }
}

void cListboxControlDriverWrapper::PostValue(int Value)
{
    if (mDeltaDriver != nullptr)
    {
        mDeltaDriver->PostContinuousControllerValue(UWORD(Value));
    }
    else if (mSwitchDriver != nullptr)
    {
        mSwitchDriver->WriteSwitch(UBYTE(Value));
    }
}
