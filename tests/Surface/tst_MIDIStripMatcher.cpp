#include "Surface/Core/MasterMIDIStripMatcher.h"
#include "Surface/Core/SurfaceMIDIManager.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// "MIDI Strip Matcher": strip settings become patterns, and matching MIDI
// from the surface MIDI manager reports its value byte.
class tst_MIDIStripMatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueByteOfEveryMatchIsReportedThroughRunningStatus();
    void settingWithoutAValueByteReportsZero();
    void emptySettingRemovesThePattern();
    void newSettingReplacesThePattern();
    void settingShorterThanItsLengthByteIsRefused_data();
    void settingShorterThanItsLengthByteIsRefused();
    void settingsAndValuesArePassedOn();
    void newSubscriberGetsTheStoredSetting();
    void matchOfAnUncompiledIdentifierIsTraced();

private:
    static constexpr UWORD P_FIRST_SETTING = cMIDIStripMatcher::P_FIRST_SETTING;
    static constexpr UWORD P_FIRST_VALUE = cMIDIStripMatcher::P_FIRST_VALUE;

    static QVector<int> Values(const cMessageRecorder& recorder, UWORD method)
    {
        QVector<int> values;
        for (const QByteArray& data : recorder.Received(method))
        {
            values.append(data.size() == 1 ? int(UBYTE(data[0])) : -1);
        }
        return values;
    }

    cMasterMIDIStripMatcher& Matcher() { return *mMIDIManager->GetStripMatcher(); }
    void SetSetting(int identifier, const QByteArray& setting)
    {
        mStrip->Send(Matcher(), UWORD(P_FIRST_SETTING + identifier), setting);
        mRouter->DeliverPending();
    }
    // MIDI arriving at the surface over the object network.
    void Receive(const QByteArray& bytes)
    {
        mStrip->Send(*mMIDIManager, cMIDIManager::PARAMETER_MIDI_DATA, bytes);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceMIDIManager> mMIDIManager;
    std::unique_ptr<cMessageRecorder> mStrip;
    std::unique_ptr<cMessageRecorder> mScreen;
};

void tst_MIDIStripMatcher::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mMIDIManager = std::make_unique<cSurfaceMIDIManager>();
    mStrip = std::make_unique<cMessageRecorder>("Test MIDI Strip");
    mScreen = std::make_unique<cMessageRecorder>("Test MIDI Strip Page");
}

void tst_MIDIStripMatcher::cleanup()
{
    mScreen.reset();
    mStrip.reset();
    mMIDIManager.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_MIDIStripMatcher::valueByteOfEveryMatchIsReportedThroughRunningStatus()
{
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 5, false);
    mRouter->DeliverPending();
    SetSetting(5, Bytes({3, 0xB1, 0x05, 0xFF}));

    Receive(Bytes({0xB1, 0x05, 0x10, 0x05, 0x20}));
    Receive(Bytes({0xB2, 0x05, 0x30, 0xB1, 0x06, 0x40}));

    QCOMPARE(Values(*mStrip, P_FIRST_VALUE + 5), (QVector<int>{0x10, 0x20}));
}

void tst_MIDIStripMatcher::settingWithoutAValueByteReportsZero()
{
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 300, false);
    mRouter->DeliverPending();
    SetSetting(300, Bytes({3, 0x91, 0x07, 0x7F}));

    Receive(Bytes({0x91, 0x07, 0x7F, 0x91, 0x07, 0x7E}));

    QCOMPARE(Values(*mStrip, P_FIRST_VALUE + 300), QVector<int>{0});
}

void tst_MIDIStripMatcher::emptySettingRemovesThePattern()
{
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 1, false);
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 2, false);
    mRouter->DeliverPending();
    SetSetting(1, Bytes({3, 0xB2, 0x01, 0xFF}));
    SetSetting(2, Bytes({3, 0xB2, 0x02, 0xFF}));
    SetSetting(1, Bytes({0}));

    Receive(Bytes({0xB2, 0x01, 0x11, 0xB2, 0x02, 0x22}));

    QVERIFY(mStrip->Received(P_FIRST_VALUE + 1).isEmpty());
    QCOMPARE(Values(*mStrip, P_FIRST_VALUE + 2), QVector<int>{0x22});
}

void tst_MIDIStripMatcher::newSettingReplacesThePattern()
{
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 40, false);
    mRouter->DeliverPending();
    SetSetting(40, Bytes({3, 0xB2, 0x01, 0xFF}));
    SetSetting(40, Bytes({3, 0xB3, 0x01, 0xFF}));

    Receive(Bytes({0xB2, 0x01, 0x11, 0xB3, 0x01, 0x33}));

    QCOMPARE(Values(*mStrip, P_FIRST_VALUE + 40), QVector<int>{0x33});
}

void tst_MIDIStripMatcher::settingShorterThanItsLengthByteIsRefused_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("3 of 4 bytes") << Bytes({4, 0xB1, 0x05, 0xFF});
    QTest::newRow("length 200") << Bytes({200, 0xB1, 0x05, 0xFF});
}

void tst_MIDIStripMatcher::settingShorterThanItsLengthByteIsRefused()
{
    QFETCH(QByteArray, setting);
    mStrip->Subscribe(Matcher(), P_FIRST_VALUE + 5, false);
    mScreen->Subscribe(Matcher(), P_FIRST_SETTING + 5, false);
    mRouter->DeliverPending();
    SetSetting(5, Bytes({3, 0xB1, 0x05, 0xFF}));
    SetSetting(5, setting);

    Receive(Bytes({0xB1, 0x05, 0x10}));

    QCOMPARE(Values(*mStrip, P_FIRST_VALUE + 5), QVector<int>{0x10});
    QCOMPARE(mScreen->Received(P_FIRST_SETTING + 5), QVector<QByteArray>{Bytes({3, 0xB1, 0x05, 0xFF})});
    QCOMPARE(mTraces->CountErrors("Corrupt CustomMIDI Message"), 1);
}

void tst_MIDIStripMatcher::settingsAndValuesArePassedOn()
{
    mScreen->Subscribe(Matcher(), P_FIRST_SETTING + 7, false);
    mScreen->Subscribe(Matcher(), P_FIRST_VALUE + 7, false);
    mRouter->DeliverPending();
    SetSetting(7, Bytes({2, 0xC1, 0xFF}));
    mStrip->Send(Matcher(), P_FIRST_VALUE + 7, Bytes({9}));
    mRouter->DeliverPending();

    QCOMPARE(mScreen->Received(P_FIRST_SETTING + 7), QVector<QByteArray>{Bytes({2, 0xC1, 0xFF})});
    QCOMPARE(Values(*mScreen, P_FIRST_VALUE + 7), QVector<int>{9});
}

void tst_MIDIStripMatcher::newSubscriberGetsTheStoredSetting()
{
    SetSetting(31, Bytes({3, 0x91, 0x1F, 0xFF}));
    mScreen->Subscribe(Matcher(), P_FIRST_SETTING + 31, true);
    mScreen->Subscribe(Matcher(), P_FIRST_SETTING + 32, true);
    mRouter->DeliverPending();

    QCOMPARE(mScreen->Received(P_FIRST_SETTING + 31), QVector<QByteArray>{Bytes({3, 0x91, 0x1F, 0xFF})});
    QCOMPARE(mScreen->Received(P_FIRST_SETTING + 32), QVector<QByteArray>{Bytes({0})});
}

void tst_MIDIStripMatcher::matchOfAnUncompiledIdentifierIsTraced()
{
    mScreen->Subscribe(Matcher(), P_FIRST_VALUE + 7, false);
    mRouter->DeliverPending();
    Matcher().MIDIMatchTriggered(7, {0xB1, 0x07, 0x01});
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Unknown Identifier 7"), 1);
    QVERIFY(mScreen->mReceived.isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_MIDIStripMatcher)
#include "tst_MIDIStripMatcher.moc"
