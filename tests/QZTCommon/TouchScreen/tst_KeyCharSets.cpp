#include "QZTCommon/TouchScreen/CharSetValidator.h"
#include "QZTCommon/TouchScreen/KeyCharSets.h"

#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
// The four positions of a key as a string; a key without a character at a
// position shows a dot there.
QString Key(eCharSet Set, int Row, int Button)
{
    QString key;
    for (int position = 0; position < 4; ++position)
    {
        const char character = cKeyCharSets::GetChar(Set, UBYTE(Row), UBYTE(Button), UBYTE(position));
        key.append(character != 0 ? QChar::fromLatin1(character) : QLatin1Char('.'));
    }
    return key;
}
} // namespace

class tst_KeyCharSets : public QObject
{
    Q_OBJECT

private slots:
    void keysGiveTheirCharacters_data();
    void keysGiveTheirCharacters();
    void setsHaveTheirShapes_data();
    void setsHaveTheirShapes();
    void placesOutsideASetGiveNothing_data();
    void placesOutsideASetGiveNothing();
    void unknownSetFallsBackToLettersAndDigits();
    void unknownSetIdOfARecordGivesNothing();
    void validatorTakesWhatTheKeyboardTypes_data();
    void validatorTakesWhatTheKeyboardTypes();
};

void tst_KeyCharSets::keysGiveTheirCharacters_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("key");
    QTest::newRow("full digit") << 0 << 0 << 1 << "!11!";
    QTest::newRow("full backtick") << 0 << 0 << 0 << "~``~";
    QTest::newRow("full letter") << 0 << 1 << 0 << ".qQQ";
    QTest::newRow("full slash") << 0 << 1 << 12 << "?//?";
    QTest::newRow("full quote") << 0 << 2 << 10 << "\"''\"";
    QTest::newRow("full backslash") << 0 << 3 << 9 << "|\\\\|";
    QTest::newRow("name digit") << 1 << 0 << 10 << ".00.";
    QTest::newRow("name first key") << 1 << 0 << 0 << "....";
    QTest::newRow("name minus") << 1 << 0 << 11 << "_--_";
    QTest::newRow("name bracket") << 1 << 1 << 11 << "}]]}";
    QTest::newRow("name slash") << 1 << 1 << 12 << "....";
    QTest::newRow("name semicolon") << 1 << 2 << 9 << "....";
    QTest::newRow("name comma") << 1 << 3 << 7 << "....";
    QTest::newRow("name m") << 1 << 3 << 6 << ".mMM";
    QTest::newRow("letters minus") << 2 << 0 << 11 << "....";
    QTest::newRow("letters equals") << 2 << 0 << 12 << "....";
    QTest::newRow("letters bracket") << 2 << 1 << 10 << "....";
    QTest::newRow("letters p") << 2 << 1 << 9 << ".pPP";
    QTest::newRow("printable backtick") << 3 << 0 << 0 << ".`..";
    QTest::newRow("printable two") << 3 << 0 << 2 << ".22.";
    QTest::newRow("printable three") << 3 << 0 << 3 << "#33#";
    QTest::newRow("printable bar") << 3 << 3 << 9 << "|..|";
    QTest::newRow("decimal five") << 4 << 1 << 0 << ".55.";
    QTest::newRow("hex nine") << 5 << 2 << 1 << ".99.";
    QTest::newRow("hex A") << 5 << 2 << 2 << ".AAA";
    QTest::newRow("hex F") << 5 << 3 << 3 << ".FFF";
}

void tst_KeyCharSets::keysGiveTheirCharacters()
{
    QFETCH(int, set);
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(QString, key);
    cTraceCapture traces;
    QCOMPARE(Key(eCharSet(set), row, button), key);
    QVERIFY(traces.Errors().isEmpty());
}

void tst_KeyCharSets::setsHaveTheirShapes_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QVector<int>>("rows");
    for (int set = 0; set < 4; ++set)
    {
        QTest::addRow("set %d", set) << set << QVector<int>{13, 13, 11, 10};
    }
    QTest::newRow("decimal") << 4 << QVector<int>{5, 5};
    QTest::newRow("hexadecimal") << 5 << QVector<int>{4, 4, 4, 4};
}

void tst_KeyCharSets::setsHaveTheirShapes()
{
    QFETCH(int, set);
    QFETCH(QVector<int>, rows);
    const sCharSet* charSet = cKeyCharSets::GetCharSet(eCharSet(set));
    QCOMPARE(int(charSet->meCharSet), set);
    QCOMPARE(int(charSet->mRows), rows.size());
    for (int row = 0; row < rows.size(); ++row)
    {
        QCOMPARE(int(charSet->mButtonsPerRow[row]), rows[row]);
    }
}

void tst_KeyCharSets::placesOutsideASetGiveNothing_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("trace");
    QTest::newRow("row") << 4 << 2 << 0 << 1 << "GetChar Row out of range: 2";
    QTest::newRow("button") << 4 << 0 << 5 << 1 << "GetChar ButtonInRow out of range: 5";
    // Row 3 is padded to the stride in the table; the padding is not a key.
    QTest::newRow("padding") << 0 << 3 << 10 << 1 << "GetChar ButtonInRow out of range: 10";
    QTest::newRow("position") << 0 << 0 << 0 << 4 << "GetChar CharPosition out of range: 4";
    QTest::newRow("row first") << 5 << 200 << 200 << 200 << "GetChar Row out of range: 200";
}

void tst_KeyCharSets::placesOutsideASetGiveNothing()
{
    QFETCH(int, set);
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(int, position);
    QFETCH(QString, trace);
    cTraceCapture traces;
    QCOMPARE(int(cKeyCharSets::GetChar(eCharSet(set), UBYTE(row), UBYTE(button), UBYTE(position))), 0);
    QCOMPARE(traces.Errors().size(), 1);
    QCOMPARE(traces.CountErrors(trace), 1);
}

void tst_KeyCharSets::unknownSetFallsBackToLettersAndDigits()
{
    cTraceCapture traces;
    QCOMPARE(cKeyCharSets::GetCharSet(eCharSet(6)), cKeyCharSets::GetCharSet(CHAR_SET_LETTERS_AND_DIGITS));
    QCOMPARE(traces.CountErrors("GetCharSet CharSet out of range: 6"), 1);
    QCOMPARE(cKeyCharSets::GetChar(eCharSet(-1), 0, 11, 1), char(0));
    QCOMPARE(cKeyCharSets::GetChar(eCharSet(9), 1, 0, 2), 'Q');
    QCOMPARE(traces.CountErrors("GetCharSet CharSet out of range: "), 3);
}

void tst_KeyCharSets::unknownSetIdOfARecordGivesNothing()
{
    const UBYTE rows[] = {1};
    const sCharSet record(eCharSet(7), 1, rows);
    cTraceCapture traces;
    QCOMPARE(int(record.GetChar(0, 0, 1)), 0);
    QCOMPARE(traces.CountErrors("GetChar meCharSet out of range: 7"), 1);
}

void tst_KeyCharSets::validatorTakesWhatTheKeyboardTypes_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("empty") << 2 << 8 << "" << int(QValidator::Intermediate);
    QTest::newRow("letters and space") << 2 << 8 << "Kick In" << int(QValidator::Acceptable);
    QTest::newRow("too long") << 2 << 8 << "Kick Drum" << int(QValidator::Invalid);
    QTest::newRow("minus not in set 2") << 2 << 8 << "Kick-In" << int(QValidator::Invalid);
    QTest::newRow("minus in set 1") << 1 << 8 << "Kick-In" << int(QValidator::Acceptable);
    QTest::newRow("brace from shift") << 1 << 8 << "{Vox}" << int(QValidator::Acceptable);
    QTest::newRow("at sign not in set 3") << 3 << 20 << "a@b" << int(QValidator::Invalid);
    QTest::newRow("at sign in set 0") << 0 << 20 << "a@b" << int(QValidator::Acceptable);
    QTest::newRow("bar in set 3") << 3 << 20 << "a|b" << int(QValidator::Acceptable);
    QTest::newRow("lower hex") << 5 << 4 << "ff" << int(QValidator::Invalid);
    QTest::newRow("upper hex") << 5 << 4 << "FF 0" << int(QValidator::Acceptable);
    QTest::newRow("not latin") << 0 << 8 << QString::fromUtf8("caf\u00e9") << int(QValidator::Invalid);
}

void tst_KeyCharSets::validatorTakesWhatTheKeyboardTypes()
{
    QFETCH(int, set);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(int, state);
    cCharSetValidator validator(eCharSet(set), maxLength);
    int position = 0;
    QCOMPARE(int(validator.validate(text, position)), state);
}

CZ_TEST_GUILESS_MAIN(tst_KeyCharSets)
#include "tst_KeyCharSets.moc"
