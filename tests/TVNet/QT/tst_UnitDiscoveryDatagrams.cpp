#include "TVNet/QT/FindMe.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/UnitFinder.h"
#include "TestMain.h"

// The discovery datagrams as byte tables; nothing here opens a socket.
class tst_UnitDiscoveryDatagrams : public QObject
{
    Q_OBJECT

private slots:
    void announcementBytes_data();
    void announcementBytes();
    void announcementsParse_data();
    void announcementsParse();
    void queryBytes_data();
    void queryBytes();
    void onlyBareLegacyQueriesAreAnswered_data();
    void onlyBareLegacyQueriesAreAnswered();
    void legacyAnswers_data();
    void legacyAnswers();
    void stringsAreTakenUpToEachNul();
    void unitIdentityIgnoresExtraText();

private:
    static QByteArray Bytes(const char* text, int size) { return QByteArray(text, size); }
};

void tst_UnitDiscoveryDatagrams::announcementBytes_data()
{
    QTest::addColumn<QString>("findName");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QString>("extraText");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("surface") << "QZT Surface Find"
                             << "Stage" << QString() << Bytes("TV_UFV2\0QZT Surface Find\0Stage\0\0", 32);
    QTest::newRow("rack with version") << "QZT Find"
                                       << "Rack" << QString("{\"V\":[\"1\",\"4\",\"0\"]}")
                                       << Bytes("TV_UFV2\0QZT Find\0Rack\0{\"V\":[\"1\",\"4\",\"0\"]}\0", 42);
    QTest::newRow("utf-8 name") << "QZT Find" << QString::fromUtf8("B\xc3\xbchne") << QString()
                                << Bytes("TV_UFV2\0QZT Find\0B\xc3\xbchne\0\0", 25);
}

void tst_UnitDiscoveryDatagrams::announcementBytes()
{
    QFETCH(QString, findName);
    QFETCH(QString, unitName);
    QFETCH(QString, extraText);
    QFETCH(QByteArray, expected);
    QCOMPARE(cFindMe::BuildAnnouncement(findName, unitName, extraText), expected);
}

void tst_UnitDiscoveryDatagrams::announcementsParse_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QString>("extraText");
    QTest::newRow("complete") << Bytes("TV_UFV2\0QZT Find\0Rack\0v\0", 24) << true << "Rack"
                              << "v";
    QTest::newRow("empty extra text") << Bytes("TV_UFV2\0QZT Find\0Rack\0\0", 23) << true << "Rack" << QString();
    QTest::newRow("extra text without NUL") << Bytes("TV_UFV2\0QZT Find\0Rack\0v", 23) << true << "Rack"
                                            << "v";
    QTest::newRow("no extra text") << Bytes("TV_UFV2\0QZT Find\0Rack\0", 22) << false << QString() << QString();
    QTest::newRow("no unit name") << Bytes("TV_UFV2\0QZT Find\0", 17) << false << QString() << QString();
    QTest::newRow("wrong sentinel") << Bytes("TV_UFV3\0QZT Find\0Rack\0\0", 23) << false << QString() << QString();
    QTest::newRow("sentinel prefix") << Bytes("TV_UFV2X\0QZT Find\0Rack\0\0", 24) << false << QString() << QString();
    QTest::newRow("empty") << QByteArray() << false << QString() << QString();
    QTest::newRow("legacy answer") << Bytes("Rack\0", 5) << false << QString() << QString();
    QTest::newRow("utf-8 name") << Bytes("TV_UFV2\0QZT Find\0B\xc3\xbchne\0\0", 25) << true
                                << QString::fromUtf8("B\xc3\xbchne") << QString();
}

void tst_UnitDiscoveryDatagrams::announcementsParse()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, accepted);
    QFETCH(QString, unitName);
    QFETCH(QString, extraText);
    QString parsedFindName;
    QString parsedUnitName;
    QString parsedExtraText;
    QCOMPARE(cMultiUnitFinder::ParseAnnouncement(datagram, parsedFindName, parsedUnitName, parsedExtraText), accepted);
    if (accepted)
    {
        QCOMPARE(parsedFindName, QString("QZT Find"));
        QCOMPARE(parsedUnitName, unitName);
        QCOMPARE(parsedExtraText, extraText);
    }
}

void tst_UnitDiscoveryDatagrams::queryBytes_data()
{
    QTest::addColumn<QString>("findName");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QByteArray>("v2Query");
    QTest::addColumn<QByteArray>("suppressQuery");
    QTest::newRow("rack") << "QZT Find" << false << Bytes("QZT Find\0V2\0", 12) << Bytes("QZT Find\0XX\0", 12);
    QTest::newRow("earlier rack") << "Pelora Rack Reridodo Find" << false
                                  << Bytes("Pelora Rack Reridodo Find\0V2\0", 29)
                                  << Bytes("Pelora Rack Reridodo Find\0XX\0", 29);
    QTest::newRow("controller") << "RC 6 Find" << true << Bytes("RC 6 Find\0V2\0", 13) << Bytes("RC 6 Find\0XX\0", 13);
    QTest::newRow("gpio") << "Orva Find" << true << Bytes("Orva Find\0V2\0", 13) << Bytes("Orva Find\0XX\0", 13);
    QTest::newRow("case matters") << "rc 6 find" << false << Bytes("rc 6 find\0V2\0", 13)
                                  << Bytes("rc 6 find\0XX\0", 13);
}

void tst_UnitDiscoveryDatagrams::queryBytes()
{
    QFETCH(QString, findName);
    QFETCH(bool, legacy);
    QFETCH(QByteArray, v2Query);
    QFETCH(QByteArray, suppressQuery);
    QCOMPARE(cUnitFinder::IsLegacyFindName(findName), legacy);
    QCOMPARE(cUnitFinder::BuildQuery(findName, nullptr), findName.toUtf8());
    QCOMPARE(cUnitFinder::BuildQuery(findName, cUnitFinder::UNIT_FINDER_V2FLAG), v2Query);
    QCOMPARE(cUnitFinder::BuildQuery(findName, cUnitFinder::UNIT_FINDER_SUPPRESS_FLAG), suppressQuery);
}

void tst_UnitDiscoveryDatagrams::onlyBareLegacyQueriesAreAnswered_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("answered");
    QTest::newRow("bare name") << QByteArray("RC 6 Find") << true;
    QTest::newRow("name and NUL") << Bytes("RC 6 Find\0", 10) << false;
    QTest::newRow("V2 query") << Bytes("RC 6 Find\0V2\0", 13) << false;
    QTest::newRow("suppress query") << Bytes("RC 6 Find\0XX\0", 13) << false;
    QTest::newRow("other name") << QByteArray("RC 8 Find") << false;
    QTest::newRow("longer name") << QByteArray("RC 6 Finder") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_UnitDiscoveryDatagrams::onlyBareLegacyQueriesAreAnswered()
{
    QFETCH(QByteArray, query);
    QFETCH(bool, answered);
    QCOMPARE(cFindMe::IsLegacyQuery(query, "RC 6 Find"), answered);
}

void tst_UnitDiscoveryDatagrams::legacyAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("unitName");
    QTest::newRow("with NUL") << Bytes("Desk\0", 5) << "Desk";
    QTest::newRow("without NUL") << QByteArray("Desk") << "Desk";
    QTest::newRow("bytes after NUL") << Bytes("Desk\0junk", 9) << "Desk";
    QTest::newRow("latin-1") << Bytes("B\xfchne\0", 6) << QString::fromLatin1("B\xfchne");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_UnitDiscoveryDatagrams::legacyAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, unitName);
    QCOMPARE(cUnitFinder::UnitNameFromAnswer(answer), unitName);
    if (!unitName.isEmpty())
    {
        QCOMPARE(cUnitFinder::UnitNameFromAnswer(cFindMe::BuildLegacyAnswer(unitName)), unitName);
    }
}

void tst_UnitDiscoveryDatagrams::stringsAreTakenUpToEachNul()
{
    const QByteArray datagram = Bytes("ab\0\0cd", 6);
    int position = 0;
    QString text = "unchanged";
    QVERIFY(cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    QCOMPARE(text, QString("ab"));
    QCOMPARE(position, 3);
    QVERIFY(cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    QCOMPARE(text, QString());
    QCOMPARE(position, 4);
    QVERIFY(cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    QCOMPARE(text, QString("cd"));
    QCOMPARE(position, 6);

    text = "unchanged";
    QVERIFY(!cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    QCOMPARE(text, QString("unchanged"));
    QCOMPARE(position, 6);
    position = 100;
    QVERIFY(!cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    position = -1;
    QVERIFY(!cMultiUnitFinder::TakeStringFromDatagram(datagram, position, text));
    QCOMPARE(text, QString("unchanged"));
}

void tst_UnitDiscoveryDatagrams::unitIdentityIgnoresExtraText()
{
    const sUnit unit{QHostAddress("127.0.0.1"), "Rack", "QZT Find", "1"};
    QVERIFY(unit == (sUnit{QHostAddress("127.0.0.1"), "Rack", "QZT Find", "2"}));
    QVERIFY(unit != (sUnit{QHostAddress("127.0.0.2"), "Rack", "QZT Find", "1"}));
    QVERIFY(unit != (sUnit{QHostAddress("127.0.0.1"), "Rack 2", "QZT Find", "1"}));
    QVERIFY(unit != (sUnit{QHostAddress("127.0.0.1"), "Rack", "QZT Surface Find", "1"}));
}

CZ_TEST_GUILESS_MAIN(tst_UnitDiscoveryDatagrams)
#include "tst_UnitDiscoveryDatagrams.moc"
