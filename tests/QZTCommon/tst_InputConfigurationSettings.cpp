#include "QZTCommon/InputConfigurationArchiverRestorer.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <QTextStream>

class tst_InputConfigurationSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultIsAllMono();
    void packsSixtyFourBytesAtTheOffset();
    void messageFormRoundTrips();
    void textFormHasVersionThenOneLinePerPair();
    void textFormRoundTripsKeepingAnyNonZeroValue();
    void wrongVersionLeavesSettingsUnchanged();
    void missingLinesReadAsMono();
    void archiveThenRestoreGivesTheSameSettings();
    void restoreOfAMissingFileKeepsSettings();

private:
    static QString TextOf(const sInputConfigurationSettings& settings)
    {
        QString text;
        QTextStream stream(&text);
        stream << settings;
        return text;
    }

    static sInputConfigurationSettings Read(QString text)
    {
        sInputConfigurationSettings settings;
        settings.mIPStereoConfigurationData.mStereo[63] = 1;
        QTextStream stream(&text);
        stream >> settings;
        return settings;
    }
};

void tst_InputConfigurationSettings::defaultIsAllMono()
{
    const sInputConfigurationSettings settings;
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        QVERIFY(!settings.mIPStereoConfigurationData.IsStereo(pair));
    }
    QVERIFY(settings == sInputConfigurationSettings());
    QVERIFY(!(settings != sInputConfigurationSettings()));
}

void tst_InputConfigurationSettings::packsSixtyFourBytesAtTheOffset()
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[0] = 1;
    settings.mIPStereoConfigurationData.mStereo[63] = 2;
    cTVNetMessage message(80);
    for (int i = 0; i < 80; ++i)
    {
        message.SetDataBufferUBYTE(0xAA, i);
    }
    QCOMPARE(int(settings.GetTVNetMessageLength()), 64);
    QCOMPARE(int(settings.PackTVNetMessage(message, 11)), 75);
    QCOMPARE(int(message.GetDataBufferUBYTE(10)), 0xAA);
    QCOMPARE(int(message.GetDataBufferUBYTE(11)), 1);
    QCOMPARE(int(message.GetDataBufferUBYTE(12)), 0);
    QCOMPARE(int(message.GetDataBufferUBYTE(74)), 2);
    QCOMPARE(int(message.GetDataBufferUBYTE(75)), 0xAA);
}

void tst_InputConfigurationSettings::messageFormRoundTrips()
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[5] = 1;
    cTVNetMessage message(64);
    settings.PackTVNetMessage(message, 0);
    sInputConfigurationSettings read;
    QCOMPARE(int(read.UnpackTVNetMessage(message, 0)), 64);
    QVERIFY(read == settings);
    read.mIPStereoConfigurationData.mStereo[6] = 1;
    QVERIFY(read != settings);
}

void tst_InputConfigurationSettings::textFormHasVersionThenOneLinePerPair()
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[1] = 1;
    const QStringList lines = TextOf(settings).split('\n');
    // 65 lines, each ended, so the split leaves an empty tail.
    QCOMPARE(lines.size(), 66);
    QCOMPARE(lines.at(0), QString("1"));
    QCOMPARE(lines.at(1), QString("0"));
    QCOMPARE(lines.at(2), QString("1"));
    QCOMPARE(lines.at(65), QString());
}

void tst_InputConfigurationSettings::textFormRoundTripsKeepingAnyNonZeroValue()
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[3] = 2;
    settings.mIPStereoConfigurationData.mStereo[63] = 255;
    const QString text = TextOf(settings);
    const sInputConfigurationSettings read = Read(text);
    QVERIFY(read == settings);
    QVERIFY(read.mIPStereoConfigurationData.IsStereo(3));
    QCOMPARE(TextOf(read), text);
}

void tst_InputConfigurationSettings::wrongVersionLeavesSettingsUnchanged()
{
    cTraceCapture traces;
    const sInputConfigurationSettings read = Read("2\n1\n1\n");
    QCOMPARE(int(read.mIPStereoConfigurationData.mStereo[0]), 0);
    QCOMPARE(int(read.mIPStereoConfigurationData.mStereo[63]), 1);
    QCOMPARE(traces.CountErrors("Invalid Version Number"), 1);
}

void tst_InputConfigurationSettings::missingLinesReadAsMono()
{
    cTraceCapture traces;
    const sInputConfigurationSettings read = Read("1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
    for (int pair = 0; pair < 10; ++pair)
    {
        QVERIFY(read.mIPStereoConfigurationData.IsStereo(pair));
    }
    for (int pair = 10; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        QVERIFY(!read.mIPStereoConfigurationData.IsStereo(pair));
    }
    QCOMPARE(traces.Errors().size(), 0);
}

void tst_InputConfigurationSettings::archiveThenRestoreGivesTheSameSettings()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[7] = 1;
    cInputConfigurationArchiverRestorer archiver(settings);
    QVERIFY(archiver.Archive(QDir(directory.path())));

    sInputConfigurationSettings restored;
    cInputConfigurationArchiverRestorer restorer(restored);
    QVERIFY(restorer.Restore(QDir(directory.path()), 1));
    QVERIFY(restored == settings);
}

void tst_InputConfigurationSettings::restoreOfAMissingFileKeepsSettings()
{
    cTraceCapture traces;
    QTemporaryDir directory;
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData.mStereo[0] = 1;
    cInputConfigurationArchiverRestorer restorer(settings);
    QVERIFY(!restorer.Restore(QDir(directory.path()), 1));
    QVERIFY(settings.mIPStereoConfigurationData.IsStereo(0));
    QCOMPARE(traces.Errors().size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_InputConfigurationSettings)
#include "tst_InputConfigurationSettings.moc"
