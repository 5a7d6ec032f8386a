// The message and file forms of the rack's scene safes or recall filter. They
// live apart from the record's operations because the file reader carries
// every layout the record has had.
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace
{
using cFilter = cReridOdoSceneSafesOrRecallFilter;
using sBase = sInputSceneSafeRecallFilterBase;
using sOther = sReridOdoOtherSceneSafeRecallFilter;
using eProcessing = sInputSceneSafeRecallFilter::eProcessingFlag;

constexpr int NUMBER_OF_BUSES = sMixSceneSafeRecallFilter::NUMBER_OF_BUSES;
constexpr int NUMBER_OF_DCAS = sMixSceneSafeRecallFilter::NUMBER_OF_DCAS;

constexpr int INPUT_RECORD = 497;
constexpr int FX_RETURN_RECORD = 486;
constexpr int MIX_RECORD = 429;
constexpr int FX_RECORD = 2;
constexpr int FX_SEND_RECORD = 37;
constexpr int DCA_RECORD = 3;
constexpr int OTHER_SECTION_LENGTH = sOther::SIZE + cFilter::NUMBER_OF_LOCAL_IO + cFilter::NUMBER_OF_QSNAKE_IO +
                                     cFilter::NUMBER_OF_PORT_B_SLOTS * cFilter::NUMBER_OF_PORT_B_IO +
                                     sIPControllersSceneSafeRecallFilter::SIZE +
                                     sDynamicsProcessorsSceneSafeRecallFilter::SIZE +
                                     cFilter::NUMBER_OF_GPIO_CONTROLLERS * sGPIOControllerSceneSafeRecallFilter::SIZE;
static_assert(OTHER_SECTION_LENGTH == 801, "the other section is 801 flags");
static_assert(sizeof(sInputSceneSafeRecallFilter) == INPUT_RECORD, "an input record is its flags only");
static_assert(sizeof(sFXReturnSceneSafeRecallFilter) == FX_RETURN_RECORD, "an FX return record is its flags only");
static_assert(sizeof(sDCASceneSafeRecallFilter) == DCA_RECORD, "a DCA record is its flags only");
static_assert(sizeof(cFilter) == 108145 + sizeof(sMixerConfigurationSettings),
              "the record is its 108,145 flags and the mixer configuration");

// Bytes after the version byte and the mixer configuration, end mark included.
constexpr int FILE_BODY_SIZE[cFilter::FILE_VERSION + 1] = {0,     3065,  3067,   3132,   3260,   3292,
                                                           3293,  3357,  76735,  76751,  77135,  77136,
                                                           77264, 77284, 108004, 108132, 108145, 108146};
// Versions up to this one keep one routing byte per channel.
constexpr int LAST_COMPACT_VERSION = 7;

// What a version of the file form carries beyond the first full layout.
struct sFileLayout
{
    int mVersion;

    bool HasMatrixSends() const { return mVersion >= 14; }
    bool HasABCDAssignment() const { return mVersion >= 15; }
    bool HasTalkback() const { return mVersion >= 16; }
    bool HasAutoMicMixer() const { return mVersion >= 11; }
    bool HasSourceSelectors() const { return mVersion >= 13; }
    bool HasRTAControl() const { return mVersion >= 17; }
    int GetNumberOfIPControllers() const { return mVersion >= 9 ? sIPControllersSceneSafeRecallFilter::SIZE : 32; }
    bool HasPortBPlusPreamps() const { return mVersion >= 10; }
    bool HasGPIOControllers() const { return mVersion >= 12; }
};
constexpr sFileLayout FULL_LAYOUT{cFilter::FILE_VERSION};

// One array of every third byte. Taking a stride of three apart needs byte
// shuffles, which the baseline instruction set lacks: an AVX2 copy is chosen at
// load time where the processor has it (this file is built with the vectoriser's
// full cost model so both copies are vectorised).
__attribute__((target_clones("avx2", "default"))) void EveryThird(UBYTE* __restrict flags,
                                                                  const UBYTE* __restrict in, int count)
{
    for (int i = 0; i < count; ++i)
    {
        flags[i] = in[3 * i];
    }
}

// Takes flag bytes in order; anything but 0 reads as set. A filter is
// 108,146 flags and a configuration change reads every scene's, so runs of
// flags are taken in loops of their own, and plainly copied when every byte
// of the block is 0 or 1 (one scan finds that out); a block with a bad byte
// goes through the converter byte by byte for its traces.
class cFlagReader
{
public:
    cFlagReader(const UBYTE* data, int length) : mData(data), mClean(AreAllFlagBytes(data, length)) {}

    UBYTE Next()
    {
        const UBYTE byte = mData[mPosition++];
        return byte <= 1 ? byte : Flag(byte);
    }
    void Skip() { ++mPosition; }
    void operator()(UBYTE& flag) { flag = Next(); }
    void Run(UBYTE* flags, int count)
    {
        const UBYTE* in = mData + mPosition;
        if (mClean)
        {
            std::memcpy(flags, in, size_t(count));
        }
        else
        {
            std::transform(in, in + count, flags, Flag);
        }
        mPosition += count;
    }
    // count triples of flags, one flag of each triple to each array.
    void Triples(UBYTE* __restrict first, UBYTE* __restrict second, UBYTE* __restrict third, int count)
    {
        const UBYTE* __restrict in = mData + mPosition;
        if (mClean)
        {
            // One array at a time: the compiler vectorises a loop of this
            // shape, not one that fills three arrays.
            EveryThird(first, in, count);
            EveryThird(second, in + 1, count);
            EveryThird(third, in + 2, count);
        }
        else
        {
            for (int i = 0; i < count; ++i)
            {
                first[i] = Flag(in[3 * i]);
                second[i] = Flag(in[3 * i + 1]);
                third[i] = Flag(in[3 * i + 2]);
            }
        }
        mPosition += 3 * count;
    }
    int GetPosition() const { return mPosition; }

private:
    static UBYTE Flag(UBYTE byte) { return UBYTEToBool(byte) ? 1 : 0; }
    // Eight bytes at a time: the whole block is scanned for every scene read.
    static bool AreAllFlagBytes(const UBYTE* data, int length)
    {
        constexpr quint64 HIGH_BITS = 0xFEFEFEFEFEFEFEFEull;
        quint64 high = 0;
        int i = 0;
        for (; i + 8 <= length; i += 8)
        {
            quint64 word;
            std::memcpy(&word, data + i, sizeof(word));
            high |= word & HIGH_BITS;
        }
        for (; i < length; ++i)
        {
            high |= data[i] & 0xFEu;
        }
        return high == 0;
    }

    const UBYTE* mData;
    bool mClean;
    int mPosition = 0;
};

// Writes 0 or 1, as the converter would, without a call per flag.
class cFlagWriter
{
public:
    explicit cFlagWriter(UBYTE* out) : mOut(out) {}

    void operator()(const UBYTE& flag) { *mOut++ = UBYTE(flag != 0); }
    void Run(const UBYTE* flags, int count)
    {
        UBYTE* out = mOut;
        for (int i = 0; i < count; ++i)
        {
            out[i] = UBYTE(flags[i] != 0);
        }
        mOut += count;
    }
    void Triples(const UBYTE* __restrict first, const UBYTE* __restrict second, const UBYTE* __restrict third,
                 int count)
    {
        UBYTE* __restrict out = mOut;
        for (int i = 0; i < count; ++i, out += 3)
        {
            out[0] = UBYTE(first[i] != 0);
            out[1] = UBYTE(second[i] != 0);
            out[2] = UBYTE(third[i] != 0);
        }
        mOut = out;
    }

private:
    UBYTE* mOut;
};

// The visitors call the flag function on each flag, or on each run or triple
// run of flags, of a record in the order of one form; the record may be const
// (writing) or not (reading).
template <typename tBase, typename tFunction>
void VisitChannelMixFlags(tBase& base, bool withMatrixSends, tFunction& flag)
{
    flag(base.mFilters[sBase::MAIN_GAIN]);
    flag(base.mFilters[sBase::MUTE]);
    flag(base.mFilters[sBase::IMAGE]);
    flag.Run(base.mFilters + sBase::GROUP_ON, NUMBER_OF_BUSES);
    flag.Triples(base.mFilters + sBase::AUX_ON, base.mFilters + sBase::AUX_GAIN, base.mFilters + sBase::AUX_PAN,
                 NUMBER_OF_BUSES);
    if (withMatrixSends)
    {
        flag.Triples(base.mFilters + sBase::MATRIX_ON, base.mFilters + sBase::MATRIX_GAIN,
                     base.mFilters + sBase::MATRIX_PAN, NUMBER_OF_BUSES);
    }
    flag(base.mFilters[sBase::MAIN_ROUTING]);
    flag(base.mFilters[sBase::MONITOR]);
    flag.Run(base.mFilters + sBase::DCA, NUMBER_OF_DCAS);
}

template <typename tInput, typename tFunction> void VisitProcessingFlags(tInput& input, int count, tFunction& flag)
{
    flag.Run(input.mProcessingFlags, count);
}

template <typename tInput, typename tFunction> void VisitInputMessage(tInput& input, tFunction& flag)
{
    VisitProcessingFlags(input, sInputSceneSafeRecallFilter::NUMBER_OF_PROCESSING_FLAGS, flag);
    VisitChannelMixFlags(input, true, flag);
    flag(input.mNameColour);
}

template <typename tInput, typename tFunction>
void VisitInputFile(tInput& input, const sFileLayout& layout, tFunction& flag)
{
    VisitChannelMixFlags(input, layout.HasMatrixSends(), flag);
    flag(input.mNameColour);
    VisitProcessingFlags(
        input, layout.HasABCDAssignment() ? eProcessing::ABCD_ASSIGNMENT + 1 : eProcessing::ABCD_ASSIGNMENT, flag);
}

template <typename tFXReturn, typename tFunction>
void VisitFXReturn(tFXReturn& fxReturn, bool withMatrixSends, tFunction& flag)
{
    VisitChannelMixFlags(fxReturn, withMatrixSends, flag);
    flag(fxReturn.mNameColour);
}

template <typename tMix, typename tFunction> void VisitMixSends(tMix& mix, tFunction& flag)
{
    flag.Triples(mix.mSendOn, mix.mSendLevel, mix.mSendPan, NUMBER_OF_BUSES);
    flag.Triples(mix.mMatrixSendOn, mix.mMatrixSendLevel, mix.mMatrixSendPan, NUMBER_OF_BUSES);
    flag(mix.mMainOn);
    flag(mix.mIEMWedge);
    flag.Run(mix.mDCAAssign, int(std::size(mix.mDCAAssign)));
}

template <typename tMix, typename tFunction> void VisitMixMessage(tMix& mix, tFunction& flag)
{
    for (auto* item : {&mix.mExternalInputTrim, &mix.mInsert, &mix.mPEQ, &mix.mComp, &mix.mGEQ, &mix.mGain, &mix.mMute,
                       &mix.mImageControls})
    {
        flag(*item);
    }
    VisitMixSends(mix, flag);
    flag(mix.mDelay);
    flag(mix.mNameColour);
    flag(mix.mSendSource);
}

template <typename tMix, typename tFunction> void VisitMixFile(tMix& mix, tFunction& flag)
{
    flag(mix.mGain);
    flag(mix.mMute);
    flag(mix.mImageControls);
    VisitMixSends(mix, flag);
    for (auto* item : {&mix.mNameColour, &mix.mExternalInputTrim, &mix.mInsert, &mix.mPEQ, &mix.mComp, &mix.mDelay,
                       &mix.mGEQ, &mix.mSendSource})
    {
        flag(*item);
    }
}

template <typename tFX, typename tFunction> void VisitFX(tFX& fx, tFunction& flag)
{
    flag(fx.mUnit);
    flag(fx.mEqualiser);
}

template <typename tSend, typename tFunction> void VisitFXSend(tSend& send, tFunction& flag)
{
    flag(send.mGain);
    flag(send.mMute);
    flag(send.mIEMWedge);
    flag.Run(send.mDCAAssign, int(std::size(send.mDCAAssign)));
    flag(send.mNameColour);
    flag(send.mSendSource);
}

template <typename tDCA, typename tFunction> void VisitDCA(tDCA& dca, tFunction& flag)
{
    flag(dca.mGain);
    flag(dca.mMute);
    flag(dca.mNameColour);
}

template <typename tFlags, typename tFunction> void VisitRange(tFlags& flags, int first, int count, tFunction& flag)
{
    flag.Run(flags + first, count);
}

template <typename tOther, typename tFunction>
void VisitOther(tOther& other, const sFileLayout& layout, tFunction& flag)
{
    VisitRange(other.mFlags, sOther::INPUT_PATCHBAY, sOther::TALKBACK_FIRST, flag);
    if (layout.HasTalkback())
    {
        VisitRange(other.mFlags, sOther::TALKBACK_FIRST, sOther::NUMBER_OF_TALKBACK_FLAGS, flag);
    }
    VisitRange(other.mFlags, sOther::PORT_B_PLUS_FIRST, sOther::AUTO_MIC_MIXER - sOther::PORT_B_PLUS_FIRST, flag);
    if (layout.HasAutoMicMixer())
    {
        flag(other.mFlags[sOther::AUTO_MIC_MIXER]);
    }
    if (layout.HasSourceSelectors())
    {
        VisitRange(other.mFlags, sOther::SOURCE_SELECTORS_FIRST, sOther::NUMBER_OF_SOURCE_SELECTORS, flag);
    }
    if (layout.HasRTAControl())
    {
        flag(other.mFlags[sOther::RTA_CONTROL]);
    }
}

template <typename tIO, typename tFunction> void VisitIO(tIO* io, int count, tFunction& flag)
{
    for (int i = 0; i < count; ++i)
    {
        flag(io[i].mSettings);
    }
}

template <typename tFilter, typename tFunction> void VisitPortBPlusPreamps(tFilter& filter, tFunction& flag)
{
    for (auto& slot : filter.mPortBIO)
    {
        VisitIO(slot, cFilter::NUMBER_OF_PORT_B_IO, flag);
    }
}

template <typename tFilter, typename tFunction> void VisitGPIOControllers(tFilter& filter, tFunction& flag)
{
    for (auto& controller : filter.mGPIOControllers)
    {
        VisitRange(controller.mFlags, 0, sGPIOControllerSceneSafeRecallFilter::SIZE, flag);
    }
}

template <typename tFilter, typename tFunction> void VisitOtherMessage(tFilter& filter, tFunction& flag)
{
    VisitOther(filter.mOther, FULL_LAYOUT, flag);
    VisitIO(filter.mLocalIO, cFilter::NUMBER_OF_LOCAL_IO, flag);
    VisitIO(filter.mQSnakeIO, cFilter::NUMBER_OF_QSNAKE_IO, flag);
    VisitPortBPlusPreamps(filter, flag);
    VisitRange(filter.mIPControllers.mFlags, 0, sIPControllersSceneSafeRecallFilter::SIZE, flag);
    VisitRange(filter.mDynamicsProcessors.mFlags, 0, sDynamicsProcessorsSceneSafeRecallFilter::SIZE, flag);
    VisitGPIOControllers(filter, flag);
}

// Versions 8 to 17: the sections of the current form, some items absent.
template <typename tFilter, typename tFunction>
void VisitFile(tFilter& filter, const sFileLayout& layout, tFunction& flag)
{
    for (auto& input : filter.mInput)
    {
        VisitInputFile(input, layout, flag);
    }
    for (auto& mix : filter.mMix)
    {
        VisitMixFile(mix, flag);
    }
    for (auto& fx : filter.mFX)
    {
        VisitFX(fx, flag);
    }
    for (auto& send : filter.mFXSend)
    {
        VisitFXSend(send, flag);
    }
    for (auto& fxReturn : filter.mFXReturn)
    {
        VisitFXReturn(fxReturn, layout.HasMatrixSends(), flag);
    }
    for (auto& dca : filter.mDCA)
    {
        VisitDCA(dca, flag);
    }
    VisitOther(filter.mOther, layout, flag);
    VisitIO(filter.mLocalIO, cFilter::NUMBER_OF_LOCAL_IO, flag);
    VisitIO(filter.mQSnakeIO, cFilter::NUMBER_OF_QSNAKE_IO, flag);
    VisitRange(filter.mIPControllers.mFlags, 0, layout.GetNumberOfIPControllers(), flag);
    VisitRange(filter.mDynamicsProcessors.mFlags, 0, sDynamicsProcessorsSceneSafeRecallFilter::SIZE, flag);
    if (layout.HasPortBPlusPreamps())
    {
        VisitPortBPlusPreamps(filter, flag);
    }
    if (layout.HasGPIOControllers())
    {
        VisitGPIOControllers(filter, flag);
    }
}

// The seven per-bus flags of a channel at one bus.
constexpr int CHANNEL_BUS_FLAGS[] = {sBase::GROUP_ON,    sBase::AUX_GAIN,  sBase::AUX_ON,    sBase::AUX_PAN,
                                     sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN};
// The six send flags of a channel toward an FX send's bus.
constexpr int CHANNEL_SEND_FLAGS[] = {sBase::AUX_GAIN,    sBase::AUX_ON,    sBase::AUX_PAN,
                                      sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN};

template <int N> void SetChannelFlagsAtBus(sBase& channel, const int (&firsts)[N], int bus, UBYTE value, bool combine)
{
    for (int first : firsts)
    {
        UBYTE& flag = channel.mFilters[first + bus];
        flag = combine ? UBYTE(flag | value) : value;
    }
}

// A compact routing byte stands for every routing flag of its channel.
void SetChannelRouting(sBase& channel, UBYTE routing, bool combine)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetChannelFlagsAtBus(channel, CHANNEL_BUS_FLAGS, bus, routing, combine);
    }
}

void SetChannelDCAs(sBase& channel, UBYTE membership)
{
    std::fill(channel.mFilters + sBase::DCA, channel.mFilters + sBase::DCA + NUMBER_OF_DCAS, membership);
}

// A mix's send flags toward one bus: the three aux sends, then the three
// matrix sends.
void SetMixSendsAtBus(sMixSceneSafeRecallFilter& mix, int bus, UBYTE value, bool combine, int count)
{
    UBYTE* const sends[] = {mix.mSendLevel,       mix.mSendOn,       mix.mSendPan,
                            mix.mMatrixSendLevel, mix.mMatrixSendOn, mix.mMatrixSendPan};
    for (int i = 0; i < count; ++i)
    {
        UBYTE& flag = sends[i][bus];
        flag = combine ? UBYTE(flag | value) : value;
    }
}
constexpr int ALL_MIX_SENDS = 6;
constexpr int AUX_MIX_SENDS = 3;

// Versions 1 to 7 keep one routing byte per channel and one membership byte
// per DCA; they are expanded while read, in file order, so that a later
// section's byte adds to what an earlier one set.
class cCompactFileReader
{
public:
    cCompactFileReader(cFilter& filter, cFlagReader& in, int version) : mFilter(filter), mIn(in), mVersion(version) {}

    void Read()
    {
        ReadInputs();
        ReadMixes();
        for (sFXSceneSafeRecallFilter& fx : mFilter.mFX)
        {
            VisitFX(fx, mIn);
        }
        ReadFXSends();
        ReadFXReturns();
        ReadDCAs();
        ReadOther();
        VisitIO(mFilter.mLocalIO, cFilter::NUMBER_OF_LOCAL_IO, mIn);
        if (mVersion >= 3)
        {
            VisitIO(mFilter.mQSnakeIO, cFilter::NUMBER_OF_QSNAKE_IO, mIn);
        }
        if (mVersion >= 5)
        {
            VisitRange(mFilter.mIPControllers.mFlags, 0, 32, mIn);
        }
        if (mVersion >= 7)
        {
            VisitRange(mFilter.mDynamicsProcessors.mFlags, 0, sDynamicsProcessorsSceneSafeRecallFilter::SIZE, mIn);
        }
    }

private:
    // Gain, mute and pan, then the routing and DCA bytes, then the name flag.
    void ReadChannelStart(sBase& channel, UBYTE& nameColour, UBYTE& routing, UBYTE& dcas)
    {
        mIn(channel.mFilters[sBase::MAIN_GAIN]);
        mIn(channel.mFilters[sBase::MUTE]);
        mIn(channel.mFilters[sBase::IMAGE]);
        routing = mIn.Next();
        dcas = mIn.Next();
        mIn(nameColour);
    }

    void ReadInputs()
    {
        for (sInputSceneSafeRecallFilter& input : mFilter.mInput)
        {
            UBYTE routing = 0;
            UBYTE dcas = 0;
            ReadChannelStart(input, input.mNameColour, routing, dcas);
            UBYTE* processing = input.mProcessingFlags;
            mIn(processing[eProcessing::INPUT_TRIM]);
            mIn(processing[eProcessing::STEREO_IMAGE]);
            if (mVersion >= 4)
            {
                mIn(processing[eProcessing::PREAMP_MODEL]);
            }
            mIn(processing[eProcessing::FILTERS]);
            mIn(processing[eProcessing::INSERTS]);
            mIn(processing[eProcessing::PARAMETRIC_EQ]);
            processing[eProcessing::GATE] = processing[eProcessing::COMPRESSOR] = mIn.Next();
            mIn(processing[eProcessing::DELAY]);
            mIn(processing[eProcessing::DIRECT_OUTPUT]);
            SetChannelRouting(input, routing, false);
            input.mFilters[sBase::MAIN_ROUTING] = input.mFilters[sBase::MONITOR] = routing;
            SetChannelDCAs(input, dcas);
        }
    }

    void ReadMixes()
    {
        for (int bus = 0; bus < cFilter::NUMBER_OF_MIXES; ++bus)
        {
            sMixSceneSafeRecallFilter& mix = mFilter.mMix[bus];
            mIn(mix.mGain);
            mIn(mix.mMute);
            mIn(mix.mImageControls);
            const UBYTE routing = mIn.Next();
            const UBYTE dcas = mIn.Next();
            for (UBYTE* item : {&mix.mNameColour, &mix.mExternalInputTrim, &mix.mInsert, &mix.mPEQ, &mix.mComp,
                                &mix.mDelay, &mix.mGEQ})
            {
                mIn(*item);
            }
            for (sInputSceneSafeRecallFilter& input : mFilter.mInput)
            {
                SetChannelFlagsAtBus(input, CHANNEL_BUS_FLAGS, bus, routing, true);
            }
            for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturn)
            {
                SetChannelFlagsAtBus(fxReturn, CHANNEL_BUS_FLAGS, bus, routing, false);
            }
            for (int earlier = 0; earlier < bus; ++earlier)
            {
                SetMixSendsAtBus(mFilter.mMix[earlier], bus, routing, true, ALL_MIX_SENDS);
            }
            for (int to = 0; to < NUMBER_OF_BUSES; ++to)
            {
                SetMixSendsAtBus(mix, to, routing, false, ALL_MIX_SENDS);
            }
            mix.mMainOn = mix.mIEMWedge = mix.mSendSource = routing;
            std::fill(mix.mDCAAssign, mix.mDCAAssign + NUMBER_OF_DCAS, dcas);
        }
    }

    void ReadFXSends()
    {
        const sMixerConfigurationSettings& configuration = mFilter.mMixerConfiguration;
        for (int fx = 0; fx < cFilter::NUMBER_OF_FX; ++fx)
        {
            sFXSendSceneSafeRecallFilter& send = mFilter.mFXSend[fx];
            mIn(send.mGain);
            mIn(send.mMute);
            const UBYTE routing = mIn.Next();
            const UBYTE dcas = mIn.Next();
            mIn(send.mNameColour);
            const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(UBYTE(fx));
            const bool isSend =
                key.mChannelStripType == MONO_FX_SEND_CHANNEL || key.mChannelStripType == STEREO_FX_SEND_CHANNEL;
            const int bus = isSend && configuration.DoesMixChannelExist(key) ? configuration.GetBusNumberForMix(key)
                                                                             : NUMBER_OF_BUSES;
            if (bus < NUMBER_OF_BUSES)
            {
                for (sInputSceneSafeRecallFilter& input : mFilter.mInput)
                {
                    SetChannelFlagsAtBus(input, CHANNEL_SEND_FLAGS, bus, routing, true);
                }
                for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturn)
                {
                    SetChannelFlagsAtBus(fxReturn, CHANNEL_SEND_FLAGS, bus, routing, false);
                }
                for (sMixSceneSafeRecallFilter& mix : mFilter.mMix)
                {
                    SetMixSendsAtBus(mix, bus, routing, true, AUX_MIX_SENDS);
                }
            }
            send.mIEMWedge = routing;
            // The send's own routing byte stands for its send source too, as a
            // mix's does for the mix.
            send.mSendSource = routing;
            std::fill(send.mDCAAssign, send.mDCAAssign + NUMBER_OF_DCAS, dcas);
        }
    }

    void ReadFXReturns()
    {
        for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturn)
        {
            UBYTE routing = 0;
            UBYTE dcas = 0;
            ReadChannelStart(fxReturn, fxReturn.mNameColour, routing, dcas);
            SetChannelRouting(fxReturn, routing, true);
            fxReturn.mFilters[sBase::MAIN_ROUTING] = fxReturn.mFilters[sBase::MONITOR] = routing;
            SetChannelDCAs(fxReturn, dcas);
        }
    }

    void ReadDCAs()
    {
        for (int dca = 0; dca < cFilter::NUMBER_OF_DCAS; ++dca)
        {
            const UBYTE membership = mIn.Next();
            VisitDCA(mFilter.mDCA[dca], mIn);
            for (sInputSceneSafeRecallFilter& input : mFilter.mInput)
            {
                input.mFilters[sBase::DCA + dca] |= membership;
            }
            for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturn)
            {
                fxReturn.mFilters[sBase::DCA + dca] |= membership;
            }
            for (sFXSendSceneSafeRecallFilter& send : mFilter.mFXSend)
            {
                send.mDCAAssign[dca] |= membership;
            }
            for (sMixSceneSafeRecallFilter& mix : mFilter.mMix)
            {
                mix.mDCAAssign[dca] |= membership;
            }
        }
    }

    void ReadOther()
    {
        UBYTE* other = mFilter.mOther.mFlags;
        // One byte stood for the patchbays, and before version 6 for the
        // virtual sound check as well.
        const UBYTE patchbay = mIn.Next();
        std::fill(other + sOther::INPUT_PATCHBAY, other + sOther::VIRTUAL_SOUND_CHECK, patchbay);
        other[sOther::VIRTUAL_SOUND_CHECK] = mVersion >= 6 ? mIn.Next() : patchbay;
        if (mVersion == 1)
        {
            mIn.Skip();
        }
        else
        {
            VisitRange(other, sOther::PORT_B_PLUS_FIRST, cFilter::NUMBER_OF_PORT_B_SLOTS, mIn);
        }
        VisitRange(other, sOther::OUTPUT_POLARITY, sOther::DIGITAL_OUTPUTS - sOther::OUTPUT_POLARITY, mIn);
        if (mVersion >= 3)
        {
            mIn(other[sOther::DIGITAL_OUTPUTS]);
        }
    }

    cFilter& mFilter;
    cFlagReader& mIn;
    int mVersion;
};

bool FitsSection(const cTVNetMessage& message, int offset, int length, const char* section)
{
    if (offset < 0 || int(message.GetLength()) - offset < length)
    {
        TRACE_ERROR("ReridOdo Scene Safes %s message too short: %d bytes for %d at offset %d", section,
                    int(message.GetLength()), length, offset);
        return false;
    }
    return true;
}

// Writes one section from byte 0 of a message of the section's length.
template <typename tVisit> void WriteSection(cTVNetMessage& message, int length, tVisit visit)
{
    message.SetLength(UWORD(length));
    cFlagWriter writer(message.GetData());
    visit(writer);
}

template <typename tVisit>
bool ReadSection(const cTVNetMessage& message, int offset, int length, const char* section, tVisit visit)
{
    if (!FitsSection(message, offset, length, section))
    {
        return false;
    }
    cFlagReader reader(message.GetData() + offset, length);
    visit(reader);
    return true;
}
} // namespace

int cReridOdoSceneSafesOrRecallFilter::GetInputMessageLength()
{
    return NUMBER_OF_INPUTS * INPUT_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetMixMessageLength()
{
    return NUMBER_OF_MIXES * MIX_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetFXMessageLength()
{
    return NUMBER_OF_FX * FX_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetFXSendMessageLength()
{
    return NUMBER_OF_FX * FX_SEND_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetFXReturnMessageLength()
{
    return NUMBER_OF_FX_RETURN_SIDES * FX_RETURN_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetDCAMessageLength()
{
    return NUMBER_OF_DCAS * DCA_RECORD;
}

int cReridOdoSceneSafesOrRecallFilter::GetOtherMessageLength()
{
    return OTHER_SECTION_LENGTH;
}

int cReridOdoSceneSafesOrRecallFilter::GetMixerConfigurationMessageLength()
{
    return sMixerConfigurationSettings::GetTVNetMessageLength();
}

int cReridOdoSceneSafesOrRecallFilter::GetMessageLength(eMessageSection section)
{
    switch (section)
    {
    case INPUT_SECTION:
        return GetInputMessageLength();
    case MIX_SECTION:
        return GetMixMessageLength();
    case FX_SECTION:
        return GetFXMessageLength();
    case FX_SEND_SECTION:
        return GetFXSendMessageLength();
    case FX_RETURN_SECTION:
        return GetFXReturnMessageLength();
    case DCA_SECTION:
        return GetDCAMessageLength();
    case OTHER_SECTION:
        return GetOtherMessageLength();
    case MIXER_CONFIGURATION_SECTION:
        return GetMixerConfigurationMessageLength();
    case NUMBER_OF_MESSAGE_SECTIONS:
        break;
    }
    return 0;
}

void cReridOdoSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetInputMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sInputSceneSafeRecallFilter& input : mInput)
                     {
                         VisitInputMessage(input, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetMixMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sMixSceneSafeRecallFilter& mix : mMix)
                     {
                         VisitMixMessage(mix, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetFXMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sFXSceneSafeRecallFilter& fx : mFX)
                     {
                         VisitFX(fx, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetFXSendMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sFXSendSceneSafeRecallFilter& send : mFXSend)
                     {
                         VisitFXSend(send, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetFXReturnMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturn)
                     {
                         VisitFXReturn(fxReturn, true, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const
{
    WriteSection(message, GetDCAMessageLength(),
                 [this](cFlagWriter& out)
                 {
                     for (const sDCASceneSafeRecallFilter& dca : mDCA)
                     {
                         VisitDCA(dca, out);
                     }
                 });
}

void cReridOdoSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message,
                                                                                       int offset, bool setLength) const
{
    if (setLength)
    {
        message.SetLength(UWORD(GetOtherMessageLength()));
    }
    if (!FitsSection(message, offset, GetOtherMessageLength(), "Other"))
    {
        return;
    }
    cFlagWriter writer(message.GetData() + offset);
    VisitOtherMessage(*this, writer);
}

void cReridOdoSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToTVNetMessage(
    cTVNetMessage& message) const
{
    message.SetLength(UWORD(GetMixerConfigurationMessageLength()));
    mMixerConfiguration.PackTVNetMessage(message, 0);
}

void cReridOdoSceneSafesOrRecallFilter::AddSectionToTVNetMessage(eMessageSection section, cTVNetMessage& message) const
{
    switch (section)
    {
    case INPUT_SECTION:
        return AddInputSceneSafesOrRecallFilterToTVNetMessage(message);
    case MIX_SECTION:
        return AddMixSceneSafesOrRecallFilterToTVNetMessage(message);
    case FX_SECTION:
        return AddFXSceneSafesOrRecallFilterToTVNetMessage(message);
    case FX_SEND_SECTION:
        return AddFXSendSceneSafesOrRecallFilterToTVNetMessage(message);
    case FX_RETURN_SECTION:
        return AddFXReturnSceneSafesOrRecallFilterToTVNetMessage(message);
    case DCA_SECTION:
        return AddDCASceneSafesOrRecallFilterToTVNetMessage(message);
    case OTHER_SECTION:
        return AddOtherSceneSafesOrRecallFilterToTVNetMessage(message, 0, true);
    case MIXER_CONFIGURATION_SECTION:
        return AddSceneSafesOrRecallFilterMixerConfigurationSettingsToTVNetMessage(message);
    case NUMBER_OF_MESSAGE_SECTIONS:
        break;
    }
    TRACE_ERROR("Unhandled Recall Filter Index %d", int(section));
}

bool cReridOdoSceneSafesOrRecallFilter::GetInputSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                         int offset)
{
    return ReadSection(message, offset, GetInputMessageLength(), "Input",
                       [this](cFlagReader& in)
                       {
                           for (sInputSceneSafeRecallFilter& input : mInput)
                           {
                               VisitInputMessage(input, in);
                           }
                       });
}

bool cReridOdoSceneSafesOrRecallFilter::GetMixSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                       int offset)
{
    return ReadSection(message, offset, GetMixMessageLength(), "Mix",
                       [this](cFlagReader& in)
                       {
                           for (sMixSceneSafeRecallFilter& mix : mMix)
                           {
                               VisitMixMessage(mix, in);
                           }
                       });
}

bool cReridOdoSceneSafesOrRecallFilter::GetFXSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                      int offset)
{
    return ReadSection(message, offset, GetFXMessageLength(), "FX",
                       [this](cFlagReader& in)
                       {
                           for (sFXSceneSafeRecallFilter& fx : mFX)
                           {
                               VisitFX(fx, in);
                           }
                       });
}

bool cReridOdoSceneSafesOrRecallFilter::GetFXSendSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                          int offset)
{
    return ReadSection(message, offset, GetFXSendMessageLength(), "FX Send",
                       [this](cFlagReader& in)
                       {
                           for (sFXSendSceneSafeRecallFilter& send : mFXSend)
                           {
                               VisitFXSend(send, in);
                           }
                       });
}

bool cReridOdoSceneSafesOrRecallFilter::GetFXReturnSceneSafesOrRecallFilterFromTVNetMessage(
    const cTVNetMessage& message, int offset)
{
    const bool read = ReadSection(message, offset, GetFXReturnMessageLength(), "FX Return",
                                  [this](cFlagReader& in)
                                  {
                                      for (sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturn)
                                      {
                                          VisitFXReturn(fxReturn, true, in);
                                      }
                                  });
    // The two sides of a stereo return belong to the same DCAs.
    for (int right = 1; read && right < NUMBER_OF_FX_RETURN_SIDES; right += 2)
    {
        for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        {
            if (mFXReturn[right].mFilters[sBase::DCA + dca] != mFXReturn[right - 1].mFilters[sBase::DCA + dca])
            {
                TRACE_ERROR("L/R Off");
            }
        }
    }
    return read;
}

bool cReridOdoSceneSafesOrRecallFilter::GetDCASceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                       int offset)
{
    return ReadSection(message, offset, GetDCAMessageLength(), "DCA",
                       [this](cFlagReader& in)
                       {
                           for (sDCASceneSafeRecallFilter& dca : mDCA)
                           {
                               VisitDCA(dca, in);
                           }
                       });
}

bool cReridOdoSceneSafesOrRecallFilter::GetOtherSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                         int offset)
{
    return ReadSection(message, offset, GetOtherMessageLength(), "Other",
                       [this](cFlagReader& in) { VisitOtherMessage(*this, in); });
}

bool cReridOdoSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromTVNetMessage(
    const cTVNetMessage& message, int offset)
{
    if (!FitsSection(message, offset, GetMixerConfigurationMessageLength(), "Mixer Configuration"))
    {
        return false;
    }
    mMixerConfiguration.UnpackTVNetMessage(message, UWORD(offset));
    return true;
}

bool cReridOdoSceneSafesOrRecallFilter::GetSectionFromTVNetMessage(eMessageSection section,
                                                                   const cTVNetMessage& message, int offset)
{
    switch (section)
    {
    case INPUT_SECTION:
        return GetInputSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case MIX_SECTION:
        return GetMixSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case FX_SECTION:
        return GetFXSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case FX_SEND_SECTION:
        return GetFXSendSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case FX_RETURN_SECTION:
        return GetFXReturnSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case DCA_SECTION:
        return GetDCASceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case OTHER_SECTION:
        return GetOtherSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    case MIXER_CONFIGURATION_SECTION:
        return GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromTVNetMessage(message, offset);
    case NUMBER_OF_MESSAGE_SECTIONS:
        break;
    }
    TRACE_ERROR("Unhandled Recall Filter Index %d", int(section));
    return false;
}

void cReridOdoSceneSafesOrRecallFilter::WriteToDevice(QIODevice& device) const
{
    device.putChar(char(FILE_VERSION));
    device << mMixerConfiguration;
    QByteArray body(FILE_BODY_SIZE[FILE_VERSION], '\0');
    cFlagWriter writer(reinterpret_cast<UBYTE*>(body.data()));
    VisitFile(*this, FULL_LAYOUT, writer);
    body[body.size() - 1] = char(FILE_END_MARK);
    device.write(body);
}

bool cReridOdoSceneSafesOrRecallFilter::ReadFromDevice(QIODevice& device)
{
    char versionByte = 0;
    const int version = device.getChar(&versionByte) ? int(UBYTE(versionByte)) : 0;
    if (version == 0 || version > FILE_VERSION)
    {
        TRACE_ERROR("Invalid ReridOdo Scene Safes Or Recall Filter Version: %d", version);
        return false;
    }
    // A configuration of another version leaves the stream at an unknown
    // place: nothing after it can be read.
    const QByteArray configurationVersion = device.peek(1);
    const bool configurationReadable = !configurationVersion.isEmpty() &&
                                       UBYTE(configurationVersion.at(0)) == sMixerConfigurationSettings::FILE_VERSION;
    device >> mMixerConfiguration;
    if (!configurationReadable)
    {
        return false;
    }
    const int expected = FILE_BODY_SIZE[version];
    const QByteArray body = device.read(expected);
    if (body.size() < expected)
    {
        TRACE_ERROR("Truncated SceneSafesOrRecallFilter (Expected %d, got %d)", expected, int(body.size()));
        return false;
    }
    // The current layout carries every flag; older ones leave some cleared.
    if (version != FILE_VERSION)
    {
        Reset();
    }
    // The end mark is no flag.
    cFlagReader reader(reinterpret_cast<const UBYTE*>(body.constData()), expected - 1);
    if (version <= LAST_COMPACT_VERSION)
    {
        cCompactFileReader(*this, reader, version).Read();
    }
    else
    {
        VisitFile(*this, sFileLayout{version}, reader);
    }
    const int decoded = reader.GetPosition();
    if (decoded != expected - 1 || UBYTE(body.at(decoded)) != FILE_END_MARK)
    {
        TRACE_ERROR("Unexpected ReridOdo Scene Safes Data length: %d", decoded + 1 - expected);
    }
    return true;
}

QIODevice& operator<<(QIODevice& device, const cReridOdoSceneSafesOrRecallFilter& filter)
{
    filter.WriteToDevice(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, cReridOdoSceneSafesOrRecallFilter& filter)
{
    filter.ReadFromDevice(device);
    return device;
}
