#include "QtGUIComponents/QmlItems/MeterClipItem.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <cmath>

namespace
{
using tVertices = cMeterClipItem::tVertices;

QPointF At(const tVertices& vertices, int index)
{
    return QPointF(vertices.at(index).x, vertices.at(index).y);
}

// The corner segments of a radius, as the item counts them.
int SegmentsFor(float radius)
{
    const float theta = std::acos(1.0f - 0.2f / radius);
    return int(std::ceil(3.1415927f / (4.0f * theta)));
}

bool Near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4;
}
} // namespace

class tst_MeterClipItem : public QObject
{
    Q_OBJECT

private slots:
    void aRadiusOfThreeBuildsFiftyFourVertices();
    void vertexCountFollowsTheLimitedRadius_data();
    void vertexCountFollowsTheLimitedRadius();
    void aPlainRectangleCoversDownToTheClipHeight_data();
    void aPlainRectangleCoversDownToTheClipHeight();
    void theBodyStaysInsideTheCoverAndTheFringeFadesOutwards_data();
    void theBodyStaysInsideTheCoverAndTheFringeFadesOutwards();
    void aFullLevelLeavesACoverOfNoHeight();
    void aClipBeyondTheHeightCoversTheWholeOutline();
    void anEmptyItemHasNoGeometry();
    void aTinyRadiusStillBuildsAFiniteStrip();
    void settersStoreAndNotifyOnChange();
};

void tst_MeterClipItem::aRadiusOfThreeBuildsFiftyFourVertices()
{
    const tVertices vertices = cMeterClipItem::CalculateVertices(20, 100, 3, 40, false, Qt::black);
    QCOMPARE(vertices.size(), 54);
}

void tst_MeterClipItem::vertexCountFollowsTheLimitedRadius_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("limited");
    QTest::newRow("as given") << 40.f << 100.f << 6.f << 6.f;
    QTest::newRow("half the width") << 9.f << 100.f << 20.f << 4.5f;
    QTest::newRow("half the height") << 100.f << 8.f << 20.f << 4.f;
}

void tst_MeterClipItem::vertexCountFollowsTheLimitedRadius()
{
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, radius);
    QFETCH(float, limited);
    const tVertices vertices = cMeterClipItem::CalculateVertices(width, height, radius, height, false, Qt::black);
    const int n = SegmentsFor(limited);
    QCOMPARE(vertices.size(), 12 * n + 18);
    // The first top vertex sits where the limited corner arc meets the top edge.
    QCOMPARE(At(vertices, 0), QPointF(limited, 0));
    QCOMPARE(At(vertices, 1), QPointF(width - limited, 0));
    // Halfway down the corner the arc reaches the side.
    QVERIFY(Near(At(vertices, 2 * n), QPointF(0, limited)));
}

void tst_MeterClipItem::aPlainRectangleCoversDownToTheClipHeight_data()
{
    QTest::addColumn<bool>("invert");
    QTest::addColumn<QList<QPointF>>("corners");
    QTest::newRow("from the top") << false
                                  << QList<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(0, 30), QPointF(10, 30)};
    QTest::newRow("from the bottom") << true
                                     << QList<QPointF>{QPointF(0, 70), QPointF(10, 70), QPointF(0, 100),
                                                       QPointF(10, 100)};
}

void tst_MeterClipItem::aPlainRectangleCoversDownToTheClipHeight()
{
    QFETCH(bool, invert);
    QFETCH(QList<QPointF>, corners);
    const QColor colour(10, 20, 30, 178);
    const tVertices vertices = cMeterClipItem::CalculateVertices(10, 100, 0, 30, invert, colour);
    QCOMPARE(vertices.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(At(vertices, i), corners.at(i));
        QCOMPARE(vertices.at(i).r, uchar(10));
        QCOMPARE(vertices.at(i).g, uchar(20));
        QCOMPARE(vertices.at(i).b, uchar(30));
        QCOMPARE(vertices.at(i).a, uchar(178));
    }
}

void tst_MeterClipItem::theBodyStaysInsideTheCoverAndTheFringeFadesOutwards_data()
{
    QTest::addColumn<bool>("invert");
    QTest::newRow("from the top") << false;
    QTest::newRow("from the bottom") << true;
}

void tst_MeterClipItem::theBodyStaysInsideTheCoverAndTheFringeFadesOutwards()
{
    QFETCH(bool, invert);
    const float w = 20;
    const float h = 100;
    const float clip = 60;
    const tVertices vertices = cMeterClipItem::CalculateVertices(w, h, 5, clip, invert, QColor(0, 0, 0, 200));
    const int n = SegmentsFor(5);
    const int body = 4 * n + 4;
    const float top = invert ? h - clip : 0;
    const float bottom = invert ? h : clip;
    for (int i = 0; i < body; ++i)
    {
        QVERIFY2(vertices.at(i).y >= top - 1e-4f && vertices.at(i).y <= bottom + 1e-4f, qPrintable(QString::number(i)));
        QCOMPARE(vertices.at(i).a, uchar(200));
    }
    // The strip joins the body's end to the fringe's start with repeated vertices.
    QCOMPARE(At(vertices, body), At(vertices, body - 1));
    QCOMPARE(At(vertices, body + 1), At(vertices, body - 1));
    QCOMPARE(At(vertices, body + 2), At(vertices, 1));
    QCOMPARE(At(vertices, body + 3), At(vertices, 1));
    // Fringe pairs: an outline vertex at full alpha, then its transparent twin
    // 0.75 pixel further out, or on it where the outline runs straight through
    // the clipped edge; the ring closes on its first pair.
    const QPointF centre(w / 2, (top + bottom) / 2);
    int pushedOut = 0;
    for (int pair = body + 4; pair < vertices.size() - 2; pair += 2)
    {
        const QPointF inner = At(vertices, pair);
        const QPointF outer = At(vertices, pair + 1);
        QCOMPARE(vertices.at(pair).a, uchar(200));
        QCOMPARE(vertices.at(pair + 1).a, uchar(0));
        const QPointF step = outer - inner;
        const double length = std::hypot(step.x(), step.y());
        if (length == 0.0)
        {
            continue;
        }
        ++pushedOut;
        QVERIFY(std::abs(length - 0.75) < 1e-3);
        const QPointF outwards = inner - centre;
        QVERIFY(step.x() * outwards.x() + step.y() * outwards.y() > 0);
    }
    // Every vertex of the rounded, unclipped top end is pushed out.
    QVERIFY(pushedOut >= 2 * n + 2);
    QCOMPARE(At(vertices, vertices.size() - 2), At(vertices, body + 4));
    QCOMPARE(At(vertices, vertices.size() - 1), At(vertices, body + 5));
    // The first outline vertex is the body's vertex 1, the top right.
    QCOMPARE(At(vertices, body + 4), At(vertices, 1));
}

void tst_MeterClipItem::aFullLevelLeavesACoverOfNoHeight()
{
    const tVertices vertices = cMeterClipItem::CalculateVertices(20, 100, 3, 0, false, Qt::black);
    const int body = 4 * SegmentsFor(3) + 4;
    for (int i = 0; i < body; ++i)
    {
        QCOMPARE(vertices.at(i).y, 0.0f);
    }
}

void tst_MeterClipItem::aClipBeyondTheHeightCoversTheWholeOutline()
{
    const tVertices vertices = cMeterClipItem::CalculateVertices(20, 100, 3, 150, false, Qt::black);
    const int n = SegmentsFor(3);
    // The bottom edge reaches the item's bottom; the corners are rounded.
    QCOMPARE(At(vertices, 4 * n + 2), QPointF(3, 100));
    QCOMPARE(At(vertices, 4 * n + 3), QPointF(17, 100));
    QVERIFY(Near(At(vertices, 2 * n + 2), QPointF(0, 97)));
}

void tst_MeterClipItem::anEmptyItemHasNoGeometry()
{
    QVERIFY(cMeterClipItem::CalculateVertices(0, 100, 3, 40, false, Qt::black).isEmpty());
    QVERIFY(cMeterClipItem::CalculateVertices(20, -1, 3, 40, false, Qt::black).isEmpty());
    QCOMPARE(cMeterClipItem::CalculateVertices(20, 100, 3, 40, false, Qt::black).size(), 54);
}

void tst_MeterClipItem::aTinyRadiusStillBuildsAFiniteStrip()
{
    // A sagitta of 0.2 pixel is more than this corner can hold.
    const tVertices vertices = cMeterClipItem::CalculateVertices(20, 100, 0.05f, 40, false, Qt::black);
    QCOMPARE(vertices.size(), 12 * 1 + 18);
    for (const auto& vertex : vertices)
    {
        QVERIFY(std::isfinite(vertex.x) && std::isfinite(vertex.y));
    }
}

void tst_MeterClipItem::settersStoreAndNotifyOnChange()
{
    cMeterClipItem item;
    QCOMPARE(item.GetColor(), QColor(Qt::white));
    QVERIFY(item.flags() & QQuickItem::ItemHasContents);
    QSignalSpy radius(&item, &cMeterClipItem::radiusChanged);
    QSignalSpy invert(&item, &cMeterClipItem::invertYChanged);
    QSignalSpy clip(&item, &cMeterClipItem::clipHeightChanged);
    QSignalSpy colour(&item, &cMeterClipItem::colorChanged);

    item.SetRadius(-3);
    QCOMPARE(item.GetRadius(), 0.0f);
    QCOMPARE(radius.count(), 0);
    item.SetRadius(4);
    item.SetRadius(4);
    QCOMPARE(radius.count(), 1);
    item.SetInvertY(true);
    item.SetInvertY(true);
    QCOMPARE(invert.count(), 1);
    item.SetClipHeight(12);
    item.SetClipHeight(12);
    QCOMPARE(clip.count(), 1);
    item.SetColor(Qt::black);
    item.SetColor(Qt::black);
    QCOMPARE(colour.count(), 1);
}

CZ_TEST_MAIN(tst_MeterClipItem)
#include "tst_MeterClipItem.moc"
