#include "QZTQtGUIComponents/ProjectUIUtility.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

namespace
{
// A translation that puts the type before its prefix, as some languages do.
class cTypeFirstTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (QByteArray(context) == "cUIArgumentOrderTr" && QByteArray(sourceText) == "%1 %2")
        {
            return QStringLiteral("%2 (%1)");
        }
        return QString();
    }
};

sMixerConfigurationSettings Mains(eMainMixMode mode, bool ganged)
{
    sMixerConfigurationSettings mixer;
    mixer.mMainMixMode = mode;
    mixer.mMainsStereo = ganged;
    return mixer;
}
} // namespace

class tst_ProjectUIUtility : public QObject
{
    Q_OBJECT

private slots:
    void typeNamesTakeTheirPrefixOnlyWhereTheyHaveOne_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("fullWithPrefix");
        QTest::addColumn<QString>("shortWithPrefix");
        QTest::newRow("input") << 1 << "Input"
                               << "Input"
                               << "Ip";
        QTest::newRow("mono group") << 2 << "Group"
                                    << "Mono Group"
                                    << "Grp";
        QTest::newRow("stereo group") << 3 << "Group"
                                      << "Stereo Group"
                                      << "StGrp";
        QTest::newRow("stereo FX send") << 7 << "FX Send"
                                        << "Stereo FX Send"
                                        << "StFX";
        QTest::newRow("main") << 8 << "Main"
                              << "Main"
                              << "Main";
        QTest::newRow("not a strip type") << 9 << "Unused"
                                          << "Unused"
                                          << "";
        QTest::newRow("stereo matrix") << 11 << "Matrix"
                                       << "Stereo Matrix"
                                       << "StMtx";
        QTest::newRow("FX return") << 12 << "FX Return"
                                   << "FX Return"
                                   << "FXRet";
        QTest::newRow("wedge") << 14 << "Wedge"
                               << "Mono Wedge"
                               << "PAFL";
        QTest::newRow("in-ear") << 15 << "IEM"
                                << "Stereo IEM"
                                << "PAFL";
        QTest::newRow("MIDI") << 16 << "MIDI"
                              << "MIDI"
                              << "MIDI";
        QTest::newRow("PAFL") << 18 << "Unused"
                              << "Unused"
                              << "";
        QTest::newRow("none") << 0 << "Unused"
                              << "Unused"
                              << "";
    }
    void typeNamesTakeTheirPrefixOnlyWhereTheyHaveOne()
    {
        QFETCH(int, type);
        QFETCH(QString, full);
        QFETCH(QString, fullWithPrefix);
        QFETCH(QString, shortWithPrefix);
        const eChannelStripType strip = eChannelStripType(type);
        QCOMPARE(cProjectUIUtility::GetChannelTypeFullName(strip, false), full);
        QCOMPARE(cProjectUIUtility::GetChannelTypeFullName(strip, true), fullWithPrefix);
        QCOMPARE(cProjectUIUtility::GetChannelTypeShortName(strip, true), shortWithPrefix);
        QCOMPARE(cProjectUIUtility::GetChannelTypeShortName(strip, false),
                 QString(shortWithPrefix).remove(QRegularExpression("^St")));
    }

    void aTranslationMayPutTheTypeFirst()
    {
        cTypeFirstTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString name = cProjectUIUtility::GetChannelTypeFullName(STEREO_GROUP_CHANNEL, true);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(name, QStringLiteral("Group (Stereo)"));
    }

    void sideTextsNeedAStereoChannel()
    {
        QCOMPARE(cProjectUIUtility::GetStereoSideSuffix(false, true, true), QString());
        QCOMPARE(cProjectUIUtility::GetStereoSideSuffix(true, true, true), QStringLiteral(" Left"));
        QCOMPARE(cProjectUIUtility::GetStereoSideSuffix(true, false, false), QStringLiteral("Right"));
        QCOMPARE(cProjectUIUtility::GetStereoSideShortSuffix(true, false), QStringLiteral("R"));
        QCOMPARE(cProjectUIUtility::GetStereoSideShortSuffix(false, true), QString());
    }

    void defaultColoursFallBackToOff_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("colour");
        QTest::newRow("DCA") << 13 << 1;
        QTest::newRow("in-ear") << 15 << 1;
        QTest::newRow("MIDI") << 16 << 7;
        QTest::newRow("matrix") << 10 << 5;
        QTest::newRow("not a strip type") << 9 << 0;
        QTest::newRow("beyond") << 20 << 0;
    }
    void defaultColoursFallBackToOff()
    {
        QFETCH(int, type);
        QFETCH(int, colour);
        QCOMPARE(int(cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType(type))), colour);
    }

    void mainTextsFollowTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ganged");
        QTest::addColumn<int>("main");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("type");
        QTest::newRow("surround left surround") << 5 << true << 4 << "Main (sL)"
                                                << "Main (sLR)";
        QTest::newRow("surround LFE") << 5 << true << 3 << "Main (LFE)"
                                      << "Main (LFE)";
        QTest::newRow("surround apart") << 5 << false << 5 << "Main (sR)"
                                        << "Main (sR)";
        QTest::newRow("LR ganged") << 1 << true << 1 << "Main (R)"
                                   << "Main (LR)";
        QTest::newRow("LR+M mono") << 3 << false << 2 << "Main (M)"
                                   << "Main (M)";
        QTest::newRow("LR+M fourth") << 3 << false << 3 << "Main 4"
                                     << "Main 4";
        QTest::newRow("none") << 0 << false << 0 << "Main 1"
                              << "Main 1";
    }
    void mainTextsFollowTheMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, ganged);
        QFETCH(int, main);
        QFETCH(QString, audio);
        QFETCH(QString, type);
        const sMixerConfigurationSettings mixer = Mains(eMainMixMode(mode), ganged);
        QCOMPARE(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(main)), audio);
        QCOMPARE(cChannelTypeNames::MainTypeDescription(mixer, UBYTE(main)), type);
    }

    void aMainBeyondSixIsUnknown()
    {
        cTraceCapture traces;
        QCOMPARE(cProjectUIUtility::GetMainChannelTypeDescription(6), QStringLiteral("Unknown Main"));
        QCOMPARE(cProjectUIUtility::GetMainChannelAudioDescription(9), QStringLiteral("Unknown Main"));
        QCOMPARE(traces.CountErrors("GetMainChannelTypeDescription out of range: 6"), 1);
        QCOMPARE(traces.CountErrors("GetMainChannelAudioDescription out of range: 9"), 1);
    }

    void contrastKeepsItsOrder()
    {
        QCOMPARE(cProjectUIUtility::GetContrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(cProjectUIUtility::GetContrastRatio(Qt::black, Qt::white), 1.0 / 21.0);
        // Below the threshold a channel is linear; above it, gamma-expanded.
        QCOMPARE(cProjectUIUtility::GetLuminancePartial(10.0), 10.0 / 255.0 / 12.92);
        QVERIFY(qAbs(cProjectUIUtility::GetLuminance(QColor(128, 128, 128)) - 0.2158605) < 1e-6);
    }

    void stripKeysOfPatchPoints()
    {
        QCOMPARE(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_STEREO_GROUP_OUT, 5)),
                 sChannelStripKey(STEREO_GROUP_CHANNEL, 2));
        QCOMPARE(cProjectUIUtility::GetChannelStripKeyForAudioTarget(
                     sAudioTarget(TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 5)),
                 sChannelStripKey(STEREO_GROUP_CHANNEL, 5));
        QCOMPARE(cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget(TARGET_FX_RETURN_INPUT, 7)),
                 sChannelStripKey(FX_RETURN_CHANNEL, 3));
        QCOMPARE(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_RERIDODO_INPUT, 3)),
                 sChannelStripKey());
        sMixerConfigurationSettings mixer = Mains(MAIN_MIX_MODE_5P1, true);
        mixer.mNumberOfMonoFXSends = 8;
        mixer.mNumberOfStereoFXSends = 4;
        QCOMPARE(cAudioPointStripKeys::ForSource(sAudioSource(SOURCE_MAIN_OUT, 5), mixer),
                 sChannelStripKey(MAIN_CHANNEL, 4));
        QCOMPARE(cAudioPointStripKeys::ForSource(sAudioSource(SOURCE_FX_SEND, 9), mixer),
                 sChannelStripKey(STEREO_FX_SEND_CHANNEL, 1));
        QCOMPARE(cAudioPointStripKeys::ForSource(sAudioSource(SOURCE_FX_SEND, 12), mixer), sChannelStripKey());
        mixer.mMainsStereo = false;
        QCOMPARE(cAudioPointStripKeys::ForSource(sAudioSource(SOURCE_MAIN_OUT, 5), mixer),
                 sChannelStripKey(MAIN_CHANNEL, 5));
    }

    // Without a rack the configuration has no buses; the fixed strips are always there.
    void stripsOutsideTheConfiguration()
    {
        QVERIFY(!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey()));
        QVERIFY(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(INPUT_CHANNEL, 127)));
        QVERIFY(!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(INPUT_CHANNEL, 128)));
        QVERIFY(!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(MONO_GROUP_CHANNEL, 0)));
        for (const eChannelStripType type : {DCA_CHANNEL, FX_RETURN_CHANNEL, MONO_WEDGE_CHANNEL, MIDI_CHANNEL})
        {
            QVERIFY(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(type, 3)));
        }
    }
};

CZ_TEST_GUILESS_MAIN(tst_ProjectUIUtility)
#include "tst_ProjectUIUtility.moc"
