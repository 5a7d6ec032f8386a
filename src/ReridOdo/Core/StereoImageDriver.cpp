#include "ReridOdo/Core/StereoImageDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "TVNet/Core/Trace.h"

#include <cmath>

namespace
{
constexpr SWORD OFF_WORD = SWORD(-32767);
constexpr SWORD HALF = -1541;
constexpr SWORD UNITY_WORD = 0;
constexpr double PI = 3.141592654;
constexpr int TABLE_SIZE = cStereoImageDriver::MAXIMUM_WIDTH + 1;

// A gain word of a linear gain, truncated toward zero; off for silence.
SWORD GainWord(double linear)
{
    return linear > 0.0 ? SWORD(std::trunc(256.0 * 20.0 * std::log10(linear))) : OFF_WORD;
}

// The direct gain cos², the cross gain sin² of (100 - width) π / 400, so the
// two always sum to one; the mid/side side gain rises evenly in dB from -72 dB
// at width 1 to 0 dB at full width.
struct sWidthTables
{
    SWORD mDirect[TABLE_SIZE];
    SWORD mCross[TABLE_SIZE];
    SWORD mSide[TABLE_SIZE];

    sWidthTables()
    {
        for (int w = 0; w < TABLE_SIZE; ++w)
        {
            const double theta = (100 - w) * PI / 400.0;
            mDirect[w] = GainWord(std::cos(theta) * std::cos(theta));
            mCross[w] = w == cStereoImageDriver::MAXIMUM_WIDTH ? OFF_WORD : GainWord(std::sin(theta) * std::sin(theta));
            mSide[w] = w == 0 ? OFF_WORD : SWORD(std::trunc(-18432.0 * (100 - w) / 99.0));
        }
    }
};

const sWidthTables& Tables()
{
    static const sWidthTables TABLES;
    return TABLES;
}

struct sGain
{
    SWORD mGain;
    bool mNegated;
};
} // namespace

cStereoImageDriver::cStereoImageDriver(const char* name, bool left, cNonVolatileStorageManager& storage, UBYTE channel,
                                       cFPGAInputProc* processor, ULONG ownAddress, ULONG partnerAddress)
    : mLeft(left), mProcessor(processor), mOwnAddress(ownAddress), mPartnerAddress(partnerAddress)
{
    mStereoImage = new cStereoImage(name, this, channel, storage);
    mAudioObject = mStereoImage;
}

cStereoImageDriver::~cStereoImageDriver()
{
    DestroyAudioObject();
}

SWORD cStereoImageDriver::GetDirectGain(UWORD width)
{
    return Tables().mDirect[width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width];
}

SWORD cStereoImageDriver::GetCrossGain(UWORD width)
{
    return Tables().mCross[width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width];
}

SWORD cStereoImageDriver::GetSideGain(UWORD width)
{
    return Tables().mSide[width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width];
}

void cStereoImageDriver::SetStereoImage(UWORD width, eStereoImageMode mode)
{
    if (width > MAXIMUM_WIDTH)
    {
        TRACE_ERROR("Width is %d, max allowed is %d", int(width), int(MAXIMUM_WIDTH));
        width = MAXIMUM_WIDTH;
    }
    const SWORD d = GetDirectGain(width);
    const SWORD c = GetCrossGain(width);
    const SWORD s = GetSideGain(width);
    sGain own = {OFF_WORD, false};
    sGain partner = {OFF_WORD, false};
    switch (mode)
    {
    case STEREO_IMAGE_LR:
        own = {d, false};
        partner = {c, false};
        break;
    case STEREO_IMAGE_RL:
        own = {c, false};
        partner = {d, false};
        break;
    case STEREO_IMAGE_L_POL_R:
        own = {d, mLeft};
        partner = {c, !mLeft};
        break;
    case STEREO_IMAGE_R_POL_L:
        own = {c, !mLeft};
        partner = {d, mLeft};
        break;
    case STEREO_IMAGE_MONO:
        own = {HALF, false};
        partner = {HALF, false};
        break;
    case STEREO_IMAGE_LL:
        own = {mLeft ? UNITY_WORD : OFF_WORD, false};
        partner = {mLeft ? OFF_WORD : UNITY_WORD, false};
        break;
    case STEREO_IMAGE_RR:
        own = {mLeft ? OFF_WORD : UNITY_WORD, false};
        partner = {mLeft ? UNITY_WORD : OFF_WORD, false};
        break;
    case STEREO_IMAGE_MS:
        // The left input carries mid, the right side.
        own = {mLeft ? UNITY_WORD : s, !mLeft};
        partner = {mLeft ? s : UNITY_WORD, false};
        break;
    default:
        TRACE_ERROR("Invalid stereo image mode %d", int(mode));
        break;
    }
    if (!mProcessor)
    {
        return;
    }
    const ULONG mask = cFPGAAudioProc::COEFFICIENT_MASK;
    mProcessor->WriteCoefficientMemory(UWORD(mOwnAddress), COEFF_LOOKUP.GetCoeffS3d24(own.mGain, own.mNegated) & mask);
    mProcessor->WriteCoefficientMemory(UWORD(mPartnerAddress),
                                       COEFF_LOOKUP.GetCoeffS3d24(partner.mGain, partner.mNegated) & mask);
}
