#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ProcessingOrderingSelectDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_ProcessingOrderingSelect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageRunsTheEqualiserFirstAndSaysSo();
    void storedOrderIsWrittenAtStartWithoutInforming();
    void currentValueWritesNoBitButIsPassedOn();
    void statusWritesAreCheckedAndQuietWhenUnchanged();
    void changeTrackingIsNotItsOwn();

private:
    static constexpr UBYTE CHANNEL = 9;
    static constexpr int FLAG_WORD = 0xE080 + CHANNEL;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    cProcessingOrderingSelect* Create();
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    bool OrderBit() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cProcessingOrderingSelectDriver> mDriver;
};

void tst_ProcessingOrderingSelect::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe = std::make_unique<cInputProcessorProbe>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_ProcessingOrderingSelect::cleanup()
{
    mDriver.reset();
    mView.reset();
    mProbe.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cProcessingOrderingSelect* tst_ProcessingOrderingSelect::Create()
{
    mDriver.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mDriver = std::make_unique<cProcessingOrderingSelectDriver>(
        "Processing Ordering Select, Input Channel 10", *mStorage, mProbe->Processor(),
        &mProbe->Processor()->GetInputFlagAddressList(), CHANNEL);
    mRouter->DeliverPending();
    return mDriver->GetSelect();
}

void tst_ProcessingOrderingSelect::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

bool tst_ProcessingOrderingSelect::OrderBit() const
{
    const cFPGAInputProc* processor = mProbe->Processor();
    return processor->GetFlagWord(CHANNEL) & (1u << processor->GetInputFlagAddressList().mFlagWord[2]);
}

void tst_ProcessingOrderingSelect::freshImageRunsTheEqualiserFirstAndSaysSo()
{
    cProcessingOrderingSelect* select = Create();
    QVERIFY(select->GetPEQComp());
    QVERIFY(OrderBit());
    QCOMPARE(mProbe->Addresses(), QVector<int>{FLAG_WORD});
}

void tst_ProcessingOrderingSelect::storedOrderIsWrittenAtStartWithoutInforming()
{
    Send(*Create(), cProcessingOrderingSelect::M_PEQ_COMP, Byte(0));
    QVERIFY(!OrderBit());
    mProbe->Clear();
    cProcessingOrderingSelect* select = Create();
    QVERIFY(!select->GetPEQComp());
    QCOMPARE(mProbe->Addresses(), QVector<int>{FLAG_WORD});
    QVERIFY(!OrderBit());
}

void tst_ProcessingOrderingSelect::currentValueWritesNoBitButIsPassedOn()
{
    cProcessingOrderingSelect* select = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*select, cProcessingOrderingSelect::M_PEQ_COMP, false);
    mRouter->DeliverPending();
    mProbe->Clear();
    Send(*select, cProcessingOrderingSelect::M_PEQ_COMP, Byte(1));
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(other.Received(cProcessingOrderingSelect::M_PEQ_COMP), QVector<QByteArray>{Byte(1)});
    Send(*select, cProcessingOrderingSelect::M_PEQ_COMP, QByteArray());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(other.Received(cProcessingOrderingSelect::M_PEQ_COMP).size(), 1);
}

void tst_ProcessingOrderingSelect::statusWritesAreCheckedAndQuietWhenUnchanged()
{
    cProcessingOrderingSelect* select = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*select, cProcessingOrderingSelect::M_PEQ_COMP, false);
    mRouter->DeliverPending();
    Send(*select, M_ALL_SET_CURRENT_STORE, QByteArray("\x01\x01", 2));
    QVERIFY(other.mReceived.isEmpty());
    Send(*select, M_ALL_SET_CURRENT_STORE, QByteArray("\x02\x00", 2));
    QCOMPARE(mTraces->CountErrors("Processing Order Select Version Mismatch"), 1);
    QVERIFY(select->GetPEQComp());
    Send(*select, M_ALL_SET_CURRENT_STORE, QByteArray("\x01\x00", 2));
    QVERIFY(!select->GetPEQComp());
    QCOMPARE(other.Received(cProcessingOrderingSelect::M_PEQ_COMP), QVector<QByteArray>{Byte(0)});
    Send(*select, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray("\x01\x00", 2)});
}

void tst_ProcessingOrderingSelect::changeTrackingIsNotItsOwn()
{
    cProcessingOrderingSelect* select = Create();
    Send(*select, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mView->Received(M_REPLY_OK).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_ProcessingOrderingSelect)
#include "tst_ProcessingOrderingSelect.moc"
