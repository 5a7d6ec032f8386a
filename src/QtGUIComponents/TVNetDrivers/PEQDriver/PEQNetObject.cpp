#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int MAX_NUMBER_OF_BANDS = 255;

int CheckedBandCount(int numberOfBands)
{
    if (numberOfBands < 0 || numberOfBands > MAX_NUMBER_OF_BANDS)
    {
        TRACE_ERROR("Number of bands %d out of range, none used", numberOfBands);
        return 0;
    }
    return numberOfBands;
}

QByteArray WordData(UWORD value)
{
    return QByteArray() + char(value >> 8) + char(value & 0xFF);
}

QByteArray ByteData(UBYTE value)
{
    return QByteArray(1, char(value));
}
} // namespace

cPEQNetObject::cPEQNetObject(QObject* parent, const char* name, int numberOfBands)
    : cPEQDriverInterface(parent), cNetObject(name, UWORD(NUMBER_OF_BLOCKS * CheckedBandCount(numberOfBands) + 1)),
      mNumberOfBands(UBYTE(CheckedBandCount(numberOfBands))), mGains(mNumberOfBands, 0), mFreqs(mNumberOfBands, 0),
      mWidths(mNumberOfBands, 0), mTypes(mNumberOfBands, 0), mFreqMins(mNumberOfBands, 0), mFreqMaxs(mNumberOfBands, 0),
      mBypassed(mNumberOfBands, false)
{
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        mBlockBase[block] = UWORD(M_FULLY_BYPASSED + 1 + block * mNumberOfBands);
    }
}

cPEQNetObject::~cPEQNetObject()
{
    Unregister();
}

bool cPEQNetObject::IsBandIndex(unsigned int bandIndex, const char* operation) const
{
    if (bandIndex < mNumberOfBands)
    {
        return true;
    }
    TRACE_ERROR("Band index out of range: %s(%u) on \"%s\"", operation, bandIndex, GetName());
    return false;
}

GAIN cPEQNetObject::GetGain(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetGain") ? mGains[bandIndex] : GAIN(0);
}

UWORD cPEQNetObject::GetFreq(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetFreq") ? mFreqs[bandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetWidth(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetWidth") ? mWidths[bandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMin(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetFreqMin") ? mFreqMins[bandIndex] : UWORD(0);
}

UWORD cPEQNetObject::GetFreqMax(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetFreqMax") ? mFreqMaxs[bandIndex] : UWORD(0);
}

UBYTE cPEQNetObject::GetType(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "GetType") ? mTypes[bandIndex] : UBYTE(0);
}

bool cPEQNetObject::IsBypassed(unsigned int bandIndex) const
{
    cSyscallLocker lock;
    return IsBandIndex(bandIndex, "IsBypassed") ? bool(mBypassed[bandIndex]) : false;
}

bool cPEQNetObject::IsFullyBypassed() const
{
    cSyscallLocker lock;
    return mFullyBypassed;
}

void cPEQNetObject::Send(UWORD method, const QByteArray& data)
{
    cTVNetMessage message;
    PrepareInformMessage(message, method, UWORD(data.size()));
    for (int i = 0; i < data.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(data[i]), i);
    }
    InformOtherObjects(message);
}

void cPEQNetObject::SendGain(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_GAIN, bandIndex), WordData(GainToUWORD(mGains[bandIndex])));
}

void cPEQNetObject::SendFreq(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_FREQ, bandIndex), WordData(mFreqs[bandIndex]));
}

void cPEQNetObject::SendWidth(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_WIDTH, bandIndex), WordData(mWidths[bandIndex]));
}

void cPEQNetObject::SendFreqRange(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_FREQ_RANGE, bandIndex), WordData(mFreqMins[bandIndex]) + WordData(mFreqMaxs[bandIndex]));
}

void cPEQNetObject::SendType(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_TYPE, bandIndex), ByteData(mTypes[bandIndex]));
}

void cPEQNetObject::SendBypass(unsigned int bandIndex)
{
    Send(GetMethod(BLOCK_BYPASS, bandIndex), ByteData(BoolToUBYTE(mBypassed[bandIndex])));
}

void cPEQNetObject::SetBandGain(unsigned int bandIndex, GAIN gain)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandGain"))
    {
        mGains[bandIndex] = gain;
        SendGain(bandIndex);
    }
}

void cPEQNetObject::SetBandFreq(unsigned int bandIndex, UWORD freq)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandFreq"))
    {
        mFreqs[bandIndex] = freq;
        SendFreq(bandIndex);
    }
}

void cPEQNetObject::SetBandWidth(unsigned int bandIndex, UWORD width)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandWidth"))
    {
        mWidths[bandIndex] = width;
        SendWidth(bandIndex);
    }
}

void cPEQNetObject::SetBandFreqRange(unsigned int bandIndex, UWORD freqMin, UWORD freqMax)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandFreqRange"))
    {
        mFreqMins[bandIndex] = freqMin;
        mFreqMaxs[bandIndex] = freqMax;
        SendFreqRange(bandIndex);
    }
}

void cPEQNetObject::SetBandType(unsigned int bandIndex, UBYTE type)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandType"))
    {
        mTypes[bandIndex] = type;
        SendType(bandIndex);
    }
}

void cPEQNetObject::SetBandBypassed(unsigned int bandIndex, bool bypass)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SetBandBypassed"))
    {
        mBypassed[bandIndex] = bypass;
        SendBypass(bandIndex);
    }
}

void cPEQNetObject::SetFullyBypassed(bool bypass)
{
    cSyscallLocker lock;
    mFullyBypassed = bypass;
    SendFullyBypassedMessage();
}

void cPEQNetObject::SendGainMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendGainMessage"))
    {
        SendGain(bandIndex);
    }
}

void cPEQNetObject::SendFreqMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendFreqMessage"))
    {
        SendFreq(bandIndex);
    }
}

void cPEQNetObject::SendQMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendQMessage"))
    {
        SendWidth(bandIndex);
    }
}

void cPEQNetObject::SendFreqRangeMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendFreqRangeMessage"))
    {
        SendFreqRange(bandIndex);
    }
}

void cPEQNetObject::SendEQTypeMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendEQTypeMessage"))
    {
        SendType(bandIndex);
    }
}

void cPEQNetObject::SendBypassMessage(UBYTE bandIndex)
{
    cSyscallLocker lock;
    if (IsBandIndex(bandIndex, "SendBypassMessage"))
    {
        SendBypass(bandIndex);
    }
}

void cPEQNetObject::SendFullyBypassedMessage()
{
    cSyscallLocker lock;
    Send(M_FULLY_BYPASSED, ByteData(mFullyBypassed ? 1 : 0));
}

void cPEQNetObject::ReSend()
{
    cSyscallLocker lock;
    for (unsigned int band = 0; band < mNumberOfBands; ++band)
    {
        SendGain(band);
        SendFreq(band);
        SendWidth(band);
        SendFreqRange(band);
    }
}

int cPEQNetObject::FindBlock(UWORD method, unsigned int& bandIndex) const
{
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        if (method >= mBlockBase[block] && method < mBlockBase[block] + mNumberOfBands)
        {
            bandIndex = UBYTE(method - mBlockBase[block]);
            return block;
        }
    }
    return -1;
}

void cPEQNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == M_FULLY_BYPASSED)
    {
        if (HasParameterData(message, 1, GetName()))
        {
            mFullyBypassed = message.GetDataBufferUBYTE(0) != 0;
            emit FullyBypassedChanged(mFullyBypassed);
        }
        return;
    }
    unsigned int bandIndex = 0;
    const int block = FindBlock(message.mMethod, bandIndex);
    if (block < 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    HandleBandMessage(block, bandIndex, message);
}

void cPEQNetObject::HandleBandMessage(int block, unsigned int bandIndex, const cTVNetMessage& message)
{
    switch (block)
    {
    case BLOCK_GAIN:
        if (HasParameterData(message, 2, GetName()))
        {
            mGains[bandIndex] = UWORDToGain(message.GetDataBufferUWORD(0));
            emit GainChanged(bandIndex, mGains[bandIndex]);
        }
        break;
    case BLOCK_FREQ:
        if (HasParameterData(message, 2, GetName()))
        {
            mFreqs[bandIndex] = message.GetDataBufferUWORD(0);
            emit FreqChanged(bandIndex, mFreqs[bandIndex]);
        }
        break;
    case BLOCK_WIDTH:
        if (HasParameterData(message, 2, GetName()))
        {
            mWidths[bandIndex] = message.GetDataBufferUWORD(0);
            emit WidthChanged(bandIndex, mWidths[bandIndex]);
        }
        break;
    case BLOCK_TYPE:
        if (HasParameterData(message, 1, GetName()))
        {
            mTypes[bandIndex] = message.GetDataBufferUBYTE(0);
            emit TypeChanged(bandIndex, mTypes[bandIndex]);
        }
        break;
    case BLOCK_CONST_Q:
        TRACE_ERROR("EQ Graph Driver ConstQ. Handling NYI");
        break;
    case BLOCK_FREQ_RANGE:
        if (HasParameterData(message, 4, GetName()))
        {
            mFreqMins[bandIndex] = message.GetDataBufferUWORD(0);
            mFreqMaxs[bandIndex] = message.GetDataBufferUWORD(2);
            emit FreqRangeChanged(bandIndex, mFreqMins[bandIndex], mFreqMaxs[bandIndex]);
        }
        break;
    case BLOCK_WIDTH_RANGE:
        TRACE_ERROR("EQ Graph Driver QRanges. Handling NYI");
        break;
    case BLOCK_BYPASS:
        if (HasParameterData(message, 1, GetName()))
        {
            mBypassed[bandIndex] = UBYTEToBool(message.GetDataBufferUBYTE(0));
            emit BypassChanged(bandIndex, mBypassed[bandIndex]);
        }
        break;
    default:
        break;
    }
}

void cPEQNetObject::LinkValue(const char* sourceName, UWORD sourceParameter, UWORD ownMethod, UBYTE remove,
                              bool bidirect)
{
    QueueLinkCommand(sourceName, sourceParameter, GetName(), ownMethod, remove != 0, true, bidirect);
}

void cPEQNetObject::LinkBypass(const char* sourceName, UWORD sourceParameter, UBYTE remove)
{
    LinkValue(sourceName, sourceParameter, M_FULLY_BYPASSED, remove, true);
}

void cPEQNetObject::LinkBand(int BandIndex, const char* sourceName, UWORD bypassParameter, UWORD freqRangeParameter,
                             UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter,
                             UBYTE remove, bool defaultBypass, UWORD defaultFreqMin, UWORD defaultFreqMax,
                             UWORD defaultFreq, UWORD defaultWidth, GAIN defaultGain, UBYTE defaultType)
{
    if (BandIndex < 0 || !IsBandIndex(unsigned(BandIndex), "LinkBand"))
    {
        return;
    }
    const unsigned int band = unsigned(BandIndex);
    // Values that are not linked take their defaults here; the lock keeps a
    // message in delivery from writing the same band meanwhile.
    cSyscallLocker lock;
    if (bypassParameter)
    {
        LinkValue(sourceName, bypassParameter, GetMethod(BLOCK_BYPASS, band), remove, true);
    }
    else if (mBypassed[band] != defaultBypass)
    {
        mBypassed[band] = defaultBypass;
        emit BypassChanged(band, defaultBypass);
    }
    if (freqRangeParameter)
    {
        LinkValue(sourceName, freqRangeParameter, GetMethod(BLOCK_FREQ_RANGE, band), remove, false);
    }
    else if (mFreqMins[band] != defaultFreqMin || mFreqMaxs[band] != defaultFreqMax)
    {
        mFreqMins[band] = defaultFreqMin;
        mFreqMaxs[band] = defaultFreqMax;
        emit FreqRangeChanged(band, defaultFreqMin, defaultFreqMax);
    }
    if (freqParameter)
    {
        LinkValue(sourceName, freqParameter, GetMethod(BLOCK_FREQ, band), remove, true);
    }
    else if (mFreqs[band] != defaultFreq)
    {
        mFreqs[band] = defaultFreq;
        emit FreqChanged(band, defaultFreq);
    }
    if (widthParameter)
    {
        LinkValue(sourceName, widthParameter, GetMethod(BLOCK_WIDTH, band), remove, true);
    }
    else if (mWidths[band] != defaultWidth)
    {
        mWidths[band] = defaultWidth;
        emit WidthChanged(band, defaultWidth);
    }
    if (gainParameter)
    {
        LinkValue(sourceName, gainParameter, GetMethod(BLOCK_GAIN, band), remove, true);
    }
    else if (mGains[band] != defaultGain)
    {
        mGains[band] = defaultGain;
        emit GainChanged(band, defaultGain);
    }
    if (typeParameter)
    {
        LinkValue(sourceName, typeParameter, GetMethod(BLOCK_TYPE, band), remove, false);
    }
    else if (mTypes[band] != defaultType)
    {
        mTypes[band] = defaultType;
        emit TypeChanged(band, defaultType);
    }
}

void cPEQNetObject::linkBypass(const QString& sourceName, int sourceParameter, bool remove)
{
    LinkBypass(sourceName.toLocal8Bit().constData(), UWORD(sourceParameter), remove ? 1 : 0);
}

void cPEQNetObject::linkBand(int bandIndex, const QString& sourceName, int bypassParameter, int freqRangeParameter,
                             int freqParameter, int widthParameter, int gainParameter, int typeParameter, bool remove)
{
    LinkBand(bandIndex, sourceName.toLocal8Bit().constData(), UWORD(bypassParameter), UWORD(freqRangeParameter),
             UWORD(freqParameter), UWORD(widthParameter), UWORD(gainParameter), UWORD(typeParameter), remove ? 1 : 0,
             false, 0, 0, 0, 0, 0, 0);
}
