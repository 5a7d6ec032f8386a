#include "QZTCommon/MeteringUtility.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterDriverWrapper.h"
#include "TouchScreen/Core/GUIMeteringUtility.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
sMeterPoint Point(int type, int number)
{
    sMeterPoint point;
    point.mMeterType = eMeterType(type);
    point.mTypeNumber = UBYTE(number);
    return point;
}
} // namespace

class tst_GUIMeteringUtility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rightHandPointFollowsTheTypeTable_data();
    void rightHandPointFollowsTheTypeTable();
    void typeWithoutRightHandPointIsTracedAndGivesNull_data();
    void typeWithoutRightHandPointIsTracedAndGivesNull();
    void meterSourceDescriptionsAndInvalidTypes_data();
    void meterSourceDescriptionsAndInvalidTypes();
    void driverLinksToTheRepeater_data();
    void driverLinksToTheRepeater();
    void nullDriverIsIgnored();

private:
    QList<UWORD> RepeaterParameters() const;

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
};

void tst_GUIMeteringUtility::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
}

void tst_GUIMeteringUtility::cleanup()
{
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

QList<UWORD> tst_GUIMeteringUtility::RepeaterParameters() const
{
    QList<UWORD> parameters;
    for (const sParameterLinkingCommand& command : mBuilder->mCommands)
    {
        if (QByteArray(command.mSourcePath) == "Metering Repeater")
        {
            parameters += command.mSourceParam;
        }
    }
    return parameters;
}

void tst_GUIMeteringUtility::rightHandPointFollowsTheTypeTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rightType");
    QTest::addColumn<int>("rightNumber");
    QTest::newRow("input post attenuator") << 1 << 4 << 1 << 5;
    QTest::newRow("input post delay") << 5 << 0 << 5 << 1;
    QTest::newRow("mix post attenuator") << 10 << 2 << 10 << 3;
    QTest::newRow("mix post insert") << 16 << 62 << 16 << 63;
    QTest::newRow("monitor 4 to 5") << 19 << 1 << 20 << 1;
    QTest::newRow("fx kind 1") << 24 << 3 << 25 << 3;
    QTest::newRow("fx kind 3") << 26 << 6 << 25 << 6;
    QTest::newRow("fx kind 4") << 27 << 0 << 28 << 0;
    QTest::newRow("fx output") << 29 << 2 << 30 << 2;
    QTest::newRow("fx kind 6") << 31 << 7 << 32 << 7;
    QTest::newRow("dynamics 59") << 59 << 10 << 59 << 11;
    QTest::newRow("dynamics 60") << 60 << 0 << 60 << 1;
    QTest::newRow("pafl") << 61 << 0 << 62 << 0;
}

void tst_GUIMeteringUtility::rightHandPointFollowsTheTypeTable()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, rightType);
    QFETCH(int, rightNumber);
    QVERIFY(sMeterPoint::HasRHSMeterPoint(eMeterType(type)));
    const sMeterPoint right = Point(type, number).GetRHSMeterPoint();
    QCOMPARE(int(right.mMeterType), rightType);
    QCOMPARE(int(right.mTypeNumber), rightNumber);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_GUIMeteringUtility::typeWithoutRightHandPointIsTracedAndGivesNull_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0;
    QTest::newRow("gate sidechain") << 6;
    QTest::newRow("gate reduction") << 8;
    QTest::newRow("mix sidechain") << 17;
    QTest::newRow("monitor 5") << 20;
    QTest::newRow("fx kind 2") << 25;
    QTest::newRow("dynamics 58") << 58;
    QTest::newRow("pafl right") << 62;
    QTest::newRow("beyond the table") << 200;
}

void tst_GUIMeteringUtility::typeWithoutRightHandPointIsTracedAndGivesNull()
{
    QFETCH(int, type);
    QVERIFY(!sMeterPoint::HasRHSMeterPoint(eMeterType(type)));
    const sMeterPoint right = Point(type, 7).GetRHSMeterPoint();
    QCOMPARE(int(right.mMeterType), 0);
    QCOMPARE(int(right.mTypeNumber), 0);
    QCOMPARE(mTraces->CountErrors(
                 QStringLiteral("Cant create a RHS Meter point for eMeterType:%1,  TypeNumber:7").arg(type)),
             1);
}

void tst_GUIMeteringUtility::meterSourceDescriptionsAndInvalidTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("description");
    QTest::newRow("input post attenuation") << 1 << "Post Digital Attenuation";
    QTest::newRow("input post gate") << 3 << "Post Gate/PEQ";
    QTest::newRow("input gate sidechain") << 6 << "Post Gate Sidechain";
    QTest::newRow("mix post matrix") << 11 << "Post Mix Matrix";
    QTest::newRow("mix post neq") << 13 << "Post NEQ";
    QTest::newRow("mix post insert") << 16 << "Post Insert Return";
    QTest::newRow("mix sidechain") << 17 << "Post Compressor Sidechain";
    QTest::newRow("gate reduction") << 8 << "";
    QTest::newRow("none") << 0 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("mix reduction") << 18 << "";
}

void tst_GUIMeteringUtility::meterSourceDescriptionsAndInvalidTypes()
{
    QFETCH(int, type);
    QFETCH(QString, description);
    QCOMPARE(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(type)), description);
    const int traces = description.isEmpty() ? 1 : 0;
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Invalid Meter Type: %1").arg(type)), traces);
    QCOMPARE(mTraces->Errors().size(), traces);
}

void tst_GUIMeteringUtility::driverLinksToTheRepeater_data()
{
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rightType");
    QTest::addColumn<int>("rightNumber");
    QTest::addColumn<int>("errors");
    // A right type of 0: only the left meter is linked.
    QTest::newRow("mono input") << false << 1 << 3 << 0 << 0 << 0;
    QTest::newRow("stereo input") << true << 1 << 2 << 1 << 3 << 0;
    QTest::newRow("stereo monitor") << true << 19 << 0 << 20 << 0 << 0;
    QTest::newRow("mono monitor") << false << 19 << 0 << 0 << 0 << 0;
    QTest::newRow("stereo mix") << true << 15 << 8 << 15 << 9 << 0;
    // A type without a right-hand meter is shown on the left only, untraced.
    QTest::newRow("stereo talkback") << true << 22 << 0 << 0 << 0 << 0;
}

void tst_GUIMeteringUtility::driverLinksToTheRepeater()
{
    QFETCH(bool, stereo);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, rightType);
    QFETCH(int, rightNumber);
    QFETCH(int, errors);
    cStereoReadyMeterContainer container(nullptr, stereo);
    container.GetLeftMeter()->Init(0);
    container.GetRightMeter()->Init(0);
    cStereoReadyMeterDriverWrapper driver(&container, "Test Meter ");
    mBuilder->mCommands.clear();
    cGUIMeteringUtility::LinkToMeteringRepeater(&driver, Point(type, number));
    QList<UWORD> expected{cMeteringUtility::GetParamPoint(eMeterType(type), UBYTE(number))};
    if (rightType != 0)
    {
        expected += cMeteringUtility::GetParamPoint(eMeterType(rightType), UBYTE(rightNumber));
    }
    QVERIFY(expected.first() != 0);
    QCOMPARE(RepeaterParameters(), expected);
    QCOMPARE(mTraces->Errors().size(), errors);
}

void tst_GUIMeteringUtility::nullDriverIsIgnored()
{
    cGUIMeteringUtility::LinkToMeteringRepeater(nullptr, Point(1, 0));
    QVERIFY(mBuilder->mCommands.isEmpty());
}

CZ_TEST_MAIN(tst_GUIMeteringUtility)
#include "tst_GUIMeteringUtility.moc"
