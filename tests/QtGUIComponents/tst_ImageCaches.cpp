#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QPainter>
#include <QThread>

#include <atomic>

namespace
{
// Two painters that paint different pictures for the same size and key.
struct sRedPainter
{
    static inline std::atomic<int> mCalls{0};
    static QImage GetPixmap(QSize Size, QString)
    {
        ++mCalls;
        QImage image(Size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }
};

struct sBluePainter
{
    static inline std::atomic<int> mCalls{0};
    static QImage GetPixmap(QSize Size, QString)
    {
        ++mCalls;
        QImage image(Size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }
};

// Paints a state's switch image where a test can see it.
class cSwitchCanvas : public QWidget
{
public:
    cSwitchCanvas(const cSwitchImages* Images, cSwitchImages::eDisplayState Display, bool Rotated)
        : mImages(Images), mDisplay(Display), mRotated(Rotated)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { mImages->Paint(this, 0, mDisplay, 0, 0, 0, 0, mRotated); }

private:
    const cSwitchImages* mImages;
    cSwitchImages::eDisplayState mDisplay;
    bool mRotated;
};
} // namespace

class tst_ImageCaches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void emptySizesPaintNothing_data();
    void emptySizesPaintNothing();
    void sameSizeAndKeyPaintOnce();
    void painterIsPartOfTheKey();
    void cacheIsSafeFromAnyThread();
    void switchesOfOneStyleAndSizeShareASet();
    void clearedCacheKeepsOldSetsAlive();
    void switchStatesPerStyle_data();
    void switchStatesPerStyle();
    void paintingAnInvalidStateIsTraced();
    void rotatedImageFillsTheTurnedWidget();
    void scaledFontSizes_data();
    void scaledFontSizes();
    void secondInitKeepsTheFirstScale();
    void switchFontsFollowTheStyleGroup_data();
    void switchFontsFollowTheStyleGroup();

private:
    cProjectSwitchImageFactory* mPainter = nullptr;
};

void tst_ImageCaches::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    mPainter = new cProjectSwitchImageFactory;
    gProjectSwitchImageFactory = mPainter;
}

void tst_ImageCaches::cleanupTestCase()
{
    cSwitchImageFactory::DeleteInstance();
    delete mPainter;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactoryInterface<cProjectGraphicsFactory>::DeleteInstance();
}

void tst_ImageCaches::emptySizesPaintNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("no width") << QSize(0, 20);
    QTest::newRow("no height") << QSize(20, 0);
}

void tst_ImageCaches::emptySizesPaintNothing()
{
    QFETCH(QSize, size);
    const int before = sRedPainter::mCalls;
    QVERIFY(cProjectGraphicsFactory::Instance()->GetCachedPixmap<sRedPainter>(size, QStringLiteral("EMPTY")).isNull());
    QCOMPARE(int(sRedPainter::mCalls), before);
}

void tst_ImageCaches::sameSizeAndKeyPaintOnce()
{
    cProjectGraphicsFactory* factory = cProjectGraphicsFactory::Instance();
    const int before = sRedPainter::mCalls;
    const QImage first = factory->GetCachedPixmap<sRedPainter>(QSize(10, 10), QStringLiteral("ONCE"));
    const QImage second = factory->GetCachedPixmap<sRedPainter>(QSize(10, 10), QStringLiteral("ONCE"));
    QCOMPARE(int(sRedPainter::mCalls), before + 1);
    QCOMPARE(second, first);
    factory->GetCachedPixmap<sRedPainter>(QSize(12, 10), QStringLiteral("ONCE"));
    QCOMPARE(int(sRedPainter::mCalls), before + 2);
}

void tst_ImageCaches::painterIsPartOfTheKey()
{
    cProjectGraphicsFactory* factory = cProjectGraphicsFactory::Instance();
    const QImage red = factory->GetCachedPixmap<sRedPainter>(QSize(8, 8), QStringLiteral("SHARED"));
    const QImage blue = factory->GetCachedPixmap<sBluePainter>(QSize(8, 8), QStringLiteral("SHARED"));
    QCOMPARE(red.pixelColor(4, 4), QColor(Qt::red));
    QCOMPARE(blue.pixelColor(4, 4), QColor(Qt::blue));
}

void tst_ImageCaches::cacheIsSafeFromAnyThread()
{
    // The first use may come from a QML image-loading thread.
    cGraphicsFactoryInterface<cProjectGraphicsFactory>::DeleteInstance();
    QList<QThread*> threads;
    std::atomic<int> correct{0};
    for (int thread = 0; thread < 4; ++thread)
    {
        threads << QThread::create(
            [&correct, thread]
            {
                for (int index = 0; index < 50; ++index)
                {
                    const QString key = QStringLiteral("K%1").arg(index % 10);
                    const QImage image = cProjectGraphicsFactory::Instance()->GetCachedPixmap<sBluePainter>(
                        QSize(4 + thread % 2, 4), key);
                    if (image.pixelColor(1, 1) == QColor(Qt::blue))
                    {
                        ++correct;
                    }
                }
            });
        threads.last()->start();
    }
    for (QThread* thread : threads)
    {
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    QCOMPARE(int(correct), 200);
    QCOMPARE(cProjectGraphicsFactory::Instance()->GetCachedImageCount(), 20);
}

void tst_ImageCaches::switchesOfOneStyleAndSizeShareASet()
{
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    const int before = mPainter->GetPaintCount();
    cSwitchImages* first = factory->GetSwitchImages(QSize(60, 30), QStringLiteral("LATCHING_GREY_RED"));
    cSwitchImages* second = factory->GetSwitchImages(QSize(60, 30), QStringLiteral("LATCHING_GREY_RED"));
    cSwitchImages* larger = factory->GetSwitchImages(QSize(80, 30), QStringLiteral("LATCHING_GREY_RED"));
    QVERIFY(first != nullptr);
    QCOMPARE(second, first);
    QVERIFY(larger != first);
    QCOMPARE(mPainter->GetPaintCount(), before + 2);
}

void tst_ImageCaches::clearedCacheKeepsOldSetsAlive()
{
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    cSwitchImages* old = factory->GetSwitchImages(QSize(40, 40), QStringLiteral("MOMENTARY_GREEN"));
    const QImage oldUp = old->GetUpPixmap(0);
    factory->ClearCache();
    const int before = mPainter->GetPaintCount();
    cSwitchImages* fresh = factory->GetSwitchImages(QSize(40, 40), QStringLiteral("MOMENTARY_GREEN"));
    QCOMPARE(mPainter->GetPaintCount(), before + 1);
    QVERIFY(fresh != old);
    // A switch built before still paints with its own set.
    QCOMPARE(old->GetUpPixmap(0), oldUp);
}

void tst_ImageCaches::switchStatesPerStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("errors");
    QTest::newRow("momentary") << "MOMENTARY_RED" << 2 << 0;
    QTest::newRow("latching") << "LATCHING_GREY_BLUE" << 2 << 0;
    QTest::newRow("EQ type") << "LF_EQ_TYPE_SWITCH" << 3 << 0;
    QTest::newRow("quick name cell") << "QUICK_NAME_BUTTON" << 2 << 0;
    QTest::newRow("blue rectangle") << "BLUE_RECT_BUTTON" << 2 << 0;
    QTest::newRow("skip, one image") << "TRANSPORT_SKIP_FORWARD_BUTTON" << 1 << 0;
    QTest::newRow("only equal names") << "QUICK_NAME_BUTTON_X" << 1 << 1;
    QTest::newRow("unknown") << "NO_SUCH_STYLE" << 1 << 1;
}

void tst_ImageCaches::switchStatesPerStyle()
{
    QFETCH(QString, style);
    QFETCH(int, states);
    QFETCH(int, errors);
    cTraceCapture traces;
    QCOMPARE(int(mPainter->GetDefaultNumberOfSwitchStates(style)), states);
    QCOMPARE(traces.CountErrors(QStringLiteral("Unhandled Style: ") + style), errors);
    std::unique_ptr<cSwitchImages> images(mPainter->GetSwitchImages(QSize(20, 10), style));
    QCOMPARE(int(images->GetNumberOfStates()), states);
    QVERIFY(!images->GetDownPixmap(states - 1).isNull());
}

void tst_ImageCaches::paintingAnInvalidStateIsTraced()
{
    cTraceCapture traces;
    cSwitchImages images(2);
    cSwitchCanvas canvas(&images, cSwitchImages::eDisplayState(3), false);
    canvas.setObjectName(QStringLiteral("Mute"));
    canvas.resize(10, 10);
    canvas.grab();
    QCOMPARE(traces.CountErrors(QStringLiteral("mNumberOfStates: 2,  StateIndex: 0,  DisplayState: 3,  Mute")), 1);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, QImage(2, 2, QImage::Format_ARGB32));
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, QImage(2, 2, QImage::Format_ARGB32));
    QCOMPARE(traces.CountErrors(QStringLiteral("where a Pixmap already exists")), 1);
}

void tst_ImageCaches::rotatedImageFillsTheTurnedWidget()
{
    // An 80 x 20 image, left half red: turned clockwise its left half lies on top.
    QImage image(80, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 40, 20, Qt::red);
    cSwitchImages images(1);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, image);
    cSwitchCanvas canvas(&images, cSwitchImages::DISPLAY_STATE_UP, true);
    canvas.resize(20, 80);
    const QImage shown = canvas.grab().toImage();
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(10, 70), QColor(Qt::blue));
}

void tst_ImageCaches::scaledFontSizes_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("6 point") << int(cFontManager::ARIAL_6) << 8;
    QTest::newRow("12 point") << int(cFontManager::ARIAL_12) << 14;
    QTest::newRow("24 point") << int(cFontManager::ARIAL_24) << 26;
    QTest::newRow("24 point bold") << int(cFontManager::ARIAL_24_BOLD) << 26;
}

void tst_ImageCaches::scaledFontSizes()
{
    QFETCH(int, font);
    QFETCH(int, pointSize);
    QCOMPARE(cFontManager::Instance()->GetScaledFont(cFontManager::eFont(font)).mFont.pointSize(), pointSize);
}

void tst_ImageCaches::secondInitKeepsTheFirstScale()
{
    cFontManager::Init(0.1f);
    QCOMPARE(cFontManager::Instance()->GetScaledFont(cFontManager::ARIAL_12).mFont.pointSize(), 14);
    sFont tiny;
    MakeScaledFontStyle(&tiny, QFont(QStringLiteral("Arial"), 18), 0.1f);
    QCOMPARE(tiny.mFont.pointSize(), 4);
    MakeScaledFontStyle(&tiny, QFont(QStringLiteral("Arial"), 11), 0.5f);
    QCOMPARE(tiny.mFont.pointSize(), 7);
}

void tst_ImageCaches::switchFontsFollowTheStyleGroup_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("group");
    QTest::newRow("green and more") << "MOMENTARY_GREEN_WIDE" << int(cProjectFontManager::SWITCH_FONTS_MOMENTARY_GREEN);
    QTest::newRow("lower case") << "momentary_green" << int(cProjectFontManager::SWITCH_FONTS_DEFAULT);
    QTest::newRow("latching grey") << "LATCHING_GREY_RED" << int(cProjectFontManager::SWITCH_FONTS_LATCHING_GREY);
    QTest::newRow("latching, not grey") << "LATCHING_RED" << int(cProjectFontManager::SWITCH_FONTS_DEFAULT);
}

void tst_ImageCaches::switchFontsFollowTheStyleGroup()
{
    QFETCH(QString, style);
    QFETCH(int, group);
    const QColor yellow(Qt::yellow);
    const sFontStyle marker{nullptr, &yellow};
    cSwitchWidget button;
    button.SetFonts(marker, marker, marker);
    SetSwitchStyleAndFonts(&button, style);
    QCOMPARE(button.GetStyle(), style);
    const sFontStyle& expected = cProjectFontManager::Instance()->GetSwitchFontStyle(
        cProjectFontManager::eSwitchFontGroup(group), cProjectFontManager::SWITCH_FONT_ON);
    QCOMPARE(button.GetOnFont().mColour, expected.mColour);
}

CZ_TEST_MAIN(tst_ImageCaches)
#include "tst_ImageCaches.moc"
