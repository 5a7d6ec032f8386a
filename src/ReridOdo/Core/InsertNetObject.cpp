#include "ReridOdo/Core/InsertNetObject.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE SWITCH_TICKS = 3;
constexpr SWORD MUTE_GAIN = -16384;
} // namespace

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage,
                                   bool forceDefaults)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS, true), mDriver(driver),
      mFirstSentinel(AllocateStorageBlock<UWORD>(storage)), mBypass(AllocateStorageBlock<UBYTE>(storage)),
      mLevelMode(AllocateStorageBlock<ULONG>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name) ||
        forceDefaults)
    {
        Reset();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    // The hardware takes the stored setting a few ticks after start-up.
    StartSwitch();
    mRecallSafe = false;
    mChangeTracking.Reset();
}

cInsertNetObject::~cInsertNetObject()
{
    Unregister();
}

void cInsertNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_ASSIGNED:
        TRACE_ERROR("Insert needs to be assigned via the channel mapper");
        return;
    case M_BYPASS:
        if (HasLength(message, 1))
        {
            InsertBypass(message);
            InformOtherObjects(message);
        }
        return;
    case M_LEVEL_MODE:
        if (HasLength(message, 1))
        {
            InsertLevelMode(message);
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cInsertNetObject::InsertBypass(cTVNetMessage& message)
{
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bypass != GetBypass())
    {
        mChangeTracking.MarkChanged();
        *mBypass = BoolToUBYTE(bypass);
        StartSwitch();
    }
}

void cInsertNetObject::InsertLevelMode(cTVNetMessage& message)
{
    const ULONG mode = message.GetDataBufferUBYTE(0);
    if (mode != *mLevelMode)
    {
        mChangeTracking.MarkChanged();
        *mLevelMode = mode;
        StartSwitch();
    }
}

void cInsertNetObject::StartSwitch()
{
    mSwitchState = 1;
    mCountdown = SWITCH_TICKS;
}

void cInsertNetObject::ActionTick()
{
    switch (mSwitchState)
    {
    case 2:
        mSwitchState = 0;
        mDriver->SetBypassAndLevel(mAssigned, GetBypass(), mFixedLevel ? INSERT_LEVEL_DIGITAL : GetLevelMode());
        return;
    case 1:
        if (mCountdown == SWITCH_TICKS)
        {
            mDriver->MuteReturn(MUTE_GAIN);
        }
        if (--mCountdown == 0)
        {
            mSwitchState = 2;
        }
        return;
    default:
        return;
    }
}

void cInsertNetObject::SetAssigned(bool assigned, bool fixedLevel)
{
    const bool assignedChanged = assigned != mAssigned;
    const bool fixedLevelChanged = fixedLevel != mFixedLevel;
    mAssigned = assigned;
    mFixedLevel = fixedLevel;
    if (assignedChanged)
    {
        InformByte(M_ASSIGNED, BoolToUBYTE(assigned));
    }
    if (assignedChanged || fixedLevelChanged)
    {
        StartSwitch();
    }
}

void cInsertNetObject::Reset()
{
    if (*mLevelMode == INSERT_LEVEL_DIGITAL && *mBypass == 0)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    *mLevelMode = INSERT_LEVEL_DIGITAL;
    *mBypass = 0;
    StartSwitch();
    InformByte(M_BYPASS, 0);
    InformByte(M_LEVEL_MODE, 0);
}

void cInsertNetObject::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), 1);
    message.SetDataBufferUBYTE(UBYTE(*mLevelMode), 2);
}

void cInsertNetObject::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != STATUS_VERSION)
    {
        TRACE_ERROR("insert version mismatch %d", int(version));
        return;
    }
    if (!HasLength(message, STATUS_SIZE))
    {
        return;
    }
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(1));
    const UBYTE level = message.GetDataBufferUBYTE(2);
    // The first version carried a digital-level flag in place of the mode.
    const ULONG mode =
        version == 1 ? ULONG(level != 0 ? INSERT_LEVEL_DIGITAL : INSERT_LEVEL_MINUS_10_DBV) : ULONG(level);
    if (bypass != GetBypass() || mode != *mLevelMode)
    {
        *mBypass = BoolToUBYTE(bypass);
        *mLevelMode = mode;
        StartSwitch();
        InformByte(M_BYPASS, BoolToUBYTE(bypass));
        InformByte(M_LEVEL_MODE, UBYTE(mode));
    }
    mChangeTracking.MarkChanged();
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_LEVEL_MODE:
        SendByte(connectionId, handle, method, UBYTE(*mLevelMode));
        return;
    case M_BYPASS:
        SendByte(connectionId, handle, method, BoolToUBYTE(GetBypass()));
        return;
    case M_ASSIGNED:
        SendByte(connectionId, handle, method, BoolToUBYTE(mAssigned));
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
}
