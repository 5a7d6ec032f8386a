#include "TVNet/Core/SwitchBaseDriver.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/SwitchObject.h"
#include "TVNet/Core/Trace.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name, bool tick)
{
    if (name)
    {
        mAudioObject = new cSwitchObject(name, this, tick);
    }
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

void cSwitchBaseDriver::WriteSwitchDelta(SWORD) {}

void cSwitchBaseDriver::LinkSwitch(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect,
                                   bool reverse)
{
    if (!mAudioObject)
    {
        TRACE_ERROR("Audio object not created!");
        return;
    }
    if (reverse)
    {
        QueueLinkCommand(mAudioObject->GetName(), M_SWITCH_STATE, name, parameter, remove, sync, bidirect);
    }
    else
    {
        QueueLinkCommand(name, parameter, mAudioObject->GetName(), M_SWITCH_STATE, remove, sync, bidirect);
    }
}

void cSwitchBaseDriver::Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect)
{
    LinkSwitch(name, parameter, remove, sync, bidirect, false);
}

void cSwitchBaseDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect)
{
    LinkSwitch(name, parameter, remove, sync, bidirect, true);
}
