#include "QZTQtGUIComponents/ListSelectionPopup.h"
#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"

#include "TestMain.h"

class tst_ListSelectionPopup : public QObject
{
    Q_OBJECT

private slots:
    void displayPanelIsTheListPopupPanelAtThePopupsSize();
    void emptyPopupHasNoPanel();
};

void tst_ListSelectionPopup::displayPanelIsTheListPopupPanelAtThePopupsSize()
{
    cListSelectionPopup popup;
    popup.resize(200, 120);
    const QImage panel = popup.CreateDisplayPanel();
    QCOMPARE(panel.size(), QSize(200, 120));
    QCOMPARE(panel,
             cProjectGraphicsFactory::CreatePanelBackground(QSize(200, 120), QStringLiteral("LIST_POPUP_PANEL")));
    // A style the factory does not know would give no picture at all.
    QVERIFY(cProjectGraphicsFactory::CreatePanelBackground(QSize(200, 120), QStringLiteral("NO_SUCH_PANEL")).isNull());
}

void tst_ListSelectionPopup::emptyPopupHasNoPanel()
{
    cListSelectionPopup popup;
    popup.resize(0, 120);
    QVERIFY(popup.CreateDisplayPanel().isNull());
}

CZ_TEST_MAIN(tst_ListSelectionPopup)
#include "tst_ListSelectionPopup.moc"
