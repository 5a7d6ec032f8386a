#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/OptionCards/GigaVNXOptionCard.h"

#include "OptionCardTestObjects.h"
#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

namespace
{
constexpr UWORD STATUS_TX_FORMAT = cGigaVNXOptionCard::STATUS_TX_FORMAT_PARAMETER;
} // namespace

// The gigabit audio-network card model against a stand-in port status object
// of the rack, with a stand-in form subscribed to the card's format.
class tst_GigaVNXOptionCard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newCardTakesTheStatusObjectsFormat();
    void sameFormatTwiceIsAnnouncedOnce();
    void formatFromAFormGoesToTheStatusObjectNotBack();
    void expanderFormatMakesItAnExpanderCard_data();
    void expanderFormatMakesItAnExpanderCard();
    void shortMessageIsDropped();
    void newSubscriberGetsTheFormat();
    void linksThePortStatusObjectOfItsUnit();

private:
    void Build(UBYTE format);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeCardStatusObject> mStatus;
    std::unique_ptr<cFakeCardStatusObject> mForm;
    std::unique_ptr<cGigaVNXOptionCard> mCard;
};

void tst_GigaVNXOptionCard::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mStatus = std::make_unique<cFakeCardStatusObject>("Port B Giga VNX Status - Port 2", 5);
    mForm = std::make_unique<cFakeCardStatusObject>("Giga VNX Format Form", 1);
}

void tst_GigaVNXOptionCard::cleanup()
{
    mCard.reset();
    mForm.reset();
    mStatus.reset();
    cSurfaceDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_GigaVNXOptionCard::Build(UBYTE format)
{
    mStatus->mValues[4] = char(format);
    mCard = std::make_unique<cGigaVNXOptionCard>(GIGA_VNX_OPTION_CARD, 1, "GigaVNX Option Card, Port 2");
    // Two-way, as a form's switch is.
    QueueLinkCommand(mCard->GetName(), cGigaVNXOptionCard::TX_FORMAT_PARAMETER, mForm->GetName(), PARAMETER_BASE, false,
                     false, true);
    mRouter->DeliverPending();
    mStatus->mReceived.clear();
    mForm->mReceived.clear();
}

void tst_GigaVNXOptionCard::newCardTakesTheStatusObjectsFormat()
{
    Build(2);
    QCOMPARE(mCard->GetType(), GIGA_VNX_OPTION_CARD);
    QCOMPARE(mCard->GetNumberOfParameters(), UWORD(1));
    QCOMPARE(mCard->GetPort(), UBYTE(1));
    QCOMPARE(mCard->GetTxFormat(), GIGA_VNX_TX_FORMAT_QSNAKE);
    QCOMPARE(mCard->GetMaximumSupportedInputChannels(), 128);
}

void tst_GigaVNXOptionCard::sameFormatTwiceIsAnnouncedOnce()
{
    Build(1);
    QSignalSpy changed(mCard.get(), &cGigaVNXOptionCard::GigaVNXTxFormatChanged);
    mStatus->Publish(STATUS_TX_FORMAT, 2);
    mRouter->DeliverPending();
    mStatus->Publish(STATUS_TX_FORMAT, 2);
    mRouter->DeliverPending();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<eGigaVNXTxFormat>(), GIGA_VNX_TX_FORMAT_QSNAKE);
    const QList<QPair<UWORD, int>> informed{{PARAMETER_BASE, 2}};
    QCOMPARE(mForm->mReceived, informed);
    QVERIFY(mStatus->mReceived.isEmpty());
}

void tst_GigaVNXOptionCard::formatFromAFormGoesToTheStatusObjectNotBack()
{
    Build(1);
    QSignalSpy changed(mCard.get(), &cGigaVNXOptionCard::GigaVNXTxFormatChanged);
    mForm->Publish(PARAMETER_BASE, 2);
    mRouter->DeliverPending();
    QCOMPARE(changed.count(), 1);
    const QList<QPair<UWORD, int>> informed{{STATUS_TX_FORMAT, 2}};
    QCOMPARE(mStatus->mReceived, informed);
    QVERIFY(mForm->mReceived.isEmpty());
}

void tst_GigaVNXOptionCard::expanderFormatMakesItAnExpanderCard_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("qsnake");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << false;
}

void tst_GigaVNXOptionCard::expanderFormatMakesItAnExpanderCard()
{
    QFETCH(int, format);
    Build(1);
    mStatus->Publish(STATUS_TX_FORMAT, UBYTE(format));
    mRouter->DeliverPending();
    QTEST(mCard->IsQSnake(), "qsnake");
    const cOptionCard& base = *mCard;
    QTEST(base.IsQSnake(), "qsnake");
}

void tst_GigaVNXOptionCard::shortMessageIsDropped()
{
    Build(2);
    QSignalSpy changed(mCard.get(), &cGigaVNXOptionCard::GigaVNXTxFormatChanged);
    mStatus->Publish(STATUS_TX_FORMAT, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(!mTraces->Errors().isEmpty());
    QCOMPARE(mCard->GetTxFormat(), GIGA_VNX_TX_FORMAT_QSNAKE);
    QCOMPARE(changed.count(), 0);
    QVERIFY(mForm->mReceived.isEmpty());
}

void tst_GigaVNXOptionCard::newSubscriberGetsTheFormat()
{
    Build(2);
    cFakeCardStatusObject late("Late Format Form", 1);
    QueueLinkCommand(mCard->GetName(), cGigaVNXOptionCard::TX_FORMAT_PARAMETER, late.GetName(), PARAMETER_BASE, false,
                     true, false);
    mRouter->DeliverPending();
    const QList<QPair<UWORD, int>> expected{{PARAMETER_BASE, 2}};
    QCOMPARE(late.mReceived, expected);
}

void tst_GigaVNXOptionCard::linksThePortStatusObjectOfItsUnit()
{
    cQuietSurfaceApplication application;
    cSurfaceDiscovery::Instance()->Connect("Surface1", &application);
    cRecordingBuilder builder;
    cSystemBuilder* previous = gSystemBuilder;
    gSystemBuilder = &builder;
    {
        const cGigaVNXOptionCard surfaceCard(FIBRE_VNX_OPTION_CARD, 4, "GigaVNX Option Card, Port 5");
        QCOMPARE(surfaceCard.GetType(), FIBRE_VNX_OPTION_CARD);
        QCOMPARE(surfaceCard.GetTxFormat(), GIGA_VNX_TX_FORMAT_VNX);
        const cGigaVNXOptionCard rackCard(GIGA_VNX_OPTION_CARD, 0, "GigaVNX Option Card, Port 1");
    }
    gSystemBuilder = previous;
    const QStringList expected{
        "Surface1/Port B Giga VNX Status - Port 5 0x1004 -> GigaVNX Option Card, Port 5 0x1000 sync two-way",
        "Port B Giga VNX Status - Port 1 0x1004 -> GigaVNX Option Card, Port 1 0x1000 sync two-way",
    };
    QCOMPARE(builder.Links(), expected);
}

CZ_TEST_GUILESS_MAIN(tst_GigaVNXOptionCard)
#include "tst_GigaVNXOptionCard.moc"
