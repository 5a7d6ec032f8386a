#include "QZTCommon/Discovery.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/OptionCards/GigaVNXOptionCard.h"
#include "QZTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QZTCommon/TouchScreen/OptionCards/VNXOptionCard.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "../OptionCards/OptionCardTestObjects.h"
#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QSignalSpy>

#include <memory>

namespace
{
QByteArray Pairs(std::initializer_list<std::pair<int, int>> pairs)
{
    QByteArray bytes(1, char(pairs.size()));
    for (const auto& pair : pairs)
    {
        bytes += char(pair.first);
        bytes += char(pair.second);
    }
    return bytes;
}

QList<int> Ports(const QSignalSpy& spy)
{
    QList<int> ports;
    for (const QList<QVariant>& arguments : spy)
    {
        ports += arguments.at(0).toInt();
    }
    return ports;
}

const cNetObject* Found(const char* name)
{
    return gRegistryRouter->FindLocalObject(name);
}
} // namespace

// The option card manager against stand-ins of the rack's and the surface's
// option card discovery objects, linked by the real link builder.
class tst_UIOptionCardManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idsFromBothUnitsMakeModelsInOrder();
    void cardIDGivesItsModel_data();
    void cardIDGivesItsModel();
    void laterIDReplacesThePortsModel();
    void portAboveFourIsIgnored();
    void truncatedOrEmptyMessagesAreDropped_data();
    void truncatedOrEmptyMessagesAreDropped();
    void portsWithoutModelsAnswerNothing();
    void unitsPortManagersReportTheirCards();
    void holderMakesTheManagerAndLinksEachRack();
    void cardsSizeTheirPortsSockets();
    void newTransmitFormatReSyncsThePortsExpanderSockets();

private:
    // Sends the ids and waits until the last pair's port is handled.
    void Report(cFakeCardStatusObject& discovery, const QByteArray& bytes, int lastPort);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeCardStatusObject> mRackDiscovery;
    std::unique_ptr<cFakeCardStatusObject> mSurfaceDiscovery;
    std::unique_ptr<cUIOptionCardManager> mManager;
    std::unique_ptr<QSignalSpy> mDiscovered;
};

void tst_UIOptionCardManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRackDiscovery = std::make_unique<cFakeCardStatusObject>("Reridodo Option Card Discovery", 1);
    mSurfaceDiscovery = std::make_unique<cFakeCardStatusObject>("Surface Option Card Discovery", 1);
    mManager = std::make_unique<cUIOptionCardManager>();
    QCOMPARE(QByteArray(mManager->GetName()), QByteArray("UI Option Card Manager"));
    mManager->CreateStaticAssignments("", "");
    mRouter->DeliverPending();
    mDiscovered = std::make_unique<QSignalSpy>(mManager.get(), &cUIOptionCardManager::PortBCardIDDiscovered);
}

void tst_UIOptionCardManager::cleanup()
{
    mDiscovered.reset();
    mManager.reset();
    mSurfaceDiscovery.reset();
    mRackDiscovery.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_UIOptionCardManager::Report(cFakeCardStatusObject& discovery, const QByteArray& bytes, int lastPort)
{
    const int before = mDiscovered->count();
    discovery.Publish(cUIOptionCardManager::DISCOVERY_CARD_ID_PARAMETER, bytes);
    mRouter->DeliverPending();
    QTRY_VERIFY_WITH_TIMEOUT(mDiscovered->count() > before && mDiscovered->last().at(0).toInt() == lastPort, 10000);
}

void tst_UIOptionCardManager::idsFromBothUnitsMakeModelsInOrder()
{
    // The models link to their ports' status objects.
    cFakeCardStatusObject vnxStatus("VNX Option Card Status. Option Card, 01", 5);
    cFakeCardStatusObject gigaStatus("Port B Giga VNX Status - Port 4", 5);
    Report(*mRackDiscovery, Pairs({{0, 3}, {4, 32}}), 4);
    QCOMPARE(Ports(*mDiscovered), (QList<int>{0, 4}));
    QVERIFY(qobject_cast<cVNXOptionCard*>(mManager->GetOptionCard(0)));
    QCOMPARE(mManager->GetVNXOptionCard(0), qobject_cast<cVNXOptionCard*>(mManager->GetOptionCard(0)));
    QVERIFY(qobject_cast<cPortBPlusDanteOptionCard*>(mManager->GetOptionCard(4)));
    QCOMPARE(mManager->GetOptionCardType(4), DANTE_128_OPTION_CARD);

    Report(*mSurfaceDiscovery, Pairs({{3, 17}}), 3);
    QCOMPARE(mManager->GetOptionCardType(3), GIGA_VNX_OPTION_CARD);
    QCOMPARE(Ports(*mDiscovered), (QList<int>{0, 4, 3}));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIOptionCardManager::cardIDGivesItsModel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("name");
    const QString plain = "cOptionCard";
    const QByteArray plainName = "No Option Card, Port 2";
    QTest::newRow("3 vnx") << 3 << 2 << "cVNXOptionCard" << QByteArray("VNX Option Card, Port 2");
    QTest::newRow("17 gigavnx") << 17 << 7 << "cGigaVNXOptionCard" << QByteArray("GigaVNX Option Card, Port 2");
    QTest::newRow("25 fibrevnx") << 25 << 9 << "cGigaVNXOptionCard" << QByteArray("GigaVNX Option Card, Port 2");
    QTest::newRow("32 dante 128") << 32 << 16 << "cPortBPlusDanteOptionCard" << QByteArray("Dante Option Card, Port 2");
    QTest::newRow("34 dante 64") << 34 << 17 << "cPortBPlusDanteOptionCard" << QByteArray("Dante Option Card, Port 2");
    QTest::newRow("2 ethersound") << 2 << 1 << plain << plainName;
    QTest::newRow("8 ethersound") << 8 << 1 << plain << plainName;
    QTest::newRow("4 madi") << 4 << 3 << plain << plainName;
    QTest::newRow("6 kmo") << 6 << 4 << plain << plainName;
    QTest::newRow("11 dante") << 11 << 5 << plain << plainName;
    QTest::newRow("14 waves") << 14 << 6 << plain << plainName;
    QTest::newRow("15 waves") << 15 << 6 << plain << plainName;
    QTest::newRow("18 waves v3, not gigabit") << 18 << 8 << plain << plainName;
    QTest::newRow("26 ultramadi") << 26 << 14 << plain << plainName;
    QTest::newRow("27 ex link") << 27 << 15 << plain << plainName;
    QTest::newRow("28 aes") << 28 << 10 << plain << plainName;
    QTest::newRow("29 aes") << 29 << 11 << plain << plainName;
    QTest::newRow("30 aes") << 30 << 12 << plain << plainName;
    QTest::newRow("31 aes") << 31 << 13 << plain << plainName;
    QTest::newRow("0") << 0 << 0 << plain << plainName;
    QTest::newRow("1") << 1 << 0 << plain << plainName;
    QTest::newRow("5") << 5 << 0 << plain << plainName;
    QTest::newRow("33") << 33 << 0 << plain << plainName;
    QTest::newRow("255") << 255 << 0 << plain << plainName;
}

void tst_UIOptionCardManager::cardIDGivesItsModel()
{
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    Report(*mRackDiscovery, Pairs({{1, id}}), 1);
    const cOptionCard* card = mManager->GetOptionCard(1);
    QVERIFY(card);
    QTEST(int(card->GetType()), "type");
    QTEST(QString(card->metaObject()->className()), "className");
    QCOMPARE(QByteArray(card->GetName()), name);
    QCOMPARE(Found(name.constData()), static_cast<const cNetObject*>(card));
    QTEST(int(mManager->GetOptionCardType(1)), "type");
}

void tst_UIOptionCardManager::laterIDReplacesThePortsModel()
{
    Report(*mRackDiscovery, Pairs({{0, 3}}), 0);
    Report(*mRackDiscovery, Pairs({{0, 17}}), 0);
    QCOMPARE(mManager->GetOptionCardType(0), GIGA_VNX_OPTION_CARD);
    QVERIFY(!Found("VNX Option Card, Port 1"));
    QVERIFY(!mManager->GetVNXOptionCard(0));
    QCOMPARE(mTraces->CountErrors("Option card is not VNX"), 1);
    // The same card again is a new model under the same name.
    Report(*mRackDiscovery, Pairs({{0, 17}}), 0);
    QCOMPARE(Found("GigaVNX Option Card, Port 1"), static_cast<const cNetObject*>(mManager->GetOptionCard(0)));
}

void tst_UIOptionCardManager::portAboveFourIsIgnored()
{
    Report(*mRackDiscovery, Pairs({{5, 3}, {255, 3}, {2, 4}}), 2);
    QCOMPARE(Ports(*mDiscovered), QList<int>{2});
    QCOMPARE(mTraces->CountErrors("Port out of range"), 2);
    QVERIFY(!mManager->GetOptionCard(5));
    QCOMPARE(mManager->GetOptionCardType(5), NO_OPTION_CARD);
}

void tst_UIOptionCardManager::truncatedOrEmptyMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("errors");
    QTest::newRow("no bytes") << QByteArray() << 1;
    QTest::newRow("count 0") << Pairs({}) << 0;
    QTest::newRow("count 2, one pair") << QByteArray::fromHex("020003") << 1;
    QTest::newRow("count 1, half a pair") << QByteArray::fromHex("0100") << 1;
}

void tst_UIOptionCardManager::truncatedOrEmptyMessagesAreDropped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, errors);
    mRackDiscovery->Publish(cUIOptionCardManager::DISCOVERY_CARD_ID_PARAMETER, bytes);
    mRouter->DeliverPending();
    // A good report after it is the first one handled.
    Report(*mRackDiscovery, Pairs({{1, 4}}), 1);
    QCOMPARE(Ports(*mDiscovered), QList<int>{1});
    QVERIFY(!mManager->GetOptionCard(0));
    QCOMPARE(mTraces->Errors().size(), errors);
}

void tst_UIOptionCardManager::portsWithoutModelsAnswerNothing()
{
    for (UBYTE port = 0; port <= 5; ++port)
    {
        QVERIFY(!mManager->GetOptionCard(port));
        QCOMPARE(mManager->GetOptionCardType(port), NO_OPTION_CARD);
    }
    QVERIFY(!mManager->GetVNXOptionCard(0));
    QCOMPARE(mTraces->CountErrors("Option card is not VNX"), 1);
}

// The offline units' port managers, set up from the settings, as in the editor.
void tst_UIOptionCardManager::unitsPortManagersReportTheirCards()
{
    mDiscovered.reset();
    mManager.reset();
    mRackDiscovery.reset();
    mSurfaceDiscovery.reset();
    QSettings().setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList({"3", "1d", "1b"}));
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList({"11", "0"}));
    cPortBPlusManager rack(nullptr, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Reridodo Option Card Discovery", nullptr,
                           nullptr);
    cPortBPlusManager surface(nullptr, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Surface Option Card Discovery", nullptr,
                              nullptr);
    cUIOptionCardManager manager;
    QSignalSpy discovered(&manager, &cUIOptionCardManager::PortBCardIDDiscovered);
    manager.CreateStaticAssignments("", "");
    mRouter->DeliverPending();
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 5, 10000);
    QSettings().remove(SETTINGS_MIX_RACK_OPTION_CARDS);
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    QCOMPARE(manager.GetOptionCardType(0), VNX_OPTION_CARD);
    QCOMPARE(manager.GetOptionCardType(1), AES_XLR_ONE_IN_FOUR_OUT_OPTION_CARD);
    QCOMPARE(manager.GetOptionCardType(2), EX_OPTION_CARD);
    QCOMPARE(manager.GetOptionCardType(3), GIGA_VNX_OPTION_CARD);
    QCOMPARE(manager.GetOptionCardType(4), NO_OPTION_CARD);
    QCOMPARE(manager.GetOptionCard(4)->GetOptionCardName(), QStringLiteral("No I/O Port Card Fitted"));
}

void tst_UIOptionCardManager::holderMakesTheManagerAndLinksEachRack()
{
    cQuietMixRackApplication application;
    cRecordingBuilder builder;
    cSystemBuilder* previous = gSystemBuilder;
    gSystemBuilder = &builder;
    // The manager of the fixture goes: the holder's takes its name.
    mDiscovered.reset();
    mManager.reset();
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cDiscovery::Instance()->Connect("", &application, false);
    holder->InitialEnquiryComplete();
    cUIOptionCardManager* manager = holder->GetOptionCardManager();
    QVERIFY(manager);
    const QStringList first{
        "Reridodo Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync",
        "Surface Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync",
    };
    QCOMPARE(builder.Links().filter("UI Option Card Manager"), first);

    const int commands = builder.mCommands.size();
    cDiscovery::Instance()->Connect("127.0.0.1", &application, false);
    holder->InitialEnquiryComplete();
    QCOMPARE(holder->GetOptionCardManager(), manager);
    const QStringList moved{
        "Reridodo Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 remove",
        "Surface Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 remove",
        "127.0.0.1/Reridodo Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync",
        "Surface Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync",
    };
    QCOMPARE(builder.Links(commands).filter("UI Option Card Manager"), moved);
    cUIManagerHolder::DeleteInstance();
    QVERIFY(!Found("UI Option Card Manager"));
    cDiscovery::DeleteInstance();
    gSystemBuilder = previous;
}

void tst_UIOptionCardManager::cardsSizeTheirPortsSockets()
{
    cQuietMixRackApplication application;
    cRecordingBuilder builder;
    cSystemBuilder* previous = gSystemBuilder;
    gSystemBuilder = &builder;
    mDiscovered.reset();
    mManager.reset();
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cDiscovery::Instance()->Connect("", &application, false);
    holder->InitialEnquiryComplete();
    cUIOptionCardManager* manager = holder->GetOptionCardManager();
    QSignalSpy discovered(manager, &cUIOptionCardManager::PortBCardIDDiscovered);
    cSocketManager* sockets = holder->GetSocketManager();
    const cSocket::eSocketLocation port1 = cSocket::IOPortToLocation(1);
    const cSocket::eSocketLocation port2 = cSocket::IOPortToLocation(2);
    QVERIFY(sockets->GetSockets(port1, cSocket::Input).size() > 2);
    const auto existing = [sockets, port2]
    {
        QList<bool> exists;
        for (const cSocket* socket : sockets->GetAllSockets())
        {
            if (socket->GetLocation() == port2)
            {
                exists += socket->Exists();
            }
        }
        return exists;
    };
    // Port 2 as another card left it.
    sockets->SetIOPortSizeAndAES(2, 4, 6, 0, false);
    const QList<bool> port2Before = existing();

    // The AES card with 2 inputs and 8 outputs; the expander link card leaves its port alone.
    {
        cTVNetMessage message(5);
        const QByteArray bytes = Pairs({{1, 29}, {2, 27}});
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = manager->GetHandle();
        message.mSource = manager->GetHandle();
        message.mMethod = cUIOptionCardManager::CARD_ID_PARAMETER;
        SyscallSendMessage(message);
        mRouter->DeliverPending();
    }
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 2, 10000);
    const QList<cSocket*>& inputs = sockets->GetSockets(port1, cSocket::Input);
    QVERIFY(inputs[0]->Exists() && inputs[1]->Exists());
    QVERIFY(!inputs[2]->Exists());
    QCOMPARE(inputs[0]->GetSocketType(), cSocket::SOCKET_AES);
    const QList<cSocket*>& outputs = sockets->GetSockets(port1, cSocket::Output);
    QVERIFY(outputs[7]->Exists());
    QVERIFY(!outputs[8]->Exists());
    QCOMPARE(existing(), port2Before);
    cUIManagerHolder::DeleteInstance();
    cDiscovery::DeleteInstance();
    gSystemBuilder = previous;
}

void tst_UIOptionCardManager::newTransmitFormatReSyncsThePortsExpanderSockets()
{
    cQuietMixRackApplication application;
    cRecordingBuilder builder;
    cSystemBuilder* previous = gSystemBuilder;
    gSystemBuilder = &builder;
    mDiscovered.reset();
    mManager.reset();
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cDiscovery::Instance()->Connect("", &application, false);
    holder->InitialEnquiryComplete();
    cUIOptionCardManager* manager = holder->GetOptionCardManager();
    QSignalSpy discovered(manager, &cUIOptionCardManager::PortBCardIDDiscovered);
    const auto send = [this](const cNetObject& to, UWORD method, const QByteArray& bytes)
    {
        cTVNetMessage message(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
        }
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = to.GetHandle();
        message.mSource = to.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        mRouter->DeliverPending();
    };
    send(*manager, cUIOptionCardManager::CARD_ID_PARAMETER, Pairs({{1, 17}}));
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 1, 10000);
    const QList<cSocket*>& inputs =
        holder->GetSocketManager()->GetSockets(cSocket::IOPortToLocation(1), cSocket::Input);
    QVERIFY(inputs[127]->Exists());
    const QList<cSocket*>& otherPort =
        holder->GetSocketManager()->GetSockets(cSocket::IOPortToLocation(0), cSocket::Input);
    const bool otherPortBefore = otherPort[5]->Exists();

    // In the expander-link format the port's sockets are those of the devices
    // behind it, and none is there.
    send(*manager->GetOptionCard(1), cGigaVNXOptionCard::TX_FORMAT_PARAMETER, QByteArray(1, 2));
    QTRY_VERIFY_WITH_TIMEOUT(!inputs[5]->Exists() && !inputs[127]->Exists(), 10000);
    QCOMPARE(otherPort[5]->Exists(), otherPortBefore);
    cUIManagerHolder::DeleteInstance();
    cDiscovery::DeleteInstance();
    gSystemBuilder = previous;
}

CZ_TEST_GUILESS_MAIN(tst_UIOptionCardManager)
#include "tst_UIOptionCardManager.moc"
