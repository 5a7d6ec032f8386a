#include "QtGUIComponents/qml/PEQGraphGeometry.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QRandomGenerator>
#include <cmath>
#include <memory>

namespace
{
using tVertex = cPEQGraphGeometry::tVertex;
using tStrip = cPEQGraphGeometry::tStrip;

// The line y = 50, outside below it (further down the screen).
const cPEQGraphGeometry::sClipLine BOTTOM_AT_50{0, 50, -1, 0};

tVertex At(float x, float y, uchar alpha = 255)
{
    tVertex vertex;
    vertex.set(x, y, alpha, 0, 0, alpha);
    return vertex;
}

QString Describe(const tStrip& strip)
{
    QStringList points;
    for (const tVertex& vertex : strip)
    {
        points << QStringLiteral("(%1, %2 a%3)").arg(vertex.x).arg(vertex.y).arg(vertex.a);
    }
    return points.join(' ');
}

double TriangleArea(const tVertex& a, const tVertex& b, const tVertex& c)
{
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

double StripArea(const tStrip& strip)
{
    double area = 0;
    for (int i = 0; i + 2 < strip.size(); ++i)
    {
        area += TriangleArea(strip[i], strip[i + 1], strip[i + 2]);
    }
    return area;
}

// The area of the part of a triangle above y = 50, by clipping its polygon.
double AreaAbove50(const tVertex& a, const tVertex& b, const tVertex& c)
{
    const QVector<QPointF> polygon{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    QVector<QPointF> inside;
    for (int i = 0; i < 3; ++i)
    {
        const QPointF& from = polygon[i];
        const QPointF& to = polygon[(i + 1) % 3];
        if (from.y() <= 50)
        {
            inside << from;
        }
        if ((from.y() < 50) != (to.y() < 50) && from.y() != 50 && to.y() != 50)
        {
            const double t = (50 - from.y()) / (to.y() - from.y());
            inside << from + (to - from) * t;
        }
    }
    double area = 0;
    for (int i = 0; i < inside.size(); ++i)
    {
        const QPointF& p = inside[i];
        const QPointF& q = inside[(i + 1) % inside.size()];
        area += p.x() * q.y() - q.x() * p.y();
    }
    return std::fabs(area) / 2.0;
}

bool HasColour(const tStrip& strip, const QColor& colour)
{
    const QColor premultiplied = cPEQGraphGeometry::Premultiplied(colour);
    for (const tVertex& vertex : strip)
    {
        if (vertex.r == premultiplied.red() && vertex.g == premultiplied.green() && vertex.b == premultiplied.blue() &&
            vertex.a == premultiplied.alpha())
        {
            return true;
        }
    }
    return false;
}
} // namespace

class tst_PEQGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineHalvesFeatherToEitherSide_data();
    void lineHalvesFeatherToEitherSide();
    void primitivesAreJoinedByDegenerateTriangles();
    void fillAddsTheBaselineCrossingTwice();
    void ringHasThirtySevenPointsAndCloses();
    void discCoversEveryWedge();
    void coloursArePremultiplied();
    void clipCodesFollowTheOutsideVertices_data();
    void clipCodesFollowTheOutsideVertices();
    void clippingASingleTriangleKeepsItsInsidePart_data();
    void clippingASingleTriangleKeepsItsInsidePart();
    void clippingLongStripsKeepsEveryInsidePart();
    void intersectionBlendsColours();
    void parallelEdgeHasNoIntersection();
    void graphDrawsBandsOnlyOutsideOverview_data();
    void graphDrawsBandsOnlyOutsideOverview();
    void everyBandBypassedGreysTheCombinedCurve();
    void selectedHandleAddsADisc();
    void stripStaysInsideTheItem();
    void handlesBeyondTheSidesAreCutOnlyWhileShown();

private:
    static void Append(cPEQQmlBackEnd& graph, cPEQQmlBandBase& band);

    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_PEQGraphGeometry::Append(cPEQQmlBackEnd& graph, cPEQQmlBandBase& band)
{
    QQmlListProperty<cPEQQmlBandBase> list = graph.bandList();
    list.append(&list, &band);
}

void tst_PEQGraphGeometry::init()
{
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_PEQGraphGeometry::cleanup()
{
    mTraces.reset();
}

void tst_PEQGraphGeometry::lineHalvesFeatherToEitherSide_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper") << true << "(0, 50 a255) (0, 51 a0) (100, 50 a255) (100, 51 a0)";
    QTest::newRow("lower") << false << "(0, 50 a255) (0, 49 a0) (100, 50 a255) (100, 49 a0)";
}

void tst_PEQGraphGeometry::lineHalvesFeatherToEitherSide()
{
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    tStrip strip;
    cPEQGraphGeometry::DrawLineHalf(strip, {{0, 50}, {100, 50}}, Qt::white, upper, 2.0f);
    QCOMPARE(Describe(strip), expected);
    // A joint's edge lies on the bisector of the two segments' normals.
    strip.clear();
    cPEQGraphGeometry::DrawLineHalf(strip, {{0, 0}, {10, 0}, {10, 10}}, Qt::white, true, 2.0f);
    QCOMPARE(strip.size(), 6);
    const float expectedOffset = float(upper ? 1.0 : 1.0) / std::sqrt(2.0f);
    QVERIFY(std::fabs(strip[3].x - (10 - expectedOffset)) < 1e-5);
    QVERIFY(std::fabs(strip[3].y - expectedOffset) < 1e-5);
    // Fewer than two points draw nothing.
    strip.clear();
    cPEQGraphGeometry::DrawLineHalf(strip, {{0, 0}}, Qt::white, upper, 2.0f);
    QVERIFY(strip.isEmpty());
}

void tst_PEQGraphGeometry::primitivesAreJoinedByDegenerateTriangles()
{
    tStrip strip;
    cPEQGraphGeometry::DrawLineHalf(strip, {{0, 50}, {100, 50}}, Qt::white, true, 2.0f);
    cPEQGraphGeometry::DrawLineHalf(strip, {{0, 50}, {100, 50}}, Qt::white, false, 2.0f);
    QCOMPARE(strip.size(), 10);
    QCOMPARE(Describe(strip.mid(4, 2)), QStringLiteral("(100, 51 a0) (0, 50 a255)"));
    QCOMPARE(Describe(strip.mid(6)), QStringLiteral("(0, 50 a255) (0, 49 a0) (100, 50 a255) (100, 49 a0)"));
}

void tst_PEQGraphGeometry::fillAddsTheBaselineCrossingTwice()
{
    tStrip strip;
    cPEQGraphGeometry::DrawFill(strip, 50, {{0, 40}, {10, 60}, {20, 60}}, QColor(0, 255, 0, 255));
    QCOMPARE(Describe(strip), QStringLiteral("(0, 40 a255) (0, 50 a255) (5, 50 a255) (5, 50 a255) (10, 60 a255) "
                                             "(10, 50 a255) (20, 60 a255) (20, 50 a255)"));
    // No triangle reaches across the baseline.
    for (int i = 0; i + 2 < strip.size(); ++i)
    {
        const bool above = strip[i].y < 50 || strip[i + 1].y < 50 || strip[i + 2].y < 50;
        const bool below = strip[i].y > 50 || strip[i + 1].y > 50 || strip[i + 2].y > 50;
        QVERIFY(!(above && below));
    }
    // Touching the baseline is no crossing.
    strip.clear();
    cPEQGraphGeometry::DrawFill(strip, 50, {{0, 40}, {10, 50}, {20, 60}}, Qt::green);
    QCOMPARE(strip.size(), 6);
}

void tst_PEQGraphGeometry::ringHasThirtySevenPointsAndCloses()
{
    const QVector<QPointF> ring = cPEQGraphGeometry::RingPoints({10, 20}, 5);
    QCOMPARE(ring.size(), 38);
    QCOMPARE(ring.first(), QPointF(15, 20));
    QCOMPARE(ring.last(), ring.first());
    QVERIFY(QLineF(ring[36], QPointF(15, 20)).length() < 0.01);
    for (const QPointF& point : ring)
    {
        QVERIFY(std::fabs(QLineF(point, QPointF(10, 20)).length() - 5.0) < 1e-4);
    }
}

void tst_PEQGraphGeometry::discCoversEveryWedge()
{
    const QVector<QPointF> ring = cPEQGraphGeometry::RingPoints({0, 0}, 10);
    tStrip strip;
    cPEQGraphGeometry::DrawDisc(strip, {0, 0}, ring, Qt::red);
    // c, q0, q1, q1, c, q2, q3, q3, c, ...
    QCOMPARE(Describe(strip.mid(0, 5)).count("(0, 0"), 2);
    double polygonArea = 0;
    for (int k = 0; k + 1 < ring.size(); ++k)
    {
        polygonArea += (ring[k].x() * ring[k + 1].y() - ring[k + 1].x() * ring[k].y()) / 2.0;
    }
    QVERIFY(std::fabs(StripArea(strip) - polygonArea) < 0.01);
}

void tst_PEQGraphGeometry::coloursArePremultiplied()
{
    QCOMPARE(cPEQGraphGeometry::Premultiplied(QColor(255, 255, 0, 127)), QColor(127, 127, 0, 127));
    QCOMPARE(cPEQGraphGeometry::Premultiplied(QColor(10, 200, 255, 255)), QColor(10, 200, 255, 255));
    QCOMPARE(cPEQGraphGeometry::Premultiplied(QColor(255, 255, 255, 0)), QColor(0, 0, 0, 0));
}

void tst_PEQGraphGeometry::clipCodesFollowTheOutsideVertices_data()
{
    QTest::addColumn<float>("y0");
    QTest::addColumn<float>("y1");
    QTest::addColumn<float>("y2");
    QTest::addColumn<int>("code");
    QTest::newRow("all inside") << 10.f << 20.f << 30.f << 0;
    QTest::newRow("on the line is inside") << 50.f << 50.f << 50.f << 0;
    QTest::newRow("first outside") << 60.f << 20.f << 30.f << 1;
    QTest::newRow("second outside") << 10.f << 60.f << 30.f << 2;
    QTest::newRow("third outside") << 10.f << 20.f << 70.f << 4;
    QTest::newRow("all outside") << 60.f << 60.f << 50.001f << 7;
}

void tst_PEQGraphGeometry::clipCodesFollowTheOutsideVertices()
{
    QFETCH(float, y0);
    QFETCH(float, y1);
    QFETCH(float, y2);
    QFETCH(int, code);
    QCOMPARE(cPEQGraphGeometry::GetClipCode(BOTTOM_AT_50, At(0, y0), At(10, y1), At(20, y2)), code);
}

void tst_PEQGraphGeometry::clippingASingleTriangleKeepsItsInsidePart_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    for (int code = 0; code < 8; ++code)
    {
        const QPointF a(0, code & 1 ? 80 : 20);
        const QPointF b(40, code & 2 ? 90 : 10);
        const QPointF c(20, code & 4 ? 70 : 30);
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(code))) << a << b << c;
    }
}

void tst_PEQGraphGeometry::clippingASingleTriangleKeepsItsInsidePart()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    const tStrip triangle{At(a.x(), a.y()), At(b.x(), b.y()), At(c.x(), c.y())};
    const tStrip clipped = cPEQGraphGeometry::ClipTriangleStrip(triangle, BOTTOM_AT_50);
    for (const tVertex& vertex : clipped)
    {
        QVERIFY2(vertex.y <= 50.0001f, qPrintable(Describe(clipped)));
    }
    QVERIFY2(std::fabs(StripArea(clipped) - AreaAbove50(triangle[0], triangle[1], triangle[2])) < 0.01,
             qPrintable(Describe(clipped)));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_PEQGraphGeometry::clippingLongStripsKeepsEveryInsidePart()
{
    // Strips of a curve with its fill, as the graph builds them, crossing the
    // clip line in every way a window of three can.
    QRandomGenerator random(4711);
    for (int round = 0; round < 200; ++round)
    {
        tStrip strip;
        for (int i = 0; i < 9; ++i)
        {
            strip << At(float(i * 10 + random.bounded(5)), float(random.bounded(100)));
        }
        double expected = 0;
        for (int i = 0; i + 2 < strip.size(); ++i)
        {
            expected += AreaAbove50(strip[i], strip[i + 1], strip[i + 2]);
        }
        const tStrip clipped = cPEQGraphGeometry::ClipTriangleStrip(strip, BOTTOM_AT_50);
        QVERIFY2(std::fabs(StripArea(clipped) - expected) < 0.01 * (1 + expected),
                 qPrintable(QStringLiteral("%1 -> %2").arg(Describe(strip), Describe(clipped))));
    }
    QCOMPARE(cPEQGraphGeometry::ClipTriangleStrip({At(0, 90), At(1, 90)}, BOTTOM_AT_50).size(), 2);
}

void tst_PEQGraphGeometry::intersectionBlendsColours()
{
    tVertex intersection;
    QVERIFY(
        cPEQGraphGeometry::GetLineLineSegmentIntersection(BOTTOM_AT_50, At(0, 0, 200), At(0, 100, 0), intersection));
    QCOMPARE(intersection.x, 0.0f);
    QCOMPARE(intersection.y, 50.0f);
    QCOMPARE(int(intersection.a), 100);
    QCOMPARE(int(intersection.r), 100);
}

void tst_PEQGraphGeometry::parallelEdgeHasNoIntersection()
{
    tVertex intersection;
    QVERIFY(!cPEQGraphGeometry::GetLineLineSegmentIntersection(BOTTOM_AT_50, At(0, 10), At(100, 10), intersection));
    QVERIFY(!cPEQGraphGeometry::GetLineLineSegmentIntersection(BOTTOM_AT_50, At(0, 10), At(0, 20), intersection));
}

void tst_PEQGraphGeometry::graphDrawsBandsOnlyOutsideOverview_data()
{
    QTest::addColumn<bool>("fillCurves");
    QTest::addColumn<bool>("overviewMode");
    QTest::addColumn<bool>("drawCombined");
    QTest::addColumn<bool>("showHandles");
    QTest::addColumn<bool>("bandDrawn");
    QTest::addColumn<bool>("combinedDrawn");
    QTest::addColumn<bool>("combinedFilled");
    QTest::newRow("bands and combined line") << true << false << true << true << true << true << false;
    QTest::newRow("no fill: combined filled") << false << false << true << true << false << true << true;
    QTest::newRow("overview: combined filled") << true << true << true << false << false << true << true;
    QTest::newRow("only handles") << false << false << false << true << false << false << false;
    QTest::newRow("nothing") << false << false << false << false << false << false << false;
}

void tst_PEQGraphGeometry::graphDrawsBandsOnlyOutsideOverview()
{
    QFETCH(bool, fillCurves);
    QFETCH(bool, overviewMode);
    QFETCH(bool, drawCombined);
    QFETCH(bool, showHandles);
    QFETCH(bool, bandDrawn);
    QFETCH(bool, combinedDrawn);
    QFETCH(bool, combinedFilled);
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    graph.setCombinedColor(QColor(255, 255, 0));
    graph.setCombinedFillColor(QColor(255, 255, 0, 128));
    graph.setFillCurves(fillCurves);
    graph.setOverviewMode(overviewMode);
    graph.setDrawCombinedCurve(drawCombined);
    graph.setShowDragHandles(showHandles);
    cPEQQmlBand bell;
    bell.setBandLineColor(QColor(0, 0, 255));
    bell.setBandFillColor(QColor(0, 0, 255, 100));
    bell.SetFrequency(30000);
    bell.SetGain(UWORD(1024));
    Append(graph, bell);
    graph.InternalActionTick();
    const tStrip strip = graph.BuildStrip();
    QCOMPARE(HasColour(strip, QColor(0, 0, 255, 100)), bandDrawn);
    QCOMPARE(HasColour(strip, QColor(0, 0, 255)), bandDrawn || showHandles);
    QCOMPARE(HasColour(strip, QColor(255, 255, 0)), combinedDrawn);
    QCOMPARE(HasColour(strip, QColor(255, 255, 0, 128)), combinedFilled);
    QCOMPARE(strip.isEmpty(), !bandDrawn && !combinedDrawn && !showHandles);
}

void tst_PEQGraphGeometry::everyBandBypassedGreysTheCombinedCurve()
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    graph.setOverviewMode(true);
    graph.setCombinedColor(QColor(255, 255, 0));
    graph.setCombinedFillColor(QColor(255, 255, 0, 128));
    graph.setGrayLineColor(QColor(128, 128, 128));
    graph.setGrayFillColor(QColor(128, 128, 128, 128));
    cPEQQmlBand low;
    cPEQQmlBand high;
    Append(graph, low);
    Append(graph, high);
    low.SetBypassed(true);
    graph.InternalActionTick();
    QVERIFY(HasColour(graph.BuildStrip(), QColor(255, 255, 0)));
    high.SetBypassed(true);
    graph.InternalActionTick();
    const tStrip strip = graph.BuildStrip();
    QVERIFY(!HasColour(strip, QColor(255, 255, 0)));
    QVERIFY(!HasColour(strip, QColor(255, 255, 0, 128)));
    QVERIFY(HasColour(strip, QColor(128, 128, 128)));
    QVERIFY(HasColour(strip, QColor(128, 128, 128, 128)));
    // The fully bypassed flag greys the combined curve too.
    high.SetBypassed(false);
    graph.SetFullyBypassed(true);
    graph.InternalActionTick();
    QVERIFY(!HasColour(graph.BuildStrip(), QColor(255, 255, 0)));
}

void tst_PEQGraphGeometry::selectedHandleAddsADisc()
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    graph.setDrawCombinedCurve(false);
    graph.setFillCurves(false);
    cPEQQmlBand bell;
    bell.setBandFillColor(QColor(0, 0, 255, 100));
    bell.SetFrequency(30000);
    Append(graph, bell);
    graph.InternalActionTick();
    const tStrip ring = graph.BuildStrip();
    // Two halves of a 38-point line.
    QCOMPARE(ring.size(), 2 * 76 + 2);
    QVERIFY(!HasColour(ring, QColor(0, 0, 255, 100)));
    bell.setBandSelected(true);
    const tStrip disc = graph.BuildStrip();
    QVERIFY(HasColour(disc, QColor(0, 0, 255, 100)));
    QCOMPARE(disc.size(), ring.size() + 2 + 1 + 38 + 2 * 19);
}

void tst_PEQGraphGeometry::stripStaysInsideTheItem()
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    graph.setCombinedColor(Qt::yellow);
    cPEQQmlBand boost;
    cPEQQmlBand cut;
    boost.SetGain(UWORD(30 * 256));
    boost.SetFrequency(30000);
    boost.SetWidth(20 << 8);
    cut.SetGain(UWORD(-40 * 256));
    cut.SetFrequency(40000);
    cut.SetWidth(20 << 8);
    Append(graph, boost);
    Append(graph, cut);
    graph.InternalActionTick();
    const tStrip strip = graph.BuildStrip();
    QVERIFY(!strip.isEmpty());
    float top = 1e9f;
    float bottom = -1e9f;
    for (const tVertex& vertex : strip)
    {
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
        QVERIFY(vertex.x >= 0.0f && vertex.x <= 649.0f);
    }
    // Both curves leave the plot, so the strip reaches both edges and no further.
    QCOMPARE(top, 0.0f);
    QCOMPARE(bottom, 325.0f);
}

void tst_PEQGraphGeometry::handlesBeyondTheSidesAreCutOnlyWhileShown()
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(649, 325));
    graph.setDrawCombinedCurve(false);
    graph.setFillCurves(false);
    graph.setDragPointRadius(10);
    cPEQQmlBand left;
    Append(graph, left);
    graph.InternalActionTick();
    float leftmost = 1e9f;
    for (const tVertex& vertex : graph.BuildStrip())
    {
        leftmost = std::min(leftmost, vertex.x);
    }
    QCOMPARE(leftmost, 0.0f);
    // Without handles the band's line may reach past the sides.
    graph.setShowDragHandles(false);
    graph.setFillCurves(true);
    graph.setSize(QSizeF(600, 325));
    leftmost = 1e9f;
    float rightmost = -1e9f;
    for (const tVertex& vertex : graph.BuildStrip())
    {
        leftmost = std::min(leftmost, vertex.x);
        rightmost = std::max(rightmost, vertex.x);
    }
    QCOMPARE(rightmost, 649.0f);
}

CZ_TEST_MAIN(tst_PEQGraphGeometry)
#include "tst_PEQGraphGeometry.moc"
