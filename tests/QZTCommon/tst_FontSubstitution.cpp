#include "QZTCommon/QZTDefines.h"
#include "TestMain.h"

#include <QFont>

class tst_FontSubstitution : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNamedFamilyFallsBackOnAFreeFont_data();
    void everyNamedFamilyFallsBackOnAFreeFont();
    void sharedFaderLookupsStopWhereTheirFadersStop();
};

void tst_FontSubstitution::initTestCase()
{
    // Nothing maps these until the application asks for it.
    QVERIFY(QFont::substitutes(FONT_ARIAL_NARROW).isEmpty());
    InstallFontSubstitutions();
}

void tst_FontSubstitution::everyNamedFamilyFallsBackOnAFreeFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("substitute");
    QTest::newRow("default") << DEFAULT_FONT_FAMILY << "Liberation Sans";
    QTest::newRow("narrow") << FONT_ARIAL_NARROW << "Liberation Sans Narrow";
    QTest::newRow("rounded") << FONT_ARIAL_ROUNDED_MT_BOLD << "Liberation Sans";
    QTest::newRow("black") << FONT_ARIAL_BLACK << "Liberation Sans";
    QTest::newRow("shell dialog") << FONT_MS_SHELL_DLG_2 << "Liberation Sans";
    QTest::newRow("swiss") << FONT_SWIS721_BT << "Liberation Sans";
    QTest::newRow("swiss light condensed") << FONT_SWIS721_LTCN_BT << "Liberation Sans Narrow";
    QTest::newRow("swiss condensed") << FONT_SWIS721_CN_BT << "Liberation Sans Narrow";
    QTest::newRow("eras tee") << FONT_ERAS_ITC_TEE_MED << "DejaVu Sans";
    QTest::newRow("eras") << FONT_ERAS_MEDIUM_ITC << "DejaVu Sans";
    QTest::newRow("handwriting") << FONT_HANDWRITING << "DejaVu Serif";
    QTest::newRow("good times") << FONT_GOOD_TIMES << "DejaVu Sans";
    QTest::newRow("ordner") << FONT_GF_ORDNER_INVERTED << "DejaVu Sans Condensed";
    QTest::newRow("microgramma") << FONT_MICROGRAMMA_DEE_BOL_EXT << "DejaVu Sans";
    QTest::newRow("digital") << FONT_DIGITAL_7 << "DejaVu Sans Mono";
    QTest::newRow("digital mono") << FONT_DIGITAL_7_MONO << "DejaVu Sans Mono";
    QTest::newRow("raavi") << FONT_RAAVI << "DejaVu Sans";
    QTest::newRow("bradley") << FONT_BRADLEY_HAND_ITC_TT << "DejaVu Serif";
    QTest::newRow("exo") << FONT_EXO_2 << "DejaVu Sans";
}

void tst_FontSubstitution::everyNamedFamilyFallsBackOnAFreeFont()
{
    QFETCH(QString, family);
    QFETCH(QString, substitute);
    const QStringList substitutes = QFont::substitutes(family);
    QVERIFY(!substitutes.isEmpty());
    // Qt keeps substitute families in lower case; families match without case.
    QCOMPARE(substitutes.first(), substitute.toLower());
    QVERIFY(substitutes.contains(QStringLiteral("dejavu sans")));
}

void tst_FontSubstitution::sharedFaderLookupsStopWhereTheirFadersStop()
{
    QCOMPARE(int(FADER_LOOKUP.GetLastIndex()), 255);
    QCOMPARE(int(FADER_LOOKUP_TO_0DB.GetLastIndex()), 196);
    // A word above 0 dB shows the short fader at its top.
    QCOMPARE(int(FADER_LOOKUP_TO_0DB.GetIndex(cFaderLookup::FADER_LAW[230])), 196);
    QCOMPARE(int(FADER_LOOKUP.GetIndex(cFaderLookup::FADER_LAW[230])), 230);
}

CZ_TEST_GUILESS_MAIN(tst_FontSubstitution)
#include "tst_FontSubstitution.moc"
