#include "ReridOdo/Core/SceneCustomMIDI.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
QByteArray MIDIString(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
    {
        bytes.append(char(0x90 + i % 16));
    }
    return bytes;
}
} // namespace

class tst_SceneCustomMIDI : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recalledStringReachesTheMIDIManagerWhole();
    void emptyStringInARecalledSceneSendsNothing();
    void setStringStoresWithoutSending();
    void refusedStringsKeepTheStoredOne_data();
    void refusedStringsKeepTheStoredOne();
    void statusRoundTripIsAFixedPoint();

private:
    static QByteArray Status(const QByteArray& midi, int version = 1)
    {
        return QByteArray(1, char(version)) + QByteArray(1, char(midi.size())) + midi;
    }

    QByteArray RequestStatus();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMessageRecorder> mMIDIManager;
    std::unique_ptr<cSceneCustomMIDI> mCustomMIDI;
    std::unique_ptr<cMessageRecorder> mSceneManager;
};

void tst_SceneCustomMIDI::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mMIDIManager = std::make_unique<cMessageRecorder>("MIDI Manager");
    mCustomMIDI = std::make_unique<cSceneCustomMIDI>("Scene Custom MIDI", "MIDI Manager");
    mSceneManager = std::make_unique<cMessageRecorder>("Scene Manager");
    mRouter->DeliverPending();
    QCOMPARE(mCustomMIDI->GetNumberOfInformListItems(cSceneCustomMIDI::MIDI_STRING_PARAMETER), UWORD(1));
}

void tst_SceneCustomMIDI::cleanup()
{
    mSceneManager.reset();
    mCustomMIDI.reset();
    mMIDIManager.reset();
    mRouter.reset();
}

QByteArray tst_SceneCustomMIDI::RequestStatus()
{
    mSceneManager->mReceived.clear();
    mSceneManager->Send(*mCustomMIDI, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = mSceneManager->Received(M_REPLY_OK);
    return replies.size() == 1 ? replies[0] : QByteArray();
}

void tst_SceneCustomMIDI::recalledStringReachesTheMIDIManagerWhole()
{
    for (const UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
    {
        mSceneManager->Send(*mCustomMIDI, method, Status(MIDIString(49)));
    }
    mRouter->DeliverPending();
    QCOMPARE(mMIDIManager->Received(0x1001), (QVector<QByteArray>{MIDIString(49), MIDIString(49)}));
}

void tst_SceneCustomMIDI::emptyStringInARecalledSceneSendsNothing()
{
    mSceneManager->Send(*mCustomMIDI, M_ALL_SET_CURRENT_STORE, Status(MIDIString(3)));
    mSceneManager->Send(*mCustomMIDI, M_ALL_SET_CURRENT_STORE, Status(QByteArray()));
    mRouter->DeliverPending();
    QCOMPARE(mMIDIManager->Received(0x1001), QVector<QByteArray>{MIDIString(3)});
    QCOMPARE(mCustomMIDI->GetLength(), 0);
}

void tst_SceneCustomMIDI::setStringStoresWithoutSending()
{
    mSceneManager->Send(*mCustomMIDI, cSceneCustomMIDI::SET_MIDI_STRING, QByteArray(1, 5) + MIDIString(5));
    mRouter->DeliverPending();
    QVERIFY(mMIDIManager->Received(0x1001).isEmpty());
    QCOMPARE(RequestStatus(), Status(MIDIString(5)));
}

void tst_SceneCustomMIDI::refusedStringsKeepTheStoredOne_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    const QString tooLong = "Length 50 greater max allowed MIDI string length";
    QTest::newRow("recall of 50") << UWORD(M_ALL_SET_CURRENT_STORE) << Status(MIDIString(50)) << tooLong;
    QTest::newRow("set of 50") << UWORD(cSceneCustomMIDI::SET_MIDI_STRING) << QByteArray(1, 50) + MIDIString(50)
                               << tooLong;
    QTest::newRow("set of 255") << UWORD(cSceneCustomMIDI::SET_MIDI_STRING) << QByteArray(1, char(255))
                                << "Length 255 greater max allowed MIDI string length";
    QTest::newRow("version 2") << UWORD(M_ALL_SET_CURRENT_STORE) << Status(MIDIString(4), 2)
                               << "Mismatched version numbers: 2";
    QTest::newRow("cut short") << UWORD(M_ALL_SET_CURRENT_STORE) << Status(MIDIString(10)).left(8)
                               << "MIDI string of 10 bytes cut short";
}

void tst_SceneCustomMIDI::refusedStringsKeepTheStoredOne()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    mSceneManager->Send(*mCustomMIDI, cSceneCustomMIDI::SET_MIDI_STRING, QByteArray(1, 7) + MIDIString(7));
    mRouter->DeliverPending();
    cTraceCapture traces;
    mSceneManager->Send(*mCustomMIDI, method, data);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(trace), 1);
    QVERIFY(mMIDIManager->Received(0x1001).isEmpty());
    QCOMPARE(RequestStatus(), Status(MIDIString(7)));
}

void tst_SceneCustomMIDI::statusRoundTripIsAFixedPoint()
{
    mSceneManager->Send(*mCustomMIDI, M_ALL_SET_CURRENT_STORE, Status(MIDIString(49)));
    mRouter->DeliverPending();
    const QByteArray status = RequestStatus();
    QCOMPARE(status, Status(MIDIString(49)));
    mSceneManager->Send(*mCustomMIDI, M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(RequestStatus(), status);
}

CZ_TEST_GUILESS_MAIN(tst_SceneCustomMIDI)
#include "tst_SceneCustomMIDI.moc"
