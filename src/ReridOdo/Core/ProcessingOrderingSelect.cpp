#include "ReridOdo/Core/ProcessingOrderingSelect.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ProcessingOrderingSelectDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cProcessingOrderingSelect::cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                                                     cNonVolatileStorageManager& storage)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS), mFirstSentinel(AllocateStorageBlock<UWORD>(storage)),
      mPEQComp(AllocateStorageBlock<UBYTE>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage)),
      mDriver(driver)
{
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        mDriver->SetPEQComp(GetPEQComp());
    }
    else
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mRecallSafe = false;
}

cProcessingOrderingSelect::~cProcessingOrderingSelect()
{
    Unregister();
}

void cProcessingOrderingSelect::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message, false))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_PEQ_COMP:
        if (HasLength(message, 1))
        {
            SetPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cProcessingOrderingSelect::SetPEQComp(bool peqFirst)
{
    if (peqFirst != GetPEQComp())
    {
        *mPEQComp = BoolToUBYTE(peqFirst);
        mDriver->SetPEQComp(peqFirst);
    }
}

void cProcessingOrderingSelect::LoadDefaults()
{
    *mPEQComp = 1;
    mDriver->SetPEQComp(true);
    InformByte(M_PEQ_COMP, 1);
}

void cProcessingOrderingSelect::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(GetPEQComp()), 1);
}

void cProcessingOrderingSelect::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Processing Order Select Version Mismatch");
        return;
    }
    if (!HasLength(message, STATUS_SIZE))
    {
        return;
    }
    const bool peqFirst = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (peqFirst != GetPEQComp())
    {
        SetPEQComp(peqFirst);
        InformByte(M_PEQ_COMP, BoolToUBYTE(peqFirst));
    }
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod == M_PEQ_COMP)
    {
        SendByte(connectionId, handle, method, BoolToUBYTE(GetPEQComp()));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
}
