#include "ReridOdo/Core/GateDriver.h"

#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/Gate.h"

#include <cmath>

namespace
{
constexpr double TWO_TO_25 = 33554432.0;
// c3 down to c0, one row per curve.
const float CURVES[2][4] = {{0.0f, 0.0f, -1.0f, 1.0f}, {2.0f, -3.0f, 0.0f, 1.0f}};
} // namespace

cGateDriver::cGateDriver(UBYTE channel, const char* name, cNonVolatileStorageManager& storage,
                         cFPGAAudioProc* processor, const sGateParamAddressList* addresses)
    : mProcessor(addresses ? processor : nullptr), mAddresses(addresses)
{
    mAudioObject = new cGate(channel, name, this, storage);
}

cGateDriver::~cGateDriver()
{
    DestroyAudioObject();
}

cGate* cGateDriver::GetGate() const
{
    return static_cast<cGate*>(mAudioObject);
}

ULONG cGateDriver::Q28Word(double value)
{
    return cCompressorDriver::Q28(value) & cFPGAAudioProc::COEFFICIENT_MASK;
}

ULONG cGateDriver::LevelWord(double gain)
{
    return Q28Word(std::log(std::pow(10.0, gain / GAIN_STEPS_PER_DECADE)) * 0.0625);
}

void cGateDriver::Write(eEntry entry, ULONG word)
{
    if (mProcessor)
    {
        mProcessor->WriteCoefficientMemory(mAddresses->mAddress[entry], word);
    }
}

void cGateDriver::ChangeThresholds(SWORD lower, SWORD upper, bool expander)
{
    const double u = std::log(std::pow(10.0, (upper - THRESHOLD_SHIFT) / GAIN_STEPS_PER_DECADE)) * 0.0625;
    const double l = std::log(std::pow(10.0, (lower - THRESHOLD_SHIFT) / GAIN_STEPS_PER_DECADE)) * 0.0625;
    Write(UPPER_LEVEL, Q28Word(u));
    Write(LOWER_LEVEL, Q28Word(l));
    // Equal levels would divide by zero; the word saturates instead.
    Write(EXPANDER_SLOPE, expander ? cCompressorDriver::ToWord(1.0 / (u - l) * TWO_TO_25) : 0);
}

void cGateDriver::ChangePSECurve(ePSECurve curve)
{
    const float* row = CURVES[curve == PSE_CURVE_LINEAR ? 0 : 1];
    const eEntry entries[4] = {CURVE_C0, CURVE_C1, CURVE_C2, CURVE_C3};
    for (int i = 0; i < 4; ++i)
    {
        const float scaled = row[3 - i] * 268435456.0f;
        Write(entries[i], cCompressorDriver::ToWord(double(scaled)));
    }
}

void cGateDriver::ChangeDepth(SWORD depth, SWORD duckerDepth)
{
    Write(DEPTH, LevelWord(-double(depth)));
    Write(DUCKER_DEPTH, LevelWord(-double(duckerDepth)));
}

void cGateDriver::ChangeHold(ULONG samples)
{
    Write(HOLD, samples << 4);
}

void cGateDriver::ChangeAttack(ULONG oneMinusK, ULONG k)
{
    Write(ATTACK_K, k);
    Write(ATTACK_ONE_MINUS_K, oneMinusK);
}

void cGateDriver::ChangeRelease(ULONG oneMinusK, ULONG k)
{
    Write(RELEASE_K, k);
    Write(RELEASE_ONE_MINUS_K, oneMinusK);
}

void cGateDriver::ChangeBypass(bool in)
{
    Write(IN_OUT, in ? cCompressorDriver::ONE : 0);
}

void cGateDriver::Reset()
{
    GetGate()->Reset();
}

void cGateDriver::SetRecallFilter(bool safe)
{
    GetGate()->SetRecallSafe(safe);
}
