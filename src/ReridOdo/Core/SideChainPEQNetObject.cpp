#include "ReridOdo/Core/SideChainPEQNetObject.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/SideChainPEQUnit.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cSideChainPEQNetObject::cSideChainPEQNetObject(const char* name, UBYTE numberOfBands, cSideChainDriverInterface* driver,
                                               cNonVolatileStorageManager& storage, double divisor, double samplePeriod,
                                               double sampleRate, ULONG coefficientScale, bool forceDefaults)
    : cAudioObject(name, UWORD(BAND_BLOCKS * numberOfBands + 4), true),
      mUnit(new cSideChainPEQUnit(numberOfBands, driver, storage, divisor, samplePeriod, sampleRate, coefficientScale,
                                  forceDefaults))
{
}

cSideChainPEQNetObject::~cSideChainPEQNetObject()
{
    Unregister();
    delete mUnit;
}

UWORD cSideChainPEQNetObject::GetBandMethod(eBandBlock block, UBYTE band) const
{
    return UWORD(M_BAND_BASE + block * mUnit->GetNumberOfBands() + band);
}

void cSideChainPEQNetObject::Reset()
{
    mUnit->LoadDefaults();
    InformObjectsOfNewSettings();
}

void cSideChainPEQNetObject::ActionTick()
{
    mUnit->TypeChangeTransition();
}

void cSideChainPEQNetObject::EntrypointMessage(cTVNetMessage& message)
{
    const UBYTE bands = mUnit->GetNumberOfBands();
    const int index = int(message.mMethod) - M_BAND_BASE;
    if (index >= 0 && index < BAND_BLOCKS * bands)
    {
        HandleBandMessage(eBandBlock(index / bands), UBYTE(index % bands), message);
        return;
    }
    if (HandleStoreMethod(message, mReplyMessage))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_BYPASSED:
    case M_BAND_PASS:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
            if (message.mMethod == M_BYPASSED ? mUnit->SetBypassed(value) : mUnit->SetBandPass(value))
            {
                InformObjectsOfNewSettings();
            }
        }
        return;
    case M_BAND_PASS_FREQ:
        if (cParametricEQBand::CheckLength(message, 2, GetName()) &&
            mUnit->SetBandPassFreq(message.GetDataBufferUWORD(0)))
        {
            InformObjectsOfNewSettings();
        }
        return;
    case M_PARAMETRIC:
        if (cParametricEQBand::CheckLength(message, WHOLE_SETTINGS_HEADER + RECORD * bands, GetName()))
        {
            SetParametric(message);
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSideChainPEQNetObject::HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message)
{
    static const int LENGTHS[BAND_BLOCKS] = {RECORD, 2, 2, 2, 1, 1, 1};
    if (!cParametricEQBand::CheckLength(message, LENGTHS[block], GetName()))
    {
        return;
    }
    bool changed = false;
    switch (block)
    {
    case BAND_FULL_DATA:
        InformOtherObjects(message);
        SetBandFullData(message);
        return;
    case BAND_GAIN:
        changed = mUnit->SetBandGain(band, UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case BAND_FREQUENCY:
        changed = mUnit->SetBandFrequency(band, message.GetDataBufferUWORD(0));
        break;
    case BAND_WIDTH_INDEX:
        changed = mUnit->SetBandWidthIndex(band, message.GetDataBufferUWORD(0));
        break;
    case BAND_TYPE:
        changed = mUnit->SetBandType(band, eParametricEQType(message.GetDataBufferUBYTE(0)));
        break;
    case BAND_Q_TYPE:
        changed = mUnit->SetBandQType(band, message.GetDataBufferUBYTE(0));
        break;
    case BAND_BYPASS:
        changed = mUnit->SetBandBypass(band, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    }
    if (changed)
    {
        BandFullDataInformObjects(band);
    }
}

void cSideChainPEQNetObject::SetParametric(cTVNetMessage& message)
{
    mUnit->PartialSetParametricData(UBYTEToBool(message.GetDataBufferUBYTE(0)),
                                    UBYTEToBool(message.GetDataBufferUBYTE(1)), message.GetDataBufferUWORD(2));
    for (UBYTE b = 0; b < mUnit->GetNumberOfBands(); ++b)
    {
        const sPEQBandData d = cParametricEQBand::UnpackBandRecord(message, WHOLE_SETTINGS_HEADER + RECORD * b);
        const ULONG* c = d.mCoefficients;
        mUnit->SetBandFullData(b, d.mGain, d.mFrequency, d.mWidth, d.mType, d.mQType, d.mBypassed, c[0], c[1], c[2],
                               c[3], c[4], false);
    }
    mUnit->SendAllCoefsToDriver();
}

void cSideChainPEQNetObject::SetBandFullData(cTVNetMessage& message)
{
    const int band = int(message.mMethod) - M_BAND_BASE;
    if (band < 0 || band >= mUnit->GetNumberOfBands())
    {
        TRACE_ERROR("Band out of range: %d", band);
        return;
    }
    const sPEQBandData d = cParametricEQBand::UnpackBandRecord(message, 0);
    const ULONG* c = d.mCoefficients;
    mUnit->SetBandFullData(UBYTE(band), d.mGain, d.mFrequency, d.mWidth, d.mType, d.mQType, d.mBypassed, c[0], c[1],
                           c[2], c[3], c[4], true);
}

void cSideChainPEQNetObject::PackageSettings(cTVNetMessage& message) const
{
    const UBYTE bands = mUnit->GetNumberOfBands();
    message.SetLength(UWORD(WHOLE_SETTINGS_HEADER + RECORD * bands));
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBypassed()), 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBandPass()), 1);
    message.SetDataBufferUWORD(mUnit->GetBandPassFrequency(), 2);
    for (UBYTE b = 0; b < bands; ++b)
    {
        cParametricEQBand::PackBandRecord(message, WHOLE_SETTINGS_HEADER + RECORD * b, mUnit->GetBand(b));
    }
}

void cSideChainPEQNetObject::InformObjectsOfNewSettings()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = M_PARAMETRIC;
    PackageSettings(mReplyMessage);
    InformOtherObjects(mReplyMessage);
}

void cSideChainPEQNetObject::BandFullDataInformObjects(UBYTE band)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = GetBandMethod(BAND_FULL_DATA, band);
    mReplyMessage.SetLength(RECORD);
    cParametricEQBand::PackBandRecord(mReplyMessage, 0, mUnit->GetBand(band));
    InformOtherObjects(mReplyMessage);
}

void cSideChainPEQNetObject::FillStatus(cTVNetMessage& message) const
{
    const UBYTE bands = mUnit->GetNumberOfBands();
    message.SetLength(UWORD(RECORD * bands + 5));
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE b = 0; b < bands; ++b)
    {
        const int offset = 1 + RECORD * b;
        for (int i = 0; i < WORDS; ++i)
        {
            message.SetDataBufferULONG(mUnit->GetBandCoefficients(b)[i], offset + 4 * i);
        }
        message.SetDataBufferSWORD(mUnit->GetBandGain(b), offset + 20);
        message.SetDataBufferUWORD(mUnit->GetBandFrequency(b), offset + 22);
        message.SetDataBufferUWORD(mUnit->GetBandWidthIndex(b), offset + 24);
        message.SetDataBufferUBYTE(UBYTE(mUnit->GetBandType(b)), offset + 26);
        message.SetDataBufferUBYTE(mUnit->GetBandQType(b), offset + 27);
        message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBandBypass(b)), offset + 28);
    }
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBypassed()), 1 + RECORD * bands);
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBandPass()), 2 + RECORD * bands);
    message.SetDataBufferUWORD(mUnit->GetBandPassFrequency(), 3 + RECORD * bands);
}

void cSideChainPEQNetObject::GetStatus(const cTVNetMessage& request)
{
    FillStatus(mReplyMessage);
    SendStatus(request, mReplyMessage);
}

// The unit records its own changes, which the compressor reads too.
bool cSideChainPEQNetObject::GetPartChanged() const
{
    return mUnit->GetChanged();
}

void cSideChainPEQNetObject::ClearPartChanged()
{
    mUnit->SetChanged(false);
}

void cSideChainPEQNetObject::SetStatus(const cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < 1 || version > STATUS_VERSION)
    {
        TRACE_ERROR("SideChainPEQ - Mismatch version numbers: %d", int(version));
        return;
    }
    const UBYTE bands = mUnit->GetNumberOfBands();
    const int needed = RECORD * bands + (version == STATUS_VERSION ? 5 : 2);
    if (!cParametricEQBand::CheckLength(message, needed, GetName()))
    {
        return;
    }
    bool changed = false;
    for (UBYTE b = 0; b < bands; ++b)
    {
        const int offset = 1 + RECORD * b;
        ULONG c[WORDS];
        for (int i = 0; i < WORDS; ++i)
        {
            c[i] = message.GetDataBufferULONG(offset + 4 * i);
        }
        changed |= mUnit->UpdateBandFullData(
            b, message.GetDataBufferSWORD(offset + 20), message.GetDataBufferUWORD(offset + 22),
            message.GetDataBufferUWORD(offset + 24), eParametricEQType(message.GetDataBufferUBYTE(offset + 26)),
            message.GetDataBufferUBYTE(offset + 27), UBYTEToBool(message.GetDataBufferUBYTE(offset + 28)), c[0], c[1],
            c[2], c[3], c[4]);
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(1 + RECORD * bands));
    bool bandPass = false;
    UWORD frequency = cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
    if (version == STATUS_VERSION)
    {
        bandPass = UBYTEToBool(message.GetDataBufferUBYTE(2 + RECORD * bands));
        frequency = message.GetDataBufferUWORD(3 + RECORD * bands);
    }
    changed |= mUnit->PartialSetParametricData(bypassed, bandPass, frequency);
    if (!changed)
    {
        return;
    }
    mUnit->SendAllCoefsToDriver();
    InformObjectsOfNewSettings();
}

void cSideChainPEQNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_PARAMETRIC)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    PackageSettings(mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}
