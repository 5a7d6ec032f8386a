#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include "AES-Standards/Convert.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQDriverInterface.h"
#include "QtGUIComponents/qml/PEQGraphGeometry.h"
#include "QtGUIComponents/qml/PEQQmlBandBase.h"
#include "QtGUIComponents/qml/PEQScaleText.h"
#include "TVNet/Core/Trace.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace
{
const char* const SCALE_LINE = "M %1,%2 L %3,%4 ";

struct sFrequencyLabel
{
    double mHertz;
    const char* mText;
};
const sFrequencyLabel FREQUENCY_LABELS[] = {{50, "50"},   {100, "100"}, {200, "200"}, {500, "500"},
                                            {1000, "1k"}, {2000, "2k"}, {5000, "5k"}, {10000, "10k"}};
const int GAIN_ROWS[] = {20, 12, 6, 0, -6, -12, -20};
} // namespace

cPEQQmlBackEnd::cPEQQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent), mFminCode(FreqToUWORD(LOWEST_FREQUENCY)), mFmaxCode(FreqToUWORD(HIGHEST_FREQUENCY))
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
}

cPEQQmlBackEnd::~cPEQQmlBackEnd()
{
    ClearScaleTexts();
}

void cPEQQmlBackEnd::setQMLPEQObjectAndStart(QQuickItem* QMLPEQ)
{
    mQMLPEQ = QMLPEQ;
    InitBasedOnSize();
    if (mQMLPEQ)
    {
        setOverviewMode(mQMLPEQ->property("overviewMode").toBool());
    }
    if (mTimer)
    {
        return;
    }
    for (int i = 0; i < int(mBands.size()); ++i)
    {
        cPEQQmlBandBase* band = mBands[size_t(i)];
        connect(band, &cPEQQmlBandBase::bypassedChanged, this, &QQuickItem::update);
        connect(band, &cPEQQmlBandBase::FreqChanged, this, [this, i] { BandFreqChanged(i); });
        connect(band, &cPEQQmlBandBase::GainChanged, this, [this, i] { BandGainChanged(i); });
        connect(band, &cPEQQmlBandBase::WidthChanged, this, [this, i] { BandWidthChanged(i); });
    }
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::InternalActionTick);
    mTimer->start(TICK_MS);
}

void cPEQQmlBackEnd::setDriver(cPEQDriverInterface* driver)
{
    if (driver == mDriver)
    {
        return;
    }
    if (mDriver)
    {
        disconnect(mDriver, nullptr, this, nullptr);
    }
    mDriver = driver;
    if (mDriver)
    {
        // The driver speaks on the dispatcher thread: these arrive queued.
        connect(mDriver, &cPEQDriverInterface::GainChanged, this, &cPEQQmlBackEnd::SetBandGain);
        connect(mDriver, &cPEQDriverInterface::FreqChanged, this, &cPEQQmlBackEnd::SetBandFreq);
        connect(mDriver, &cPEQDriverInterface::WidthChanged, this, &cPEQQmlBackEnd::SetBandWidth);
        connect(mDriver, &cPEQDriverInterface::TypeChanged, this, &cPEQQmlBackEnd::SetBandType);
        connect(mDriver, &cPEQDriverInterface::FreqRangeChanged, this, &cPEQQmlBackEnd::SetBandFreqRange);
        connect(mDriver, &cPEQDriverInterface::BypassChanged, this, &cPEQQmlBackEnd::SetBypass);
        connect(mDriver, &cPEQDriverInterface::FullyBypassedChanged, this, &cPEQQmlBackEnd::SetFullyBypassed);
        for (unsigned int i = 0; i < mBands.size(); ++i)
        {
            SetBandGain(i, mDriver->GetGain(i));
            SetBandFreq(i, mDriver->GetFreq(i));
            SetBandWidth(i, mDriver->GetWidth(i));
            SetBandType(i, mDriver->GetType(i));
            SetBandFreqRange(i, mDriver->GetFreqMin(i), mDriver->GetFreqMax(i));
            SetBypass(i, mDriver->IsBypassed(i));
        }
        SetFullyBypassed(mDriver->IsFullyBypassed());
    }
    emit driverChanged();
}

cPEQQmlBandBase* cPEQQmlBackEnd::Band(unsigned int bandIndex, const char* trace) const
{
    if (bandIndex < mBands.size())
    {
        return mBands[bandIndex];
    }
    TRACE_ERROR(trace, bandIndex);
    return nullptr;
}

void cPEQQmlBackEnd::SetBandGain(unsigned int bandIndex, GAIN gain)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range %d"))
    {
        band->SetGain(UWORD(gain));
    }
}

void cPEQQmlBackEnd::SetBandFreq(unsigned int bandIndex, UWORD freq)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range %d"))
    {
        band->SetFrequency(freq);
    }
}

void cPEQQmlBackEnd::SetBandWidth(unsigned int bandIndex, UWORD width)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range"))
    {
        band->SetWidth(width);
    }
}

void cPEQQmlBackEnd::SetBandType(unsigned int bandIndex, UBYTE type)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range %d"))
    {
        band->SetType(type);
    }
}

void cPEQQmlBackEnd::SetBandFreqRange(unsigned int bandIndex, UWORD freqMin, UWORD freqMax)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range"))
    {
        band->SetFrequencyRangeMinMax(freqMin, freqMax);
    }
}

void cPEQQmlBackEnd::SetBypass(unsigned int bandIndex, bool bypass)
{
    if (cPEQQmlBandBase* band = Band(bandIndex, "Band index out of range"))
    {
        band->SetBypassed(bypass);
    }
}

void cPEQQmlBackEnd::SetFullyBypassed(bool bypass)
{
    if (bypass != mFullyBypassed)
    {
        mFullyBypassed = bypass;
        mCurvesChanged = true;
    }
}

UWORD cPEQQmlBackEnd::GetBandFreq(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? band->GetFrequency() : UWORD(0);
}

GAIN cPEQQmlBackEnd::GetBandGain(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? band->GetGain() : GAIN(0);
}

UWORD cPEQQmlBackEnd::GetBandWidth(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? band->GetWidth() : UWORD(0);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMin(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? band->GetFrequencyRangeMin() : UWORD(0);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMax(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? band->GetFrequencyRangeMax() : UWORD(0);
}

UBYTE cPEQQmlBackEnd::GetBandType(int bandIndex) const
{
    const cPEQQmlBandBase* band = Band(unsigned(bandIndex), "Band index out of range");
    return band ? UBYTE(band->type()) : UBYTE(0);
}

void cPEQQmlBackEnd::BandFreqChanged(int bandIndex)
{
    if (mDriver)
    {
        mDriver->SetBandFreq(unsigned(bandIndex), GetBandFreq(bandIndex));
    }
}

void cPEQQmlBackEnd::BandGainChanged(int bandIndex)
{
    if (mDriver)
    {
        mDriver->SetBandGain(unsigned(bandIndex), GetBandGain(bandIndex));
    }
}

void cPEQQmlBackEnd::BandWidthChanged(int bandIndex)
{
    if (mDriver)
    {
        mDriver->SetBandWidth(unsigned(bandIndex), GetBandWidth(bandIndex));
    }
}

void cPEQQmlBackEnd::BandFreqRangeChanged(int bandIndex)
{
    if (mDriver)
    {
        mDriver->SetBandFreqRange(unsigned(bandIndex), GetBandFreqRangeMin(bandIndex), GetBandFreqRangeMax(bandIndex));
    }
}

void cPEQQmlBackEnd::BandTypeChanged(int bandIndex)
{
    if (mDriver)
    {
        mDriver->SetBandType(unsigned(bandIndex), GetBandType(bandIndex));
    }
}

void cPEQQmlBackEnd::setPinchDelta(double PinchDelta)
{
    for (cPEQQmlBandBase* band : mBands)
    {
        if (band->bandSelected())
        {
            band->setPinchDelta(PinchDelta);
        }
    }
}

void cPEQQmlBackEnd::qmlSizeChanged()
{
    if (!mAllowSizeChanges)
    {
        return;
    }
    const int newHeight = int(height());
    const int newWidth = int(width());
    if ((newHeight == mPixelHeight && newWidth == mPixelWidth) || newHeight <= 0 || newWidth <= 0)
    {
        return;
    }
    mPixelHeight = newHeight;
    mPixelWidth = newWidth;
    InitBasedOnSize();
    for (cPEQQmlBandBase* band : mBands)
    {
        band->MarkDirty();
    }
}

void cPEQQmlBackEnd::setAllowSizeChanges(bool allow)
{
    if (allow != mAllowSizeChanges)
    {
        mAllowSizeChanges = allow;
        emit allowSizeChangesChanged();
    }
    if (allow)
    {
        qmlSizeChanged();
    }
}

void cPEQQmlBackEnd::setXScaleMargin(float margin)
{
    if (margin != mXScaleMargin)
    {
        mXScaleMargin = margin;
        emit xScaleMarginChanged();
        UpdateScale();
    }
}

void cPEQQmlBackEnd::setYScaleMargin(float margin)
{
    if (margin != mYScaleMargin)
    {
        mYScaleMargin = margin;
        emit yScaleMarginChanged();
        UpdateScale();
    }
}

template <typename tValue>
void cPEQQmlBackEnd::SetDrawing(tValue& member, const tValue& value, void (cPEQQmlBackEnd::*changed)())
{
    if (member != value)
    {
        member = value;
        emit(this->*changed)();
        update();
    }
}

void cPEQQmlBackEnd::setCombinedColor(const QColor& colour)
{
    SetDrawing(mCombinedColor, colour, &cPEQQmlBackEnd::combinedColorChanged);
}

void cPEQQmlBackEnd::setCombinedFillColor(const QColor& colour)
{
    SetDrawing(mCombinedFillColor, colour, &cPEQQmlBackEnd::combinedFillColorChanged);
}

void cPEQQmlBackEnd::setFillCurves(bool fill)
{
    SetDrawing(mFillCurves, fill, &cPEQQmlBackEnd::fillCurvesChanged);
}

void cPEQQmlBackEnd::setOverviewMode(bool overview)
{
    SetDrawing(mOverviewMode, overview, &cPEQQmlBackEnd::overviewModeChanged);
}

void cPEQQmlBackEnd::setThickLineWidth(float width)
{
    SetDrawing(mThickLineWidth, width, &cPEQQmlBackEnd::thickLineWidthChanged);
}

void cPEQQmlBackEnd::setDragPointRadius(int radius)
{
    SetDrawing(mDragPointRadius, radius, &cPEQQmlBackEnd::dragPointRadiusChanged);
}

void cPEQQmlBackEnd::setGrayFillColor(const QColor& colour)
{
    SetDrawing(mGrayFillColor, colour, &cPEQQmlBackEnd::grayFillColorChanged);
}

void cPEQQmlBackEnd::setGrayLineColor(const QColor& colour)
{
    SetDrawing(mGrayLineColor, colour, &cPEQQmlBackEnd::grayLineColorChanged);
}

void cPEQQmlBackEnd::setFillFromMin(bool fromMin)
{
    SetDrawing(mFillFromMin, fromMin, &cPEQQmlBackEnd::fillFromMinChanged);
}

void cPEQQmlBackEnd::setShowDragHandles(bool show)
{
    SetDrawing(mShowDragHandles, show, &cPEQQmlBackEnd::showDragHandlesChanged);
}

void cPEQQmlBackEnd::setDrawCombinedCurve(bool draw)
{
    SetDrawing(mDrawCombinedCurve, draw, &cPEQQmlBackEnd::drawCombinedCurveChanged);
}

double cPEQQmlBackEnd::zeroYPos() const
{
    return std::floor(GetGraphPosFromGain(0.0)) + 0.5;
}

float cPEQQmlBackEnd::GetGraphPosFromGain(double dB) const
{
    return float((mGainRangeMax - dB) * mPixelsPerDB + 0.5);
}

void cPEQQmlBackEnd::InitBasedOnSize()
{
    if (mGainRangeMax != mGainRangeMin)
    {
        mPixelsPerDB = double(mPixelHeight) / (mGainRangeMax - mGainRangeMin);
    }
    else
    {
        TRACE_ERROR("Empty gain range %d dB", mGainRangeMax);
    }
    for (cPEQQmlBandBase* band : mBands)
    {
        band->SetPixelWidth(mPixelWidth);
    }
    UpdateScale();
}

void cPEQQmlBackEnd::AppendScaleLine(QString& path, double x1, double y1, double x2, double y2)
{
    path += QString::fromLatin1(SCALE_LINE).arg(x1).arg(y1).arg(x2).arg(y2);
}

void cPEQQmlBackEnd::ClearScaleTexts()
{
    qDeleteAll(mScaleTexts);
    mScaleTexts.clear();
}

void cPEQQmlBackEnd::UpdateScale()
{
    const float bottom = float(mPixelHeight) - mXScaleMargin;
    const float codeSpan = float(mFmaxCode - mFminCode);
    mScaleMinor.clear();
    mScaleMajor.clear();

    // Every decade's lines from its first step; the decades themselves are major.
    float frequency = 20.0f;
    int counter = 1;
    while (20000.0 > frequency)
    {
        counter = counter + 1;
        const float step = std::pow(10.0f, std::floor(std::log10(frequency)));
        const int x = UWORD(int(float((FreqToUWORD(frequency) - mFminCode) * mPixelWidth) / codeSpan));
        const bool major = counter == 10;
        if (x >= int(mYScaleMargin))
        {
            AppendScaleLine(major ? mScaleMajor : mScaleMinor, x + 0.5, 0, x + 0.5, int(bottom));
        }
        if (major)
        {
            counter = 1;
        }
        frequency = frequency + step;
    }

    ClearScaleTexts();
    for (const sFrequencyLabel& label : FREQUENCY_LABELS)
    {
        const float x = float((FreqToUWORD(label.mHertz) - mFminCode) * mPixelWidth) / codeSpan;
        mScaleTexts.append(
            new cPEQScaleText(QString::fromLatin1(label.mText), QPointF(x, float(mPixelHeight) - mXScaleMargin * 0.5)));
    }

    for (int gain : GAIN_ROWS)
    {
        const float y = GetGraphPosFromGain(gain);
        if (std::floor(y) <= 0 || std::ceil(y) >= mPixelHeight - 1)
        {
            continue;
        }
        if (gain == 0)
        {
            mScaleZero.clear();
            AppendScaleLine(mScaleZero, 0, std::floor(y) + 0.5, mPixelWidth, std::floor(y) + 0.5);
        }
        else
        {
            AppendScaleLine(mScaleMinor, int(mYScaleMargin), y + 0.5, mPixelWidth, y + 0.5);
        }
        mScaleTexts.append(new cPEQScaleText(QString::number(std::abs(gain)), QPointF(mYScaleMargin * 0.5, y)));
    }
    mScaleChanged = true;
}

void cPEQQmlBackEnd::InternalActionTick()
{
    for (cPEQQmlBandBase* band : mBands)
    {
        if (band->NeedsRecalculation())
        {
            band->UpdateSPlaneCalculation();
            mCurvesChanged = true;
            band->ClearDirty();
            emit band->graphDragPointChanged();
        }
    }
    if (mCurvesChanged)
    {
        CalculateCombinedCurve();
        mCurvesChanged = false;
        update();
    }
    if (mScaleChanged)
    {
        emit svgPathDataScaleMajorChanged();
        emit svgPathDataScaleMinorChanged();
        emit svgPathDataScaleZeroChanged();
        emit scaleTextListChanged();
        emit zeroYPosChanged();
        mScaleChanged = false;
    }
}

void cPEQQmlBackEnd::CalculateCombinedCurve()
{
    const size_t columns = size_t(mPixelWidth) + 1;
    std::vector<double> sum(columns, 0.0);
    for (const cPEQQmlBandBase* band : mBands)
    {
        // A band without a response for this grid has nothing to add yet.
        if (!band->addToCombined() || band->bypassed() || band->GetResponse().size() != columns)
        {
            continue;
        }
        const std::vector<double>& response = band->GetResponse();
        for (size_t i = 0; i < columns; ++i)
        {
            sum[i] += response[i];
        }
    }
    QVector<QPointF> points;
    points.reserve(int(columns));
    for (size_t i = 0; i < columns; ++i)
    {
        points.append(QPointF(double(i), double(float((mGainRangeMax - sum[i]) * mPixelsPerDB + 0.5))));
    }
    mCombinedCurve = cPEQQmlBandBase::SimplifyCurve(points);
}

QQmlListProperty<cPEQScaleText> cPEQQmlBackEnd::scaleTextList()
{
    return QQmlListProperty<cPEQScaleText>(this, nullptr, &cPEQQmlBackEnd::ScaleTextCount,
                                           &cPEQQmlBackEnd::ScaleTextAt);
}

QQmlListProperty<cPEQQmlBandBase> cPEQQmlBackEnd::bandList()
{
    return QQmlListProperty<cPEQQmlBandBase>(this, nullptr, &cPEQQmlBackEnd::AppendBand, &cPEQQmlBackEnd::BandCount,
                                             &cPEQQmlBackEnd::BandAt, &cPEQQmlBackEnd::ClearBands);
}

void cPEQQmlBackEnd::AppendBand(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band)
{
    auto* graph = static_cast<cPEQQmlBackEnd*>(list->object);
    if (!band)
    {
        return;
    }
    band->SetGraph(graph);
    graph->mBandList.append(band);
    graph->mBands.push_back(band);
    emit graph->bandListChanged();
}

int cPEQQmlBackEnd::BandCount(QQmlListProperty<cPEQQmlBandBase>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mBandList.size();
}

cPEQQmlBandBase* cPEQQmlBackEnd::BandAt(QQmlListProperty<cPEQQmlBandBase>* list, int index)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mBandList.value(index);
}

void cPEQQmlBackEnd::ClearBands(QQmlListProperty<cPEQQmlBandBase>* list)
{
    auto* graph = static_cast<cPEQQmlBackEnd*>(list->object);
    graph->mBandList.clear();
    graph->mBands.clear();
    emit graph->bandListChanged();
}

int cPEQQmlBackEnd::ScaleTextCount(QQmlListProperty<cPEQScaleText>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mScaleTexts.size();
}

cPEQScaleText* cPEQQmlBackEnd::ScaleTextAt(QQmlListProperty<cPEQScaleText>* list, int index)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mScaleTexts.value(index);
}

void cPEQQmlBackEnd::DrawBand(tStrip& strip, const cPEQQmlBandBase& band, float baseline, bool drawBands) const
{
    const bool grey = band.bypassed() || mFullyBypassed;
    const float lineWidth = band.bandLineWidth() > 0 ? float(band.bandLineWidth()) : 2.0f;
    if (drawBands)
    {
        const QColor line = grey ? mGrayLineColor : band.bandLineColor();
        cPEQGraphGeometry::DrawLineHalf(strip, band.GetCurve(), line, true, lineWidth);
        cPEQGraphGeometry::DrawLineHalf(strip, band.GetCurve(), line, false, lineWidth);
        cPEQGraphGeometry::DrawFill(strip, baseline, band.GetCurve(), grey ? mGrayFillColor : band.bandFillColor());
    }
    if (mShowDragHandles)
    {
        DrawDragHandle(strip, band);
    }
}

void cPEQQmlBackEnd::DrawDragHandle(tStrip& strip, const cPEQQmlBandBase& band) const
{
    const QPointF centre = band.graphDragPoint();
    const QVector<QPointF> ring = cPEQGraphGeometry::RingPoints(centre, float(mDragPointRadius));
    cPEQGraphGeometry::DrawLineHalf(strip, ring, band.bandLineColor(), true, mThickLineWidth);
    cPEQGraphGeometry::DrawLineHalf(strip, ring, band.bandLineColor(), false, mThickLineWidth);
    if (band.bandSelected())
    {
        cPEQGraphGeometry::DrawDisc(strip, centre, ring, band.bandFillColor());
    }
}

QVector<QSGGeometry::ColoredPoint2D> cPEQQmlBackEnd::BuildStrip() const
{
    const bool drawBands = mFillCurves && !mOverviewMode;
    bool greyCombined = mFullyBypassed;
    if (!greyCombined)
    {
        greyCombined =
            std::all_of(mBands.begin(), mBands.end(), [](const cPEQQmlBandBase* band) { return band->bypassed(); });
    }
    const float zeroY = float(zeroYPos());
    const float itemHeight = float(height());
    const float itemWidth = float(width());
    const float baseline = mFillFromMin ? itemHeight : zeroY;

    tStrip strip;
    for (const cPEQQmlBandBase* band : mBands)
    {
        DrawBand(strip, *band, baseline, drawBands);
    }
    if (mDrawCombinedCurve)
    {
        const QColor line = greyCombined ? mGrayLineColor : mCombinedColor;
        cPEQGraphGeometry::DrawLineHalf(strip, mCombinedCurve, line, true, mThickLineWidth);
        cPEQGraphGeometry::DrawLineHalf(strip, mCombinedCurve, line, false, mThickLineWidth);
        if (!drawBands)
        {
            cPEQGraphGeometry::DrawFill(strip, baseline, mCombinedCurve,
                                        greyCombined ? mGrayFillColor : mCombinedFillColor);
        }
    }
    strip = cPEQGraphGeometry::ClipTriangleStrip(strip, {0, itemHeight, -1, 0});
    strip = cPEQGraphGeometry::ClipTriangleStrip(strip, {0, 0, 1, 0});
    if (mShowDragHandles)
    {
        strip = cPEQGraphGeometry::ClipTriangleStrip(strip, {0, 0, 0, -1});
        strip = cPEQGraphGeometry::ClipTriangleStrip(strip, {itemWidth, 0, 0, 1});
    }
    return strip;
}

QSGNode* cPEQQmlBackEnd::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    Q_UNUSED(data)
    if (oldNode && !mAllowSizeChanges)
    {
        return oldNode;
    }
    QSGGeometryNode* node = nullptr;
    if (oldNode)
    {
        if (oldNode->type() != QSGNode::GeometryNodeType)
        {
            TRACE_ERROR("Could not get geometry node");
            return oldNode;
        }
        node = static_cast<QSGGeometryNode*>(oldNode);
    }
    else
    {
        node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0, QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1.0f);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    tStrip strip = BuildStrip();
    if (strip.isEmpty())
    {
        // The renderer never draws a node that once had no vertices: an
        // invisible degenerate triangle keeps it in the scene.
        strip.fill(cPEQGraphGeometry::Vertex(0, 0, QColor(0, 0, 0, 0)), 3);
    }
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(strip.size());
    std::copy(strip.begin(), strip.end(), geometry->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
