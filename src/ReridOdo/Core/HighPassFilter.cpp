#include "ReridOdo/Core/HighPassFilter.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/HighPassFilterDriver.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
constexpr double SAMPLE_RATE = 96000.0;
constexpr double SCALE = 1.0;
constexpr double Q_12DB = 0.707106781187;
constexpr double Q_18DB = 1.0;
constexpr double Q_24DB_FIRST = 0.541196100146;
constexpr double Q_24DB_SECOND = 1.306562964876;
constexpr double Q_BESSEL = 0.691046625825;
constexpr double BESSEL_FIRST_DIVISOR = 1.32267579991;
constexpr double BESSEL_SECOND_DIVISOR = 1.44761713315;
constexpr int WORDS = cParametricEQBand::COEFFICIENTS;
constexpr UWORD MIDI_FREQUENCY_SPAN = 30615;
// A version 1 status carries each biquad in hardware order: b2, b1, b0, A2, A1.
const int VERSION1_ORDER[WORDS] = {2, 1, 0, 4, 3};
} // namespace

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver),
      mFirstSentinel(AllocateStorageBlock<UWORD>(storage)), mFrequency(AllocateStorageBlock<UWORD>(storage)),
      mType(AllocateStorageBlock<ULONG>(storage)), mBypassed(AllocateStorageBlock<UBYTE>(storage)),
      mCoefficients(AllocateStorageBlock<ULONG>(storage, NUMBER_OF_WORDS)),
      mSecondSentinel(AllocateStorageBlock<UWORD>(storage))
{
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        mDriver->SetBypassState(*mBypassed != 0);
        SendAllCoeffsToDriver();
    }
    else
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    // A new filter counts as changed until tracking first starts.
    mChangeTracking.Reset(true);
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

void cHighPassFilter::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message, mReplyMessage))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_BYPASS:
        SetBypassed(message);
        return;
    case M_FREQUENCY:
        if (cParametricEQBand::CheckLength(message, 2, GetName()))
        {
            SetFrequency(message.GetDataBufferUWORD(0));
        }
        return;
    case M_TYPE:
        SetType(message);
        return;
    case M_FULL_SETTINGS:
        if (cParametricEQBand::CheckLength(message, FULL_SETTINGS_SIZE, GetName()))
        {
            SetFullData(message);
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cHighPassFilter::StoreBypass(bool bypassed)
{
    *mBypassed = bypassed ? 1 : 0;
    mDriver->SetBypassState(bypassed);
}

void cHighPassFilter::SetBypassed(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bypassed == GetBypassed())
    {
        return;
    }
    mChangeTracking.MarkChanged();
    StoreBypass(bypassed);
    NotifyMIDIHPFBypass();
    InformOtherObjects(message);
}

void cHighPassFilter::SetFrequency(UWORD frequency)
{
    if (frequency == *mFrequency)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    *mFrequency = frequency;
    RefreshHPF();
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
    NotifyMIDIHPFFreq();
}

void cHighPassFilter::SetType(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const ULONG type = message.GetDataBufferUBYTE(0);
    if (type == *mType)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    *mType = type;
    RefreshHPF();
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
}

void cHighPassFilter::SetFullData(cTVNetMessage& message)
{
    mChangeTracking.MarkChanged();
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
    {
        mCoefficients[i] = message.GetDataBufferULONG(4 * i);
    }
    *mFrequency = message.GetDataBufferUWORD(40);
    NotifyMIDIHPFFreq();
    *mType = message.GetDataBufferUBYTE(42);
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(43));
    if (bypassed != GetBypassed())
    {
        StoreBypass(bypassed);
        NotifyMIDIHPFBypass();
    }
    SendAllCoeffsToDriver();
}

void cHighPassFilter::PackageSettings(cTVNetMessage& message) const
{
    message.SetLength(FULL_SETTINGS_SIZE);
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
    {
        message.SetDataBufferULONG(mCoefficients[i], 4 * i);
    }
    message.SetDataBufferUWORD(*mFrequency, 40);
    message.SetDataBufferUBYTE(UBYTE(*mType), 42);
    message.SetDataBufferUBYTE(GetBypassed() ? 1 : 0, 43);
}

void cHighPassFilter::InformObjectsOfNewSettings()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = M_FULL_SETTINGS;
    PackageSettings(mReplyMessage);
    InformOtherObjects(mReplyMessage);
}

void cHighPassFilter::FillStatus(cTVNetMessage& message) const
{
    cTVNetMessage settings;
    PackageSettings(settings);
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int i = 0; i < FULL_SETTINGS_SIZE; ++i)
    {
        message.SetDataBufferUBYTE(settings.GetDataBufferUBYTE(i), 1 + i);
    }
}

void cHighPassFilter::GetStatus(const cTVNetMessage& request)
{
    FillStatus(mReplyMessage);
    SendStatus(request, mReplyMessage);
}

void cHighPassFilter::SetStatus(const cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != 2)
    {
        TRACE_ERROR("HPF - Mismatch version numbers: %d", int(version));
        return;
    }
    if (!cParametricEQBand::CheckLength(message, STATUS_SIZE, GetName()))
    {
        return;
    }
    bool changed = false;
    for (int biquad = 0; biquad < 2; ++biquad)
    {
        for (int i = 0; i < WORDS; ++i)
        {
            const int stored = version == 1 ? VERSION1_ORDER[i] : i;
            const ULONG word = message.GetDataBufferULONG(1 + 20 * biquad + 4 * i);
            ULONG& target = mCoefficients[WORDS * biquad + stored];
            if (word != target)
            {
                target = word;
                changed = true;
            }
        }
    }
    const UWORD frequency = message.GetDataBufferUWORD(41);
    if (frequency != *mFrequency)
    {
        *mFrequency = frequency;
        NotifyMIDIHPFFreq();
        changed = true;
    }
    const ULONG type = message.GetDataBufferUBYTE(43);
    if (type != *mType)
    {
        *mType = type;
        changed = true;
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(44));
    if (bypassed != GetBypassed())
    {
        StoreBypass(bypassed);
        NotifyMIDIHPFBypass();
        changed = true;
    }
    if (changed)
    {
        SendAllCoeffsToDriver();
        InformObjectsOfNewSettings();
    }
    mChangeTracking.MarkChanged();
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_FULL_SETTINGS)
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

void cHighPassFilter::LoadDefaults()
{
    mChangeTracking.MarkChanged();
    *mFrequency = DEFAULT_FREQUENCY;
    *mType = HPF_12DB_BUTTERWORTH;
    *mBypassed = 1;
    RefreshHPF();
    mDriver->SetBypassState(true);
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
}

void cHighPassFilter::RefreshHPF()
{
    RefreshBiquad(0);
    RefreshBiquad(1);
}

ULONG cHighPassFilter::RefreshBiquad(UBYTE biquad)
{
    double c[WORDS];
    ULONG* words = mCoefficients + WORDS * (biquad & 1);
    // A type without sections keeps the words it had.
    if (biquad <= 1 && CalculateCoeffs(biquad, c[0], c[1], c[2], c[3], c[4]))
    {
        cParametricEQBand::ToWords(c, WORD_SCALE, words);
    }
    return words[WORDS - 1];
}

bool cHighPassFilter::CalculateCoeffs(UBYTE biquad, double& b0, double& b1, double& b2, double& a1, double& a2) const
{
    const double f = UWORDToFreq(*mFrequency);
    const double scale = SCALE;
    const double fs = SAMPLE_RATE;
    const double T = 1.0 / SAMPLE_RATE;
    if (*mType > HPF_18DB_BESSEL)
    {
        TRACE_ERROR("Unknown filter type! %d", int(*mType));
        return false;
    }
    if (biquad > 1)
    {
        TRACE_ERROR("Unhandled HPF Biquad: %d,  Type: %d", int(biquad), int(*mType));
        return false;
    }
    const double q12 = Q_12DB;
    const double q18 = Q_18DB;
    const double q24a = Q_24DB_FIRST;
    const double q24b = Q_24DB_SECOND;
    const double qBessel = Q_BESSEL;
    const double zero = 0.0;
    switch (eHighPassType(*mType))
    {
    case HPF_12DB_BUTTERWORTH:
        if (biquad == 0)
        {
            cBiquadFunctions::HPF(q12, f, scale, T, fs, b0, b1, b2, a1, a2);
        }
        else
        {
            cBiquadFunctions::Bell(zero, f, q12, scale, T, b0, b1, b2, a1, a2);
        }
        return true;
    case HPF_18DB_BUTTERWORTH:
        if (biquad == 0)
        {
            cBiquadFunctions::HPRC(f, scale, T, fs, b0, b1, b2, a1, a2);
        }
        else
        {
            cBiquadFunctions::HPF(q18, f, scale, T, fs, b0, b1, b2, a1, a2);
        }
        return true;
    case HPF_24DB_BUTTERWORTH:
        cBiquadFunctions::HPF(biquad == 0 ? q24a : q24b, f, scale, T, fs, b0, b1, b2, a1, a2);
        return true;
    case HPF_18DB_BESSEL:
        if (biquad == 0)
        {
            const double first = f / BESSEL_FIRST_DIVISOR;
            cBiquadFunctions::HPRC(first, scale, T, fs, b0, b1, b2, a1, a2);
        }
        else
        {
            const double second = f / BESSEL_SECOND_DIVISOR;
            cBiquadFunctions::HPF(qBessel, second, scale, T, fs, b0, b1, b2, a1, a2);
        }
        return true;
    }
    return false;
}

void cHighPassFilter::SendAllCoeffsToDriver()
{
    for (int biquad = 0; biquad < 2; ++biquad)
    {
        const ULONG* w = mCoefficients + WORDS * biquad;
        mDriver->UpdateCoefficients(biquad, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cHighPassFilter::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType,
                                             UBYTE stripNumber)
{
    mMIDIManager = midiManager;
    mChannelStripType = stripType;
    mChannelStripNumber = stripNumber;
}

UWORD cHighPassFilter::MIDIByteToFreq(UBYTE byte)
{
    return UWORD(int(byte * double(MIDI_FREQUENCY_SPAN) / 127.0) + cParametricEQBand::FULL_RANGE_LOWER);
}

UBYTE cHighPassFilter::FreqToMIDIByte(UWORD frequency)
{
    // Frequencies outside the MIDI span still give a data byte.
    return UBYTE(std::clamp((int(frequency) * 127 - 1358773) / int(MIDI_FREQUENCY_SPAN), 0, 127));
}

void cHighPassFilter::MIDISetHPFBypassed(bool bypassed)
{
    if (bypassed == GetBypassed())
    {
        return;
    }
    mChangeTracking.MarkChanged();
    StoreBypass(bypassed);
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = M_BYPASS;
    cParameterValue::SetByte(mReplyMessage, bypassed ? 1 : 0);
    InformOtherObjects(mReplyMessage);
}

void cHighPassFilter::NotifyMIDIHPFFreq()
{
    if (mMIDIManager)
    {
        mMIDIManager->SendHPFFreq(mChannelStripType, mChannelStripNumber, FreqToMIDIByte(*mFrequency));
    }
}

void cHighPassFilter::NotifyMIDIHPFBypass()
{
    if (mMIDIManager)
    {
        mMIDIManager->SendHPFBypassed(mChannelStripType, mChannelStripNumber, GetBypassed());
    }
}
