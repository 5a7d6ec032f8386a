#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"

#include "TestMain.h"

#include <QStringList>
#include <QtTest>

// A manager's links follow the units each enquiry names: the old units' links
// go before the new ones come, and the same units again queue nothing.
class tst_UnitLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksFollowTheUnitsOfEachEnquiry_data();
    void linksFollowTheUnitsOfEachEnquiry();
};

void tst_UnitLinks::linksFollowTheUnitsOfEachEnquiry_data()
{
    QTest::addColumn<QStringList>("enquiries");
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("first enquiry") << QStringList{"|"} << QStringList{"link |"};
    QTest::newRow("the same units again") << QStringList{"|", "|"} << QStringList{"link |"};
    QTest::newRow("online with a live rack")
        << QStringList{"|", "Rack/|"} << QStringList{"link |", "remove |", "link Rack/|"};
    QTest::newRow("a live surface, then offline")
        << QStringList{"|", "Rack/|Desk/", "|"}
        << QStringList{"link |", "remove |", "link Rack/|Desk/", "remove Rack/|Desk/", "link |"};
}

void tst_UnitLinks::linksFollowTheUnitsOfEachEnquiry()
{
    QFETCH(QStringList, enquiries);
    QFETCH(QStringList, queued);
    QStringList made;
    cUnitLinks links(
        [&made](const QByteArray& rack, const QByteArray& surface, bool remove)
        { made << QString::fromLatin1((remove ? "remove " : "link ") + rack + '|' + surface); });
    for (const QString& enquiry : enquiries)
    {
        const QStringList prefixes = enquiry.split('|');
        links.MoveTo(prefixes[0].toLatin1(), prefixes[1].toLatin1());
    }
    QCOMPARE(made, queued);
}

CZ_TEST_GUILESS_MAIN(tst_UnitLinks)
#include "tst_UnitLinks.moc"
