#include "QZTCommon/TVCCExponentSwitcher.h"

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

cTVCCExponentSwitcher::cTVCCExponentSwitcher(const char* Name, cTVCCValueInterpreterQObject* Interpreter,
                                             double OffExponent, double OnExponent, QObject* parent)
    : QObject(parent), cNetObject(Name, 2), mInterpreter(Interpreter), mOffExponent(OffExponent),
      mOnExponent(OnExponent)
{
    mInterpreter->SetExponent(mOffExponent);
}

cTVCCExponentSwitcher::~cTVCCExponentSwitcher()
{
    Unregister();
}

void cTVCCExponentSwitcher::Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    if (gSystemBuilder == nullptr)
    {
        TRACE_ERROR("No system builder to link %s to %s", SourceName, GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = SourceParameter;
    command.mDestParam = PARAMETER_BASE;
    strlcpy(command.mSourcePath, SourceName, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, GetName(), sizeof(command.mDestinationPath));
    command.mSync = true;
    command.mRemove = Remove != 0;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cTVCCExponentSwitcher::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state != mState)
    {
        mState = state;
        mInterpreter->SetExponent(state != 0 ? mOnExponent : mOffExponent);
    }
}
