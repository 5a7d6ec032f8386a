#pragma once

#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQDriverInterface.h"
#include "TVNet/Core/NetObject.h"

#include <vector>

// The network side of a PEQ graph: one parameter per value of every band,
// linked to the engine's PEQ proxy. Messages arrive on the dispatcher thread;
// the setters run on the GUI thread and store and send under the dispatcher
// lock, so a message in delivery never sees half a change.
class cPEQNetObject : public cPEQDriverInterface, public cNetObject
{
    Q_OBJECT

public:
    // Parameter blocks, each as long as the band count, after the fully
    // bypassed flag on 0x1000.
    enum eBlock
    {
        BLOCK_GAIN,
        BLOCK_FREQ,
        BLOCK_WIDTH,
        BLOCK_TYPE,
        BLOCK_CONST_Q,
        BLOCK_FREQ_RANGE,
        BLOCK_WIDTH_RANGE,
        BLOCK_BYPASS,
        NUMBER_OF_BLOCKS
    };
    static constexpr UWORD M_FULLY_BYPASSED = 0x1000;

    cPEQNetObject(QObject* parent, const char* name, int numberOfBands);
    ~cPEQNetObject() override;

    int GetNumberOfBands() const { return mNumberOfBands; }
    // The method of band's value in a block.
    UWORD GetMethod(eBlock block, unsigned int bandIndex) const { return UWORD(mBlockBase[block] + bandIndex); }

    GAIN GetGain(unsigned int bandIndex) const override;
    UWORD GetFreq(unsigned int bandIndex) const override;
    UWORD GetWidth(unsigned int bandIndex) const override;
    UWORD GetFreqMin(unsigned int bandIndex) const override;
    UWORD GetFreqMax(unsigned int bandIndex) const override;
    UBYTE GetType(unsigned int bandIndex) const override;
    bool IsBypassed(unsigned int bandIndex) const override;
    bool IsFullyBypassed() const override;

    void SetBandGain(unsigned int bandIndex, GAIN gain) override;
    void SetBandFreq(unsigned int bandIndex, UWORD freq) override;
    void SetBandWidth(unsigned int bandIndex, UWORD width) override;
    void SetBandFreqRange(unsigned int bandIndex, UWORD freqMin, UWORD freqMax) override;
    void SetBandType(unsigned int bandIndex, UBYTE type) override;
    void SetBandBypassed(unsigned int bandIndex, bool bypass) override;
    void SetFullyBypassed(bool bypass) override;

    // Send the stored value without changing it.
    void SendGainMessage(UBYTE bandIndex);
    void SendFreqMessage(UBYTE bandIndex);
    void SendQMessage(UBYTE bandIndex);
    void SendFreqRangeMessage(UBYTE bandIndex);
    void SendEQTypeMessage(UBYTE bandIndex);
    void SendBypassMessage(UBYTE bandIndex);
    void SendFullyBypassedMessage();
    // Gain, frequency, width and frequency range of every band.
    void ReSend();

    void EntrypointMessage(cTVNetMessage& message) override;

    void LinkBypass(const char* sourceName, UWORD sourceParameter, UBYTE remove);
    void LinkBand(int BandIndex, const char* sourceName, UWORD bypassParameter, UWORD freqRangeParameter,
                  UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter, UBYTE remove,
                  bool defaultBypass, UWORD defaultFreqMin, UWORD defaultFreqMax, UWORD defaultFreq, UWORD defaultWidth,
                  GAIN defaultGain, UBYTE defaultType);

    // The same for QML documents, which name parameters as numbers and leave
    // the values they do not link at zero.
    Q_INVOKABLE void linkBypass(const QString& sourceName, int sourceParameter, bool remove);
    Q_INVOKABLE void linkBand(int bandIndex, const QString& sourceName, int bypassParameter, int freqRangeParameter,
                              int freqParameter, int widthParameter, int gainParameter, int typeParameter, bool remove);

signals:
    void numberOfBandsChanged();

private:
    // Traces and returns false for an index past the bands.
    bool IsBandIndex(unsigned int bandIndex, const char* operation) const;
    void Send(UWORD method, const QByteArray& data);
    void SendGain(unsigned int bandIndex);
    void SendFreq(unsigned int bandIndex);
    void SendWidth(unsigned int bandIndex);
    void SendFreqRange(unsigned int bandIndex);
    void SendType(unsigned int bandIndex);
    void SendBypass(unsigned int bandIndex);
    // The block a parameter method lies in, or -1; bandIndex receives its band.
    int FindBlock(UWORD method, unsigned int& bandIndex) const;
    void HandleBandMessage(int block, unsigned int bandIndex, const cTVNetMessage& message);
    void LinkValue(const char* sourceName, UWORD sourceParameter, UWORD ownMethod, UBYTE remove, bool bidirect);

    const UBYTE mNumberOfBands;
    UWORD mBlockBase[NUMBER_OF_BLOCKS];
    std::vector<GAIN> mGains;
    std::vector<UWORD> mFreqs;
    std::vector<UWORD> mWidths;
    std::vector<UBYTE> mTypes;
    std::vector<UWORD> mFreqMins;
    std::vector<UWORD> mFreqMaxs;
    std::vector<bool> mBypassed;
    bool mFullyBypassed = false;
};
