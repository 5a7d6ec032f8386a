#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QZTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

// The plain card model: the fixed properties of each card type.
class tst_OptionCard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeTableGivesNameChannelsAndFamily_data();
    void typeTableGivesNameChannelsAndFamily();
    void unknownTypeHasNoNameAndTheMostChannels_data();
    void unknownTypeHasNoNameAndTheMostChannels();
    void cardRegistersUnderItsNameAndGoesAway();
    void versionTextIsKeptAndAnnounced();
    void danteCardIsADanteOfItsType();

private:
    static const cNetObject* Found(const char* name) { return gRegistryRouter->FindLocalObject(name); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_OptionCard::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
}

void tst_OptionCard::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_OptionCard::typeTableGivesNameChannelsAndFamily_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<bool>("aes");
    QTest::addColumn<bool>("dante");
    QTest::addColumn<bool>("qsnake");
    QTest::newRow("none") << 0 << "No I/O Port Card Fitted" << 0 << 0 << false << false << false;
    QTest::newRow("ethersound") << 1 << "Ethersound" << 64 << 64 << false << false << false;
    QTest::newRow("vnx") << 2 << "VNX" << 64 << 64 << false << false << false;
    QTest::newRow("madi") << 3 << "MADI" << 64 << 64 << false << false << false;
    QTest::newRow("kmo") << 4 << "KMO" << 64 << 64 << false << false << false;
    QTest::newRow("dante") << 5 << "Dante" << 64 << 64 << false << true << false;
    QTest::newRow("waves") << 6 << "Waves" << 64 << 64 << false << false << false;
    QTest::newRow("gigavnx") << 7 << "gigaVNX" << 128 << 128 << false << false << false;
    QTest::newRow("waves3") << 8 << "Waves V3" << 128 << 128 << false << false << false;
    QTest::newRow("fibrevnx") << 9 << "fibreVNX" << 128 << 128 << false << false << false;
    QTest::newRow("aes 0/10") << 10 << "AES XLR 10 Out" << 0 << 10 << true << false << false;
    QTest::newRow("aes 2/8") << 11 << "AES XLR 2 In 8 Out" << 2 << 8 << true << false << false;
    QTest::newRow("aes 4/6") << 12 << "AES XLR 4 In 6 Out" << 4 << 6 << true << false << false;
    QTest::newRow("aes 6/4") << 13 << "AES XLR 6 In 4 Out" << 6 << 4 << true << false << false;
    QTest::newRow("ultramadi") << 14 << "ultraMADI" << 128 << 128 << false << false << false;
    QTest::newRow("ex link") << 15 << "EX Link" << 128 << 128 << false << false << true;
    QTest::newRow("dante 128") << 16 << "Dante 128x128" << 128 << 128 << false << true << false;
    QTest::newRow("dante 64") << 17 << "Dante 64x64" << 64 << 64 << false << true << false;
}

void tst_OptionCard::typeTableGivesNameChannelsAndFamily()
{
    QFETCH(int, type);
    const cOptionCard card(eOptionCardType(type), "No Option Card, Port 1", 1, false);
    QCOMPARE(card.GetType(), eOptionCardType(type));
    QTEST(card.GetOptionCardName(), "name");
    QTEST(cOptionCard::GetOptionCardName(eOptionCardType(type)), "name");
    QTEST(card.GetMaximumSupportedInputChannels(), "inputs");
    QTEST(card.GetMaximumSupportedOutputChannels(), "outputs");
    QTEST(card.IsAES(), "aes");
    QTEST(card.IsDante(), "dante");
    QTEST(card.IsQSnake(), "qsnake");
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_OptionCard::unknownTypeHasNoNameAndTheMostChannels_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("18") << 18;
    QTest::newRow("255") << 255;
    QTest::newRow("negative") << -1;
}

void tst_OptionCard::unknownTypeHasNoNameAndTheMostChannels()
{
    QFETCH(int, type);
    QVERIFY(cOptionCard::GetOptionCardName(eOptionCardType(type)).isEmpty());
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Invalid Option Card Type = %1").arg(type)), 1);
    const cOptionCard card(eOptionCardType(type), "No Option Card, Port 1", 1, false);
    QCOMPARE(card.GetMaximumSupportedInputChannels(), 128);
    QCOMPARE(card.GetMaximumSupportedOutputChannels(), 128);
    QVERIFY(!card.IsAES());
    QVERIFY(!card.IsDante());
    QVERIFY(!card.IsQSnake());
}

void tst_OptionCard::cardRegistersUnderItsNameAndGoesAway()
{
    {
        const cOptionCard card(MADI_OPTION_CARD, "No Option Card, Port 2", 1, false);
        QCOMPARE(Found("No Option Card, Port 2"), static_cast<const cNetObject*>(&card));
        QCOMPARE(card.GetNumberOfParameters(), UWORD(1));
    }
    QVERIFY(!Found("No Option Card, Port 2"));
}

void tst_OptionCard::versionTextIsKeptAndAnnounced()
{
    cOptionCard card(MADI_OPTION_CARD, "No Option Card, Port 1", 1, false);
    QVERIFY(card.GetVersionString().isEmpty());
    QSignalSpy changed(&card, &cOptionCard::VersionChanged);
    card.UpdateVersionString(QStringLiteral("V1.2.3"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(card.GetVersionString(), QStringLiteral("V1.2.3"));
}

void tst_OptionCard::danteCardIsADanteOfItsType()
{
    const cPortBPlusDanteOptionCard card(DANTE_64_OPTION_CARD, 4, "Dante Option Card, Port 5");
    QCOMPARE(card.GetType(), DANTE_64_OPTION_CARD);
    QCOMPARE(card.GetPort(), UBYTE(4));
    QVERIFY(card.IsDante());
    QCOMPARE(card.GetMaximumSupportedInputChannels(), 64);
    QCOMPARE(Found("Dante Option Card, Port 5"), static_cast<const cNetObject*>(&card));
}

CZ_TEST_GUILESS_MAIN(tst_OptionCard)
#include "tst_OptionCard.moc"
