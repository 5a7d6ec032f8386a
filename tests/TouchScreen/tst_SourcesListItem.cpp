#include "TouchScreen/Core/SourcesListItem.h"

#include "TestMain.h"

class tst_SourcesListItem : public QObject
{
    Q_OBJECT

private slots:
    void eachGroupHasItsName_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("name");
        const char* const names[] = {
            "Unassigned",         "Surface Sockets", "Surface EX 5/6", "Surface I/O Port 4", "Surface I/O Port 5",
            "RurOdaz Sockets",    "RurOdaz EX 1/2",  "RurOdaz EX 3/4", "RurOdaz I/O Port 1", "RurOdaz I/O Port 2",
            "RurOdaz I/O Port 3", "Rack FX",         "Zarel",          "Main gigaVNX"};
        for (int selection = 0; selection < int(sizeof(names) / sizeof(names[0])); ++selection)
        {
            QTest::addRow("%d", selection) << selection << QString(names[selection]);
        }
        QTest::newRow("past the list") << 14 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void eachGroupHasItsName()
    {
        QFETCH(int, selection);
        QObject parent;
        const cSourcesListItem item(eSourceSelection(selection), &parent);
        QTEST(item.GetDescription(), "name");
        QCOMPARE(int(item.GetSourceSelection()), selection);
    }
};

CZ_TEST_GUILESS_MAIN(tst_SourcesListItem)
#include "tst_SourcesListItem.moc"
