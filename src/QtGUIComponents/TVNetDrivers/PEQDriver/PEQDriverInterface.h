#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

// The bands of one parametric EQ as a graph sees them: values come in through
// the signals, changes go out through the slots. Band indexes run from 0 to
// the band count less one.
class cPEQDriverInterface : public QObject
{
    Q_OBJECT

public:
    explicit cPEQDriverInterface(QObject* parent = nullptr) : QObject(parent) {}

    virtual GAIN GetGain(unsigned int bandIndex) const = 0;
    virtual UWORD GetFreq(unsigned int bandIndex) const = 0;
    virtual UWORD GetWidth(unsigned int bandIndex) const = 0;
    virtual UWORD GetFreqMin(unsigned int bandIndex) const = 0;
    virtual UWORD GetFreqMax(unsigned int bandIndex) const = 0;
    virtual UBYTE GetType(unsigned int bandIndex) const = 0;
    virtual bool IsBypassed(unsigned int bandIndex) const = 0;
    virtual bool IsFullyBypassed() const = 0;

public slots:
    virtual void SetBandGain(unsigned int bandIndex, GAIN gain) = 0;
    virtual void SetBandFreq(unsigned int bandIndex, UWORD freq) = 0;
    virtual void SetBandWidth(unsigned int bandIndex, UWORD width) = 0;
    virtual void SetBandFreqRange(unsigned int bandIndex, UWORD freqMin, UWORD freqMax) = 0;
    virtual void SetBandType(unsigned int bandIndex, UBYTE type) = 0;
    virtual void SetBandBypassed(unsigned int bandIndex, bool bypass) = 0;
    virtual void SetFullyBypassed(bool bypass) = 0;

signals:
    void GainChanged(unsigned int BandIndex, GAIN Gain);
    void FreqChanged(unsigned int BandIndex, UWORD Freq);
    void WidthChanged(unsigned int BandIndex, UWORD Width);
    void TypeChanged(unsigned int BandIndex, UBYTE Type);
    void FreqRangeChanged(unsigned int BandIndex, UWORD FreqMin, UWORD FreqMax);
    void BypassChanged(unsigned int BandIndex, bool Bypass);
    void FullyBypassedChanged(bool Bypass);
};
