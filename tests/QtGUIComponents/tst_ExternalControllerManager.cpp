#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
using Manager = cExternalControllerManagerInterface;
const QString ENCODER = QString::fromLatin1(cTestExternalControllerManager::ENCODER_NAME);

// A control as the manager sees it: the two slots it connects by name. Every
// control writes into one shared log, so the order across controls shows.
class cLoggingControl : public QObject
{
    Q_OBJECT

public:
    cLoggingControl(const QString& Name, QStringList* Log) : mName(Name), mLog(Log) {}

public slots:
    void ConnectedToExternalControl() { mLog->append(mName + " connected"); }
    void DisconnectedFromExternalControl() { mLog->append(mName + " disconnected"); }

private:
    QString mName;
    QStringList* mLog;
};

QString Link(const QString& Source, UWORD SourceParam, UWORD EncoderParam, bool Sync, bool TwoWay, bool Remove)
{
    return Describe(Source, SourceParam, ENCODER, EncoderParam, Sync, TwoWay, Remove);
}
} // namespace

class tst_ExternalControllerManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void connectingLinksValueAndRange_data();
    void connectingLinksValueAndRange();
    void takingTheEncoderReleasesTheHolderFirst();
    void reconnectingTheHolderRemakesItsLinks();
    void disconnectingOnlyActsOnTheHolder();
    void deletedHolderIsForgottenWithoutLinks();
    void unknownControlTypeLinksToNothingWithoutSync();
    void removalsUseTheNameGivenAtConnection();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    QStringList mLog;
};

void tst_ExternalControllerManager::init()
{
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture());
    mBuilder.reset(new cRecordingBuilder());
    gSystemBuilder = mBuilder.get();
    mLog.clear();
}

void tst_ExternalControllerManager::cleanup()
{
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ExternalControllerManager::connectingLinksValueAndRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("absolute with range") << int(Manager::CONTROL_ABSOLUTE) << 0x1002
                                         << QStringList{Link("Test Gain", 0x1002, 0x1002, true, false, false),
                                                        Link("Test Gain", 0x1000, 0x1000, true, true, false)};
    QTest::newRow("delta without range") << int(Manager::CONTROL_DELTA) << 0
                                         << QStringList{Link("Test Gain", 0x1004, 0x1004, false, true, false)};
}

void tst_ExternalControllerManager::connectingLinksValueAndRange()
{
    QFETCH(int, type);
    QFETCH(int, range);
    QFETCH(QStringList, links);
    cTestExternalControllerManager manager;
    cLoggingControl control("A", &mLog);
    const UWORD value = type == Manager::CONTROL_DELTA ? 0x1004 : 0x1000;
    manager.ConnectWidget(&control, "Test Gain", value, UWORD(range), Manager::eControlType(type));
    QCOMPARE(mBuilder->Links(), links);
    QCOMPARE(mLog, QStringList{"A connected"});
    QCOMPARE(manager.GetCurrentWidget(), &control);
    QCOMPARE(manager.GetCurrentControllerParameter(), value);

    const int made = mBuilder->mCommands.size();
    manager.DisconnectCurrentWidget();
    QStringList removals;
    if (range != 0)
    {
        removals += Link("Test Gain", UWORD(range), 0x1002, false, false, true);
    }
    removals += Link("Test Gain", value, value, false, true, true);
    QCOMPARE(mBuilder->Links(made), removals);
    QCOMPARE(mLog, (QStringList{"A connected", "A disconnected"}));
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QCOMPARE(manager.GetCurrentControllerParameter(), UWORD(0));
}

void tst_ExternalControllerManager::takingTheEncoderReleasesTheHolderFirst()
{
    cTestExternalControllerManager manager;
    cLoggingControl a("A", &mLog);
    cLoggingControl b("B", &mLog);
    manager.ConnectWidget(&a, "A Gain", 0x1000, 0x1002, Manager::CONTROL_ABSOLUTE);
    const int made = mBuilder->mCommands.size();
    manager.ConnectWidget(&b, "B Pan", 0x1004, 0, Manager::CONTROL_DELTA);
    QCOMPARE(mBuilder->Links(made), (QStringList{Link("A Gain", 0x1002, 0x1002, false, false, true),
                                                 Link("A Gain", 0x1000, 0x1000, false, true, true),
                                                 Link("B Pan", 0x1004, 0x1004, false, true, false)}));
    QCOMPARE(mLog, (QStringList{"A connected", "A disconnected", "B connected"}));

    // A hears nothing more once B holds the encoder.
    manager.DisconnectCurrentWidget();
    QCOMPARE(mLog, (QStringList{"A connected", "A disconnected", "B connected", "B disconnected"}));
}

void tst_ExternalControllerManager::reconnectingTheHolderRemakesItsLinks()
{
    cTestExternalControllerManager manager;
    cLoggingControl a("A", &mLog);
    manager.ConnectWidget(&a, "A Gain", 0x1000, 0, Manager::CONTROL_ABSOLUTE);
    manager.ConnectWidget(&a, "A Gain", 0x1000, 0, Manager::CONTROL_ABSOLUTE);
    QCOMPARE(mBuilder->Links(), (QStringList{Link("A Gain", 0x1000, 0x1000, true, true, false),
                                             Link("A Gain", 0x1000, 0x1000, false, true, true),
                                             Link("A Gain", 0x1000, 0x1000, true, true, false)}));
    QCOMPARE(mLog, (QStringList{"A connected", "A disconnected", "A connected"}));
}

void tst_ExternalControllerManager::disconnectingOnlyActsOnTheHolder()
{
    cTestExternalControllerManager manager;
    cLoggingControl a("A", &mLog);
    cLoggingControl b("B", &mLog);
    manager.DisconnectCurrentWidget();
    manager.DisconnectWidget(&a);
    QVERIFY(mBuilder->mCommands.isEmpty());

    manager.ConnectWidget(&a, "A Gain", 0x1000, 0, Manager::CONTROL_ABSOLUTE);
    manager.DisconnectWidget(&b);
    manager.DisconnectThisWidget(&b);
    manager.DisconnectWidget(nullptr);
    QCOMPARE(mBuilder->mCommands.size(), 1);
    QCOMPARE(manager.GetCurrentWidget(), &a);

    manager.DisconnectThisWidget(&a);
    QCOMPARE(mBuilder->mCommands.size(), 2);
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
}

void tst_ExternalControllerManager::deletedHolderIsForgottenWithoutLinks()
{
    cTestExternalControllerManager manager;
    auto* a = new cLoggingControl("A", &mLog);
    manager.ConnectWidget(a, "A Gain", 0x1000, 0x1002, Manager::CONTROL_ABSOLUTE);
    const int made = mBuilder->mCommands.size();
    delete a;
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QCOMPARE(manager.GetCurrentObjectName(), nullptr);
    QCOMPARE(mBuilder->mCommands.size(), made);
    manager.DisconnectCurrentWidget();
    QCOMPARE(mBuilder->mCommands.size(), made);
}

void tst_ExternalControllerManager::unknownControlTypeLinksToNothingWithoutSync()
{
    cTestExternalControllerManager manager;
    cLoggingControl a("A", &mLog);
    manager.ConnectWidget(&a, "A Gain", 0x1000, 0, Manager::eControlType(7));
    QCOMPARE(mTraces->CountErrors("Unhandled eControlType"), 1);
    QCOMPARE(mBuilder->Links(), QStringList{Link("A Gain", 0x1000, 0, false, true, false)});
}

void tst_ExternalControllerManager::removalsUseTheNameGivenAtConnection()
{
    // The name's owner may go before the control lets go of the encoder.
    cTestExternalControllerManager manager;
    cLoggingControl a("A", &mLog);
    QByteArray name("A Gain");
    manager.ConnectWidget(&a, name.constData(), 0x1000, 0, Manager::CONTROL_ABSOLUTE);
    name.fill('x');
    QCOMPARE(QByteArray(manager.GetCurrentObjectName()), QByteArray("A Gain"));
    manager.DisconnectWidget(&a);
    QCOMPARE(mBuilder->Links(1), QStringList{Link("A Gain", 0x1000, 0x1000, false, true, true)});
}

CZ_TEST_GUILESS_MAIN(tst_ExternalControllerManager)
#include "tst_ExternalControllerManager.moc"
