#include "ReridOdo/Core/StereoImage.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/StereoImageDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cStereoImage::cStereoImage(const char* name, cStereoImageDriver* driver, UBYTE channel,
                           cNonVolatileStorageManager& storage)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS), mDriver(driver), mChannel(channel),
      mFirstSentinel(AllocateStorageBlock<UWORD>(storage)), mWidth(AllocateStorageBlock<UWORD>(storage)),
      mMode(AllocateStorageBlock<UBYTE>(storage)), mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    mStereo = IsInputPairStereo(channel);
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        UpdateDriver();
    }
    else
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mChangeTracking.Reset();
    mRecallSafe = false;
}

cStereoImage::~cStereoImage()
{
    Unregister();
}

void cStereoImage::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_WIDTH:
        if (HasLength(message, 2))
        {
            SetWidth(message);
            InformOtherObjects(message);
        }
        return;
    case M_MODE:
        if (HasLength(message, 1))
        {
            SetMode(message);
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cStereoImage::SetWidth(cTVNetMessage& message)
{
    mChangeTracking.MarkChanged();
    *mWidth = message.GetDataBufferUWORD(0);
    UpdateDriver();
}

void cStereoImage::SetMode(cTVNetMessage& message)
{
    mChangeTracking.MarkChanged();
    *mMode = message.GetDataBufferUBYTE(0);
    UpdateDriver();
}

void cStereoImage::UpdateDriver()
{
    if (mStereo)
    {
        mDriver->SetStereoImage(*mWidth, eStereoImageMode(*mMode));
    }
    else
    {
        mDriver->SetStereoImage(DEFAULT_WIDTH, STEREO_IMAGE_LR);
    }
}

void cStereoImage::LoadDefaults()
{
    mChangeTracking.MarkChanged();
    *mWidth = DEFAULT_WIDTH;
    *mMode = STEREO_IMAGE_LR;
    UpdateDriver();
    InformObjectsOfNewSettings();
}

void cStereoImage::InformObjectsOfNewSettings()
{
    InformWord(M_WIDTH, *mWidth);
    InformByte(M_MODE, *mMode);
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = IsInputPairStereo(mChannel);
    if (stereo != mStereo)
    {
        mStereo = stereo;
        LoadDefaults();
    }
}

void cStereoImage::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUWORD(*mWidth, 1);
    message.SetDataBufferUBYTE(*mMode, 3);
}

void cStereoImage::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Invalid version %d", int(version));
        return;
    }
    if (!HasLength(message, STATUS_SIZE))
    {
        return;
    }
    const UWORD width = message.GetDataBufferUWORD(1);
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (width != *mWidth || mode != *mMode)
    {
        *mWidth = width;
        *mMode = mode;
        UpdateDriver();
        InformObjectsOfNewSettings();
    }
    mChangeTracking.MarkChanged();
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_MODE:
        SendByte(connectionId, handle, method, *mMode);
        return;
    case M_WIDTH:
        SendWord(connectionId, handle, method, *mWidth);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
}
