#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/LEDBrightnessNetObject.h"
#include "Surface/Core/LEDBrightnessUSBDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr long long IMAGE_SIZE = 1 << 16;

QVector<int> Lines(const cLEDBrightnessUSBDriver& driver)
{
    QVector<int> lines;
    for (int line = 0; line < cLEDBrightnessUSBDriver::NUMBER_OF_LINES; ++line)
    {
        lines.append(driver.GetDuty(UBYTE(line)));
    }
    return lines;
}

QByteArray Status(int version, std::initializer_list<int> values)
{
    QByteArray status = Bytes({version});
    for (int value : values)
    {
        status += Word(UWORD(value));
    }
    return status;
}
} // namespace

class tst_LEDBrightness : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageGivesTheDefaults();
    void parametersMapOntoTheLines_data();
    void parametersMapOntoTheLines();
    void brightnessSurvivesARestart();
    void statusWhileRecallSafeIsIgnored();
    void malformedStatusIsRefused_data();
    void malformedStatusIsRefused();
    void shortParameterIsRefused();

private:
    void Start();
    cLEDBrightnessNetObject* Object() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
    std::unique_ptr<cTestControl> mPeer;
};

void tst_LEDBrightness::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mPeer = std::make_unique<cTestControl>("Test Peer", 1);
    Start();
}

void tst_LEDBrightness::cleanup()
{
    mDriver.reset();
    mStorage.reset();
    mPeer.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_LEDBrightness::Start()
{
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mDriver = std::make_unique<cLEDBrightnessUSBDriver>(nullptr, *mStorage);
}

cLEDBrightnessNetObject* tst_LEDBrightness::Object() const
{
    return static_cast<cLEDBrightnessNetObject*>(gRegistryRouter->FindLocalObject("LED Brightness"));
}

void tst_LEDBrightness::freshStorageGivesTheDefaults()
{
    QVERIFY(Object());
    QVector<int> parameters;
    for (int parameter = 0; parameter < cLEDBrightnessNetObject::NUMBER_OF_PARAMETERS; ++parameter)
    {
        parameters.append(Object()->GetParameter(parameter));
    }
    QCOMPARE(parameters, QVector<int>({512, 20, 512, 512, 512, 512}));
    QCOMPARE(Lines(*mDriver), QVector<int>({512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}));
}

void tst_LEDBrightness::parametersMapOntoTheLines_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("duty");
    QTest::newRow("strip LCDs below the line's minimum") << 2 << 8 << 1 << 0;
    QTest::newRow("strip LCDs at the minimum") << 2 << 9 << 1 << 9;
    QTest::newRow("beyond full") << 0 << 2000 << 3 << 1024;
    QTest::newRow("balance in the middle, left") << 5 << 1024 << 5 << 512;
    QTest::newRow("balance in the middle, right") << 5 << 1024 << 6 << 511;
    QTest::newRow("balance full right") << 5 << 2048 << 6 << 1024;
}

void tst_LEDBrightness::parametersMapOntoTheLines()
{
    QFETCH(int, parameter);
    QFETCH(int, value);
    QFETCH(int, line);
    QFETCH(int, duty);
    mPeer->Send(*Object(), UWORD(cLEDBrightnessNetObject::P_FIRST + parameter), Word(UWORD(value)));
    mRouter->DeliverPending();
    QCOMPARE(int(mDriver->GetDuty(UBYTE(line))), duty);
}

void tst_LEDBrightness::brightnessSurvivesARestart()
{
    mPeer->Send(*Object(), cLEDBrightnessNetObject::P_FIRST, Word(300));
    mRouter->DeliverPending();
    Start();
    QCOMPARE(int(Object()->GetParameter(0)), 300);
    QCOMPARE(int(mDriver->GetDuty(0)), 300);
}

void tst_LEDBrightness::statusWhileRecallSafeIsIgnored()
{
    mDriver->SetRecallFilter(true);
    mPeer->Send(*Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, {100, 100, 100, 100, 100, 100}));
    mRouter->DeliverPending();
    QCOMPARE(int(Object()->GetParameter(0)), 512);

    mDriver->SetRecallFilter(false);
    mPeer->Send(*Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, {100, 100, 100, 100, 100, 100}));
    mRouter->DeliverPending();
    QCOMPARE(int(Object()->GetParameter(0)), 100);
    QCOMPARE(int(mDriver->GetDuty(0)), 100);
}

void tst_LEDBrightness::malformedStatusIsRefused_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << Status(2, {100, 100, 100, 100, 100, 100}) << "Version mismatch";
    QTest::newRow("12 bytes") << Status(1, {100, 100, 100, 100, 100, 100}).left(12) << "status of 12 bytes refused";
    QTest::newRow("empty") << QByteArray() << "status of 0 bytes refused";
}

void tst_LEDBrightness::malformedStatusIsRefused()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
    {
        mPeer->Send(*Object(), method, status);
    }
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors(trace), 2);
    QCOMPARE(int(Object()->GetParameter(0)), 512);
    QCOMPARE(int(Object()->GetParameter(5)), 512);
}

void tst_LEDBrightness::shortParameterIsRefused()
{
    mPeer->Send(*Object(), cLEDBrightnessNetObject::P_FIRST, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(int(Object()->GetParameter(0)), 512);
}

CZ_TEST_MAIN(tst_LEDBrightness)
#include "tst_LEDBrightness.moc"
