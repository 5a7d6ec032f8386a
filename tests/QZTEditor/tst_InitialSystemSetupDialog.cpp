#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/InitialSystemSetupDialog.h"
#include "QZTEditor/OfflineSystemManager.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>
#include <functional>

// The first-start question, driven the way a user answers it: the modal run
// is answered from inside its own event loop.
class tst_InitialSystemSetupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshSettingsOfferRX64AndKS1WithTheBoxTicked();
    void okWithTheBoxUntickedStoresTheChoiceAndAccepts_data();
    void okWithTheBoxUntickedStoresTheChoiceAndAccepts();
    void closingWithoutOKRejectsAndStoresNothing();
    void storedModelThatIsNotOfferedCannotBeConfirmed();

private:
    // Runs the dialog modally and hands it to the answer once it shows;
    // a dialog that is still open after ten seconds is rejected.
    static bool RunAnswered(const std::function<void(QDialog*, cInitialSystemSetupDialog*)>& answer);
    static QQuickItem* Item(cInitialSystemSetupDialog* view, const char* name);
    static void Click(cInitialSystemSetupDialog* view, QQuickItem* item);
};

bool tst_InitialSystemSetupDialog::RunAnswered(const std::function<void(QDialog*, cInitialSystemSetupDialog*)>& answer)
{
    QTimer::singleShot(0,
                       [answer]
                       {
                           for (QWidget* widget : QApplication::topLevelWidgets())
                           {
                               auto* dialog = qobject_cast<QDialog*>(widget);
                               auto* view =
                                   dialog != nullptr ? dialog->findChild<cInitialSystemSetupDialog*>() : nullptr;
                               if (view != nullptr)
                               {
                                   QPointer<QDialog> guard(dialog);
                                   QTimer::singleShot(10000, dialog,
                                                      [guard]
                                                      {
                                                          if (guard)
                                                          {
                                                              guard->reject();
                                                          }
                                                      });
                                   answer(dialog, view);
                                   return;
                               }
                           }
                       });
    return cInitialSystemSetupDialog::Run();
}

QQuickItem* tst_InitialSystemSetupDialog::Item(cInitialSystemSetupDialog* view, const char* name)
{
    return view->rootObject() != nullptr ? view->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

void tst_InitialSystemSetupDialog::Click(cInitialSystemSetupDialog* view, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void tst_InitialSystemSetupDialog::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_InitialSystemSetupDialog"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    cOfflineSystemManager::RegisterQmlType();
}

void tst_InitialSystemSetupDialog::init()
{
    QSettings().clear();
}

void tst_InitialSystemSetupDialog::freshSettingsOfferRX64AndKS1WithTheBoxTicked()
{
    QString rack;
    QString surface;
    bool ticked = false;
    QSize windowSize;
    QSize viewSize;
    const bool accepted = RunAnswered(
        [&](QDialog* dialog, cInitialSystemSetupDialog* view)
        {
            rack = Item(view, "mixRackCombo")->property("currentText").toString();
            surface = Item(view, "surfaceCombo")->property("currentText").toString();
            ticked = Item(view, "showOnStartupCheckBox")->property("checked").toBool();
            windowSize = dialog->size();
            viewSize = QSize(int(view->rootObject()->width()), int(view->rootObject()->height()));
            dialog->reject();
        });
    QVERIFY(!accepted);
    QCOMPARE(rack, QStringLiteral("RX64"));
    QCOMPARE(surface, QStringLiteral("KS-1"));
    QVERIFY(ticked);
    // The window takes the size of the document's root.
    QVERIFY(!viewSize.isEmpty());
    QCOMPARE(windowSize, viewSize);
}

void tst_InitialSystemSetupDialog::okWithTheBoxUntickedStoresTheChoiceAndAccepts_data()
{
    QTest::addColumn<int>("rackRow");
    QTest::addColumn<int>("surfaceRow");
    QTest::addColumn<int>("rackType");
    QTest::addColumn<int>("surfaceType");

    QTest::newRow("defaults") << -1 << -1 << 3 << 9;
    QTest::newRow("RX32 KC-2") << 1 << 4 << 1 << 13;
    QTest::newRow("RX0 KS-3") << 0 << 2 << 7 << 11;
}

void tst_InitialSystemSetupDialog::okWithTheBoxUntickedStoresTheChoiceAndAccepts()
{
    QFETCH(int, rackRow);
    QFETCH(int, surfaceRow);
    QFETCH(int, rackType);
    QFETCH(int, surfaceType);

    const bool accepted = RunAnswered(
        [&](QDialog*, cInitialSystemSetupDialog* view)
        {
            if (rackRow >= 0)
            {
                Item(view, "mixRackCombo")->setProperty("currentIndex", rackRow);
                Item(view, "surfaceCombo")->setProperty("currentIndex", surfaceRow);
            }
            Click(view, Item(view, "showOnStartupCheckBox"));
            Click(view, Item(view, "okButton"));
        });
    QVERIFY(accepted);
    const QSettings settings;
    QCOMPARE(settings.value(SETTINGS_SHOW_INITIAL_SETUP).toBool(), false);
    QCOMPARE(settings.value(SETTINGS_MIX_RACK_ID).toInt(), rackType);
    QCOMPARE(settings.value(SETTINGS_CONSOLE_ID).toInt(), surfaceType);
}

void tst_InitialSystemSetupDialog::closingWithoutOKRejectsAndStoresNothing()
{
    const bool accepted =
        RunAnswered([](QDialog* dialog, cInitialSystemSetupDialog*) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(!accepted);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_InitialSystemSetupDialog::storedModelThatIsNotOfferedCannotBeConfirmed()
{
    QSettings().setValue(SETTINGS_MIX_RACK_ID, int(UNIT_TYPE_UNKNOWN_RERIDODO));
    bool okEnabled = true;
    const bool accepted = RunAnswered(
        [&](QDialog* dialog, cInitialSystemSetupDialog* view)
        {
            okEnabled = Item(view, "okButton")->property("enabled").toBool();
            Click(view, Item(view, "okButton"));
            dialog->reject();
        });
    QVERIFY(!accepted);
    QVERIFY(!okEnabled);
    QCOMPARE(QSettings().value(SETTINGS_MIX_RACK_ID).toInt(), int(UNIT_TYPE_UNKNOWN_RERIDODO));
}

CZ_TEST_MAIN(tst_InitialSystemSetupDialog)
#include "tst_InitialSystemSetupDialog.moc"
