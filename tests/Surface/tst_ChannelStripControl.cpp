#include "Surface/Core/ChannelStripControl.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
constexpr UWORD CARD_SAFES = 0x1200;
} // namespace

class tst_ChannelStripControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void preampSafeLinksTheSocketAndItsPair_data();
    void preampSafeLinksTheSocketAndItsPair();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
};

void tst_ChannelStripControl::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
}

void tst_ChannelStripControl::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_ChannelStripControl::preampSafeLinksTheSocketAndItsPair_data()
{
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<bool>("micPre");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<int>("pair");
    // A socket with its own preamp keeps its safe to itself; a pair without
    // preamps shares one safe; a stereo strip always reaches the next socket.
    QTest::newRow("mono mic pre") << false << true << 4 << false << -1;
    QTest::newRow("mono even") << false << false << 4 << false << 5;
    QTest::newRow("mono odd") << false << false << 5 << false << 4;
    QTest::newRow("stereo") << true << true << 6 << false << 7;
    QTest::newRow("removed") << false << false << 2 << true << 3;
}

void tst_ChannelStripControl::preampSafeLinksTheSocketAndItsPair()
{
    QFETCH(bool, stereo);
    QFETCH(bool, micPre);
    QFETCH(int, channel);
    QFETCH(bool, remove);
    QFETCH(int, pair);
    cChannelStripControl strip("Test Strip", 0, false, sStripConfig(INPUT_CHANNEL, 0), nullptr, nullptr);
    strip.SetStereo(stereo);
    strip.SetHasMicPre(micPre);

    strip.LinkIOCardSceneSafe("Rack/", "Test Card", CARD_SAFES, UBYTE(channel), remove);

    QStringList expected = {Describe("Rack/Test Card", UWORD(CARD_SAFES + channel), "Test Strip",
                                     cChannelStripControl::P_PREAMP_SCENE_SAFE, true, true, remove)};
    if (pair >= 0)
    {
        expected += Describe("Test Strip", cChannelStripControl::P_PREAMP_SCENE_SAFE, "Rack/Test Card",
                             UWORD(CARD_SAFES + pair), false, false, remove);
    }
    QCOMPARE(mBuilder->Links(), expected);
}

CZ_TEST_GUILESS_MAIN(tst_ChannelStripControl)
#include "tst_ChannelStripControl.moc"
