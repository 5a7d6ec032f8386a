#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/FXManagerDriver.h"
#include "ReridOdo/Core/FXManagerNetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int SLOTS = 16;
constexpr int SLOT_STATUS_LENGTH = 124;

// A slot status of the current layout, a delay with its own values.
QByteArray DelayStatus(UBYTE version)
{
    QByteArray record(SLOT_STATUS_LENGTH, '\0');
    record[0] = char(version);
    record[2] = 35;
    record.replace(3, 6, QByteArray("Delay", 6));
    for (int offset = 22; offset < SLOT_STATUS_LENGTH; ++offset)
    {
        record[offset] = char(offset);
    }
    return record;
}
} // namespace

// The rack's FX objects as its scene managers meet them: every slot and the
// global tap tempo answer the scene methods.
class tst_RackFXObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rackHasSixteenSlotsUnderTheirNames();
    void slotAnswersTheEmptyRack_data();
    void slotAnswersTheEmptyRack();
    void slotKeepsARecalledStatus_data();
    void slotKeepsARecalledStatus();
    void slotRefusesAStatusItCannotRead_data();
    void slotRefusesAStatusItCannotRead();
    void sceneSafeSlotIgnoresTheRecall();
    void tapTempoAnswersItsDefaults();

private:
    QByteArray Get(const char* name);
    void Send(const char* name, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mScene;
};

void tst_RackFXObjects::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mScene = std::make_unique<cMessageRecorder>("Scene Recorder");
    mRouter->DeliverPending();
    // A rack without hardware traces its missing devices; only what follows counts.
    mTraces->Clear();
}

void tst_RackFXObjects::cleanup()
{
    mScene.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_RackFXObjects::Send(const char* name, UWORD method, const QByteArray& data)
{
    cNetObject* object = gRegistryRouter->FindLocalObject(name);
    QVERIFY2(object, name);
    mScene->Send(*object, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_RackFXObjects::Get(const char* name)
{
    mScene->mReceived.clear();
    Send(name, M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> replies = mScene->Received(M_REPLY_OK);
    return replies.size() == 1 ? replies[0] : QByteArray("no single reply");
}

void tst_RackFXObjects::rackHasSixteenSlotsUnderTheirNames()
{
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        const QByteArray name = QByteArray("FX Manager ") + QByteArray::number(slot + 1).rightJustified(2, '0');
        cNetObject* object = gRegistryRouter->FindLocalObject(name.constData());
        QVERIFY2(object, name.constData());
        QCOMPARE(object, static_cast<cNetObject*>(mRack->mCore->GetFXManager(slot)->GetFXManager()));
    }
    QVERIFY(!gRegistryRouter->FindLocalObject("FX Manager 17"));
    QVERIFY(!gRegistryRouter->FindLocalObject("FX Manager 00"));
}

void tst_RackFXObjects::slotAnswersTheEmptyRack_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("first") << QByteArray("FX Manager 01");
    QTest::newRow("last") << QByteArray("FX Manager 16");
}

void tst_RackFXObjects::slotAnswersTheEmptyRack()
{
    QFETCH(QByteArray, name);
    const QByteArray status = Get(name.constData());
    QCOMPARE(status.size(), SLOT_STATUS_LENGTH);
    // Defaults report version 2 until a status is applied.
    QCOMPARE(int(status[0]), 2);
    QCOMPARE(WordAt(status, 1), UWORD(0));
    QCOMPARE(status.mid(3, 19), QByteArray("Empty Rack").leftJustified(19, '\0'));
    QCOMPARE(status.mid(22, 48), QByteArray(48, '\0'));
    QCOMPARE(WordAt(status, 70), UWORD(22));
    QCOMPARE(status.mid(72, 48), QByteArray(48, '\0'));
    // Wet and dry at -4 dB, 4 * 256 below the 0 dB word 0x8000.
    QCOMPARE(WordAt(status, 120), UWORD(0x8000 - 4 * 256));
    QCOMPARE(WordAt(status, 122), UWORD(0x8000 - 4 * 256));
}

void tst_RackFXObjects::slotKeepsARecalledStatus_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("version");
    QTest::newRow("current") << int(M_ALL_SET_CURRENT_STORE) << 4;
    QTest::newRow("oldest") << int(M_ALL_SET_CURRENT_STORE) << 1;
    QTest::newRow("conditional") << int(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) << 3;
}

void tst_RackFXObjects::slotKeepsARecalledStatus()
{
    QFETCH(int, method);
    QFETCH(int, version);
    Send("FX Manager 05", UWORD(method), DelayStatus(UBYTE(version)));
    QCOMPARE(Get("FX Manager 05"), DelayStatus(UBYTE(version)));
    // Each slot keeps its own.
    QCOMPARE(int(Get("FX Manager 06")[0]), 2);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_RackFXObjects::slotRefusesAStatusItCannotRead_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("version 0") << DelayStatus(0);
    QTest::newRow("version 5") << DelayStatus(5);
    QTest::newRow("short") << DelayStatus(4).left(SLOT_STATUS_LENGTH - 1);
}

void tst_RackFXObjects::slotRefusesAStatusItCannotRead()
{
    QFETCH(QByteArray, sent);
    const QByteArray before = Get("FX Manager 09");
    Send("FX Manager 09", M_ALL_SET_CURRENT_STORE, sent);
    QCOMPARE(Get("FX Manager 09"), before);
    QCOMPARE(mTraces->CountErrors("FX Manager 09"), 1);
}

void tst_RackFXObjects::sceneSafeSlotIgnoresTheRecall()
{
    sFXSceneSafeRecallFilter filter;
    filter.mUnit = 1;
    mRack->mCore->FXRecallFilterChanged(2, filter);
    Send("FX Manager 03", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, DelayStatus(4));
    QCOMPARE(int(Get("FX Manager 03")[0]), 2);
    // A plain set is not a recall: it still applies.
    Send("FX Manager 03", M_ALL_SET_CURRENT_STORE, DelayStatus(4));
    QCOMPARE(Get("FX Manager 03"), DelayStatus(4));
}

void tst_RackFXObjects::tapTempoAnswersItsDefaults()
{
    // 500 ms and the flag off; this record has no version byte.
    QCOMPARE(Get("FX Global Tap Tempo"), QByteArray("\x01\xF4\x00", 3));
}

CZ_TEST_GUILESS_MAIN(tst_RackFXObjects)
#include "tst_RackFXObjects.moc"
