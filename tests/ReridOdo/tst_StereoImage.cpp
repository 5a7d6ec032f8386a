#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/StereoImageDriver.h"
#include "ReridOdo/Core/StereoImageIntermediate.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_StereoImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void widthTablesFollowTheirCurves();
    void stereoPairWritesOwnAndPartnerWords_data();
    void stereoPairWritesOwnAndPartnerWords();
    void monoChannelPassesOnlyItsOwnInput();
    void widthAboveTheMostIsWrittenAsFullButKept();
    void unknownModeWritesNothingButZeros();
    void sameWidthTwiceIsPassedOnBothTimes();
    void statusOfAnotherVersionIsRefused();
    void shortMessagesAreDropped();
    void pairTurningMonoLoadsTheDefaults();
    void proxyKeepsBothUnitsEqual();

private:
    static constexpr ULONG UNITY = 0x10000000;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    static ULONG Coefficient(int gain, bool negated = false)
    {
        return COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), negated) & 0xFFFFFFF0;
    }

    static int Base(int channel) { return channel * 128; }

    void SetStereo(int pair, bool stereo);
    cStereoImage* Create(int channel);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cMessageRecorder> mView;
    std::vector<std::unique_ptr<cStereoImageDriver>> mDrivers;
};

void tst_StereoImage::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mIdentification = std::make_unique<cKRIdentification>(nullptr, *mStorage);
    gKRIdentification = mIdentification.get();
    mProbe = std::make_unique<cInputProcessorProbe>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_StereoImage::cleanup()
{
    mDrivers.clear();
    mView.reset();
    mProbe.reset();
    gKRIdentification = nullptr;
    mIdentification.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_StereoImage::SetStereo(int pair, bool stereo)
{
    sInputConfigurationSettings settings = mIdentification->GetInputConfiguration();
    settings.mIPStereoConfigurationData.mStereo[pair] = stereo ? 1 : 0;
    cTVNetMessage message;
    message.SetLength(settings.GetTVNetMessageLength() + 1);
    settings.PackTVNetMessage(message, 0);
    mIdentification->SetInputStereoConfiguration(message, true);
}

cStereoImage* tst_StereoImage::Create(int channel)
{
    const QByteArray name = QString("Stereo Image Input Channel %1").arg(channel + 1, 2, 10, QChar('0')).toLatin1();
    mDrivers.push_back(std::make_unique<cStereoImageDriver>(name.constData(), channel % 2 == 0, *mStorage,
                                                            UBYTE(channel), mProbe->Processor(), Base(channel),
                                                            Base(channel) + 1));
    mRouter->DeliverPending();
    return mDrivers.back()->GetStereoImage();
}

void tst_StereoImage::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

void tst_StereoImage::widthTablesFollowTheirCurves()
{
    QCOMPARE(int(cStereoImageDriver::GetDirectGain(50)), -352);
    QCOMPARE(int(cStereoImageDriver::GetCrossGain(50)), -4271);
    QCOMPARE(int(cStereoImageDriver::GetDirectGain(0)), -1541);
    QCOMPARE(int(cStereoImageDriver::GetCrossGain(0)), -1541);
    QCOMPARE(int(cStereoImageDriver::GetDirectGain(100)), 0);
    QCOMPARE(int(cStereoImageDriver::GetCrossGain(100)), -32767);
    QCOMPARE(int(cStereoImageDriver::GetSideGain(0)), -32767);
    QCOMPARE(int(cStereoImageDriver::GetSideGain(1)), -18432);
    QCOMPARE(int(cStereoImageDriver::GetSideGain(100)), 0);
}

void tst_StereoImage::stereoPairWritesOwnAndPartnerWords_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<ULONG>>("words"); // left own, left partner, right own, right partner
    const ULONG d50 = Coefficient(-352);
    const ULONG c50 = Coefficient(-4271);
    QTest::newRow("L/R at 50") << 50 << 0 << QVector<ULONG>{d50, c50, d50, c50};
    QTest::newRow("L/R full") << 100 << 0 << QVector<ULONG>{UNITY, 0, UNITY, 0};
    QTest::newRow("L/R mono width") << 0 << 0
                                    << QVector<ULONG>{Coefficient(-1541), Coefficient(-1541), Coefficient(-1541),
                                                      Coefficient(-1541)};
    QTest::newRow("R/L at 50") << 50 << 1 << QVector<ULONG>{c50, d50, c50, d50};
    QTest::newRow("L -pol at 50") << 50 << 2
                                  << QVector<ULONG>{Coefficient(-352, true), c50, d50, Coefficient(-4271, true)};
    QTest::newRow("R -pol at 50") << 50 << 3
                                  << QVector<ULONG>{c50, Coefficient(-352, true), Coefficient(-4271, true), d50};
    QTest::newRow("mono") << 80 << 4
                          << QVector<ULONG>{Coefficient(-1541), Coefficient(-1541), Coefficient(-1541),
                                            Coefficient(-1541)};
    QTest::newRow("L/L") << 50 << 5 << QVector<ULONG>{UNITY, 0, 0, UNITY};
    QTest::newRow("R/R") << 50 << 6 << QVector<ULONG>{0, UNITY, UNITY, 0};
    QTest::newRow("M/S at 1") << 1 << 7 << QVector<ULONG>{UNITY, Coefficient(-18432), Coefficient(-18432, true), UNITY};
    QTest::newRow("M/S at 0") << 0 << 7 << QVector<ULONG>{UNITY, 0, 0, UNITY};
}

void tst_StereoImage::stereoPairWritesOwnAndPartnerWords()
{
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(QVector<ULONG>, words);
    SetStereo(2, true);
    cStereoImage* left = Create(4);
    cStereoImage* right = Create(5);
    QVERIFY(left->IsStereo());
    mProbe->Clear();
    for (cStereoImage* unit : {left, right})
    {
        Send(*unit, cStereoImage::M_MODE, Byte(mode));
        Send(*unit, cStereoImage::M_WIDTH, Word(UWORD(width)));
    }
    QCOMPARE(mProbe->At(Base(4)).last(), words[0]);
    QCOMPARE(mProbe->At(Base(4) + 1).last(), words[1]);
    QCOMPARE(mProbe->At(Base(5)).last(), words[2]);
    QCOMPARE(mProbe->At(Base(5) + 1).last(), words[3]);
    // Own word first, then the partner's.
    QCOMPARE(mProbe->Addresses().mid(mProbe->Addresses().size() - 2), (QVector<int>{Base(5), Base(5) + 1}));
}

void tst_StereoImage::monoChannelPassesOnlyItsOwnInput()
{
    cStereoImage* unit = Create(6);
    mProbe->Clear();
    Send(*unit, cStereoImage::M_WIDTH, Word(30));
    Send(*unit, cStereoImage::M_MODE, Byte(1));
    QCOMPARE(mProbe->At(Base(6)).last(), UNITY);
    QCOMPARE(mProbe->At(Base(6) + 1).last(), ULONG(0));
    QCOMPARE(unit->GetWidth(), UWORD(30));
    QCOMPARE(unit->GetMode(), UBYTE(1));
}

void tst_StereoImage::widthAboveTheMostIsWrittenAsFullButKept()
{
    SetStereo(2, true);
    cStereoImage* unit = Create(4);
    mProbe->Clear();
    Send(*unit, cStereoImage::M_WIDTH, Word(150));
    QCOMPARE(mTraces->CountErrors("Width is 150, max allowed is 100"), 1);
    QCOMPARE(mProbe->At(Base(4)), QVector<ULONG>{UNITY});
    QCOMPARE(mProbe->At(Base(4) + 1), QVector<ULONG>{0});
    QCOMPARE(unit->GetWidth(), UWORD(150));
    Send(*unit, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray(1, '\1') + Word(150) + Byte(0)});
}

void tst_StereoImage::unknownModeWritesNothingButZeros()
{
    SetStereo(2, true);
    cStereoImage* unit = Create(4);
    mProbe->Clear();
    Send(*unit, cStereoImage::M_MODE, Byte(8));
    QCOMPARE(mTraces->CountErrors("Invalid stereo image mode 8"), 1);
    QCOMPARE(mProbe->At(Base(4)), QVector<ULONG>{0});
    QCOMPARE(mProbe->At(Base(4) + 1), QVector<ULONG>{0});
}

void tst_StereoImage::sameWidthTwiceIsPassedOnBothTimes()
{
    cStereoImage* unit = Create(6);
    cMessageRecorder other("Other");
    other.Subscribe(*unit, cStereoImage::M_WIDTH, false);
    mRouter->DeliverPending();
    Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    QVERIFY(!unit->GetChanged());
    Send(*unit, cStereoImage::M_WIDTH, Word(100));
    QVERIFY(unit->GetChanged());
    Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*unit, cStereoImage::M_WIDTH, Word(100));
    QVERIFY(unit->GetChanged());
    QCOMPARE(other.Received(cStereoImage::M_WIDTH).size(), 2);
}

void tst_StereoImage::statusOfAnotherVersionIsRefused()
{
    cStereoImage* unit = Create(6);
    cMessageRecorder other("Other");
    other.Subscribe(*unit, cStereoImage::M_WIDTH, false);
    mRouter->DeliverPending();
    Send(*unit, M_ALL_SET_CURRENT_STORE, QByteArray(1, '\2') + Word(40) + Byte(3));
    QCOMPARE(mTraces->CountErrors("Invalid version 2"), 1);
    QCOMPARE(unit->GetWidth(), UWORD(100));
    Send(*unit, M_ALL_SET_CURRENT_STORE, QByteArray(1, '\1') + Word(40) + Byte(3));
    QCOMPARE(unit->GetWidth(), UWORD(40));
    QCOMPARE(unit->GetMode(), UBYTE(3));
    QCOMPARE(other.Received(cStereoImage::M_WIDTH), QVector<QByteArray>{Word(40)});
}

void tst_StereoImage::shortMessagesAreDropped()
{
    cStereoImage* unit = Create(6);
    mProbe->Clear();
    Send(*unit, cStereoImage::M_WIDTH, Byte(40));
    Send(*unit, cStereoImage::M_MODE, QByteArray());
    Send(*unit, M_ALL_SET_CURRENT_STORE, QByteArray(1, '\1') + Word(40));
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 3);
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(unit->GetWidth(), UWORD(100));
}

void tst_StereoImage::pairTurningMonoLoadsTheDefaults()
{
    SetStereo(2, true);
    cStereoImage* unit = Create(4);
    Send(*unit, cStereoImage::M_WIDTH, Word(20));
    mView->Subscribe(*unit, cStereoImage::M_WIDTH, false);
    mRouter->DeliverPending();
    SetStereo(2, false);
    mDrivers.back()->NewInputStereoConfiguration();
    mRouter->DeliverPending();
    QVERIFY(!unit->IsStereo());
    QCOMPARE(unit->GetWidth(), UWORD(100));
    QCOMPARE(mView->Received(cStereoImage::M_WIDTH), QVector<QByteArray>{Word(100)});
    // No change, no reload.
    mDrivers.back()->NewInputStereoConfiguration();
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(cStereoImage::M_WIDTH).size(), 1);
}

void tst_StereoImage::proxyKeepsBothUnitsEqual()
{
    SetStereo(2, true);
    cStereoImage* left = Create(4);
    cStereoImage* right = Create(5);
    cStereoImageIntermediate proxy("Stereo Image Input Channel 05 - Intermediate", 4);
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->Errors(), QStringList());
    Send(proxy, cStereoImageIntermediate::M_WIDTH, Word(40));
    QCOMPARE(left->GetWidth(), UWORD(40));
    QCOMPARE(right->GetWidth(), UWORD(40));
    Send(*right, cStereoImage::M_WIDTH, Word(60));
    QCOMPARE(right->GetWidth(), UWORD(40));
    Send(*left, cStereoImage::M_MODE, Byte(2));
    QCOMPARE(right->GetMode(), UBYTE(2));
    QCOMPARE(proxy.GetMode(), ULONG(2));
    mView->Subscribe(proxy, cStereoImageIntermediate::M_RIGHT_WIDTH);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("No one should sync to this parameter"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_StereoImage)
#include "tst_StereoImage.moc"
