#include "QtGUIComponents/Widgets/UserControlDriverWrapper.h"

#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlDelayedCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlNonLinearCCDriverQObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cUserControlDriverWrapper::cUserControlDriverWrapper(cUserControl* Control,
                                                     cUserControl::eContinuousControllerType Type)
    : QObject(Control), mType(Type)
{
}

cUserControlDriverWrapper::cUserControlDriverWrapper(const cTVCCFormat* Format, cUserControl* Control, const char* Name,
                                                     UWORD Minimum, UWORD Maximum, bool LevelType,
                                                     cExternalControllerManagerBase* Manager,
                                                     cUserControl::eContinuousControllerType Type)
    : QObject(Control), mType(Type)
{
    Init(Format, Control, Name, Minimum, Maximum, LevelType, nullptr, Manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(const cTVCCFormat* Format, cUserControl* Control, const char* Name,
                                                     const cNonLinearLookup* Lookup,
                                                     cExternalControllerManagerBase* Manager)
    : QObject(Control), mType(cUserControl::NON_LINEAR)
{
    Init(Format, Control, Name, 0, 0, false, Lookup, Manager);
}

cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    DeleteDriver();
}

void cUserControlDriverWrapper::Init(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum,
                                     UWORD Maximum, bool LevelType, const cNonLinearLookup* Lookup,
                                     cExternalControllerManagerBase* Manager)
{
    Control->SetContinuousControllerType(mType);
    {
        cSyscallLocker lock;
        switch (mType)
        {
        case cUserControl::DELTA:
        {
            auto* driver =
                new cUserControlCCDeltaDriverQObject(Format, Control, Name, Minimum, Maximum, LevelType, Manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::ABSOLUTE:
        {
            auto* driver = new cUserControlCCDriverQObject(Format, Control, Name, Minimum, Maximum, LevelType, Manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::NON_LINEAR:
            if (Lookup == nullptr)
            {
                TRACE_ERROR("No value table for %s", Name);
                return;
            }
            {
                auto* driver = new cUserControlNonLinearCCDriverQObject(Format, Control, Name, Lookup, Manager);
                mNonLinearDriver = driver;
                mValueInterpreter = driver;
            }
            break;
        case cUserControl::DELAYED_DELTA:
        {
            auto* driver = new cUserControlDelayedCCDeltaDriverQObject(Format, Control, Name, Minimum, Maximum,
                                                                       LevelType, Manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        default:
            return;
        }
        mValueInterpreter->setParent(nullptr);
        connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                &cUserControlDriverWrapper::ValueChanged);
    }
    connect(Control, &cUserControl::AboutToBeDeleted, this, &cUserControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

void cUserControlDriverWrapper::DeleteDriver()
{
    if (mValueInterpreter == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    delete mValueInterpreter;
    mValueInterpreter = nullptr;
    mLinearDriver = nullptr;
    mNonLinearDriver = nullptr;
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DeleteDriver();
}

void cUserControlDriverWrapper::ValueChanged()
{
    emit ValueChangedSignal();
}

void cUserControlDriverWrapper::Link(const char* Name, UWORD Parameter, UBYTE Remove, bool Bidirect)
{
    if (mNonLinearDriver != nullptr)
    {
        mNonLinearDriver->Link(Name, Parameter, Remove, Bidirect);
    }
    else if (mLinearDriver != nullptr)
    {
        mLinearDriver->Link(Name, Parameter, Remove, Bidirect);
    }
}

void cUserControlDriverWrapper::ReverseLink(const char* Name, UWORD Parameter, UBYTE Remove, bool Bidirect)
{
    if (mNonLinearDriver != nullptr)
    {
        mNonLinearDriver->ReverseLink(Name, Parameter, Remove, Bidirect);
    }
    else if (mLinearDriver != nullptr)
    {
        mLinearDriver->ReverseLink(Name, Parameter, Remove, Bidirect);
    }
}

void cUserControlDriverWrapper::LinkRange(const char* Name, UWORD Parameter, UBYTE Remove)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        TRACE_ERROR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
    {
        mLinearDriver->LinkRange(Name, Parameter, Remove);
    }
}

void cUserControlDriverWrapper::ReverseLinkRange(const char* Name, UWORD Parameter, UBYTE Remove)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        TRACE_ERROR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
    {
        mLinearDriver->ReverseLinkRange(Name, Parameter, Remove);
    }
}

UWORD cUserControlDriverWrapper::GetControllerRangeLower() const
{
    if (mNonLinearDriver != nullptr)
    {
        return mNonLinearDriver->GetControllerRangeLower();
    }
    return mLinearDriver != nullptr ? mLinearDriver->GetMinimum() : 0;
}

UWORD cUserControlDriverWrapper::GetControllerRangeUpper() const
{
    if (mNonLinearDriver != nullptr)
    {
        return mNonLinearDriver->GetControllerRangeUpper();
    }
    return mLinearDriver != nullptr ? mLinearDriver->GetMaximum() : 0;
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD Value)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        TRACE_ERROR("PostContinuousControllerValue called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
    {
        mLinearDriver->PostContinuousControllerValue(Value);
    }
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD Minimum, UWORD Maximum, UWORD Value)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        TRACE_ERROR("PostContinuousControllerRangeAndValue called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
    {
        mLinearDriver->PostContinuousControllerRangeAndValue(Minimum, Maximum, Value);
    }
}

cNetObject* cUserControlDriverWrapper::GetAudioObject() const
{
    if (mNonLinearDriver != nullptr)
    {
        return mNonLinearDriver->GetAudioObject();
    }
    return mLinearDriver != nullptr ? mLinearDriver->GetAudioObject() : nullptr;
}
