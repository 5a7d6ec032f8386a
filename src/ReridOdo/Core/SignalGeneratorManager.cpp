#include "ReridOdo/Core/SignalGeneratorManager.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cmath>
#include <limits>

namespace
{
constexpr UWORD DEFAULT_FREQUENCY_WORD = 31249;
constexpr long long BAND_PASS_ROUNDING = 127;

// Truncates to a coefficient word, saturating where the value leaves the
// signed 32-bit range (high coefficients near the ends of the frequency
// range) instead of wrapping to the opposite sign.
long long SaturatedTrunc(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    const double limited = std::fmax(std::fmin(value, double(std::numeric_limits<SLONG>::max())),
                                     double(std::numeric_limits<SLONG>::min()));
    return static_cast<long long>(limited);
}

ULONG ToWord(long long value)
{
    const long long limited = std::max<long long>(std::min<long long>(value, std::numeric_limits<SLONG>::max()),
                                                  std::numeric_limits<SLONG>::min());
    return ULONG(SLONG(limited));
}

ULONG OscillatorWord(double value)
{
    return ToWord(SaturatedTrunc(value));
}

ULONG BandPassWord(double value)
{
    return ToWord(SaturatedTrunc(value) + BAND_PASS_ROUNDING);
}
} // namespace

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject("Signal Generator Manager", NUMBER_OF_PARAMETERS, true), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mSignalType(static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)))),
      mFrequency(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mInternalGain(static_cast<GAIN*>(storage.AllocateBBSRAM(sizeof(GAIN)))),
      mMute(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Signal Generator Manager"))
    {
        *mSignalType = SIGNAL_SINE;
        *mFrequency = DEFAULT_FREQUENCY_WORD;
        *mInternalGain = GAIN(-LEVEL_OFFSET);
        *mMute = 0;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    StartUpdate();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

GAIN cSignalGeneratorManager::LevelToInternalGain(GAIN level)
{
    const int gain = int(level) - LEVEL_OFFSET;
    return level == GAIN_OFF || gain <= GAIN_OFF ? GAIN_OFF : GAIN(gain);
}

GAIN cSignalGeneratorManager::InternalGainToLevel(GAIN gain)
{
    return gain == GAIN_OFF ? GAIN_OFF : GAIN(std::min(int(gain) + LEVEL_OFFSET, 32767));
}

bool cSignalGeneratorManager::IsLongEnough(const cTVNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("%s: method 0x%X needs %d bytes, got %d", GetName(), message.mMethod, length, message.GetLength());
    return false;
}

void cSignalGeneratorManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        TRACE_ERROR("Signal Generator should not be store in a patch (because it's not mix config aware)");
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case SIGNAL_TYPE_PARAMETER:
        if (IsLongEnough(message, 1))
        {
            ProcessSignalType(message);
            InformParameter(SIGNAL_TYPE_PARAMETER, message);
        }
        break;
    case FREQUENCY_PARAMETER:
        if (IsLongEnough(message, 2))
        {
            ProcessFrequencyControl(message);
            InformParameter(FREQUENCY_PARAMETER, message);
        }
        break;
    case LEVEL_PARAMETER:
        if (IsLongEnough(message, 2))
        {
            ProcessGainControl(message);
            InformParameter(LEVEL_PARAMETER, message);
        }
        break;
    case MUTE_PARAMETER:
        if (IsLongEnough(message, 1))
        {
            ProcessMuteControl(message);
            InformParameter(MUTE_PARAMETER, message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSignalGeneratorManager::ActionTick()
{
    if (!mUpdating)
    {
        return;
    }
    ++mTickCounter;
    if (mTickCounter == SIGNAL_CHANGE_TICK)
    {
        OnSignalChange();
    }
    else if (mTickCounter >= UPDATE_END_TICK)
    {
        mUpdating = false;
        mTickCounter = 0;
        OnGainChange();
    }
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cSignalGeneratorManager::StartUpdate()
{
    static const tFilterWords SILENT = {};
    mDriver->NewGainCoeffs(0, 0);
    mDriver->NewFilterCoeffs(SILENT);
    mUpdating = true;
    mTickCounter = 0;
}

void cSignalGeneratorManager::UpdateWhileMuted()
{
    StartUpdate();
}

void cSignalGeneratorManager::OnGainChange()
{
    // The update in progress writes the gains when it ends.
    if (mUpdating)
    {
        return;
    }
    if (GetMute())
    {
        mDriver->NewGainCoeffs(0, 0);
        return;
    }
    const ULONG gain = COEFF_LOOKUP.GetCoeffS1d23(*mInternalGain);
    switch (*mSignalType)
    {
    case SIGNAL_SINE:
        mDriver->NewGainCoeffs(gain, 0);
        break;
    case SIGNAL_WHITE_NOISE:
    case SIGNAL_PINK_NOISE:
    case SIGNAL_BAND_PASS_NOISE:
        mDriver->NewGainCoeffs(0, gain);
        break;
    default:
        // No coefficients were written for an unknown type, so it stays silent.
        mDriver->NewGainCoeffs(0, 0);
        break;
    }
}

double cSignalGeneratorManager::GetFrequency() const
{
    return UWORDToFreq(*mFrequency);
}

ULONG cSignalGeneratorManager::OscCoef() const
{
    return OscillatorWord(2.0 * std::cos(TWO_PI * GetFrequency() / SAMPLE_RATE) * ONE);
}

ULONG cSignalGeneratorManager::OscTapInit() const
{
    return OscillatorWord(std::sin(TWO_PI * GetFrequency() / SAMPLE_RATE) * ONE);
}

void cSignalGeneratorManager::FillCoeffsWhiteNoise(tFilterWords& words)
{
    static const tFilterWords WHITE = {0, 0, 1u << 30, 0, 0, 0, 0, 1u << 26, 0, 0};
    std::copy(std::begin(WHITE), std::end(WHITE), words);
}

void cSignalGeneratorManager::FillCoeffsPinkNoise(tFilterWords& words)
{
    static const SLONG PINK[cSignalGeneratorDriver::NUMBER_OF_FILTER_WORDS] = {
        -8411067, 5776262, 14187455, 192414247, 879696028, 626057792, -1283364088, 657439567, -57659164, 124635392};
    for (int i = 0; i < cSignalGeneratorDriver::NUMBER_OF_FILTER_WORDS; ++i)
    {
        words[i] = ULONG(PINK[i]);
    }
}

void cSignalGeneratorManager::FillCoeffsBandPassNoise(tFilterWords& words) const
{
    const double f = GetFrequency();
    const double w = TWO_PI * f;
    const double k = w / std::tan(PI * f / SAMPLE_RATE);
    const double d = 0.22936 * w * k;
    const double n = 1.0 / (w * w + k * k + d);
    const double g = 0.0625 * std::pow(10.0, 1.95 - 0.5 * std::log10(f));
    words[0] = BandPassWord(-d * n * ONE);
    words[1] = BandPassWord(0.0);
    words[2] = BandPassWord(d * n * ONE);
    words[3] = BandPassWord(-(k * k + w * w - d) * n * ONE);
    words[4] = BandPassWord(-(2.0 * w * w - 2.0 * k * k) * n * ONE);
    words[5] = 0;
    words[6] = 0;
    words[7] = BandPassWord(g * ONE);
    words[8] = 0;
    words[9] = 0;
}

void cSignalGeneratorManager::OnSignalChange()
{
    tFilterWords words = {};
    switch (*mSignalType)
    {
    case SIGNAL_SINE:
        mDriver->NewOscCoeffs(OscCoef(), OscTapInit());
        return;
    case SIGNAL_WHITE_NOISE:
        FillCoeffsWhiteNoise(words);
        break;
    case SIGNAL_PINK_NOISE:
        FillCoeffsPinkNoise(words);
        break;
    case SIGNAL_BAND_PASS_NOISE:
        FillCoeffsBandPassNoise(words);
        break;
    default:
        TRACE_ERROR("Unknown SignalType = %d", int(*mSignalType));
        return;
    }
    mDriver->NewFilterCoeffs(words);
}

void cSignalGeneratorManager::ProcessSignalType(const cTVNetMessage& message)
{
    *mSignalType = message.GetDataBufferUBYTE(0);
    StartUpdate();
}

void cSignalGeneratorManager::ProcessFrequencyControl(const cTVNetMessage& message)
{
    *mFrequency = message.GetDataBufferUWORD(0);
    OnSignalChange();
}

void cSignalGeneratorManager::ProcessGainControl(const cTVNetMessage& message)
{
    *mInternalGain = LevelToInternalGain(UWORDToGain(message.GetDataBufferUWORD(0)));
    OnGainChange();
}

void cSignalGeneratorManager::ProcessMuteControl(const cTVNetMessage& message)
{
    *mMute = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    OnGainChange();
}

void cSignalGeneratorManager::GetStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(SIGNAL_GENERATOR_VERSION, 0);
    message.SetDataBufferUBYTE(UBYTE(*mSignalType), 1);
    message.SetDataBufferUWORD(*mFrequency, 2);
    message.SetDataBufferSWORD(*mInternalGain, 4);
    message.SetDataBufferUBYTE(*mMute, 6);
}

void cSignalGeneratorManager::SetStatus(const cTVNetMessage& message)
{
    if (message.GetDataBufferUBYTE(0) != SIGNAL_GENERATOR_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    if (!IsLongEnough(message, STATUS_LENGTH))
    {
        return;
    }
    *mSignalType = message.GetDataBufferUBYTE(1);
    *mFrequency = message.GetDataBufferUWORD(2);
    *mInternalGain = message.GetDataBufferSWORD(4);
    *mMute = UBYTEToBool(message.GetDataBufferUBYTE(6)) ? 1 : 0;
    cTVNetMessage self;
    self.mSource = mHandle;
    self.mConnectionId = LOCAL_CONNECTION_ID;
    for (UWORD method = SIGNAL_TYPE_PARAMETER; method <= MUTE_PARAMETER; ++method)
    {
        InformParameter(method, self);
    }
    StartUpdate();
}

bool cSignalGeneratorManager::FillParameter(UWORD method, cTVNetMessage& message) const
{
    switch (method)
    {
    case SIGNAL_TYPE_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(*mSignalType), 0);
        return true;
    case FREQUENCY_PARAMETER:
        message.SetLength(2);
        message.SetDataBufferUWORD(*mFrequency, 0);
        return true;
    case LEVEL_PARAMETER:
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(InternalGainToLevel(*mInternalGain)), 0);
        return true;
    case MUTE_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(*mMute, 0);
        return true;
    default:
        return false;
    }
}

void cSignalGeneratorManager::InformParameter(UWORD method, const cTVNetMessage& cause)
{
    cTVNetMessage message;
    FillParameter(method, message);
    message.mMethod = method;
    message.mSource = cause.mSource;
    message.mConnectionId = cause.mConnectionId;
    InformOtherObjects(message);
}

void cSignalGeneratorManager::ReplyWithStatus(const cTVNetMessage& request)
{
    GetStatus(mReplyMessage);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}
