#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector>
#include <vector>

class cPEQQmlBackEnd;

// One band of a PEQ graph: its values, how it is drawn, and its response on
// the graph's frequency grid turned into a polyline of item pixels.
class cPEQQmlBandBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF graphDragPoint READ graphDragPoint NOTIFY graphDragPointChanged)
    Q_PROPERTY(bool bypassed READ bypassed NOTIFY bypassedChanged)
    Q_PROPERTY(
        double frequencyRangeMin READ frequencyRangeMin WRITE setFrequencyRangeMin NOTIFY frequencyRangeMinChanged)
    Q_PROPERTY(
        double frequencyRangeMax READ frequencyRangeMax WRITE setFrequencyRangeMax NOTIFY frequencyRangeMaxChanged)
    Q_PROPERTY(double gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(double gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(bool addToCombined READ addToCombined WRITE setAddToCombined)
    Q_PROPERTY(QColor bandLineColor READ bandLineColor WRITE setBandLineColor NOTIFY bandLineColorChanged)
    Q_PROPERTY(QColor bandFillColor READ bandFillColor WRITE setBandFillColor NOTIFY bandFillColorChanged)
    Q_PROPERTY(double bandLineWidth READ bandLineWidth WRITE setBandLineWidth NOTIFY bandLineWidthChanged)
    Q_PROPERTY(bool bandSelected READ bandSelected WRITE setBandSelected NOTIFY bandSelectedChanged)

public:
    static constexpr double PI = 3.141592654;
    static constexpr int NUMBER_OF_WIDTH_VALUES = 25;
    static const double WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES];
    // A response of exactly nothing is drawn this low.
    static constexpr double SILENCE_DB = -80.0;

    explicit cPEQQmlBandBase(QObject* parent = nullptr);

    QPointF graphDragPoint() const;
    bool bypassed() const { return mBypassed; }
    double frequencyRangeMin() const;
    void setFrequencyRangeMin(double hertz);
    double frequencyRangeMax() const;
    void setFrequencyRangeMax(double hertz);
    double gainRangeMin() const { return mGainRangeMin / 256.0; }
    void setGainRangeMin(double dB);
    double gainRangeMax() const { return mGainRangeMax / 256.0; }
    void setGainRangeMax(double dB);
    bool addToCombined() const { return mAddToCombined; }
    void setAddToCombined(bool add) { mAddToCombined = add; }
    QColor bandLineColor() const { return mBandLineColor; }
    void setBandLineColor(const QColor& colour);
    QColor bandFillColor() const { return mBandFillColor; }
    void setBandFillColor(const QColor& colour);
    double bandLineWidth() const { return mBandLineWidth; }
    void setBandLineWidth(double width);
    bool bandSelected() const { return mBandSelected; }
    void setBandSelected(bool selected);

    UWORD GetFrequency() const { return mFrequency; }
    UWORD GetWidth() const { return mWidth; }
    GAIN GetGain() const { return mGain; }
    UWORD GetFrequencyRangeMin() const { return mFrequencyRangeMin; }
    UWORD GetFrequencyRangeMax() const { return mFrequencyRangeMax; }
    void SetWidthRange(UWORD minimum, UWORD maximum);
    // Stores a bypass from the EQ; only a change marks the band and is told.
    void SetBypassed(bool bypassed);

    // Set by the graph that lists the band.
    void SetGraph(cPEQQmlBackEnd* graph) { mGraph = graph; }
    cPEQQmlBackEnd* GetGraph() const { return mGraph; }
    // Builds the frequency grid for a plot of width columns plus one.
    void SetPixelWidth(int width);
    // Dirty, or holding no response for the current grid.
    bool NeedsRecalculation() const;
    void ClearDirty() { mDirty = false; }
    // The curve is recalculated on the graph's next tick.
    void MarkDirty() { mDirty = true; }
    const std::vector<double>& GetResponse() const { return mResponse; }
    const QVector<QPointF>& GetCurve() const { return mCurve; }

    // Drops middle points that lie within 0.1 pixel of their neighbours' chord,
    // pass after pass, until a pass drops nothing.
    static QVector<QPointF> SimplifyCurve(const QVector<QPointF>& points);
    static double PerpendicularDistanceSquared(const QPointF& before, const QPointF& point, const QPointF& after);

public slots:
    void SetFrequency(UWORD frequency);
    void SetWidth(UWORD width);
    // The 16 bits are the signed gain.
    void SetGain(UWORD gain);
    void SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum);
    virtual void setDragPos(int XPos, int YPos);
    virtual void setPinchDelta(double pinchDelta);
    virtual void UpdateSPlaneCalculation() = 0;
    virtual void SetType(UBYTE type) = 0;
    virtual int type() const = 0;

signals:
    void graphDragPointChanged();
    void bypassedChanged();
    void frequencyRangeMinChanged();
    void frequencyRangeMaxChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void bandLineColorChanged();
    void bandFillColorChanged();
    void bandLineWidthChanged();
    void bandSelectedChanged();
    void FreqChanged();
    void GainChanged();
    void WidthChanged();

protected:
    // Subclasses fill mResponse with the squared magnitude of every grid
    // column; this turns it into dB and the band's curve.
    void FinishResponse();
    // Builds the grid when the graph's width changed; false without a graph
    // or a grid to calculate on.
    bool PrepareGrid();
    bool CanDrag() const;
    // The frequency of a drag's x, within the frequency range.
    void DragFrequency(int XPos);
    // Keeps a value within its range: above the maximum takes the maximum,
    // else below the minimum takes the minimum.
    template <typename tValue> static tValue Clamped(tValue value, tValue minimum, tValue maximum)
    {
        return value > maximum ? maximum : (value < minimum ? minimum : value);
    }
    double GetOmegaZero() const;
    double GetLinearGain() const;

    UWORD mFrequency = 10699;
    UWORD mWidth = 0;
    GAIN mGain = 0;
    UWORD mFrequencyRangeMin = 10699;
    UWORD mFrequencyRangeMax = 56622;
    GAIN mGainRangeMin = -3840;
    GAIN mGainRangeMax = 3840;
    UWORD mWidthRangeMin = 0;
    UWORD mWidthRangeMax = 6272;
    int mType = 0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<double> mResponse;

private:
    bool mDirty = false;
    double mBandLineWidth = -1.0;
    bool mBypassed = false;
    cPEQQmlBackEnd* mGraph = nullptr;
    int mPixelCount = 0;
    bool mAddToCombined = true;
    QColor mBandLineColor{0, 255, 0, 255};
    QColor mBandFillColor{0, 255, 0, 127};
    QVector<QPointF> mCurve;
    bool mBandSelected = false;
};
