#include "QtGUIComponents/qml/PEQQmlBandBase.h"

#include "AES-Standards/Convert.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include <algorithm>
#include <cmath>

const double cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

cPEQQmlBandBase::cPEQQmlBandBase(QObject* parent) : QObject(parent) {}

QPointF cPEQQmlBandBase::graphDragPoint() const
{
    if (!mGraph || mGraph->GetFmaxCode() == mGraph->GetFminCode())
    {
        return QPointF();
    }
    const float x = std::roundf(float((int(mFrequency) - int(mGraph->GetFminCode())) * mGraph->GetPixelWidth()) /
                                float(mGraph->GetFmaxCode() - mGraph->GetFminCode()));
    return QPointF(x, mGraph->GetGraphPosFromGain(mGain / 256.0));
}

double cPEQQmlBandBase::frequencyRangeMin() const
{
    return UWORDToFreq(mFrequencyRangeMin);
}

void cPEQQmlBandBase::setFrequencyRangeMin(double hertz)
{
    const UWORD code = FreqToUWORD(hertz);
    if (code != mFrequencyRangeMin)
    {
        mFrequencyRangeMin = code;
        emit frequencyRangeMinChanged();
    }
}

double cPEQQmlBandBase::frequencyRangeMax() const
{
    return UWORDToFreq(mFrequencyRangeMax);
}

void cPEQQmlBandBase::setFrequencyRangeMax(double hertz)
{
    const UWORD code = FreqToUWORD(hertz);
    if (code != mFrequencyRangeMax)
    {
        mFrequencyRangeMax = code;
        emit frequencyRangeMaxChanged();
    }
}

void cPEQQmlBandBase::setGainRangeMin(double dB)
{
    if (dB * 256 != mGainRangeMin)
    {
        mGainRangeMin = GAIN(int(dB * 256));
        emit gainRangeMinChanged();
    }
}

void cPEQQmlBandBase::setGainRangeMax(double dB)
{
    if (dB * 256 != mGainRangeMax)
    {
        mGainRangeMax = GAIN(int(dB * 256));
        emit gainRangeMaxChanged();
    }
}

void cPEQQmlBandBase::setBandLineColor(const QColor& colour)
{
    if (colour != mBandLineColor)
    {
        mBandLineColor = colour;
        emit bandLineColorChanged();
    }
}

void cPEQQmlBandBase::setBandFillColor(const QColor& colour)
{
    if (colour != mBandFillColor)
    {
        mBandFillColor = colour;
        emit bandFillColorChanged();
    }
}

void cPEQQmlBandBase::setBandLineWidth(double width)
{
    if (width != mBandLineWidth)
    {
        mBandLineWidth = width;
        emit bandLineWidthChanged();
    }
}

void cPEQQmlBandBase::setBandSelected(bool selected)
{
    if (selected != mBandSelected)
    {
        mBandSelected = selected;
        emit bandSelectedChanged();
    }
}

void cPEQQmlBandBase::SetWidthRange(UWORD minimum, UWORD maximum)
{
    mWidthRangeMin = minimum;
    mWidthRangeMax = maximum;
}

void cPEQQmlBandBase::SetBypassed(bool bypassed)
{
    if (bypassed != mBypassed)
    {
        mBypassed = bypassed;
        MarkDirty();
        emit bypassedChanged();
    }
}

void cPEQQmlBandBase::SetFrequency(UWORD frequency)
{
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        MarkDirty();
    }
}

void cPEQQmlBandBase::SetWidth(UWORD width)
{
    if (width != mWidth)
    {
        mWidth = width;
        MarkDirty();
    }
}

void cPEQQmlBandBase::SetGain(UWORD gain)
{
    if (GAIN(gain) != mGain)
    {
        mGain = GAIN(gain);
        MarkDirty();
    }
}

void cPEQQmlBandBase::SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum)
{
    mFrequencyRangeMin = minimum;
    mFrequencyRangeMax = maximum;
    MarkDirty();
}

void cPEQQmlBandBase::SetPixelWidth(int width)
{
    if (!mGraph || width <= 0)
    {
        return;
    }
    mPixelCount = width;
    mResponse.reserve(size_t(width) + 1);
    mOmega.resize(size_t(width) + 1);
    mOmegaSquared.resize(size_t(width) + 1);
    const int fmin = mGraph->GetFminCode();
    const int span = mGraph->GetFmaxCode() - fmin;
    for (int i = 0; i <= width; ++i)
    {
        const UWORD code = UWORD(fmin + (span * std::min(i, width)) / width);
        const double frequency = UWORDToFreq(code);
        mOmega[size_t(i)] = (frequency + frequency) * PI;
        mOmegaSquared[size_t(i)] = mOmega[size_t(i)] * mOmega[size_t(i)];
    }
}

bool cPEQQmlBandBase::PrepareGrid()
{
    if (!mGraph)
    {
        return false;
    }
    if (mPixelCount != mGraph->GetPixelWidth())
    {
        SetPixelWidth(mGraph->GetPixelWidth());
    }
    return mPixelCount > 0;
}

bool cPEQQmlBandBase::CanDrag() const
{
    return mGraph && mGraph->GetPixelWidth() > 0;
}

bool cPEQQmlBandBase::NeedsRecalculation() const
{
    return mDirty || !mGraph || mResponse.size() != size_t(mGraph->GetPixelWidth()) + 1;
}

double cPEQQmlBandBase::GetOmegaZero() const
{
    return UWORDToFreq(mFrequency) * 6.283185308;
}

double cPEQQmlBandBase::GetLinearGain() const
{
    return std::pow(10.0, (mGain / 256.0) / 20.0);
}

void cPEQQmlBandBase::FinishResponse()
{
    const double gainTop = mGraph->GetGainTop();
    const double pixelsPerDB = mGraph->GetPixelsPerDB();
    QVector<QPointF> points;
    points.reserve(int(mResponse.size()));
    for (size_t i = 0; i < mResponse.size(); ++i)
    {
        const double magnitude = std::sqrt(mResponse[i]);
        const double dB = magnitude == 0.0 ? SILENCE_DB : 20.0 * std::log10(magnitude);
        mResponse[i] = dB;
        points.append(QPointF(double(i), double(float((gainTop - dB) * pixelsPerDB + 0.5))));
    }
    mCurve = SimplifyCurve(points);
}

double cPEQQmlBandBase::PerpendicularDistanceSquared(const QPointF& before, const QPointF& point, const QPointF& after)
{
    const QPointF chord = after - before;
    const QPointF offset = before - point;
    const double chordSquared = QPointF::dotProduct(chord, chord);
    if (chordSquared == 0.0)
    {
        return QPointF::dotProduct(offset, offset);
    }
    const QPointF perpendicular = offset - (QPointF::dotProduct(offset, chord) / chordSquared) * chord;
    return QPointF::dotProduct(perpendicular, perpendicular);
}

QVector<QPointF> cPEQQmlBandBase::SimplifyCurve(const QVector<QPointF>& points)
{
    // A tenth of a pixel, squared.
    constexpr double TOLERANCE_SQUARED = 0.010000000000000002;
    QVector<QPointF> current = points;
    while (current.size() >= 3)
    {
        const int count = current.size();
        QVector<QPointF> kept;
        kept.reserve(count);
        int i = 2;
        for (;; i += 2)
        {
            kept.append(current[i - 2]);
            if (PerpendicularDistanceSquared(current[i - 2], current[i - 1], current[i]) >= TOLERANCE_SQUARED)
            {
                kept.append(current[i - 1]);
            }
            if (i >= count - 2)
            {
                break;
            }
        }
        for (; i < count; ++i)
        {
            kept.append(current[i]);
        }
        if (kept.size() >= count)
        {
            return kept;
        }
        current = kept;
    }
    return current;
}

void cPEQQmlBandBase::DragFrequency(int XPos)
{
    const int width = mGraph->GetPixelWidth();
    const int x = std::min(int(UWORD(std::max(XPos, 0))), width);
    const int fmin = mGraph->GetFminCode();
    const UWORD frequency = UWORD(fmin + ((mGraph->GetFmaxCode() - fmin) * x) / width);
    mFrequency = Clamped(frequency, mFrequencyRangeMin, mFrequencyRangeMax);
}

void cPEQQmlBandBase::setDragPos(int XPos, int YPos)
{
    Q_UNUSED(YPos)
    if (!CanDrag())
    {
        return;
    }
    DragFrequency(XPos);
    emit FreqChanged();
    MarkDirty();
}

void cPEQQmlBandBase::setPinchDelta(double pinchDelta)
{
    Q_UNUSED(pinchDelta)
}
