#include "TVNet/Core/MultiContinuousControllerDriverBase.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MultiCCDriverChild.h"
#include "TVNet/Core/Trace.h"

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren,
                                                                           const char* assigningObject)
    : cNetObject(name, 1), mNumberOfChildren(numberOfChildren), mChildren(numberOfChildren, nullptr),
      mEnabled(numberOfChildren, false)
{
    CreateAssignments(assigningObject);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    Unregister();
    for (cMultiCCDriverChild* child : mChildren)
    {
        delete child;
    }
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char* assigningObject)
{
    QueueLinkCommand(assigningObject, M_MULTI_CC_ASSIGNED_CHILD, GetName(), M_MULTI_CC_ASSIGNED_CHILD, false, true,
                     false);
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_MULTI_CC_ASSIGNED_CHILD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Any index is stored: one that matches no child leaves the encoder unread.
    if (HasParameterData(message, 1, GetName()))
    {
        mAssignedChild = message.GetDataBufferUBYTE(0);
    }
}

bool cMultiContinuousControllerDriverBase::CheckIndex(UBYTE index, const char* operation) const
{
    if (index < mNumberOfChildren)
    {
        return true;
    }
    TRACE_ERROR("%s: child index %d out of range (%d children), \"%s\"", operation, index, mNumberOfChildren,
                GetName());
    return false;
}

void cMultiContinuousControllerDriverBase::AdoptChild(cMultiCCDriverChild* child)
{
    if (!child)
    {
        return;
    }
    const UBYTE index = child->GetIndex();
    if (!CheckIndex(index, "AdoptChild"))
    {
        delete child;
        return;
    }
    delete mChildren[index];
    mChildren[index] = child;
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType)
{
    if (cMultiCCDriverChild* child = GetChild(index))
    {
        child->SetRange(minimum, maximum, levelType);
    }
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE index, bool enabled)
{
    if (CheckIndex(index, "SetEnabled"))
    {
        mEnabled[index] = enabled;
    }
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE index)
{
    cMultiCCDriverChild* child = GetChild(index);
    if (!child)
    {
        TRACE_ERROR("ReadControllerValue: no child %d of %d, \"%s\"", index, mNumberOfChildren, GetName());
        return 0;
    }
    if (index == mAssignedChild)
    {
        // Read even for a disabled child, so its movement is consumed.
        const SBYTE delta = GetRotaryDelta();
        if (delta != 0 && mEnabled[index])
        {
            child->StepValue(delta);
        }
    }
    return child->EncodeLevelTypeValue(child->GetValue());
}
