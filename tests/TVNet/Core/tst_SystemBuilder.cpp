#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>
#include <map>
#include <memory>

namespace
{
// A network object with parameters: it keeps what it is sent, passes changes
// on to its subscribers and answers a synchronise request with its value.
class cParameterObject : public cNetObject
{
public:
    cParameterObject(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters), mValues(numberOfParameters, 0), mReceived(numberOfParameters, 0)
    {
    }
    ~cParameterObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const int index = int(message.mMethod) - PARAMETER_BASE;
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        {
            mRequests.push_back(message);
        }
        if (!IsParameterIndex(index))
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mValues[index] = message.GetDataBufferUWORD(0);
        ++mReceived[index];
        InformOtherObjects(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mValues[sourceMethod - PARAMETER_BASE], 0);
        SyscallSendMessage(mReplyMessage);
    }

    // A change arriving from outside the object network, e.g. a control.
    void PostChange(UWORD parameter, UWORD value)
    {
        cTVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUWORD(value, 0);
        gRegistryRouter->PostLocalMessage(message);
    }

    std::vector<UWORD> mValues;
    std::vector<int> mReceived;
    std::vector<cTVNetMessage> mRequests;
};

class cTestBuilder : public cSystemBuilder
{
public:
    explicit cTestBuilder(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour =
                              cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks,
                          cConnectionTerminatedBehaviourDelegate* delegate = nullptr)
        : cSystemBuilder("Test System Builder", 0, 40, behaviour, delegate)
    {
    }

    void EnterBusy() override
    {
        ++mEnterBusyCount;
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExitBusyCount;
        cSystemBuilder::ExitBusy();
    }
    std::string GetConnectionHostName(UWORD connectionId) override
    {
        const auto found = mHostNames.find(connectionId);
        return found == mHostNames.end() ? std::string() : found->second;
    }

    int mEnterBusyCount = 0;
    int mExitBusyCount = 0;
    std::map<UWORD, std::string> mHostNames;
};

class cAbortAllDelegate : public cConnectionTerminatedBehaviourDelegate
{
public:
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override
    {
        mAskedFor = connectionId;
        return eAbortAllLinks;
    }
    UWORD mAskedFor = 0xFFFF;
};

sParameterLinkingCommand Command(const char* source, UWORD sourceParam, const char* destination, UWORD destParam,
                                 bool sync = false, bool remove = false)
{
    sParameterLinkingCommand command;
    std::strcpy(command.mSourcePath, source);
    std::strcpy(command.mDestinationPath, destination);
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    command.mSync = sync;
    command.mRemove = remove;
    return command;
}
} // namespace

class tst_SystemBuilder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void synchronisedLinkDeliversTheCurrentValueOnce();
    void changeFromASubscriberReachesEveryOtherSubscriber();
    void subscribingTwiceLeavesOneEntry();
    void requestsCarryTheSubscriberAndTheFlags_data();
    void requestsCarryTheSubscriberAndTheFlags();
    void twoWayLinkWorksBothWays();
    void removingALinkStopsTheUpdates();
    void missingObjectIsTracedOnceAndLinkedWhenItRegisters();
    void retryTimerSeeksAgain();
    void callbackCommandIsGivenUpAfterTheFirstFailedLookUp();
    void removalOfAMissingObjectIsGivenUp();
    void lostUnitGivesUpItsLeadingCommands();
    void abortAllBehaviourGivesUpEveryCommand();
    void lateAnswerAfterAnAbortDoesNotLinkTheWrongObject();
    void batchEndsIdleAndANewBatchSeeksAfresh();
    void currentLinkIsReportedAsAnError();

private:
    void DeliverAndRetry(int rounds);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mFixture;
    std::unique_ptr<cTestBuilder> mBuilder;
};

void tst_SystemBuilder::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cTestBuilder>();
}

void tst_SystemBuilder::cleanup()
{
    mBuilder.reset();
    mFixture.reset();
    mTraces.reset();
}

// Stands in for the retry timer without waiting for it.
void tst_SystemBuilder::DeliverAndRetry(int rounds)
{
    for (int i = 0; i < rounds; ++i)
    {
        mFixture->DeliverPending();
        mBuilder->RetrySeek();
    }
    mFixture->DeliverPending();
}

void tst_SystemBuilder::synchronisedLinkDeliversTheCurrentValueOnce()
{
    cParameterObject a("A", 3);
    cParameterObject b("B", 1);
    a.mValues[2] = 1234;
    mBuilder->AddLinkCommandToList(Command("A", 0x1002, "B", 0x1000, true), false);
    mFixture->DeliverPending();
    QCOMPARE(b.mReceived[0], 1);
    QCOMPARE(b.mValues[0], UWORD(1234));
    QCOMPARE(a.GetNumberOfInformListItems(0x1002), UWORD(1));
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);
    QCOMPARE(mBuilder->GetMade(), ULONG(1));
    QCOMPARE(mBuilder->GetQueued(), ULONG(0));
}

void tst_SystemBuilder::changeFromASubscriberReachesEveryOtherSubscriber()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    cParameterObject c("C", 1);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), true);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "C", 0x1000), false);
    mFixture->DeliverPending();

    b.PostChange(0x1000, 77);
    mFixture->DeliverPending();
    QCOMPARE(a.mValues[0], UWORD(77));
    QCOMPARE(c.mValues[0], UWORD(77));
    QCOMPARE(c.mReceived[0], 1);
    // Only the change itself; nothing is echoed back.
    QCOMPARE(b.mReceived[0], 1);
}

void tst_SystemBuilder::subscribingTwiceLeavesOneEntry()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mFixture->DeliverPending();
    QCOMPARE(mBuilder->GetMade(), ULONG(2));
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(1));
}

void tst_SystemBuilder::requestsCarryTheSubscriberAndTheFlags_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("commandSaysBidirect");
    QTest::addColumn<bool>("bidirect");
    QTest::newRow("one way") << false << false << false;
    QTest::newRow("two way") << false << false << true;
    QTest::newRow("argument overrides command") << false << true << false;
    QTest::newRow("remove one way") << true << false << false;
    QTest::newRow("remove two way") << true << false << true;
}

void tst_SystemBuilder::requestsCarryTheSubscriberAndTheFlags()
{
    QFETCH(bool, remove);
    QFETCH(bool, commandSaysBidirect);
    QFETCH(bool, bidirect);
    cParameterObject source("Source", 4);
    cParameterObject destination("Destination", 4);
    sParameterLinkingCommand command = Command("Source", 0x1003, "Destination", 0x1001, true, remove);
    command.mDataGram = true;
    command.mBidirect = commandSaysBidirect;
    mBuilder->AddLinkCommandToList(command, bidirect);
    mFixture->DeliverPending();

    const UWORD method = remove ? M_OBJECT_REMOVE_FROM_INFORM_LIST : M_OBJECT_ADD_TO_INFORM_LIST;
    QCOMPARE(int(source.mRequests.size()), 1);
    const cTVNetMessage& toSource = source.mRequests[0];
    QCOMPARE(toSource.mMethod, method);
    QCOMPARE(toSource.GetLength(), UWORD(10));
    QCOMPARE(toSource.GetDataBufferUWORD(0), UWORD(0));
    QCOMPARE(toSource.GetDataBufferUWORD(2), destination.GetHandle());
    QCOMPARE(toSource.GetDataBufferUWORD(4), UWORD(0x1001));
    QCOMPARE(toSource.GetDataBufferUWORD(6), UWORD(0x1003));
    if (!remove)
    {
        QCOMPARE(toSource.GetDataBufferUBYTE(8), UBYTE(1));
        QCOMPARE(toSource.GetDataBufferUBYTE(9), UBYTE(1));
    }

    QCOMPARE(int(destination.mRequests.size()), bidirect ? 1 : 0);
    if (bidirect)
    {
        const cTVNetMessage& toDestination = destination.mRequests[0];
        QCOMPARE(toDestination.mMethod, method);
        QCOMPARE(toDestination.GetDataBufferUWORD(0), UWORD(0));
        QCOMPARE(toDestination.GetDataBufferUWORD(2), source.GetHandle());
        QCOMPARE(toDestination.GetDataBufferUWORD(4), UWORD(0x1003));
        QCOMPARE(toDestination.GetDataBufferUWORD(6), UWORD(0x1001));
        QCOMPARE(toDestination.GetDataBufferUBYTE(9), UBYTE(0));
    }
}

void tst_SystemBuilder::twoWayLinkWorksBothWays()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), true);
    mFixture->DeliverPending();

    a.PostChange(0x1000, 5);
    mFixture->DeliverPending();
    QCOMPARE(b.mValues[0], UWORD(5));
    b.PostChange(0x1000, 6);
    mFixture->DeliverPending();
    QCOMPARE(a.mValues[0], UWORD(6));
    QCOMPARE(a.mReceived[0], 2);
    QCOMPARE(b.mReceived[0], 2);
}

void tst_SystemBuilder::removingALinkStopsTheUpdates()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mFixture->DeliverPending();
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(1));

    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000, false, true), false);
    mFixture->DeliverPending();
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(0));
    QCOMPARE(b.GetDeleteListReferenceCount(0, a.GetHandle()), UWORD(0));
    a.PostChange(0x1000, 9);
    mFixture->DeliverPending();
    QCOMPARE(b.mReceived[0], 0);
}

void tst_SystemBuilder::missingObjectIsTracedOnceAndLinkedWhenItRegisters()
{
    cParameterObject a("A", 1);
    a.mValues[0] = 321;
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "Late", 0x1000, true), false);
    mFixture->DeliverPending();
    // The retry waits for its timer instead of flooding the dispatcher.
    QCOMPARE(mFixture->Buffered(), ULONG(0));
    QVERIFY(mBuilder->IsBusy());
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eFindingDestination);

    DeliverAndRetry(3);
    QCOMPARE(mTraces->CountErrors("Can't find = \"Late\""), 1);
    QCOMPARE(mTraces->CountErrors("mSourcePath = A, mDestinationPath = Late"), 1);

    cParameterObject late("Late", 1);
    DeliverAndRetry(1);
    QCOMPARE(late.mValues[0], UWORD(321));
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(1));
    QVERIFY(!mBuilder->IsBusy());
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);
    QCOMPARE(mTraces->CountErrors("Can't find"), 1);
}

void tst_SystemBuilder::retryTimerSeeksAgain()
{
    cParameterObject a("A", 1);
    mBuilder->AddLinkCommandToList(Command("Early", 0x1000, "A", 0x1000), false);
    mFixture->DeliverPending();
    cParameterObject early("Early", 1);
    // Real timer: bounded by count, generous in time.
    for (int i = 0; i < 100 && early.GetNumberOfInformListItems(0x1000) == 0; ++i)
    {
        QTest::qWait(cSystemBuilder::SEEK_RETRY_INTERVAL_MS / 5);
        mFixture->DeliverPending();
    }
    QCOMPARE(early.GetNumberOfInformListItems(0x1000), UWORD(1));
    QVERIFY(!mBuilder->IsBusy());
}

void tst_SystemBuilder::callbackCommandIsGivenUpAfterTheFirstFailedLookUp()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    int calls = 0;
    QString givenUp;
    sParameterLinkingCommand command = Command("Missing", 0x1000, "B", 0x1000);
    command.mCallBackOwner = this;
    command.mCallBackFunction = [&](sParameterLinkingCommand* failed)
    {
        ++calls;
        givenUp = QString::fromUtf8(failed->mSourcePath);
    };
    mBuilder->AddLinkCommandToList(command, false);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    DeliverAndRetry(2);
    QCOMPARE(calls, 1);
    QCOMPARE(givenUp, QStringLiteral("Missing"));
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(1));
    QCOMPARE(mBuilder->GetMade(), ULONG(2));
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    QVERIFY(!mBuilder->IsBusy());
}

void tst_SystemBuilder::removalOfAMissingObjectIsGivenUp()
{
    cParameterObject b("B", 1);
    mBuilder->AddLinkCommandToList(Command("Missing", 0x1000, "B", 0x1000, false, true), false);
    DeliverAndRetry(2);
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);
    QCOMPARE(mBuilder->GetMade(), ULONG(1));
    QCOMPARE(mTraces->CountErrors("Can't find = \"Missing\""), 1);
}

void tst_SystemBuilder::lostUnitGivesUpItsLeadingCommands()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    mBuilder->mHostNames[5] = "unitA";
    int callbacks = 0;
    sParameterLinkingCommand withCallback = Command("unitA/Y", 0x1000, "B", 0x1000);
    withCallback.mCallBackFunction = [&](sParameterLinkingCommand*) { ++callbacks; };
    // No unit is reachable here: the first command waits for its retry.
    mBuilder->AddLinkCommandToList(Command("unitA/X", 0x1000, "B", 0x1000), false);
    mBuilder->AddLinkCommandToList(withCallback, false);
    mBuilder->AddLinkCommandToList(Command("B", 0x1000, "unitA/Z", 0x1000), false);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mFixture->DeliverPending();
    QCOMPARE(mBuilder->GetMade(), ULONG(0));

    mBuilder->ConnectionTerminated(5, false);
    mFixture->DeliverPending();
    QCOMPARE(callbacks, 1);
    QCOMPARE(mBuilder->GetMade(), ULONG(4));
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(1));
    QVERIFY(!mBuilder->IsBusy());
}

void tst_SystemBuilder::abortAllBehaviourGivesUpEveryCommand()
{
    cAbortAllDelegate delegate;
    mBuilder = std::make_unique<cTestBuilder>(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, &delegate);
    int callbacks = 0;
    sParameterLinkingCommand command = Command("unitA/X", 0x1000, "Nowhere", 0x1000);
    mBuilder->AddLinkCommandToList(command, false);
    command.mCallBackFunction = [&](sParameterLinkingCommand*) { ++callbacks; };
    mBuilder->AddLinkCommandToList(command, false);
    mFixture->DeliverPending();

    mBuilder->ConnectionTerminated(9, false);
    QCOMPARE(delegate.mAskedFor, UWORD(9));
    QCOMPARE(mBuilder->GetQueued(), ULONG(0));
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);
    QVERIFY(!mBuilder->IsBusy());
    // An abort never calls the callbacks.
    QCOMPARE(callbacks, 0);
    DeliverAndRetry(1);
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);
}

void tst_SystemBuilder::lateAnswerAfterAnAbortDoesNotLinkTheWrongObject()
{
    cParameterObject a("A", 1);
    cParameterObject b("B", 1);
    cParameterObject c("C", 1);
    cParameterObject d("D", 1);
    c.mValues[0] = 44;
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    // The find of A is still buffered when everything is given up.
    mBuilder->AbortAllLinksAndExitbusy();
    mBuilder->AddLinkCommandToList(Command("C", 0x1000, "D", 0x1000, true), false);
    mFixture->DeliverPending();
    QCOMPARE(a.GetNumberOfInformListItems(0x1000), UWORD(0));
    QCOMPARE(c.GetNumberOfInformListItems(0x1000), UWORD(1));
    QCOMPARE(d.mValues[0], UWORD(44));
    QVERIFY(!mBuilder->IsBusy());
}

void tst_SystemBuilder::batchEndsIdleAndANewBatchSeeksAfresh()
{
    auto a = std::make_unique<cParameterObject>("A", 1);
    cParameterObject b("B", 1);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000), false);
    mFixture->DeliverPending();
    QCOMPARE(mBuilder->mEnterBusyCount, 1);
    QCOMPARE(mBuilder->mExitBusyCount, 1);
    QCOMPARE(mBuilder->GetState(), cSystemBuilder::eIdle);

    // A new "A" gets another handle; a stale cache would link the old one.
    a.reset();
    cParameterObject placeholder("Placeholder", 1);
    cParameterObject newA("A", 1);
    newA.mValues[0] = 8;
    mBuilder->AddLinkCommandToList(Command("A", 0x1000, "B", 0x1000, true), false);
    mFixture->DeliverPending();
    QCOMPARE(newA.GetNumberOfInformListItems(0x1000), UWORD(1));
    QCOMPARE(b.mValues[0], UWORD(8));
    QCOMPARE(mBuilder->mExitBusyCount, 2);
}

void tst_SystemBuilder::currentLinkIsReportedAsAnError()
{
    sParameterLinkingCommand command = Command("unitA/Source", 0x1002, "Dest", 0x1005, true);
    mBuilder->AddLinkCommandToList(command, true);
    QCOMPARE(QString::fromUtf8(mBuilder->GetHead().mSourcePath), QStringLiteral("unitA/Source"));
    mTraces->Clear();
    mBuilder->ReportCurrentLinkAsAnError();
    QCOMPARE(mTraces->CountErrors("mSourcePath = unitA/Source, mDestinationPath = Dest"), 1);
    QCOMPARE(mTraces->CountErrors("SourceParam: 4098,  DestParam: 4101,  Remove: False,  Sync: True,  "
                                  "Bidirect: True,  DataGram: False,"),
             1);
    mBuilder->ReportLinkPerformance();
    QCOMPARE(mTraces->CountErrors("SysBuild is busy. Current link is:"), 1);
    QCOMPARE(mTraces->CountErrors("SysBuild LinkPerformance:-  Requested: 1   Made: 0   Queued: 1"), 1);
    mBuilder->AbortAllLinksAndExitbusy();
    QCOMPARE(QString::fromUtf8(mBuilder->GetHead().mSourcePath), QString());
}

CZ_TEST_GUILESS_MAIN(tst_SystemBuilder)
#include "tst_SystemBuilder.moc"
