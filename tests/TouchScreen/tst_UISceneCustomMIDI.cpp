#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "TVNet/Core/SystemMethods.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
constexpr UWORD M_SET_OBJECT_STATE = 0x100;
constexpr UWORD M_DOWNLOAD_FROM_SCENE = 0x106;

std::vector<UBYTE> Vector(const QByteArray& bytes)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}
} // namespace

class tst_UISceneCustomMIDI : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsBothRackObjects();
    void requestAsksTheSceneManager();
    void secondRequestBeforeTheReplyIsRefused();
    void repliesGiveTheString_data();
    void repliesGiveTheString();
    void settingStoresTheStringIntoTheScene();
    void overlongStringsAreRefused();

private:
    void Deliver();
    QList<QByteArray> Received(const cRecordingNetObject& object, UWORD method) const;

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingNetObject> mSceneCustomMIDI;
    std::unique_ptr<cRecordingNetObject> mSceneManager;
    std::unique_ptr<cUISceneCustomMIDI> mObject;
};

void tst_UISceneCustomMIDI::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mSceneCustomMIDI = std::make_unique<cRecordingNetObject>("Scene Custom MIDI", 1);
    mSceneManager = std::make_unique<cRecordingNetObject>("ReridOdo Scene Manager", 1);
    mObject = std::make_unique<cUISceneCustomMIDI>("Un UI Scene Custom MIDI");
    Deliver();
}

void tst_UISceneCustomMIDI::cleanup()
{
    mObject.reset();
    mSceneManager.reset();
    mSceneCustomMIDI.reset();
    mRouter.reset();
}

void tst_UISceneCustomMIDI::Deliver()
{
    for (int round = 0; round < 5; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

QList<QByteArray> tst_UISceneCustomMIDI::Received(const cRecordingNetObject& object, UWORD method) const
{
    QList<QByteArray> data;
    for (const auto& message : object.mReceived)
    {
        if (message.mMethod == method)
        {
            data << message.mData;
        }
    }
    return data;
}

void tst_UISceneCustomMIDI::findsBothRackObjects()
{
    QCOMPARE(mObject->GetState(), cUISceneCustomMIDI::STATE_IDLE);
    cTraceCapture traces;
    mObject->FindSceneCustomMIDISyscall();
    QCOMPARE(mObject->GetState(), cUISceneCustomMIDI::STATE_SEEKING_SCENE_CUSTOM_MIDI);
    mObject->FindSceneCustomMIDISyscall();
    QCOMPARE(traces.CountErrors("mState != DEFAULT - Unexpected State"), 1);
    Deliver();
    QCOMPARE(mObject->GetState(), cUISceneCustomMIDI::STATE_IDLE);
}

void tst_UISceneCustomMIDI::requestAsksTheSceneManager()
{
    mObject->RequestMIDIString(0x0102);
    Deliver();

    const QList<QByteArray> requests = Received(*mSceneManager, M_DOWNLOAD_FROM_SCENE);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first(), QByteArray("\x01\x02\x11Scene Custom MIDI", 20));
    QCOMPARE(mObject->GetState(), cUISceneCustomMIDI::STATE_WAITING_FOR_STRING);
}

void tst_UISceneCustomMIDI::secondRequestBeforeTheReplyIsRefused()
{
    cTraceCapture traces;
    mObject->RequestMIDIString(1);
    mObject->RequestMIDIString(2);
    Deliver();
    QCOMPARE(Received(*mSceneManager, M_DOWNLOAD_FROM_SCENE).size(), 1);
    QCOMPARE(traces.CountErrors("mState != DEFAULT - Unexpectedly Busy"), 1);
}

void tst_UISceneCustomMIDI::repliesGiveTheString_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("string");
    QTest::addColumn<QString>("trace");
    QTest::newRow("stored string") << UWORD(M_REPLY_OK) << QByteArray("\x01\x03\xB0\x07\x7F", 5)
                                   << QByteArray("\xB0\x07\x7F", 3) << QString();
    QTest::newRow("empty string") << UWORD(M_REPLY_OK) << QByteArray("\x01\x00", 2) << QByteArray() << QString();
    QTest::newRow("other version") << UWORD(M_REPLY_OK) << QByteArray("\x02\x01\x10", 3) << QByteArray()
                                   << "Mismatched version numbers: 2";
    QTest::newRow("longer than allowed") << UWORD(M_REPLY_OK) << QByteArray("\x01\x33", 2) + QByteArray(51, 'm')
                                         << QByteArray() << "Length 51 greater max allowed MIDI string length";
    QTest::newRow("cut short") << UWORD(M_REPLY_OK) << QByteArray("\x01\x05\x01", 3) << QByteArray()
                               << "reply too short";
    QTest::newRow("failed") << UWORD(M_REPLY_FAIL) << QByteArray() << QByteArray() << QString();
}

void tst_UISceneCustomMIDI::repliesGiveTheString()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, string);
    QFETCH(QString, trace);
    cTraceCapture traces;
    QSignalSpy strings(mObject.get(), &cUISceneCustomMIDI::MIDIStringSetFromScene);
    mObject->RequestMIDIString(4);
    Deliver();

    mSceneManager->ReplyToLast(method, reply);
    Deliver();

    QCOMPARE(strings.count(), 1);
    QCOMPARE(strings.at(0).at(0).value<std::vector<UBYTE>>(), Vector(string));
    QCOMPARE(mObject->GetState(), cUISceneCustomMIDI::STATE_IDLE);
    QCOMPARE(traces.Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(traces.CountErrors(trace), 1);
    }
}

void tst_UISceneCustomMIDI::settingStoresTheStringIntoTheScene()
{
    mObject->SetMIDIString(0x0203, Vector(QByteArray("\xC0\x05", 2)));
    Deliver();

    QCOMPARE(Received(*mSceneCustomMIDI, M_SET_OBJECT_STATE),
             QList<QByteArray>({QByteArray("\x02\xC0\x05\x02\x03", 5)}));
    QCOMPARE(Received(*mSceneManager, M_SET_OBJECT_STATE),
             QList<QByteArray>({QByteArray("\x02\x03Scene Custom MIDI\0\0\0", 22)}));
}

void tst_UISceneCustomMIDI::overlongStringsAreRefused()
{
    cTraceCapture traces;
    mObject->SetMIDIString(1, std::vector<UBYTE>(49, 0x7F));
    mObject->SetMIDIString(1, std::vector<UBYTE>(50, 0x7F));
    mObject->SetMIDIString(1, std::vector<UBYTE>(300, 0x7F));
    Deliver();
    QCOMPARE(Received(*mSceneCustomMIDI, M_SET_OBJECT_STATE).size(), 1);
    QCOMPARE(Received(*mSceneCustomMIDI, M_SET_OBJECT_STATE).first().size(), 52);
    QCOMPARE(traces.CountErrors("refused: at most 49"), 2);
}

CZ_TEST_MAIN(tst_UISceneCustomMIDI)
#include "tst_UISceneCustomMIDI.moc"
