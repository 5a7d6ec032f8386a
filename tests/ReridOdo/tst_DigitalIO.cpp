#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DigitalInput.h"
#include "ReridOdo/Core/DigitalInputDriverBase.h"
#include "ReridOdo/Core/DigitalOutput.h"
#include "ReridOdo/Core/DigitalOutputDriverBase.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "ReridOdo/Core/EX32DigitalOutput.h"
#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{

// Records what its pairs hand it, in order.
class cRecordingInputDriver : public cDigitalInputDriverBase
{
public:
    void SetSRCBypass(UWORD pair, bool bypass) override { mCalls.append(qMakePair(int(pair), bypass ? 1 : 0)); }
    cEX32DigitalInput* GetEX32DigitalInput(UWORD pair) const override { return pair == 0 ? mInput : nullptr; }

    QVector<QPair<int, int>> mCalls;
    cEX32DigitalInput* mInput = nullptr;
};

class cRecordingOutputDriver : public cDigitalOutputDriverBase
{
public:
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override
    {
        mCalls.append(qMakePair(int(pair), int(rate)));
    }
    cEX32DigitalOutput* GetEX32DigitalOutput(UWORD pair) const override { return pair == 0 ? mOutput : nullptr; }

    QVector<QPair<int, int>> mCalls;
    cEX32DigitalOutput* mOutput = nullptr;
};

} // namespace

class tst_DigitalIO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshOutputComesUpAtNinetySixKilohertz();
    void freshInputIsNotBypassedAndSettingSurvivesRestart();
    void sameStatusMarksOnlyTheOutputChanged();
    void statusOfOtherVersionChangesNothing_data();
    void statusOfOtherVersionChangesNothing();
    void recallSafeObjectIgnoresOnlyMethodFourteen_data();
    void recallSafeObjectIgnoresOnlyMethodFourteen();
    void parameterWriteReachesDriverAndOtherSubscribers();
    void outOfRangeRateIsKeptAndPassedOn();
    void defaultsAreAppliedAndSentToAll();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void subscriberGetsCurrentValue();
    void driverBaseSetsRecallFilterOfItsPair();
    void linkDriverRefusesUnknownPair();
    void inputBoardSetUpTakesTwoSteps();
    void outputBoardSetUpTakesOneStep();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    void Send(cNetObject& object, UWORD method, const QByteArray& data);
    void OpenImage();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_DigitalIO::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    OpenImage();
    mRecorder.reset(new cMessageRecorder("Recorder"));
}

void tst_DigitalIO::cleanup()
{
    mRecorder.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_DigitalIO::OpenImage()
{
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false));
}

void tst_DigitalIO::Send(cNetObject& object, UWORD method, const QByteArray& data)
{
    mRecorder->Send(object, method, data);
    mRouter->DeliverPending();
}

void tst_DigitalIO::freshOutputComesUpAtNinetySixKilohertz()
{
    cRecordingOutputDriver driver;
    cEX32DigitalOutput output(*mStorage, &driver, 5, "Output");
    QCOMPARE(output.GetSampleRate(), DIGITAL_OUTPUT_SAMPLE_RATE_96K);
    QCOMPARE(driver.mCalls, (QVector<QPair<int, int>>{{5, 3}}));
}

void tst_DigitalIO::freshInputIsNotBypassedAndSettingSurvivesRestart()
{
    cRecordingInputDriver driver;
    {
        cEX32DigitalInput input(*mStorage, &driver, 1, "Input");
        QVERIFY(!input.GetSRCBypass());
        Send(input, cEX32DigitalInput::M_SRC_BYPASS, Bytes({1}));
    }
    OpenImage();
    driver.mCalls.clear();
    cEX32DigitalInput input(*mStorage, &driver, 1, "Input");
    QVERIFY(input.GetSRCBypass());
    QCOMPARE(driver.mCalls, (QVector<QPair<int, int>>{{1, 1}}));
}

void tst_DigitalIO::sameStatusMarksOnlyTheOutputChanged()
{
    cRecordingInputDriver inputDriver;
    cRecordingOutputDriver outputDriver;
    cEX32DigitalInput input(*mStorage, &inputDriver, 0, "Input");
    cEX32DigitalOutput output(*mStorage, &outputDriver, 0, "Output");
    for (cNetObject* object : {static_cast<cNetObject*>(&input), static_cast<cNetObject*>(&output)})
    {
        Send(*object, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    }

    Send(input, M_ALL_SET_CURRENT_STORE, Bytes({1, 0}));
    Send(output, M_ALL_SET_CURRENT_STORE, Bytes({1, 3}));
    QVERIFY(!input.GetChangedSinceStore());
    QVERIFY(output.GetChangedSinceStore());
    QCOMPARE(inputDriver.mCalls.size(), 1);
    QCOMPARE(outputDriver.mCalls.size(), 1);

    Send(input, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    Send(output, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({1, 3})});
}

void tst_DigitalIO::statusOfOtherVersionChangesNothing_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("input") << false;
    QTest::newRow("output") << true;
}

void tst_DigitalIO::statusOfOtherVersionChangesNothing()
{
    QFETCH(bool, output);
    cRecordingInputDriver inputDriver;
    cRecordingOutputDriver outputDriver;
    cEX32DigitalInput in(*mStorage, &inputDriver, 0, "Input");
    cEX32DigitalOutput out(*mStorage, &outputDriver, 0, "Output");
    cNetObject& object = output ? static_cast<cNetObject&>(out) : static_cast<cNetObject&>(in);
    Send(object, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));

    Send(object, M_ALL_SET_CURRENT_STORE, Bytes({2, 1}));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QVERIFY(!in.GetSRCBypass());
    QCOMPARE(out.GetSampleRate(), DIGITAL_OUTPUT_SAMPLE_RATE_96K);
    QVERIFY(!in.GetChangedSinceStore());
    QVERIFY(!out.GetChangedSinceStore());
}

void tst_DigitalIO::recallSafeObjectIgnoresOnlyMethodFourteen_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("input") << false;
    QTest::newRow("output") << true;
}

void tst_DigitalIO::recallSafeObjectIgnoresOnlyMethodFourteen()
{
    QFETCH(bool, output);
    cRecordingInputDriver inputDriver;
    cRecordingOutputDriver outputDriver;
    cEX32DigitalInput in(*mStorage, &inputDriver, 0, "Input");
    cEX32DigitalOutput out(*mStorage, &outputDriver, 0, "Output");
    in.SetRecallFilter(true);
    out.SetRecallFilter(true);
    cNetObject& object = output ? static_cast<cNetObject&>(out) : static_cast<cNetObject&>(in);

    Send(object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Bytes({1, 1}));
    QVERIFY(!in.GetSRCBypass());
    QCOMPARE(out.GetSampleRate(), DIGITAL_OUTPUT_SAMPLE_RATE_96K);
    Send(object, M_ALL_SET_CURRENT_STORE, Bytes({1, 1}));
    QCOMPARE(in.GetSRCBypass(), !output);
    QCOMPARE(out.GetSampleRate(), output ? DIGITAL_OUTPUT_SAMPLE_RATE_48K : DIGITAL_OUTPUT_SAMPLE_RATE_96K);
}

void tst_DigitalIO::parameterWriteReachesDriverAndOtherSubscribers()
{
    cRecordingInputDriver driver;
    cEX32DigitalInput input(*mStorage, &driver, 3, "Input");
    cMessageRecorder viewer("Viewer");
    viewer.Subscribe(input, cEX32DigitalInput::M_SRC_BYPASS, false);
    mRecorder->Subscribe(input, cEX32DigitalInput::M_SRC_BYPASS, false);
    mRouter->DeliverPending();

    Send(input, cEX32DigitalInput::M_SRC_BYPASS, Bytes({1}));
    QVERIFY(input.GetSRCBypass());
    QVERIFY(input.GetChangedSinceStore());
    QCOMPARE(driver.mCalls.last(), qMakePair(3, 1));
    QCOMPARE(viewer.Received(cEX32DigitalInput::M_SRC_BYPASS), QVector<QByteArray>{Bytes({1})});
    QVERIFY(mRecorder->Received(cEX32DigitalInput::M_SRC_BYPASS).isEmpty());
}

void tst_DigitalIO::outOfRangeRateIsKeptAndPassedOn()
{
    cRecordingOutputDriver driver;
    cEX32DigitalOutput output(*mStorage, &driver, 0, "Output");
    Send(output, cEX32DigitalOutput::M_SAMPLE_RATE, Bytes({7}));
    QCOMPARE(int(output.GetSampleRate()), 7);
    QCOMPARE(driver.mCalls.last(), qMakePair(0, 7));
    Send(output, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({1, 7})});
}

void tst_DigitalIO::defaultsAreAppliedAndSentToAll()
{
    cRecordingOutputDriver driver;
    cEX32DigitalOutput output(*mStorage, &driver, 0, "Output");
    Send(output, cEX32DigitalOutput::M_SAMPLE_RATE, Bytes({0}));
    mRecorder->Subscribe(output, cEX32DigitalOutput::M_SAMPLE_RATE, false);
    mRouter->DeliverPending();
    Send(output, M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));

    Send(output, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(output.GetSampleRate(), DIGITAL_OUTPUT_SAMPLE_RATE_96K);
    QVERIFY(output.GetChangedSinceStore());
    QCOMPARE(driver.mCalls.last(), qMakePair(0, 3));
    // Sent as the object's own news, so the requester hears it too.
    QCOMPARE(mRecorder->Received(cEX32DigitalOutput::M_SAMPLE_RATE), QVector<QByteArray>{Bytes({3})});
}

void tst_DigitalIO::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << Bytes({1});
    QTest::newRow("parameter") << int(cEX32DigitalInput::M_SRC_BYPASS) << QByteArray();
    QTest::newRow("tracking") << int(M_CURRENT_STORE_TRACKING_CHANGES) << QByteArray();
}

void tst_DigitalIO::shortMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cRecordingInputDriver inputDriver;
    cRecordingOutputDriver outputDriver;
    cEX32DigitalInput input(*mStorage, &inputDriver, 0, "Input");
    cEX32DigitalOutput output(*mStorage, &outputDriver, 0, "Output");
    Send(input, UWORD(method), data);
    Send(output, UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("Short message"), 2);
    QCOMPARE(inputDriver.mCalls.size(), 1);
    QCOMPARE(outputDriver.mCalls.size(), 1);
    QVERIFY(!input.GetChangedSinceStore());
    QVERIFY(!output.GetChangedSinceStore());
}

void tst_DigitalIO::subscriberGetsCurrentValue()
{
    cRecordingInputDriver driver;
    cEX32DigitalInput input(*mStorage, &driver, 0, "Input");
    Send(input, cEX32DigitalInput::M_SRC_BYPASS, Bytes({1}));
    mRecorder->Subscribe(input, cEX32DigitalInput::M_SRC_BYPASS);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cEX32DigitalInput::M_SRC_BYPASS), QVector<QByteArray>{Bytes({1})});
}

void tst_DigitalIO::driverBaseSetsRecallFilterOfItsPair()
{
    cRecordingInputDriver inputDriver;
    cRecordingOutputDriver outputDriver;
    cEX32DigitalInput input(*mStorage, &inputDriver, 0, "Input");
    cEX32DigitalOutput output(*mStorage, &outputDriver, 0, "Output");
    inputDriver.mInput = &input;
    outputDriver.mOutput = &output;
    inputDriver.SetRecallFilter(0, true);
    outputDriver.SetRecallFilter(0, true);
    inputDriver.SetRecallFilter(1, false);
    QVERIFY(input.GetRecallFilter());
    QVERIFY(output.GetRecallFilter());
}

void tst_DigitalIO::linkDriverRefusesUnknownPair()
{
    cReridOdoQSnakeDigitalInputDriver driver(nullptr, *mStorage, "Link Digital Input, Number %02d", 4, false);
    QVERIFY(driver.GetEX32DigitalInput(1));
    QCOMPARE(QString(driver.GetEX32DigitalInput(1)->GetName()), QString("Link Digital Input, Number 02"));
    QVERIFY(!driver.GetEX32DigitalInput(2));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 2"), 1);
}

void tst_DigitalIO::inputBoardSetUpTakesTwoSteps()
{
    cDigitalInput board(nullptr);
    QVERIFY(board.USBSetup());
    QCOMPARE(int(board.GetSetupStep()), 1);
    QVERIFY(!board.IsDone());
    QVERIFY(board.USBSetup());
    QVERIFY(board.IsDone());
    QCOMPARE(int(board.GetSetupStep()), 2);
    QVERIFY(!board.USBSetup());
    QCOMPARE(mTraces->CountErrors("Unreachable state"), 0);
}

void tst_DigitalIO::outputBoardSetUpTakesOneStep()
{
    cDigitalOutput board(nullptr);
    QVERIFY(board.USBSetup());
    QVERIFY(board.IsDone());
    QVERIFY(!board.USBSetup());
}

CZ_TEST_GUILESS_MAIN(tst_DigitalIO)
#include "tst_DigitalIO.moc"
