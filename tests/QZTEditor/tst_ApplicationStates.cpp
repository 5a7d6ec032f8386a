#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTEditor/Application.h"
#include "QZTEditor/RemoteConnection/QmlAssignmentsUtility.h"
#include "QZTEditor/RemoteConnection/SurfaceQmlBackEnd.h"
#include "TestMain.h"
#include "TouchScreen/Core/HistogramManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace
{
// A rack discovery object whose identification sits on a known connection.
class cConnectedRackDiscovery : public cReridOdoDiscoveryObject
{
public:
    cConnectedRackDiscovery(UWORD connectionId, cApplicationReridodoInterface* application)
        : cReridOdoDiscoveryObject("Connected Rack Discovery", "", application, false, 1)
    {
        mIdentificationConnectionId = connectionId;
    }
};

class cConnectedSurfaceDiscovery : public cSurfaceDiscoveryObject
{
public:
    cConnectedSurfaceDiscovery(UWORD connectionId, cApplicationSurfaceInterface* application)
        : cSurfaceDiscoveryObject("Connected Surface Discovery", "", application, 1)
    {
        mIdentificationConnectionId = connectionId;
    }
};

// The text of an error record, without its "ERROR: " and its source location.
QStringList ErrorTexts(const cTraceCapture& traces)
{
    QStringList texts;
    for (const QString& record : traces.Errors())
    {
        texts << record.mid(int(qstrlen("ERROR: "))).section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

constexpr UWORD SURFACE_CONNECTION = 3;
constexpr UWORD RACK_CONNECTION = 7;

// The requests each state accepts.
const std::vector<std::vector<int>> SURFACE_ACCEPTS = {{1, 2, 3, 7}, {3, 4, 5, 6, 7}, {6, 7}, {6, 7},
                                                       {6, 7},       {6, 7},          {6, 7}, {}};
const std::vector<std::vector<int>> TOUCHSCREEN_ACCEPTS = {{1, 2, 4, 7}, {2, 5, 6, 7}, {3, 4, 5, 6, 7}, {4, 5, 6, 7},
                                                           {6, 7},       {6, 7},       {6, 7},          {}};

void AddTransitionRows(const std::vector<std::vector<int>>& accepts)
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("accepted");
    for (int current = 0; current < 8; ++current)
    {
        for (int requested = 0; requested < 8; ++requested)
        {
            const auto& row = accepts[current];
            const bool accepted = std::find(row.begin(), row.end(), requested) != row.end();
            QTest::addRow("%d to %d", current, requested) << current << requested << accepted;
        }
    }
}
} // namespace

// The application's two state machines and the reports that drive them,
// without the rack and surface roots: requests are queued, so each step runs
// the event loop until the machine has taken them.
class tst_ApplicationStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void surfaceMachineFollowsItsTable_data();
    void surfaceMachineFollowsItsTable();
    void touchscreenMachineFollowsItsTable_data();
    void touchscreenMachineFollowsItsTable();
    void invalidStatesAreTracedAndRefused();
    void requestsAreTakenInTheOrderMade();
    void safeShutDownIsFinal();

    void rackTimeoutAtSurfaceConnectedShowsFailureAndASecondFailureIsIgnored();
    void rackReportsRequestBothMachines_data();
    void rackReportsRequestBothMachines();
    void connectingToTheSurfaceThenAHardwareFailureShowsTheFailure();
    void surfacePublishedStatesMapOntoTouchscreenRequests_data();
    void surfacePublishedStatesMapOntoTouchscreenRequests();
    void surfacePublishingConnectedAfterTheTouchScreenIsUpLeavesItUp();

    void connectionFailedTracesTheSubTypeAndDetail_data();
    void connectionFailedTracesTheSubTypeAndDetail();

    void lossesOfTheTwoConnectionsAreRecordedOnce_data();
    void lossesOfTheTwoConnectionsAreRecordedOnce();
    void disconnectionDoesNotSetTheLostCommsFlags();
    void simultaneousLossesOnManyThreadsAreRecordedOnce();
    void dialogShowsTheFailureAndThenTheLostCommsScreen();
    void connectedTouchScreenBringsUpTheUserInterfaceOnce();
    void rebuiltDialogIsConnectedToTheRunningSystem();

private:
    // Whether the dialog's key and focus signals reach the on-screen surface
    // and the application; finding a connection removes it.
    bool TakeDialogConnections(cUserInterfaceDialog* dialog);

    void RunQueuedRequests();
    void MoveTouchscreenTo(eTouchScreenApplicationState state);
    // Calls the loss slot as the connection's thread would.
    bool LoseConnection(const char* slot, UWORD connectionId, const char* hostName);

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cApplication> mApplication;
};

void tst_ApplicationStates::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mApplication = std::make_unique<cApplication>(cFileLocations::APP_TYPE_CADENZOR);
}

void tst_ApplicationStates::cleanup()
{
    mApplication.reset();
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_ApplicationStates::RunQueuedRequests()
{
    // Queued requests are all posted before this runs; one pass delivers them.
    QCoreApplication::sendPostedEvents(mApplication.get());
}

void tst_ApplicationStates::MoveTouchscreenTo(eTouchScreenApplicationState state)
{
    emit mApplication->SetTouchscreenApplicationState(state);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), state);
}

bool tst_ApplicationStates::LoseConnection(const char* slot, UWORD connectionId, const char* hostName)
{
    if (QByteArray(slot) == "LostComms")
    {
        return QMetaObject::invokeMethod(mApplication.get(), slot, Qt::DirectConnection, Q_ARG(UWORD, connectionId),
                                         Q_ARG(std::string, std::string(hostName)));
    }
    return QMetaObject::invokeMethod(mApplication.get(), slot, Qt::DirectConnection, Q_ARG(UWORD, connectionId),
                                     Q_ARG(std::string, std::string(hostName)), Q_ARG(bool, true),
                                     Q_ARG(QAbstractSocket::SocketError, QAbstractSocket::RemoteHostClosedError));
}

void tst_ApplicationStates::surfaceMachineFollowsItsTable_data()
{
    AddTransitionRows(SURFACE_ACCEPTS);
}

void tst_ApplicationStates::surfaceMachineFollowsItsTable()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(bool, accepted);
    QCOMPARE(cApplication::IsSurfaceStateChangeAccepted(eSurfaceApplicationState(current),
                                                        eSurfaceApplicationState(requested)),
             accepted);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_ApplicationStates::touchscreenMachineFollowsItsTable_data()
{
    AddTransitionRows(TOUCHSCREEN_ACCEPTS);
}

void tst_ApplicationStates::touchscreenMachineFollowsItsTable()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(bool, accepted);
    QCOMPARE(cApplication::IsTouchscreenStateChangeAccepted(eTouchScreenApplicationState(current),
                                                            eTouchScreenApplicationState(requested)),
             accepted);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_ApplicationStates::invalidStatesAreTracedAndRefused()
{
    emit mApplication->SetSurfaceApplicationState(eSurfaceApplicationState(8));
    emit mApplication->SetTouchscreenApplicationState(eTouchScreenApplicationState(200));
    RunQueuedRequests();
    QCOMPARE(mApplication->GetSurfaceApplicationState(), SAS_INITIALISING);
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_INITIALISING);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unhandled ApplicationState: 8")), 1);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unhandled ApplicationState: 200")), 1);

    QVERIFY(!cApplication::IsSurfaceStateChangeAccepted(eSurfaceApplicationState(9), SAS_SAFE_SHUTDOWN));
    QVERIFY(!cApplication::IsTouchscreenStateChangeAccepted(eTouchScreenApplicationState(9), TSAS_SAFE_SHUTDOWN));
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unhandled mSurfaceApplicationState: 9")), 1);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unhandled mTouchscreenApplicationState: 9")), 1);
}

void tst_ApplicationStates::requestsAreTakenInTheOrderMade()
{
    // 0 -> 2 -> 4 only works in this order: 0 refuses 3, and 4 refuses 2.
    emit mApplication->SetTouchscreenApplicationState(TSAS_SURFACE_CONNECTED);
    emit mApplication->SetTouchscreenApplicationState(TSAS_CONNECTING_TO_RERIDODO);
    emit mApplication->SetTouchscreenApplicationState(TSAS_CONNECTED_OK);
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_INITIALISING);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK);
}

void tst_ApplicationStates::safeShutDownIsFinal()
{
    emit mApplication->SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    MoveTouchscreenTo(TSAS_SAFE_SHUTDOWN);
    QCOMPARE(mTraces->Events().filter(QStringLiteral("System Shutdown")).size(), 1);
    for (int state = 0; state < 8; ++state)
    {
        emit mApplication->SetSurfaceApplicationState(eSurfaceApplicationState(state));
        emit mApplication->SetTouchscreenApplicationState(eTouchScreenApplicationState(state));
    }
    RunQueuedRequests();
    QCOMPARE(mApplication->GetSurfaceApplicationState(), SAS_SAFE_SHUTDOWN);
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_SAFE_SHUTDOWN);
    QCOMPARE(mTraces->Events().filter(QStringLiteral("System Shutdown")).size(), 1);
}

void tst_ApplicationStates::rackTimeoutAtSurfaceConnectedShowsFailureAndASecondFailureIsIgnored()
{
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    mApplication->ReridOdoConnectionTimeout(nullptr);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    QCOMPARE(mApplication->GetTouchscreenConnectionFailedSubType(), TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("ReridOdoConnectionTimeout")), 1);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("ConnectionFailed - TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED")),
             1);

    mApplication->SurfaceConnectionTimeout(nullptr);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    QCOMPARE(mApplication->GetTouchscreenConnectionFailedSubType(), TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("ConnectionFailed - ")), 1);
}

void tst_ApplicationStates::rackReportsRequestBothMachines_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("surfaceSubType");
    QTest::addColumn<int>("touchscreenSubType");
    QTest::newRow("timeout") << 0 << QStringLiteral("ReridOdoConnectionTimeout")
                             << int(SCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED)
                             << int(TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED);
    QTest::newRow("version") << 1 << QStringLiteral("ReridOdoVersionMissmatch")
                             << int(SCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH)
                             << int(TSCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH);
    QTest::newRow("unit type") << 2 << QStringLiteral("ReridOdoUnitTypeInvalid")
                               << int(SCFST_RERIDODO_UNIT_TYPE_INVALID) << int(TSCFST_RERIDODO_UNIT_TYPE_INVALID);
}

void tst_ApplicationStates::rackReportsRequestBothMachines()
{
    QFETCH(int, report);
    QFETCH(QString, trace);
    QFETCH(int, touchscreenSubType);
    // The surface machine only takes a failure while connecting to the rack.
    emit mApplication->SetSurfaceApplicationState(SAS_CONNECTING_TO_RERIDODO);
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    cConnectedRackDiscovery rack(RACK_CONNECTION, mApplication.get());
    switch (report)
    {
    case 0:
        mApplication->ReridOdoConnectionTimeout(&rack);
        break;
    case 1:
        mApplication->ReridOdoVersionMissmatch(&rack);
        break;
    default:
        mApplication->ReridOdoUnitTypeInvalid(&rack);
        break;
    }
    RunQueuedRequests();
    QCOMPARE(mApplication->GetSurfaceApplicationState(), SAS_CONNECTION_FAILED);
    QCOMPARE(int(mApplication->GetTouchscreenConnectionFailedSubType()), touchscreenSubType);
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    QCOMPARE(ErrorTexts(*mTraces).count(trace), 1);
}

void tst_ApplicationStates::connectingToTheSurfaceThenAHardwareFailureShowsTheFailure()
{
    mApplication->SurfaceInitialEnquiryComplete();
    QCOMPARE(mTraces->CountErrors(QStringLiteral("SurfaceInitialEnquiryComplete without a discovery object")), 1);

    // Connecting to the surface makes the discovery object; one that has not
    // read the boot status yet holds "not booted".
    MoveTouchscreenTo(TSAS_CONNECTING_TO_SURFACE);
    QVERIFY(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject());
    mApplication->SurfaceInitialEnquiryComplete();
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    QCOMPARE(mApplication->GetTouchscreenConnectionFailedSubType(), TSCFST_SURFACE_HARDWARE_FAILURE);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: 16")), 1);
}

void tst_ApplicationStates::surfacePublishedStatesMapOntoTouchscreenRequests_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("touchscreenState");
    QTest::addColumn<int>("touchscreenSubType");
    QTest::addColumn<QString>("error");
    const int stays = TSAS_SURFACE_CONNECTED;
    const int failed = TSAS_CONNECTION_FAILED;
    QTest::newRow("initialising") << 0 << 0 << stays << 0 << QString();
    QTest::newRow("connecting") << 1 << 0 << stays << 0 << QString();
    QTest::newRow("hardware failure") << 2 << 0 << stays << 0 << QString();
    QTest::newRow("cancelled") << 5 << 0 << stays << 0 << QString();
    QTest::newRow("connected") << 3 << 0 << int(TSAS_CONNECTING_TO_RERIDODO) << 0 << QString();
    QTest::newRow("failed, invalid state") << 4 << 0 << failed << int(TSCFST_INVALID_STATE) << QString();
    QTest::newRow("failed, timeout") << 4 << 1 << failed << int(TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED)
                                     << QString();
    QTest::newRow("failed, hardware") << 4 << 2 << failed << int(TSCFST_SURFACE_REPORTS_RERIDODO_HARDWARE_FAILURE)
                                      << QString();
    QTest::newRow("failed, version") << 4 << 3 << failed
                                     << int(TSCFST_SURFACE_REPORTS_RERIDODO_FIRMWARE_VERSION_MISMATCH) << QString();
    QTest::newRow("failed, unit type") << 4 << 4 << failed << int(TSCFST_SURFACE_REPORTS_RERIDODO_UNIT_TYPE_INVALID)
                                       << QString();
    QTest::newRow("failed, unknown sub type")
        << 4 << 5 << stays << 0 << QStringLiteral("Unhandled ConnectionFailedSubType: 5");
    QTest::newRow("lost comms") << 6 << 0 << int(TSAS_LOST_COMMS) << 0 << QString();
    QTest::newRow("shutdown") << 7 << 0 << int(TSAS_SAFE_SHUTDOWN) << 0 << QString();
    QTest::newRow("unknown state") << 8 << 0 << stays << 0 << QStringLiteral("Unhandled ApplicationState: 8");
}

void tst_ApplicationStates::surfacePublishedStatesMapOntoTouchscreenRequests()
{
    QFETCH(int, state);
    QFETCH(int, subType);
    QFETCH(int, touchscreenState);
    QFETCH(int, touchscreenSubType);
    QFETCH(QString, error);
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    mApplication->SurfacesConnectionState(eSurfaceApplicationState(state), eSurfaceConnectionFailedSubTypes(subType));
    RunQueuedRequests();
    QCOMPARE(int(mApplication->GetTouchscreenApplicationState()), touchscreenState);
    QCOMPARE(int(mApplication->GetTouchscreenConnectionFailedSubType()), touchscreenSubType);
    QCOMPARE(mApplication->IsSurfaceReportedLostComms(), state == SAS_LOST_COMMS);
    if (!error.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(error), 1);
    }
}

void tst_ApplicationStates::surfacePublishingConnectedAfterTheTouchScreenIsUpLeavesItUp()
{
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    MoveTouchscreenTo(TSAS_CONNECTED_OK);
    mApplication->SurfacesConnectionState(SAS_CONNECTED_OK, SCFST_INVALID_STATE);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK);
}

void tst_ApplicationStates::connectionFailedTracesTheSubTypeAndDetail_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("trace");
    // Neither unit has answered, so each holds "not booted", version 0.0 and no unit type.
    QTest::newRow("0") << 0 << QStringLiteral("ConnectionFailed - TSCFST_INVALID_STATE");
    QTest::newRow("1") << 1 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT");
    QTest::newRow("2") << 2 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: 16");
    QTest::newRow("3") << 3 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH: 0.0 ");
    QTest::newRow("4") << 4 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: 0");
    QTest::newRow("5") << 5 << QStringLiteral("ConnectionFailed - TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED");
    QTest::newRow("6") << 6 << QStringLiteral("ConnectionFailed - TSCFST_RERIDODO_HARDWARE_FAILURE: 16");
    QTest::newRow("7") << 7 << QStringLiteral("ConnectionFailed - TSCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH: 0.0 ");
    QTest::newRow("8") << 8 << QStringLiteral("ConnectionFailed - TSCFST_RERIDODO_UNIT_TYPE_INVALID: 0");
    QTest::newRow("9") << 9
                       << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED");
    QTest::newRow("10") << 10 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_REPORTS_RERIDODO_HARDWARE_FAILURE");
    QTest::newRow("11") << 11
                        << QStringLiteral(
                               "ConnectionFailed - TSCFST_SURFACE_REPORTS_RERIDODO_FIRMWARE_VERSION_MISMATCH");
    QTest::newRow("12") << 12 << QStringLiteral("ConnectionFailed - TSCFST_SURFACE_REPORTS_RERIDODO_UNIT_TYPE_INVALID");
    QTest::newRow("13") << 13 << QStringLiteral("Unhandled ConnectionFailedSubType: 13");
}

void tst_ApplicationStates::connectionFailedTracesTheSubTypeAndDetail()
{
    QFETCH(int, subType);
    QFETCH(QString, trace);
    cSurfaceDiscovery::Instance()->Connect("", mApplication.get());
    cDiscovery::Instance()->Connect("", mApplication.get(), false);
    mApplication->ConnectionFailed(eTouchScreenConnectionFailedSubTypes(subType));
    QCOMPARE(ErrorTexts(*mTraces), QStringList{trace});
    QCOMPARE(int(mApplication->GetTouchscreenConnectionFailedSubType()), subType);
}

void tst_ApplicationStates::lossesOfTheTwoConnectionsAreRecordedOnce_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("connectionId");
    QTest::addColumn<bool>("lost");
    QTest::addColumn<QString>("firstError");
    QTest::addColumn<QString>("repeatError");
    for (const char* slot : {"LostComms", "ConnectionDisconnected"})
    {
        const QString name = QString::fromLatin1(slot);
        const bool withStoredHost = name == QLatin1String("LostComms");
        QTest::addRow("%s, invalid id", slot) << QByteArray(slot) << int(INVALID_CONNECTION_ID) << false
                                              << name + QStringLiteral(" reported for INVALID_CONNECTION_ID, host A")
                                              << name + QStringLiteral(" reported for INVALID_CONNECTION_ID, host B");
        QTest::addRow("%s, another id", slot) << QByteArray(slot) << 11 << false << QString() << QString();
        QTest::addRow("%s, surface", slot)
            << QByteArray(slot) << int(SURFACE_CONNECTION) << true << QString()
            << name + (withStoredHost ? QStringLiteral(" allready reported for mSurfaceConnectionId: 3, host A, host B")
                                      : QStringLiteral(" allready reported for mSurfaceConnectionId: 3, host B"));
        QTest::addRow("%s, rack", slot)
            << QByteArray(slot) << int(RACK_CONNECTION) << true << QString()
            << name + (withStoredHost
                           ? QStringLiteral(" allready reported for mReridodoConnectionId: 7, host A, host B")
                           : QStringLiteral(" allready reported for mReridodoConnectionId: 7, host B"));
    }
}

void tst_ApplicationStates::lossesOfTheTwoConnectionsAreRecordedOnce()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, connectionId);
    QFETCH(bool, lost);
    QFETCH(QString, firstError);
    QFETCH(QString, repeatError);
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    MoveTouchscreenTo(TSAS_CONNECTED_OK);
    // The version reports take the connection ids; at 4 the touch screen refuses their failure.
    cConnectedSurfaceDiscovery surface(SURFACE_CONNECTION, mApplication.get());
    cConnectedRackDiscovery rack(RACK_CONNECTION, mApplication.get());
    mApplication->SurfaceVersionMissmatch(&surface);
    mApplication->ReridOdoVersionMissmatch(&rack);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK);
    mTraces->Clear();

    QVERIFY(LoseConnection(slot.constData(), UWORD(connectionId), "host A"));
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), lost ? TSAS_LOST_COMMS : TSAS_CONNECTED_OK);
    QCOMPARE(mTraces->Errors().size(), firstError.isEmpty() ? 0 : 1);
    if (!firstError.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(firstError), 1);
    }
    const bool lostComms = slot == "LostComms";
    QCOMPARE(mApplication->IsSurfaceConnectionLost(), lostComms && connectionId == SURFACE_CONNECTION);
    QCOMPARE(mApplication->IsReridodoConnectionLost(), lostComms && connectionId == RACK_CONNECTION);

    mTraces->Clear();
    QVERIFY(LoseConnection(slot.constData(), UWORD(connectionId), "host B"));
    RunQueuedRequests();
    QCOMPARE(mTraces->Errors().size(), repeatError.isEmpty() ? 0 : 1);
    if (!repeatError.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(repeatError), 1);
    }
}

void tst_ApplicationStates::disconnectionDoesNotSetTheLostCommsFlags()
{
    cConnectedRackDiscovery rack(RACK_CONNECTION, mApplication.get());
    mApplication->ReridOdoVersionMissmatch(&rack);
    RunQueuedRequests();
    QVERIFY(LoseConnection("ConnectionDisconnected", RACK_CONNECTION, "rack"));
    // A lost-comms report of the same connection is still its first.
    QVERIFY(LoseConnection("LostComms", RACK_CONNECTION, "rack"));
    QCOMPARE(mTraces->CountErrors(QStringLiteral("allready reported")), 0);
    QVERIFY(mApplication->IsReridodoConnectionLost());
    QVERIFY(!mApplication->IsSurfaceConnectionLost());
}

void tst_ApplicationStates::simultaneousLossesOnManyThreadsAreRecordedOnce()
{
    // Each connection's thread reports its own loss; the same connection
    // reported on several at once must still count as one loss.
    cConnectedRackDiscovery rack(RACK_CONNECTION, mApplication.get());
    mApplication->ReridOdoVersionMissmatch(&rack);
    MoveTouchscreenTo(TSAS_CONNECTED_OK);
    mTraces->Clear();

    constexpr int THREADS = 8;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int index = 0; index < THREADS; ++index)
    {
        const char* slot = (index % 2) ? "LostComms" : "ConnectionDisconnected";
        threads.emplace_back(QThread::create([this, slot]() { LoseConnection(slot, RACK_CONNECTION, "rack"); }));
    }
    for (auto& thread : threads)
    {
        thread->start();
    }
    for (auto& thread : threads)
    {
        QVERIFY(thread->wait(10000));
    }
    // One first report per kind, the others are repeats.
    QCOMPARE(mTraces->CountErrors(QStringLiteral("LostComms allready reported for mReridodoConnectionId")),
             THREADS / 2 - 1);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("ConnectionDisconnected allready reported for mReridodoConnectionId")),
             THREADS / 2 - 1);
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_LOST_COMMS);
    QVERIFY(mApplication->IsReridodoConnectionLost());
}

void tst_ApplicationStates::dialogShowsTheFailureAndThenTheLostCommsScreen()
{
    cApplication::SetScreenScalingFactor();
    mApplication->CreateTouchScreen();
    const cUserInterfaceDialog* dialog = mApplication->GetPrimaryUserInterfaceDialog();
    QVERIFY(dialog);
    cConnectedRackDiscovery rack(RACK_CONNECTION, mApplication.get());
    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    mApplication->ReridOdoVersionMissmatch(&rack);
    RunQueuedRequests();
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("UnconnectedRootForm")));

    // Only a loss leaves the failure screen.
    QVERIFY(LoseConnection("LostComms", RACK_CONNECTION, "rack"));
    RunQueuedRequests();
    QCOMPARE(mApplication->GetTouchscreenApplicationState(), TSAS_LOST_COMMS);
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("LostCommsFormHolder")));
    QVERIFY(!dialog->findChild<QWidget*>(QStringLiteral("UnconnectedRootForm")));
    mApplication->StopApplication();
    cTouchScreenFontManager::Cleanup();
}

bool tst_ApplicationStates::TakeDialogConnections(cUserInterfaceDialog* dialog)
{
    cSurfaceQmlBackEnd* backEnd = mApplication->GetSurfaceQmlBackEnd();
    const bool tab =
        QObject::disconnect(dialog, &cUserInterfaceDialog::TabPressed, backEnd, &cSurfaceQmlBackEnd::tabPressed);
    const bool backTab = QObject::disconnect(dialog, &cUserInterfaceDialog::BacktabPressed, backEnd,
                                             &cSurfaceQmlBackEnd::backTabPressed);
    const bool focus =
        QObject::disconnect(dialog, &cUserInterfaceDialog::TopLevelFocusRequested, mApplication.get(), nullptr);
    return tab && backTab && focus;
}

void tst_ApplicationStates::connectedTouchScreenBringsUpTheUserInterfaceOnce()
{
    cApplication::SetScreenScalingFactor();
    mApplication->CreateTouchScreen();
    cUserInterfaceDialog* dialog = mApplication->GetPrimaryUserInterfaceDialog();
    QVERIFY(dialog);
    cQmlAssignmentsUtility::mDelayingCreateAssignments = true;
    QSignalSpy backEndChanged(mApplication.get(), &cApplication::surfaceQmlBackEndChanged);

    MoveTouchscreenTo(TSAS_SURFACE_CONNECTED);
    QVERIFY(!mApplication->GetHistogramManager());
    QVERIFY(!dialog->IsInitialEnquiryComplete());
    MoveTouchscreenTo(TSAS_CONNECTED_OK);

    QVERIFY(mApplication->GetHistogramManager());
    QVERIFY(mApplication->GetSurfaceQmlBackEnd());
    QCOMPARE(mApplication->property("surfaceQmlBackEnd").value<QObject*>(),
             static_cast<QObject*>(mApplication->GetSurfaceQmlBackEnd()));
    QCOMPARE(backEndChanged.count(), 1);
    QVERIFY(dialog->IsInitialEnquiryComplete());
    QVERIFY(!cQmlAssignmentsUtility::mDelayingCreateAssignments);
    QVERIFY(TakeDialogConnections(dialog));
    // Connected once: nothing is left after the first removal.
    QVERIFY(!QObject::disconnect(dialog, &cUserInterfaceDialog::TabPressed, mApplication->GetSurfaceQmlBackEnd(),
                                 &cSurfaceQmlBackEnd::tabPressed));

    // A loss does not bring the interface up again.
    const cHistogramManager* histogramManager = mApplication->GetHistogramManager();
    MoveTouchscreenTo(TSAS_LOST_COMMS);
    QCOMPARE(mApplication->GetHistogramManager(), histogramManager);
    QCOMPARE(backEndChanged.count(), 1);

    mApplication->StopApplication();
    QVERIFY(!mApplication->GetSurfaceQmlBackEnd());
    mApplication.reset();
    // The next pass delays its assignments until it is connected again.
    QVERIFY(cQmlAssignmentsUtility::mDelayingCreateAssignments);
    cTouchScreenFontManager::Cleanup();
}

void tst_ApplicationStates::rebuiltDialogIsConnectedToTheRunningSystem()
{
    cApplication::SetScreenScalingFactor();
    mApplication->CreateTouchScreen();
    MoveTouchscreenTo(TSAS_CONNECTED_OK);
    QPointer<cUserInterfaceDialog> oldDialog = mApplication->GetPrimaryUserInterfaceDialog();
    cQmlAssignmentsUtility::mDelayingCreateAssignments = true;

    mApplication->RecreateTouchScreen(false, false);
    cUserInterfaceDialog* dialog = mApplication->GetPrimaryUserInterfaceDialog();
    QVERIFY(oldDialog.isNull());
    QVERIFY(dialog);
    QVERIFY(dialog->IsInitialEnquiryComplete());
    QVERIFY(!cQmlAssignmentsUtility::mDelayingCreateAssignments);
    QVERIFY(TakeDialogConnections(dialog));
    mApplication->StopApplication();
    cTouchScreenFontManager::Cleanup();
}

CZ_TEST_MAIN(tst_ApplicationStates)
#include "tst_ApplicationStates.moc"
