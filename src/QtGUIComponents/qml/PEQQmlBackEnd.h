#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QSGGeometry>
#include <QVector>
#include <vector>

class cPEQDriverInterface;
class cPEQQmlBandBase;
class cPEQScaleText;
class QTimer;

// The native part of the QML PEQ graph: keeps its bands equal to the EQ its
// driver follows, hands drags and pinches back to the driver, recalculates
// changed bands every 20 ms, builds the scale for QML and draws curves, fills
// and handles as one triangle strip.
class cPEQQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cPEQDriverInterface* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString svgPathDataScaleMinor READ svgPathDataScaleMinor NOTIFY svgPathDataScaleMinorChanged)
    Q_PROPERTY(QString svgPathDataScaleMajor READ svgPathDataScaleMajor NOTIFY svgPathDataScaleMajorChanged)
    Q_PROPERTY(QString svgPathDataScaleZero READ svgPathDataScaleZero NOTIFY svgPathDataScaleZeroChanged)
    Q_PROPERTY(QQmlListProperty<cPEQScaleText> scaleTextList READ scaleTextList NOTIFY scaleTextListChanged)
    Q_PROPERTY(QQmlListProperty<cPEQQmlBandBase> bandList READ bandList NOTIFY bandListChanged)
    Q_PROPERTY(double zeroYPos READ zeroYPos NOTIFY zeroYPosChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin WRITE setGainRangeMin)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax WRITE setGainRangeMax)
    Q_PROPERTY(QColor combinedColor READ combinedColor WRITE setCombinedColor NOTIFY combinedColorChanged)
    Q_PROPERTY(
        QColor combinedFillColor READ combinedFillColor WRITE setCombinedFillColor NOTIFY combinedFillColorChanged)
    Q_PROPERTY(bool fillCurves READ fillCurves WRITE setFillCurves NOTIFY fillCurvesChanged)
    Q_PROPERTY(bool overviewMode READ overviewMode WRITE setOverviewMode NOTIFY overviewModeChanged)
    Q_PROPERTY(float thickLineWidth READ thickLineWidth WRITE setThickLineWidth NOTIFY thickLineWidthChanged)
    Q_PROPERTY(int dragPointRadius READ dragPointRadius WRITE setDragPointRadius NOTIFY dragPointRadiusChanged)
    Q_PROPERTY(QColor grayFillColor READ grayFillColor WRITE setGrayFillColor NOTIFY grayFillColorChanged)
    Q_PROPERTY(QColor grayLineColor READ grayLineColor WRITE setGrayLineColor NOTIFY grayLineColorChanged)
    Q_PROPERTY(bool fillFromMin READ fillFromMin WRITE setFillFromMin NOTIFY fillFromMinChanged)
    Q_PROPERTY(bool allowSizeChanges READ allowSizeChanges WRITE setAllowSizeChanges NOTIFY allowSizeChangesChanged)
    Q_PROPERTY(float yScaleMargin READ yScaleMargin WRITE setYScaleMargin NOTIFY yScaleMarginChanged)
    Q_PROPERTY(float xScaleMargin READ xScaleMargin WRITE setXScaleMargin NOTIFY xScaleMarginChanged)
    Q_PROPERTY(bool showDragHandles READ showDragHandles WRITE setShowDragHandles NOTIFY showDragHandlesChanged)
    Q_PROPERTY(bool drawCombinedCurve READ drawCombinedCurve WRITE setDrawCombinedCurve NOTIFY drawCombinedCurveChanged)

public:
    static constexpr int TICK_MS = 20;
    static constexpr double LOWEST_FREQUENCY = 20.0;
    static constexpr double HIGHEST_FREQUENCY = 20000.0;

    explicit cPEQQmlBackEnd(QQuickItem* parent = nullptr);
    ~cPEQQmlBackEnd() override;

    cPEQDriverInterface* driver() const { return mDriver; }
    void setDriver(cPEQDriverInterface* driver);
    QString svgPathDataScaleMinor() const { return mScaleMinor; }
    QString svgPathDataScaleMajor() const { return mScaleMajor; }
    QString svgPathDataScaleZero() const { return mScaleZero; }
    QQmlListProperty<cPEQScaleText> scaleTextList();
    QQmlListProperty<cPEQQmlBandBase> bandList();
    double zeroYPos() const;
    int gainRangeMin() const { return mGainRangeMin; }
    void setGainRangeMin(int dB) { mGainRangeMin = SBYTE(dB); }
    int gainRangeMax() const { return mGainRangeMax; }
    void setGainRangeMax(int dB) { mGainRangeMax = SBYTE(dB); }
    QColor combinedColor() const { return mCombinedColor; }
    void setCombinedColor(const QColor& colour);
    QColor combinedFillColor() const { return mCombinedFillColor; }
    void setCombinedFillColor(const QColor& colour);
    bool fillCurves() const { return mFillCurves; }
    void setFillCurves(bool fill);
    bool overviewMode() const { return mOverviewMode; }
    void setOverviewMode(bool overview);
    float thickLineWidth() const { return mThickLineWidth; }
    void setThickLineWidth(float width);
    int dragPointRadius() const { return mDragPointRadius; }
    void setDragPointRadius(int radius);
    QColor grayFillColor() const { return mGrayFillColor; }
    void setGrayFillColor(const QColor& colour);
    QColor grayLineColor() const { return mGrayLineColor; }
    void setGrayLineColor(const QColor& colour);
    bool fillFromMin() const { return mFillFromMin; }
    void setFillFromMin(bool fromMin);
    bool allowSizeChanges() const { return mAllowSizeChanges; }
    void setAllowSizeChanges(bool allow);
    float yScaleMargin() const { return mYScaleMargin; }
    void setYScaleMargin(float margin);
    float xScaleMargin() const { return mXScaleMargin; }
    void setXScaleMargin(float margin);
    bool showDragHandles() const { return mShowDragHandles; }
    void setShowDragHandles(bool show);
    bool drawCombinedCurve() const { return mDrawCombinedCurve; }
    void setDrawCombinedCurve(bool draw);

    // The plot's geometry, which the bands read.
    int GetPixelWidth() const { return mPixelWidth; }
    int GetPixelHeight() const { return mPixelHeight; }
    int GetGainTop() const { return mGainRangeMax; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    UWORD GetFminCode() const { return mFminCode; }
    UWORD GetFmaxCode() const { return mFmaxCode; }
    float GetGraphPosFromGain(double dB) const;
    bool IsFullyBypassed() const { return mFullyBypassed; }
    const QVector<QPointF>& GetCombinedCurve() const { return mCombinedCurve; }
    const std::vector<cPEQQmlBandBase*>& GetBands() const { return mBands; }

    UWORD GetBandFreq(int bandIndex) const;
    GAIN GetBandGain(int bandIndex) const;
    UWORD GetBandWidth(int bandIndex) const;
    UWORD GetBandFreqRangeMin(int bandIndex) const;
    UWORD GetBandFreqRangeMax(int bandIndex) const;
    UBYTE GetBandType(int bandIndex) const;

    void InitBasedOnSize();
    void UpdateScale();
    // The graph's 20 ms tick: recalculates the bands that changed and the
    // combined curve, and tells QML of a new scale.
    void InternalActionTick();
    // Everything the graph draws, clipped to the item, as one triangle strip.
    QVector<QSGGeometry::ColoredPoint2D> BuildStrip() const;

public slots:
    void setQMLPEQObjectAndStart(QQuickItem* QMLPEQ);
    void SetBandGain(unsigned int bandIndex, GAIN gain);
    void SetBandFreq(unsigned int bandIndex, UWORD freq);
    void SetBandWidth(unsigned int bandIndex, UWORD width);
    void SetBandType(unsigned int bandIndex, UBYTE type);
    void SetBandFreqRange(unsigned int bandIndex, UWORD freqMin, UWORD freqMax);
    void SetBypass(unsigned int bandIndex, bool bypass);
    void SetFullyBypassed(bool bypass);
    void BandFreqChanged(int bandIndex);
    void BandGainChanged(int bandIndex);
    void BandWidthChanged(int bandIndex);
    void BandFreqRangeChanged(int bandIndex);
    void BandTypeChanged(int bandIndex);
    void setPinchDelta(double PinchDelta);
    void qmlSizeChanged();

signals:
    void driverChanged();
    void svgPathDataScaleMinorChanged();
    void svgPathDataScaleMajorChanged();
    void svgPathDataScaleZeroChanged();
    void scaleTextListChanged();
    void bandListChanged();
    void zeroYPosChanged();
    void combinedColorChanged();
    void combinedFillColorChanged();
    void fillCurvesChanged();
    void overviewModeChanged();
    void thickLineWidthChanged();
    void dragPointRadiusChanged();
    void grayFillColorChanged();
    void grayLineColorChanged();
    void fillFromMinChanged();
    void allowSizeChangesChanged();
    void yScaleMarginChanged();
    void xScaleMarginChanged();
    void showDragHandlesChanged();
    void drawCombinedCurveChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    using tStrip = QVector<QSGGeometry::ColoredPoint2D>;

    // The band at a list index, or null with the trace given.
    cPEQQmlBandBase* Band(unsigned int bandIndex, const char* trace) const;
    void CalculateCombinedCurve();
    void ClearScaleTexts();
    void AppendScaleLine(QString& path, double x1, double y1, double x2, double y2);
    void DrawBand(tStrip& strip, const cPEQQmlBandBase& band, float baseline, bool drawBands) const;
    void DrawDragHandle(tStrip& strip, const cPEQQmlBandBase& band) const;
    // Sets a drawing property and repaints when it changed.
    template <typename tValue> void SetDrawing(tValue& member, const tValue& value, void (cPEQQmlBackEnd::*changed)());

    static void AppendBand(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band);
    static int BandCount(QQmlListProperty<cPEQQmlBandBase>* list);
    static cPEQQmlBandBase* BandAt(QQmlListProperty<cPEQQmlBandBase>* list, int index);
    static void ClearBands(QQmlListProperty<cPEQQmlBandBase>* list);
    static int ScaleTextCount(QQmlListProperty<cPEQScaleText>* list);
    static cPEQScaleText* ScaleTextAt(QQmlListProperty<cPEQScaleText>* list, int index);

    cPEQDriverInterface* mDriver = nullptr;
    QString mScaleMinor;
    QString mScaleMajor;
    QString mScaleZero;
    QList<cPEQScaleText*> mScaleTexts;
    QList<cPEQQmlBandBase*> mBandList;
    std::vector<cPEQQmlBandBase*> mBands;
    SBYTE mGainRangeMin = -20;
    SBYTE mGainRangeMax = 20;
    QColor mCombinedColor;
    QColor mCombinedFillColor;
    bool mFillCurves = true;
    bool mOverviewMode = false;
    float mThickLineWidth = 2.0f;
    int mDragPointRadius = 5;
    QColor mGrayFillColor;
    QColor mGrayLineColor;
    bool mFillFromMin = false;
    bool mAllowSizeChanges = false;
    float mYScaleMargin = 0.0f;
    float mXScaleMargin = 0.0f;
    bool mShowDragHandles = true;
    bool mDrawCombinedCurve = true;

    int mPixelWidth = 649;
    int mPixelHeight = 325;
    double mPixelsPerDB = 8.125;
    const UWORD mFminCode;
    const UWORD mFmaxCode;
    bool mFullyBypassed = false;
    bool mCurvesChanged = false;
    bool mScaleChanged = false;
    QVector<QPointF> mCombinedCurve;
    QQuickItem* mQMLPEQ = nullptr;
    QTimer* mTimer = nullptr;
};
