#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "TestMain.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TraceCapture.h"

#include <QQmlEngine>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using cFactory = cProjectGraphicsFactory;
// True when the factory already holds this painter's image for (size, key):
// then the provider asked that painter with that key.
using tCacheCheck = std::function<bool(QSize, const QString&, const QImage&)>;

template <class T> tCacheCheck CacheOf()
{
    return [](QSize size, const QString& key, const QImage& served)
    {
        const int painted = cFactory::GetPaintCount();
        const QImage cached = cFactory::Instance()->GetCachedPixmap<T>(size, key);
        return cFactory::GetPaintCount() == painted && !cached.isNull() && cached == served;
    };
}

const QMap<QString, tCacheCheck>& Painters()
{
    static const QMap<QString, tCacheCheck> painters = {
        {"Icon", CacheOf<cFactory::Icon>()},
        {"Cell", CacheOf<cFactory::Cell>()},
        {"ListboxSlider", CacheOf<cFactory::ListboxSlider>()},
        {"MeterBorderedBackground", CacheOf<cFactory::MeterBorderedBackground>()},
        {"MeterGradient", CacheOf<cFactory::MeterGradient>()},
        {"ScaledMeter", CacheOf<cFactory::ScaledMeter>()},
        {"ScaledStereoMeter", CacheOf<cFactory::ScaledStereoMeter>()},
        {"SeparateMeterScale", CacheOf<cFactory::SeparateMeterScale>()},
        {"ButtonPixmap", CacheOf<cFactory::ButtonPixmap>()},
        {"TabBackground", CacheOf<cFactory::TabBackground>()},
        {"RotaryDial", CacheOf<cFactory::RotaryDial>()},
        {"Rotary", CacheOf<cFactory::Rotary>()},
        {"ValueWidgetBase", CacheOf<cFactory::ValueWidgetBase>()},
        {"Panel", CacheOf<cFactory::Panel>()},
        {"PanWidgetBase", CacheOf<cFactory::PanWidgetBase>()},
        {"ListSelectionWidgetHandle", CacheOf<cFactory::ListSelectionWidgetHandle>()},
        {"ListSelectionWidgetBase", CacheOf<cFactory::ListSelectionWidgetBase>()},
        {"ListboxItemBackground", CacheOf<cFactory::ListboxItemBackground>()},
        {"ListboxBackground", CacheOf<cFactory::ListboxBackground>()},
        {"FaderKnob", CacheOf<cFactory::FaderKnob>()},
        {"FaderBackground", CacheOf<cFactory::FaderBackground>()},
        {"EditorArrow", CacheOf<cFactory::EditorArrow>()},
        {"SelectionGlow", CacheOf<cFactory::SelectionGlow>()},
        {"LED", CacheOf<cFactory::LED>()},
        {"RadioButton", CacheOf<cFactory::RadioButton>()},
        {"ProgressBarBackground", CacheOf<cFactory::ProgressBarBackground>()},
        {"ProgressBar", CacheOf<cFactory::ProgressBar>()},
        {"FlickablePagerDot", CacheOf<cFactory::FlickablePagerDot>()},
    };
    return painters;
}

const QSize UNWRITTEN(-7, -7);
} // namespace

class tst_QMLFactoryImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theEngineServesGraphicsFactoryImages();
    void eachFamilyReachesItsPainter_data();
    void eachFamilyReachesItsPainter();
    void graphicEQRTABarsArePlainColours_data();
    void graphicEQRTABarsArePlainColours();
    void anEmptyRequestedSizeGivesNothingUnlessAskedForAnySize();
    void aFaderStyleWithoutPartIsNullAndQuiet();
    void anUnknownIdIsTracedAndMagenta();
    void requestsFromSeveralThreadsAllGetTheirImages();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    cQMLFactoryImageProvider mProvider;
};

void tst_QMLFactoryImageProvider::init()
{
    // An empty cache, so that an image found there was stored by this test.
    cFactory::DeleteInstance();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_QMLFactoryImageProvider::cleanup()
{
    mTraces.reset();
}

void tst_QMLFactoryImageProvider::theEngineServesGraphicsFactoryImages()
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    auto* provider = dynamic_cast<cQMLFactoryImageProvider*>(engine->imageProvider("graphicsfactory"));
    QVERIFY(provider != nullptr);
    QCOMPARE(provider->imageType(), QQmlImageProviderBase::Image);
    QVERIFY(provider->flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    // A second Instance keeps the one engine and its provider.
    QCOMPARE(cQMLEngineManager::Instance()->GetEngine(), engine);
    QCOMPARE(engine->imageProvider("graphicsfactory"), provider);
}

void tst_QMLFactoryImageProvider::eachFamilyReachesItsPainter_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QString>("painter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("served");

    const QSize s(30, 20);
    struct sRow
    {
        const char* id;
        const char* painter;
        const char* key;
    };
    const sRow rows[] = {
        {"ICON_TICK", "Icon", "ICON_TICK"},
        {"BI_ICON_TICK", "Icon", "ICON_TICK"},
        {"CELL_STEREO_LEFT", "Cell", "CELL_STEREO_LEFT"},
        {"CELL_MONO", "Cell", "CELL_MONO"},
        {"METER_BORDERED_BACKGROUND PEAK_HOLD_METER", "MeterBorderedBackground", " PEAK_HOLD_METER"},
        {"INPUT_TINY_GREY_GR_METER", "MeterGradient", "INPUT_TINY_GREY_GR_METER"},
        {"PEAK_HOLD_PEAK_BAND_METER", "MeterGradient", "PEAK_HOLD_PEAK_BAND_METER"},
        {"BUTTON_COMP_GR_METER", "ScaledMeter", "BUTTON_COMP_GR_METER"},
        {"METER_STYLE_DEFAULT Min:**0** Max:**7168**_ACTIVE", "ScaledMeter",
         "METER_STYLE_DEFAULT Min:**0** Max:**7168**_ACTIVE"},
        {"GREY_HISTOGRAM", "ScaledMeter", "GREY_HISTOGRAM"},
        {"METER_STEREO_STYLE_DEFAULT", "ScaledStereoMeter", "METER_STEREO_STYLE_DEFAULT"},
        {"METER_SCALE_LEFT", "SeparateMeterScale", "METER_SCALE_LEFT"},
        {"BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*ON*", "ButtonPixmap", "SYSTEM_STATUS_PANEL_BUTTON_*ON*"},
        {"TAB_ACTIVE_FREE", "TabBackground", "TAB_ACTIVE_FREE"},
        {"ROTARY_DIAL*DEFAULT", "RotaryDial", "ROTARY_DIAL*DEFAULT"},
        {"ROTARY*GLOW*GREY*OFF*", "Rotary", "ROTARY*GLOW*GREY*OFF*"},
        {"VALUE_ACTIVE", "ValueWidgetBase", "VALUE_ACTIVE"},
        {"PANEL_DEFAULT", "Panel", "PANEL_DEFAULT"},
        {"PAN_ACTIVE", "PanWidgetBase", "PAN_ACTIVE"},
        {"LIST_SELECTION_HANDLE", "ListSelectionWidgetHandle", "LIST_SELECTION_HANDLE"},
        {"LIST_SELECTION*DISABLED", "ListSelectionWidgetBase", "LIST_SELECTION*DISABLED"},
        {"LIST_ITEM_SELECTED", "ListboxItemBackground", "LIST_ITEM_SELECTED"},
        {"LIST_BOX_BACKGROUND_DEFAULT", "ListboxBackground", "LIST_BOX_BACKGROUND_DEFAULT"},
        {"WHITE_LOCK", "Icon", "WHITE_LOCK"},
        {"LISTEN_INDICATOR_ICON", "Icon", "LISTEN_INDICATOR_ICON"},
        {"FADER_STYLE_DEFAULT KNOB", "FaderKnob", "FADER_STYLE_DEFAULT KNOB"},
        {"FADER_STYLE_DEFAULT BACKGROUND", "FaderBackground", "FADER_STYLE_DEFAULT BACKGROUND"},
        {"EDITOR_ARROW_LEFT", "EditorArrow", "EDITOR_ARROW_LEFT"},
        {"GLOW_EFFECT_PAN", "SelectionGlow", "GLOW_EFFECT_PAN"},
        {"LED RED*ON*", "LED", "LED RED*ON*"},
        {"RADIO_BUTTON*ON*", "RadioButton", "RADIO_BUTTON*ON*"},
        {"PROGRESS_BAR_BACKGROUND", "ProgressBarBackground", "PROGRESS_BAR_BACKGROUND"},
        {"PROGRESS_BAR", "ProgressBar", "PROGRESS_BAR"},
        {"PAGER_DOT_ON", "FlickablePagerDot", "PAGER_DOT_ON"},
    };
    for (const sRow& row : rows)
    {
        QTest::newRow(row.id) << row.id << s << row.painter << row.key << s;
    }
    // Slider images have one size whatever is asked.
    QTest::newRow("SLIDER") << "SLIDER_ANYTHING" << QSize(100, 100) << "ListboxSlider"
                            << "SLIDER_ANYTHING" << QSize(40, 20);
}

void tst_QMLFactoryImageProvider::eachFamilyReachesItsPainter()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QString, painter);
    QFETCH(QString, key);
    QFETCH(QSize, served);

    QSize size = UNWRITTEN;
    const QImage image = mProvider.requestImage(id, &size, requested);
    QCOMPARE(image.size(), served);
    QCOMPARE(size, served);
    QVERIFY(Painters().value(painter)(served, key, image));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QMLFactoryImageProvider::graphicEQRTABarsArePlainColours_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("level") << "GEQ_RTA_BAR" << QColor(0, 255, 0);
    QTest::newRow("peak") << "GEQ_RTA_PEAK" << QColor(255, 0, 0);
    // "INACTIVE" is tested before "PEAK".
    QTest::newRow("inactive peak") << "GEQ_RTA_PEAK_INACTIVE" << QColor(0, 0, 0);
    QTest::newRow("inside a button id") << "BUTTON_GEQ_RTA" << QColor(0, 255, 0);
}

void tst_QMLFactoryImageProvider::graphicEQRTABarsArePlainColours()
{
    QFETCH(QString, id);
    QFETCH(QColor, colour);
    const int painted = cFactory::GetPaintCount();
    QSize size = UNWRITTEN;
    const QImage image = mProvider.requestImage(id, &size, QSize(6, 9));
    QCOMPARE(size, QSize(6, 9));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixelColor(0, 0), colour);
    QCOMPARE(image.pixelColor(5, 8), colour);
    QCOMPARE(cFactory::GetPaintCount(), painted);
}

void tst_QMLFactoryImageProvider::anEmptyRequestedSizeGivesNothingUnlessAskedForAnySize()
{
    QSize size = UNWRITTEN;
    QVERIFY(mProvider.requestImage("ICON_TICK", &size, QSize(0, 0)).isNull());
    QVERIFY(mProvider.requestImage("ICON_TICK", &size, QSize(24, -1)).isNull());
    QCOMPARE(size, UNWRITTEN);
    // Not even an unknown id is traced then.
    QVERIFY(mProvider.requestImage("NO_SUCH_FAMILY", &size, QSize()).isNull());
    QVERIFY(mTraces->Errors().isEmpty());

    // With "BI_" the size is left to the painter; an image of no size is null.
    QVERIFY(mProvider.requestImage("BI_ICON_TICK", &size, QSize(0, 0)).isNull());
    QCOMPARE(size, QSize(0, 0));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QMLFactoryImageProvider::aFaderStyleWithoutPartIsNullAndQuiet()
{
    QSize size = UNWRITTEN;
    QVERIFY(mProvider.requestImage("FADER_STYLE_DEFAULT", &size, QSize(20, 40)).isNull());
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QMLFactoryImageProvider::anUnknownIdIsTracedAndMagenta()
{
    QSize size = UNWRITTEN;
    const QImage image = mProvider.requestImage("SOMETHING_NEW", &size, QSize(13, 7));
    QCOMPARE(size, QSize(13, 7));
    QCOMPARE(image.size(), QSize(13, 7));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixelColor(12, 6), QColor(255, 0, 255, 255));
    QCOMPARE(mTraces->CountErrors("Unhandled style in cQMLFactoryImageProvider: SOMETHING_NEW"), 1);
}

void tst_QMLFactoryImageProvider::requestsFromSeveralThreadsAllGetTheirImages()
{
    const QStringList ids = {
        "BUTTON_A*ON*", "BUTTON_A*OFF*", "ROTARY*GLOW*GREY*ON*", "PANEL_DEFAULT", "METER_STYLE_DEFAULT",
        "LED RED*ON*",  "TAB_ACTIVE_",   "VALUE_INACTIVE",       "SLIDER_X",      "GEQ_RTA_PEAK"};
    // What a lone caller gets, painted afresh for the race below.
    QMap<QString, QImage> expected;
    for (int round = 0; round < 3; ++round)
    {
        for (const QString& id : ids)
        {
            expected[id + QString::number(round)] = mProvider.requestImage(id, nullptr, QSize(31 + round, 17));
        }
    }
    cFactory::DeleteInstance();
    const QMap<QString, QImage>& lookup = expected;

    constexpr int THREADS = 8;
    constexpr int PASSES = 20;
    std::vector<int> wrong(THREADS, 0);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < THREADS; ++t)
    {
        threads.emplace_back(QThread::create(
            [&, t]
            {
                for (int pass = 0; pass < PASSES; ++pass)
                {
                    const int round = (pass + t) % 3;
                    for (const QString& id : ids)
                    {
                        QSize size;
                        const QImage image = mProvider.requestImage(id, &size, QSize(31 + round, 17));
                        const QImage wanted = lookup.value(id + QString::number(round));
                        if (image != wanted || size != wanted.size())
                        {
                            ++wrong[t];
                        }
                    }
                }
            }));
    }
    for (auto& thread : threads)
    {
        thread->start();
    }
    for (auto& thread : threads)
    {
        QVERIFY(thread->wait(60000));
    }
    for (int t = 0; t < THREADS; ++t)
    {
        QCOMPARE(wrong[t], 0);
    }
}

CZ_TEST_MAIN(tst_QMLFactoryImageProvider)
#include "tst_QMLFactoryImageProvider.moc"
