#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DelaySettings.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using tSettings = cDelaySettings;

} // namespace

class tst_DelaySettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newRackReportsMillisecondsNoMutingAndTwentyDegrees();
    void parameterMessageIsStoredAndPassedOnToOthers();
    void statusInformsAllSevenEvenWhenUnchanged();
    void setUnlessSafedIsObeyedLikeSet();
    void statusOfAnotherVersionChangesNothing();
    void statusReadsBackUnchangedWhenRecalledAgain();
    void shortMessagesAreTracedAndDropped();
    void settingsSurviveRestart();
    void brokenSentinelLoadsDefaults();

private:
    static constexpr long long IMAGE_SIZE = 1024;

    void OpenImage();
    void Send(UWORD method, const QByteArray& data) { mSender->Send(*mSettings, method, data); }
    void Deliver() { mRouter->DeliverPending(); }
    QByteArray Status();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tSettings> mSettings;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mOther;
};

void tst_DelaySettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mOther = std::make_unique<cMessageRecorder>("Other");
    OpenImage();
}

void tst_DelaySettings::cleanup()
{
    mSettings.reset();
    mStorage.reset();
    mOther.reset();
    mSender.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_DelaySettings::OpenImage()
{
    mSettings.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mSettings = std::make_unique<tSettings>(*mStorage);
}

QByteArray tst_DelaySettings::Status()
{
    mSender->mReceived.clear();
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    return mSender->Received(M_REPLY_OK).value(0);
}

void tst_DelaySettings::newRackReportsMillisecondsNoMutingAndTwentyDegrees()
{
    QCOMPARE(Status(), Bytes({1, 0, 0, 0, 0, 0, 0, 0x94, 0x00}));
    for (UWORD method = tSettings::INPUT_UNITS_PARAMETER; method <= tSettings::TEMPERATURE_PARAMETER; ++method)
    {
        mOther->Subscribe(*mSettings, method);
    }
    Deliver();
    QCOMPARE(mOther->Received(tSettings::INPUT_UNITS_PARAMETER), QVector<QByteArray>{Bytes({0})});
    QCOMPARE(mOther->Received(tSettings::PFL_MUTE_PARAMETER), QVector<QByteArray>{Bytes({0})});
    QCOMPARE(mOther->Received(tSettings::TEMPERATURE_PARAMETER), QVector<QByteArray>{Bytes({0x94, 0x00})});
}

void tst_DelaySettings::parameterMessageIsStoredAndPassedOnToOthers()
{
    mSender->Subscribe(*mSettings, tSettings::MIX_UNITS_PARAMETER, false);
    mOther->Subscribe(*mSettings, tSettings::MIX_UNITS_PARAMETER, false);
    Deliver();
    Send(tSettings::MIX_UNITS_PARAMETER, Bytes({3}));
    Deliver();
    QCOMPARE(mSettings->GetMixUnits(), tSettings::DELAY_UNITS_SAMPLES);
    QCOMPARE(mOther->Received(tSettings::MIX_UNITS_PARAMETER), QVector<QByteArray>{Bytes({3})});
    QVERIFY(mSender->Received(tSettings::MIX_UNITS_PARAMETER).isEmpty());
}

void tst_DelaySettings::statusInformsAllSevenEvenWhenUnchanged()
{
    for (UWORD method = tSettings::INPUT_UNITS_PARAMETER; method <= tSettings::TEMPERATURE_PARAMETER; ++method)
    {
        mOther->Subscribe(*mSettings, method, false);
    }
    Deliver();
    Send(M_ALL_SET_CURRENT_STORE, Status());
    Deliver();
    for (UWORD method = tSettings::INPUT_UNITS_PARAMETER; method <= tSettings::TEMPERATURE_PARAMETER; ++method)
    {
        QCOMPARE(mOther->Received(method).size(), 1);
    }
}

void tst_DelaySettings::setUnlessSafedIsObeyedLikeSet()
{
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Bytes({1, 1, 1, 2, 0, 3, 1, 0x80, 0x00}));
    Deliver();
    QCOMPARE(mSettings->GetInputUnits(), tSettings::DELAY_UNITS_METRES);
    QVERIFY(mSettings->GetInputMuteOnDelayChange());
    QCOMPARE(mSettings->GetMixUnits(), tSettings::DELAY_UNITS_FEET);
    QCOMPARE(mSettings->GetPFLUnits(), tSettings::DELAY_UNITS_SAMPLES);
    QVERIFY(mSettings->GetPFLMuteOnDelayChange());
    QCOMPARE(mSettings->GetTemperature(), UWORD(0x8000));
}

void tst_DelaySettings::statusOfAnotherVersionChangesNothing()
{
    Send(M_ALL_SET_CURRENT_STORE, Bytes({2, 1, 1, 2, 0, 3, 1, 0x80, 0x00}));
    Deliver();
    QCOMPARE(Status(), Bytes({1, 0, 0, 0, 0, 0, 0, 0x94, 0x00}));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
}

void tst_DelaySettings::statusReadsBackUnchangedWhenRecalledAgain()
{
    const QByteArray status = Bytes({1, 2, 1, 3, 0, 1, 1, 0x95, 0x10});
    Send(M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QCOMPARE(Status(), status);
    Send(M_ALL_SET_CURRENT_STORE, Status());
    Deliver();
    QCOMPARE(Status(), status);
}

void tst_DelaySettings::shortMessagesAreTracedAndDropped()
{
    Send(tSettings::TEMPERATURE_PARAMETER, Bytes({0x80}));
    Send(M_ALL_SET_CURRENT_STORE, Bytes({1, 2, 1}));
    Deliver();
    QCOMPARE(mSettings->GetTemperature(), tSettings::DEFAULT_TEMPERATURE);
    QCOMPARE(mSettings->GetInputUnits(), tSettings::DELAY_UNITS_MILLISECONDS);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
}

void tst_DelaySettings::settingsSurviveRestart()
{
    Send(tSettings::TEMPERATURE_PARAMETER, Bytes({0x80, 0x00}));
    Send(tSettings::INPUT_MUTE_PARAMETER, Bytes({1}));
    Deliver();
    OpenImage();
    QCOMPARE(mSettings->GetTemperature(), UWORD(0x8000));
    QVERIFY(mSettings->GetInputMuteOnDelayChange());
}

void tst_DelaySettings::brokenSentinelLoadsDefaults()
{
    Send(tSettings::TEMPERATURE_PARAMETER, Bytes({0x80, 0x00}));
    Deliver();
    mSettings.reset();
    mStorage.reset();
    QFile image(mDir->filePath("sram.bin"));
    QVERIFY(image.open(QIODevice::ReadWrite));
    image.write("\0\0", 2);
    image.close();
    OpenImage();
    QCOMPARE(mSettings->GetTemperature(), tSettings::DEFAULT_TEMPERATURE);
}

CZ_TEST_GUILESS_MAIN(tst_DelaySettings)
#include "tst_DelaySettings.moc"
