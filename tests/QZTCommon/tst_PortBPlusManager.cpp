#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/PortBPlusAESOptionCard.h"
#include "QZTCommon/PortBPlusGigaVNX.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/RegistryRouter.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr long long IMAGE_SIZE = 0x10000;
} // namespace

// The I/O port manager's card drivers and the AES cards' network objects.
class tst_PortBPlusManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mRouter = std::make_unique<cRouterFixture>();
        mTraces = std::make_unique<cTraceCapture>();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
        // Slot 1 holds no AES card, slot 2 the six-socket one, slot 3 the two-socket one.
        QSettings().setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList({"0a", "1f", "1d"}));
        mManager = std::make_unique<cPortBPlusManager>(nullptr, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Ports Under Test",
                                                       nullptr, nullptr);
    }
    void cleanup()
    {
        mManager.reset();
        QSettings().remove(SETTINGS_MIX_RACK_OPTION_CARDS);
        QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
        mStorage.reset();
        mTraces.reset();
        mRouter.reset();
        mDir.reset();
    }

    void eachPortHoldsOneCardDriver()
    {
        QVERIFY(!mManager->GetOptionCardDriver(0));
        auto card = std::make_unique<cPortBPlusGigaVNX>();
        cPortBPlusGigaVNX* driver = card.get();
        mManager->SetOptionCardDriver(1, std::move(card));
        QCOMPARE(dynamic_cast<cPortBPlusGigaVNX*>(mManager->GetOptionCardDriver(1)), driver);
        QVERIFY(!mManager->GetOptionCardDriver(0));
        QVERIFY(!mManager->GetOptionCardDriver(3));
        mManager->SetOptionCardDriver(3, std::make_unique<cPortBPlusGigaVNX>());
        QCOMPARE(mTraces->CountErrors("Ports Under Test: no I/O port 3"), 1);
    }

    void gigabitCardRecordsItsPreampOutputs()
    {
        cPortBPlusGigaVNX card;
        card.OutputHasMicPre(127, true);
        card.OutputHasMicPre(128, true);
        QVERIFY(card.GetOutputHasMicPre(127));
        QVERIFY(!card.GetOutputHasMicPre(128));
        card.OutputHasMicPre(127, false);
        QVERIFY(!card.GetOutputHasMicPre(127));
    }

    void aesCardsGetTheirObjectOnce()
    {
        mManager->CreateNetObjects(*mStorage, nullptr);
        mManager->CreateNetObjects(*mStorage, nullptr);
        QVERIFY(!mManager->GetAESOptionCard(0));
        QVERIFY(!gRegistryRouter->FindLocalObject("Port B Plus AES Option Card, 01"));
        QCOMPARE(static_cast<cNetObject*>(mManager->GetAESOptionCard(1)),
                 gRegistryRouter->FindLocalObject("Port B Plus AES Option Card, 02"));
        QCOMPARE(mManager->GetAESOptionCard(1)->GetNumberOfPairs(), 3);
        QCOMPARE(mManager->GetAESOptionCard(2)->GetNumberOfPairs(), 1);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void srcBypassIsKeptAndPassedOn()
    {
        mManager->CreateNetObjects(*mStorage, nullptr);
        cPortBPlusAESOptionCard* card = mManager->GetAESOptionCard(1);
        cMessageRecorder sender("Sender");
        cMessageRecorder listener("Listener");
        sender.Subscribe(*card, 0x1003, false);
        listener.Subscribe(*card, 0x1003, false);
        mRouter->DeliverPending();
        sender.Send(*card, 0x1003, QByteArray(1, 1));
        mRouter->DeliverPending();
        QVERIFY(card->IsSRCBypassed(2));
        QVERIFY(!card->IsSRCBypassed(1));
        QCOMPARE(listener.Received(0x1003), QVector<QByteArray>{QByteArray(1, 1)});
        QVERIFY(sender.Received(0x1003).isEmpty());

        // A short message changes nothing; a new subscriber is told the value.
        sender.Send(*card, 0x1003, QByteArray());
        cMessageRecorder late("Late");
        late.Subscribe(*card, 0x1003, true);
        mRouter->DeliverPending();
        QVERIFY(card->IsSRCBypassed(2));
        QCOMPARE(mTraces->CountErrors("SRC bypass of pair 2 without data"), 1);
        QCOMPARE(late.Received(0x1003), QVector<QByteArray>{QByteArray(1, 1)});
        QCOMPARE(listener.Received(0x1003).size(), 1);
    }

    // The touch screen's card models are made from what a subscriber is told.
    void subscriberIsToldEveryPortsCardID()
    {
        cMessageRecorder late("Late");
        late.Subscribe(*mManager, 0x1000, true);
        mRouter->DeliverPending();
        QCOMPARE(late.Received(0x1000), QVector<QByteArray>{QByteArray::fromHex("03000a011f021d")});

        // Each unit reads its own list; the surface's ports follow the rack's.
        QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList({"11", "zz"}));
        cPortBPlusManager surface(nullptr, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Surface Ports Under Test", nullptr,
                                  nullptr);
        cMessageRecorder surfaceLate("Surface Late");
        surfaceLate.Subscribe(surface, 0x1000, true);
        mRouter->DeliverPending();
        QCOMPARE(surfaceLate.Received(0x1000), QVector<QByteArray>{QByteArray::fromHex("0203110400")});
        QCOMPARE(mManager->GetCardID(0), UBYTE(0x0a));
    }

    void cardIDsCannotBeSet()
    {
        cMessageRecorder sender("Sender");
        cMessageRecorder late("Late");
        late.Subscribe(*mManager, 0x1000, false);
        mRouter->DeliverPending();
        sender.Send(*mManager, 0x1000, QByteArray::fromHex("010005"));
        mRouter->DeliverPending();
        QCOMPARE(mTraces->CountErrors("Option Card ID cannot be set"), 1);
        QVERIFY(late.Received(0x1000).isEmpty());
        QCOMPARE(mManager->GetCardID(0), UBYTE(0x0a));
    }

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cPortBPlusManager> mManager;
};

CZ_TEST_GUILESS_MAIN(tst_PortBPlusManager)
#include "tst_PortBPlusManager.moc"
