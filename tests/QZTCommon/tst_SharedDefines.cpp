#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "TestMain.h"

namespace
{
// Buttons a popup shows: every detail with a text.
int ShownButtons(const sButtonDetail* buttons, int count)
{
    int shown = 0;
    for (int index = 0; index < count; ++index)
    {
        shown += buttons[index].mText.isEmpty() ? 0 : 1;
    }
    return shown;
}
} // namespace

class tst_SharedDefines : public QObject
{
    Q_OBJECT
private slots:
    void derivedColoursMatchTheColourClass_data();
    void derivedColoursMatchTheColourClass();
    void tablesEndWhereExpected();
    void unitTypesAreLookedUpByValue_data();
    void unitTypesAreLookedUpByValue();
    void classIndexFollowsTheClassOrder_data();
    void classIndexFollowsTheClassOrder();
    void popupSetsShowTheirButtons();
    void buttonsReportTheirResults();
    void blankPasswordHashIsTheScramblersSixteenSpaces();
    void keysAndNamesAreCompletedWithArguments();
};

void tst_SharedDefines::derivedColoursMatchTheColourClass_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("scale darker by 200") << 48 << QColor(14, 14, 14);
    QTest::newRow("edit box darker by 300") << 107 << QColor(62, 74, 83);
    QTest::newRow("list red darker by 130") << 118 << QColor(196, 0, 0);
    QTest::newRow("EQ curve translucent") << 44 << QColor(0, 174, 239, 102);
    QTest::newRow("panel translucent") << 46 << QColor(82, 87, 92, 150);
    QTest::newRow("green translucent") << 95 << QColor(46, 204, 113, 200);
    QTest::newRow("red translucent") << 102 << QColor(250, 60, 60, 200);
    QTest::newRow("own value") << 103 << QColor(200, 200, 40, 150);
    QTest::newRow("meter gradient green") << 77 << QColor(1, 105, 56);
    QTest::newRow("last") << 132 << QColor(14, 12, 13);
}

void tst_SharedDefines::derivedColoursMatchTheColourClass()
{
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QCOMPARE(ROLE_COLOURS[role - 1], colour);
}

void tst_SharedDefines::tablesEndWhereExpected()
{
    QCOMPARE(BASE_COLOURS[36].alpha(), 0);
    QCOMPARE(BASE_COLOURS[51], QColor(255, 255, 255, 200));
    QCOMPARE(PALETTE_COLOURS[0], QColor(0, 6, 34));
    QCOMPARE(PALETTE_COLOURS[NUMBER_OF_PALETTE_COLOURS - 1], QColor(255, 255, 255, 220));
    QCOMPARE(PALETTE_BASE_GREY, QColor(225, 225, 225));
    QCOMPARE(CHANNEL_COLOURS[0], QColor(45, 45, 45));
    QCOMPARE(CHANNEL_COLOURS[7], QColor(230, 231, 232));
}

void tst_SharedDefines::unitTypesAreLookedUpByValue_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fxClass");
    QTest::addColumn<int>("descriptorLast");
    QTest::newRow("speaker matrix after 18") << 13 << "Speaker Matrix"
                                             << "Speaker Matrix" << 7;
    QTest::newRow("FX V3 test") << 14 << "FX V3 Test"
                                << "FX Version 3" << 8;
    QTest::newRow("de-esser name has no hyphen") << 21 << "De Esser"
                                                 << "De-Esser" << 2;
    QTest::newRow("last") << 35 << "Dimension"
                          << "Dimension Chorus" << 2;
    QTest::newRow("unknown gives the empty rack") << 36 << "Empty Rack"
                                                  << "Empty Rack" << 2;
}

void tst_SharedDefines::unitTypesAreLookedUpByValue()
{
    QFETCH(int, unitType);
    QFETCH(QString, name);
    QFETCH(QString, fxClass);
    QFETCH(int, descriptorLast);
    const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(unitType));
    QCOMPARE(record.mName, name);
    QCOMPARE(record.mClass, fxClass);
    QCOMPARE(int(record.mDescriptor.mBytes[2]), descriptorLast);
}

void tst_SharedDefines::classIndexFollowsTheClassOrder_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("index");
    QTest::newRow("tremelo is an empty rack") << 6 << 19;
    QTest::newRow("channel model is an empty rack") << 30 << 19;
    QTest::newRow("reverb") << 1 << 0;
    QTest::newRow("stereo tap delay") << 33 << 1;
    QTest::newRow("dimension") << 35 << 18;
    QTest::newRow("delays are outside the order") << 2 << -1;
}

void tst_SharedDefines::classIndexFollowsTheClassOrder()
{
    QFETCH(int, unitType);
    QFETCH(int, index);
    QCOMPARE(cFXUnit::GetFXClassTypeIndex(cFXGUIIdentity::GetSFXUnitType(eFXUnitType(unitType)).mClass), index);
}

void tst_SharedDefines::popupSetsShowTheirButtons()
{
    QCOMPARE(ShownButtons(POPUP_BUTTONS_NONE, POPUP_BUTTON_COUNT), 0);
    QCOMPARE(ShownButtons(POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_BUTTON_COUNT), 3);
    QCOMPARE(POPUP_BUTTONS_APPLY_DISCARD_CANCEL[2].mStyle, MOMENTARY_DEFAULT);
    QCOMPARE(ShownButtons(ENTRY_BUTTONS_ENTER_APPLY_CLOSE, ENTRY_BUTTON_COUNT), 3);
    QCOMPARE(POPUP_BUTTONS_OK_CANCEL[1].mStyle, MOMENTARY_RED);
}

void tst_SharedDefines::buttonsReportTheirResults()
{
    QCOMPARE(BUTTON_CANCEL.mResult, MESSAGE_RESULT_NO_ACTION);
    QCOMPARE(BUTTON_RETURN.mResult, MESSAGE_RESULT_NO_ACTION);
    QCOMPARE(BUTTON_CLOSE.mResult, MESSAGE_RESULT_NEGATIVE_ACTION);
    QCOMPARE(BUTTON_DISCARD.mResult, MESSAGE_RESULT_NEGATIVE_ACTION);
    QCOMPARE(BUTTON_NO.mResult, MESSAGE_RESULT_NEGATIVE_ACTION);
    QCOMPARE(BUTTON_ENTER.mResult, MESSAGE_RESULT_CUSTOM_ACTION);
    QCOMPARE(MESSAGE_POPUP_BUTTONS_YES_NO[0].mText, POPUP_BUTTONS_YES_NO[0].mText);
}

void tst_SharedDefines::blankPasswordHashIsTheScramblersSixteenSpaces()
{
    QCOMPARE(BLANK_PASSWORD_HASH, cEncryption::EncryptPassword("                "));
    QVERIFY(BLANK_PASSWORD_HASH != cEncryption::EncryptPassword("secret          "));
}

void tst_SharedDefines::keysAndNamesAreCompletedWithArguments()
{
    QCOMPARE(SETTINGS_EXPANDER_SLOT_CARD_ID.arg(2).arg(3), QStringLiteral("EX32 2/Slot 3 CardId"));
    QCOMPARE(CUSTOM_METERING_FILE_NAME.arg(4), QStringLiteral("Custom4.dat"));
    QCOMPARE(USER_PROFILE_NAME.arg(4), QStringLiteral("User 4"));
}

CZ_TEST_GUILESS_MAIN(tst_SharedDefines)
#include "tst_SharedDefines.moc"
