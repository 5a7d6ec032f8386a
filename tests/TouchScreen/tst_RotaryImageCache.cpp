#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "TouchScreen/Core/RotaryImageCache.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_RotaryImageCache : public QObject
{
    Q_OBJECT

private slots:
    void setsHaveTheStandardTravel_data();
    void setsHaveTheStandardTravel();
    void setsArePaintedOncePerColourAndSize();
    void unknownSizeGivesNoSet();
    void rotaryTakesTheSetAndTurnsOverIt();
};

void tst_RotaryImageCache::setsHaveTheStandardTravel_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");
    QTest::newRow("80") << 0 << 80;
    QTest::newRow("56") << 1 << 56;
    QTest::newRow("40") << 2 << 40;
    QTest::newRow("35") << 3 << 35;
    QTest::newRow("20") << 4 << 20;
}

void tst_RotaryImageCache::setsHaveTheStandardTravel()
{
    QFETCH(int, size);
    QFETCH(int, side);
    const sAffinePotImages* images = cRotaryImageCache::GetImages(QColor(0, 120, 255), size);
    QVERIFY(images != nullptr);
    QCOMPARE(images->mSteps, UWORD(135));
    QCOMPARE(images->mPointerOffset, UWORD(225));
    QCOMPARE(images->mStep, UWORD(2));
    QCOMPARE(images->mHorizontalMargin, images->mVerticalMargin);
    QCOMPARE(int(2 * images->mHorizontalMargin) + images->mOff.width(), side);
    QCOMPARE(images->mPointer.size(), images->mOff.size());
    QVERIFY(images->mOn != images->mOff);
}

void tst_RotaryImageCache::setsArePaintedOncePerColourAndSize()
{
    const sAffinePotImages* red = cRotaryImageCache::GetImages(Qt::red, 2);
    QCOMPARE(cRotaryImageCache::GetImages(Qt::red, 2), red);
    QVERIFY(cRotaryImageCache::GetImages(Qt::green, 2) != red);
    QVERIFY(cRotaryImageCache::GetImages(Qt::red, 3) != red);
}

void tst_RotaryImageCache::unknownSizeGivesNoSet()
{
    cTraceCapture traces;
    QCOMPARE(cRotaryImageCache::GetImages(Qt::red, 5), nullptr);
    QCOMPARE(traces.CountErrors("Unhandled rotary size: 5"), 1);
    cRotaryWidget rotary;
    rotary.resize(33, 33);
    cRotaryImageCache::Apply(&rotary, Qt::red, -1);
    QCOMPARE(rotary.size(), QSize(33, 33));
    QCOMPARE(rotary.GetEndAngle(), 315);
}

void tst_RotaryImageCache::rotaryTakesTheSetAndTurnsOverIt()
{
    cRotaryWidget rotary;
    cRotaryImageCache::Apply(&rotary, Qt::red, 0);
    QCOMPARE(rotary.size(), QSize(80, 80));
    QCOMPARE(rotary.GetStartAngle(), 0);
    QCOMPARE(rotary.GetEndAngle(), 270);
    rotary.UpdateToPos(1.0f);
    QCOMPARE(rotary.GetAngle(), 270);
    // At the end of the travel the pointer is at 4:30, so the lower right of
    // the knob is white and the upper left is not.
    const QImage shown = rotary.grab().toImage();
    const QColor lowerRight = shown.pixelColor(58, 58);
    QVERIFY2(lowerRight.red() > 200 && lowerRight.green() > 200, qPrintable(lowerRight.name()));
    QVERIFY(shown.pixelColor(22, 22).green() < 200);
}

CZ_TEST_MAIN(tst_RotaryImageCache)
#include "tst_RotaryImageCache.moc"
