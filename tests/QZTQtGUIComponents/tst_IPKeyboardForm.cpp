#include "MessageResultMetaType.h"
#include "QZTQtGUIComponents/IPKeyboardForm.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QLineEdit>
#include <QSignalSpy>

Q_DECLARE_METATYPE(QHostAddress)

namespace
{
QStringList Fields(const cIPKeyboardForm& Keyboard)
{
    QStringList fields;
    for (int octet = 1; octet <= cIPKeyboardForm::NUMBER_OF_OCTETS; ++octet)
    {
        fields.append(Keyboard.findChild<QLineEdit*>(QStringLiteral("mPart%1Edit").arg(octet))->text());
    }
    return fields;
}

// Presses the keyboard's own keys: digits, and "<" for backspace.
void Type(cIPKeyboardForm& Keyboard, const QString& Keys)
{
    for (const QChar key : Keys)
    {
        const QString name = key == QLatin1Char('<') ? QStringLiteral("btnBackSpace") : QStringLiteral("Btn") + key;
        cSwitchWidget* button = Keyboard.findChild<cSwitchWidget*>(name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}
} // namespace

class tst_IPKeyboardForm : public QObject
{
    Q_OBJECT

private slots:
    // Switch labels and popup texts use the project fonts.
    void initTestCase() { cProjectFontManager::Init(1.0f); }
    void typedOctetsAreHeldToAnOctetAndMoveOn_data();
    void typedOctetsAreHeldToAnOctetAndMoveOn();
    void shownAddressFillsTheFields_data();
    void shownAddressFillsTheFields();
    void actionButtonsReportTheirResult();
};

void tst_IPKeyboardForm::typedOctetsAreHeldToAnOctetAndMoveOn_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("address");
    QTest::newRow("full address") << "192168457" << QStringList{"192", "168", "45", "7"} << "192.168.45.7";
    // 256 is no octet: the 6 is refused and the field keeps 25.
    QTest::newRow("octet above 255 refused") << "256" << QStringList{"25", "", "", ""} << "25.0.0.0";
    QTest::newRow("three digits move on") << "2551" << QStringList{"255", "1", "", ""} << "255.1.0.0";
    // 26 cannot take a third digit, so the entry moves on after two.
    QTest::newRow("two digits move on from 26") << "2610" << QStringList{"26", "10", "", ""} << "26.10.0.0";
    QTest::newRow("backspace") << "12<3" << QStringList{"13", "", "", ""} << "13.0.0.0";
    QTest::newRow("last field keeps the focus")
        << "1111111111119" << QStringList{"111", "111", "111", "111"} << "111.111.111.111";
}

void tst_IPKeyboardForm::typedOctetsAreHeldToAnOctetAndMoveOn()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, fields);
    QFETCH(QString, address);
    cIPKeyboardForm keyboard(POPUP_BUTTONS_OK_CANCEL, nullptr);
    keyboard.show();
    keyboard.PrepareForEditing();
    Type(keyboard, keys);
    QCOMPARE(Fields(keyboard), fields);
    QCOMPARE(keyboard.GetAddress(), QHostAddress(address));
}

void tst_IPKeyboardForm::shownAddressFillsTheFields_data()
{
    QTest::addColumn<QHostAddress>("address");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("errors");
    QTest::newRow("IPv4") << QHostAddress("10.1.2.3") << QStringList{"10", "1", "2", "3"} << 0;
    QTest::newRow("null") << QHostAddress() << QStringList{"", "", "", ""} << 0;
    QTest::newRow("IPv6") << QHostAddress("::1") << QStringList{"", "", "", ""} << 1;
}

void tst_IPKeyboardForm::shownAddressFillsTheFields()
{
    QFETCH(QHostAddress, address);
    QFETCH(QStringList, fields);
    QFETCH(int, errors);
    cTraceCapture traces;
    cIPKeyboardForm keyboard(POPUP_BUTTONS_OK_CANCEL, nullptr);
    keyboard.SetAddress(QHostAddress("9.9.9.9"));
    keyboard.SetAddress(address);
    QCOMPARE(Fields(keyboard), fields);
    QCOMPARE(traces.CountErrors(QStringLiteral("IP Address has 1 parts instead of 4")), errors);
}

void tst_IPKeyboardForm::actionButtonsReportTheirResult()
{
    qRegisterMetaType<eMessageResult>("eMessageResult");
    cIPKeyboardForm keyboard(POPUP_BUTTONS_OK_CANCEL, nullptr);
    keyboard.show();
    QSignalSpy results(&keyboard, &cIPKeyboardForm::KeyboardResult);
    QTest::mouseClick(keyboard.findChild<cSwitchWidget*>(QStringLiteral("OK Button 0")), Qt::LeftButton);
    QTest::mouseClick(keyboard.findChild<cSwitchWidget*>(QStringLiteral("Cancel Button 1")), Qt::LeftButton);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).at(1).value<eMessageResult>(), MESSAGE_RESULT_POSITIVE_ACTION);
    QCOMPARE(results.at(1).at(1).value<eMessageResult>(), MESSAGE_RESULT_NO_ACTION);
}

CZ_TEST_MAIN(tst_IPKeyboardForm)
#include "tst_IPKeyboardForm.moc"
