#include "TestMain.h"
#include "TouchScreen/Forms/Setup/Config/WordClockOutListItem.h"

#include <QTranslator>

namespace
{
// Marks every text it is asked for in the word clock list's context, so a
// test sees which context the item looked its text up in.
class cContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "Audio source/destination" ? QString("<%1>").arg(sourceText) : QString();
    }
};
} // namespace

class tst_WordClockOutListItem : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRatesListText_data();
    void showsTheRatesListText();
    void translatesInTheAudioSourceContext();
};

void tst_WordClockOutListItem::showsTheRatesListText_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");

    QTest::newRow("off") << 0 << "Off";
    QTest::newRow("44.1 kHz") << 1 << "44.1kHz";
    QTest::newRow("48 kHz") << 2 << "48kHz";
    QTest::newRow("96 kHz") << 3 << "96kHz";
    QTest::newRow("unknown rate") << 4 << "";
}

void tst_WordClockOutListItem::showsTheRatesListText()
{
    QFETCH(int, rate);
    QFETCH(QString, text);

    QObject list;
    auto* item = new cWordClockOutListItem(eWordClockOut(rate), &list);
    QCOMPARE(item->GetDescription(), text);
    QCOMPARE(int(item->GetRate()), rate);
    QCOMPARE(item->parent(), &list);
}

void tst_WordClockOutListItem::translatesInTheAudioSourceContext()
{
    cContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const cWordClockOutListItem item(WORD_CLOCK_OUT_48K, nullptr);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(item.GetDescription(), QString("<48kHz>"));
}

CZ_TEST_GUILESS_MAIN(tst_WordClockOutListItem)
#include "tst_WordClockOutListItem.moc"
