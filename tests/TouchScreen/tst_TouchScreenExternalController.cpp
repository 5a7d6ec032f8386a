#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/ExternalControllerManager.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
class cSilentControl : public QObject
{
    Q_OBJECT

public slots:
    void ConnectedToExternalControl() {}
    void DisconnectedFromExternalControl() {}
};
} // namespace

class tst_TouchScreenExternalController : public QObject
{
    Q_OBJECT

private slots:
    void encoderIsNamedAfterTheScreen_data();
    void encoderIsNamedAfterTheScreen();
    void unknownScreenKeepsTheName();
    void externalScreenHandsNothingOver_data();
    void externalScreenHandsNothingOver();
};

void tst_TouchScreenExternalController::encoderIsNamedAfterTheScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("processing") << int(PROCESSING_SCREEN) << QByteArray("Control Surface Processing TFT Rotary");
    QTest::newRow("settings") << int(SETTINGS_SCREEN) << QByteArray("Control Surface Settings TFT Rotary");
    QTest::newRow("unified") << int(UNIFIED_SCREEN) << QByteArray("Control Surface Settings TFT Rotary");
    QTest::newRow("external") << int(EXTERNAL_SCREEN) << QByteArray();
}

void tst_TouchScreenExternalController::encoderIsNamedAfterTheScreen()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    cExternalControllerManager manager{eTouchScreenType(type)};
    manager.InitialEnquiryComplete();
    QCOMPARE(QByteArray(manager.GetExternalControlNetObjectName()), name);
}

void tst_TouchScreenExternalController::unknownScreenKeepsTheName()
{
    cTraceCapture traces;
    cExternalControllerManager manager{eTouchScreenType(9)};
    manager.InitialEnquiryComplete();
    QCOMPARE(traces.CountErrors("Unknown touch screen app type"), 1);
    QCOMPARE(QByteArray(manager.GetExternalControlNetObjectName()), QByteArray());
}

void tst_TouchScreenExternalController::externalScreenHandsNothingOver_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("links");
    QTest::newRow("processing") << int(PROCESSING_SCREEN) << 1;
    QTest::newRow("external") << int(EXTERNAL_SCREEN) << 0;
}

void tst_TouchScreenExternalController::externalScreenHandsNothingOver()
{
    QFETCH(int, type);
    QFETCH(int, links);
    cRouterFixture router;
    cRecordingBuilder builder;
    gSystemBuilder = &builder;
    cExternalControllerManager manager{eTouchScreenType(type)};
    manager.InitialEnquiryComplete();
    cSilentControl control;
    manager.ConnectWidget(&control, "Test Gain", 0x1000, 0, cExternalControllerManagerInterface::CONTROL_ABSOLUTE);
    QCOMPARE(manager.GetCurrentWidget() != nullptr, links != 0);
    manager.DisconnectWidget(&control);
    gSystemBuilder = nullptr;
    QCOMPARE(builder.mCommands.size(), 2 * links);
}

CZ_TEST_GUILESS_MAIN(tst_TouchScreenExternalController)
#include "tst_TouchScreenExternalController.moc"
