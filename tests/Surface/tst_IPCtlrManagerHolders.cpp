#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"
#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "MessageRecorder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// The message form of a key setting that is unused, or of the LCD view key.
const QByteArray UNUSED_KEY("\x00\x01\x00\x01", 4);
const QByteArray LCD_VIEW_KEY("\x14\x01\x07\x01", 4);
// An unassigned rotary: version 4, unused, keys 0/0, range 0 to 0xFFFF.
const QByteArray UNUSED_CC("\x04\x00\x00\x00\x00\x00\x00\x00\xFF\xFF\x00\x00\x00", 13);
} // namespace

// The remote controller and GPIO unit managers that both units' holders make,
// as the scene managers meet them.
class tst_IPCtlrManagerHolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachHolderMakesItsManagersUnderTheirNames_data();
    void eachHolderMakesItsManagersUnderTheirNames();
    void controllerManagerAnswersTheStatusOfANewController_data();
    void controllerManagerAnswersTheStatusOfANewController();
    void gpioUnitManagerAnswersEveryKeyUnused_data();
    void gpioUnitManagerAnswersEveryKeyUnused();
    void goodStatusIsKeptAndAnsweredBack_data();
    void goodStatusIsKeptAndAnsweredBack();
    void statusOfAnotherVersionIsRefused_data();
    void statusOfAnotherVersionIsRefused();
    void recallFilterFlagKeepsItsControllerOutOfARecall();

private:
    cNetObject& Manager(const char* name);
    QByteArray Get(const char* name);
    void Set(const char* name, UWORD method, const QByteArray& status);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    std::unique_ptr<cIPCtlrReridOdoManagerHolder> mRackHolder;
    std::unique_ptr<cIPCtlrSurfaceManagerHolder> mSurfaceHolder;
    std::unique_ptr<cMessageRecorder> mRequester;
};

void tst_IPCtlrManagerHolders::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mDir = std::make_unique<QTemporaryDir>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), 0x10000, false, false);
    mRackHolder = std::make_unique<cIPCtlrReridOdoManagerHolder>("ReridOdo IP Ctlr Manager Holder");
    mSurfaceHolder = std::make_unique<cIPCtlrSurfaceManagerHolder>(cIPCtlrSurfaceManagerHolder::OBJECT_NAME, *mStorage,
                                                                   mSurfaceFilter, mSurfaceFilter);
    mRequester = std::make_unique<cMessageRecorder>("Controller Status Requester");
}

void tst_IPCtlrManagerHolders::cleanup()
{
    mRequester.reset();
    mSurfaceHolder.reset();
    mRackHolder.reset();
    mStorage.reset();
    mDir.reset();
    mRouter.reset();
    mTraces.reset();
}

cNetObject& tst_IPCtlrManagerHolders::Manager(const char* name)
{
    cNetObject* object = gRegistryRouter->FindLocalObject(name);
    if (!object)
    {
        qFatal("no object %s", name);
    }
    return *object;
}

QByteArray tst_IPCtlrManagerHolders::Get(const char* name)
{
    mRequester->mReceived.clear();
    mRequester->Send(Manager(name), M_ALL_GET_CURRENT_STORE);
    mRouter->DeliverPending();
    const QVector<QByteArray> answers = mRequester->Received(M_REPLY_OK);
    return mRequester->mReceived.size() == 1 && answers.size() == 1 ? answers[0] : QByteArray("no single reply");
}

void tst_IPCtlrManagerHolders::Set(const char* name, UWORD method, const QByteArray& status)
{
    mRequester->Send(Manager(name), method, status);
    mRouter->DeliverPending();
}

void tst_IPCtlrManagerHolders::eachHolderMakesItsManagersUnderTheirNames_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("rack") << "ReridOdo";
    QTest::newRow("surface") << "Surface";
}

void tst_IPCtlrManagerHolders::eachHolderMakesItsManagersUnderTheirNames()
{
    QFETCH(QString, unit);
    const struct
    {
        const char* mKind;
        int mCount;
    } kinds[] = {{"RC6", 16}, {"RC8", 16}, {"RC1", 16}, {"RC GPIO", 8}};
    const auto name = [&unit](const char* kind, int number)
    { return QStringLiteral("%1 %2 Manager %3").arg(unit).arg(kind).arg(number, 2, 10, QLatin1Char('0')).toLatin1(); };
    for (const auto& kind : kinds)
    {
        for (int number = 1; number <= kind.mCount; ++number)
        {
            QVERIFY2(gRegistryRouter->FindLocalObject(name(kind.mKind, number)), name(kind.mKind, number));
        }
        QVERIFY(!gRegistryRouter->FindLocalObject(name(kind.mKind, kind.mCount + 1)));
    }
    // The managers go with their holder.
    if (unit == "Surface")
    {
        mSurfaceHolder.reset();
    }
    else
    {
        mRackHolder.reset();
    }
    for (const auto& kind : kinds)
    {
        QVERIFY(!gRegistryRouter->FindLocalObject(name(kind.mKind, 1)));
    }
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_IPCtlrManagerHolders::controllerManagerAnswersTheStatusOfANewController_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("lcdViewKey");
    QTest::addColumn<int>("ccs");
    QTest::newRow("rack RC6") << QByteArray("ReridOdo RC6 Manager 01") << 19 << 18 << 12;
    QTest::newRow("surface RC8") << QByteArray("Surface RC8 Manager 16") << 23 << 22 << 8;
    QTest::newRow("rack RC1") << QByteArray("ReridOdo RC1 Manager 07") << 0 << -1 << 2;
}

// One layer; its switches, then its LEDs, then its rotaries.
void tst_IPCtlrManagerHolders::controllerManagerAnswersTheStatusOfANewController()
{
    QFETCH(QByteArray, manager);
    QFETCH(int, keys);
    QFETCH(int, lcdViewKey);
    QFETCH(int, ccs);
    const QByteArray status = Get(manager);
    QCOMPARE(status.size(), 6 + 2 * keys * 4 + ccs * 13);
    // Version 1, one layer, no default mix channel, brightness 4.
    QCOMPARE(status.left(6), QByteArray("\x01\x01\x00\x00\x00\x04", 6));
    for (int key = 0; key < 2 * keys; ++key)
    {
        const bool lcdView = key % keys == lcdViewKey;
        QCOMPARE(status.mid(6 + key * 4, 4), lcdView ? LCD_VIEW_KEY : UNUSED_KEY);
    }
    for (int cc = 0; cc < ccs; ++cc)
    {
        QCOMPARE(status.mid(6 + 2 * keys * 4 + cc * 13, 13), UNUSED_CC);
    }
}

void tst_IPCtlrManagerHolders::gpioUnitManagerAnswersEveryKeyUnused_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::newRow("rack") << QByteArray("ReridOdo RC GPIO Manager 01");
    QTest::newRow("surface") << QByteArray("Surface RC GPIO Manager 08");
}

void tst_IPCtlrManagerHolders::gpioUnitManagerAnswersEveryKeyUnused()
{
    QFETCH(QByteArray, manager);
    const QByteArray status = Get(manager);
    QCOMPARE(status.size(), 1 + 16 * 4);
    QCOMPARE(status.at(0), '\x01');
    for (int key = 0; key < 16; ++key)
    {
        QCOMPARE(status.mid(1 + key * 4, 4), UNUSED_KEY);
    }
}

void tst_IPCtlrManagerHolders::goodStatusIsKeptAndAnsweredBack_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<int>("offset");
    // A key's LED colour and a rotary's range, so that the lengths stay.
    QTest::newRow("RC6 switch 0 green") << QByteArray("Surface RC6 Manager 03") << 8;
    QTest::newRow("RC1 range maximum") << QByteArray("ReridOdo RC1 Manager 16") << 15;
    QTest::newRow("GPIO LED 7 green") << QByteArray("ReridOdo RC GPIO Manager 05") << 63;
}

void tst_IPCtlrManagerHolders::goodStatusIsKeptAndAnsweredBack()
{
    QFETCH(QByteArray, manager);
    QFETCH(int, offset);
    QByteArray status = Get(manager);
    status[offset] = '\x02';
    Set(manager, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Get(manager), status);
    // The other managers keep theirs.
    QCOMPARE(Get("Surface RC6 Manager 04").mid(6, 4), UNUSED_KEY);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_IPCtlrManagerHolders::statusOfAnotherVersionIsRefused_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<char>("version");
    QTest::newRow("RC8 version 2") << QByteArray("ReridOdo RC8 Manager 02") << '\x02';
    QTest::newRow("RC6 version 0") << QByteArray("Surface RC6 Manager 01") << '\x00';
    QTest::newRow("GPIO version 2") << QByteArray("Surface RC GPIO Manager 03") << '\x02';
}

void tst_IPCtlrManagerHolders::statusOfAnotherVersionIsRefused()
{
    QFETCH(QByteArray, manager);
    QFETCH(char, version);
    const QByteArray defaults = Get(manager);
    QByteArray status = defaults;
    status[0] = version;
    status[3] = '\x05';
    Set(manager, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Get(manager), defaults);
    QCOMPARE(mTraces->CountErrors(QString::fromLatin1(manager)), 1);
}

// Flag 19 of the filter is the fourth RC8 slot.
void tst_IPCtlrManagerHolders::recallFilterFlagKeepsItsControllerOutOfARecall()
{
    sIPControllersSceneSafeRecallFilter filter;
    filter.mFlags[19] = 1;
    mRackHolder->SetRecallFilter(filter);
    QByteArray recalled = Get("ReridOdo RC8 Manager 04");
    const QByteArray defaults = recalled;
    recalled[5] = '\x01';
    Set("ReridOdo RC8 Manager 04", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    Set("ReridOdo RC8 Manager 05", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    QCOMPARE(Get("ReridOdo RC8 Manager 04"), defaults);
    QCOMPARE(Get("ReridOdo RC8 Manager 05"), recalled);
    // A store's own set is not filtered.
    Set("ReridOdo RC8 Manager 04", M_ALL_SET_CURRENT_STORE, recalled);
    QCOMPARE(Get("ReridOdo RC8 Manager 04"), recalled);
}

CZ_TEST_GUILESS_MAIN(tst_IPCtlrManagerHolders)
#include "tst_IPCtlrManagerHolders.moc"
