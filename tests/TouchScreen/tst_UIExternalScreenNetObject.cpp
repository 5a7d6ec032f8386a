#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "TVNet/Core/SystemBuilder.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

using eOffset = cUIExternalScreenNetObject::eViewPortOffset;
using eApp = cUIExternalScreenNetObject::eExternalAppType;

class tst_UIExternalScreenNetObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void surfaceSettingsAreMirrored_data();
    void surfaceSettingsAreMirrored();
    void changesGoToTheSurfaceOnce();
    void viewportUpdateIsAskedOfTheSurface();

private:
    void Deliver();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingNetObject> mSurface;
    std::unique_ptr<cUIExternalScreenNetObject> mObject;
};

void tst_UIExternalScreenNetObject::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mSurface = std::make_unique<cRecordingNetObject>("External Screen Settings", 1);
    mObject = std::make_unique<cUIExternalScreenNetObject>("UI External Screen Settings");
    mObject->CreateStaticAssignments();
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    Deliver();
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_UIExternalScreenNetObject::cleanup()
{
    mObject.reset();
    mSurface.reset();
    mRouter.reset();
}

void tst_UIExternalScreenNetObject::Deliver()
{
    for (int round = 0; round < 5; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_UIExternalScreenNetObject::surfaceSettingsAreMirrored_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("trace");
    QTest::newRow("right screen, RTA 2") << QByteArray("\x01\x0A", 2) << 1 << 10 << QString();
    QTest::newRow("unknown offset") << QByteArray("\x05\x03", 2) << 0 << 3 << "Unknown offset type";
    QTest::newRow("unknown page") << QByteArray("\x02\x0B", 2) << 2 << 0 << "Unknown app type";
    QTest::newRow("cut short") << QByteArray("\x01", 1) << 0 << 0 << "too short";
}

void tst_UIExternalScreenNetObject::surfaceSettingsAreMirrored()
{
    QFETCH(QByteArray, data);
    QFETCH(int, offset);
    QFETCH(int, app);
    QFETCH(QString, trace);
    cTraceCapture traces;
    QSignalSpy settings(mObject.get(), &cUIExternalScreenNetObject::ExternalScreenSettingsChanged);

    mSurface->Publish(PARAMETER_BASE, data);
    Deliver();
    mSurface->Publish(PARAMETER_BASE, data);
    Deliver();

    QCOMPARE(int(mObject->GetViewportOffset()), offset);
    QCOMPARE(int(mObject->GetExternalAppType()), app);
    QCOMPARE(settings.count(), offset == 0 && app == 0 ? 0 : 1);
    QCOMPARE(traces.Errors().size(), trace.isEmpty() ? 0 : 2);
    // The surface's own values are not sent back to it.
    QVERIFY(mSurface->mReceived.isEmpty());
}

void tst_UIExternalScreenNetObject::changesGoToTheSurfaceOnce()
{
    QSignalSpy offsets(mObject.get(), &cUIExternalScreenNetObject::ViewportOffsetChanged);
    QSignalSpy apps(mObject.get(), &cUIExternalScreenNetObject::ExternalAppTypeChanged);
    mObject->SetViewportOffsetAndAppType(eOffset(2), eApp(4));
    mObject->SetViewportOffsetAndAppType(eOffset(2), eApp(4));
    mObject->SetViewportOffsetAndAppType(eOffset(2), eApp(5));
    Deliver();

    QCOMPARE(mSurface->mReceived.size(), 2);
    QCOMPARE(mSurface->mReceived.at(0).mData, QByteArray("\x02\x04", 2));
    QCOMPARE(mSurface->mReceived.at(1).mData, QByteArray("\x02\x05", 2));
    QCOMPARE(offsets.count(), 1);
    QCOMPARE(apps.count(), 2);
}

void tst_UIExternalScreenNetObject::viewportUpdateIsAskedOfTheSurface()
{
    mObject->UpdateViewport();
    Deliver();
    QCOMPARE(mSurface->mReceived.size(), 1);
    QCOMPARE(mSurface->mReceived.first().mMethod, UWORD(0x100));
}

CZ_TEST_MAIN(tst_UIExternalScreenNetObject)
#include "tst_UIExternalScreenNetObject.moc"
