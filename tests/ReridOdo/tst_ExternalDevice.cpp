#include "ReridOdo/Core/ExternalDevice.h"

#include "QZTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QZTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "ReridOdo/Core/ExternalDeviceManager.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <cstring>
#include <memory>

// The rack's wireless-device slots with the touch screen's mirrors of them.
class tst_ExternalDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mirrorsStartFromEmptySlotsWithoutErrors();
    void slotValuesReachTheirMirrorOnly();
    void requestsArePassedToTheSlotButNotStored();
    void readOnlyValuesAreRefused();
    void managerGivesMirrorZeroForAnUnknownIndex();

private:
    void Deliver();
    void SendToSlot(int slot, UWORD method, const QByteArray& data);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cExternalDeviceManager> mRack;
    std::unique_ptr<cUIExternalDeviceManager> mMirrors;
};

void tst_ExternalDevice::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mRack = std::make_unique<cExternalDeviceManager>();
    mMirrors = std::make_unique<cUIExternalDeviceManager>();
    for (int round = 0; round < 100000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    Deliver();
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_ExternalDevice::cleanup()
{
    mMirrors.reset();
    mRack.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_ExternalDevice::Deliver()
{
    for (int round = 0; round < 4; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_ExternalDevice::SendToSlot(int slot, UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mRack->GetDevice(slot)->GetHandle();
    message.mSource = 0xFFFF;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

void tst_ExternalDevice::mirrorsStartFromEmptySlotsWithoutErrors()
{
    QCOMPARE(mTraces->Errors(), QStringList());
    const cUIExternalDevice* mirror = mMirrors->GetExternalDevice(49);
    QCOMPARE(mirror->objectName(), QStringLiteral("UI External Device 50"));
    QCOMPARE(mRack->GetDevice(49)->GetNumberOfInformListItems(PARAMETER_BASE + 0x24 + 3), UWORD(1));
    QCOMPARE(mirror->Gain(3), SBYTE(-18));
    QCOMPARE(mirror->RFLevel(0), SWORD(-120));
    QCOMPARE(mirror->PeakAudioLevel(2), SLONG(-90));
    QCOMPARE(mirror->AudioSource(1).mSourceType, SOURCE_MUTED_CHANNEL);
    QCOMPARE(mirror->Freq(0), ULONG(0xFFFFFFFF));
    QVERIFY(mirror->NodeName().isEmpty());
}

void tst_ExternalDevice::slotValuesReachTheirMirrorOnly()
{
    SendToSlot(4, PARAMETER_BASE + 0x01, QByteArray(1, char(3)));
    SendToSlot(4, PARAMETER_BASE + 0x25, QByteArray(1, char(12)));
    QCOMPARE(mMirrors->GetExternalDevice(4)->DeviceName(), QStringLiteral("ULXD"));
    QCOMPARE(mMirrors->GetExternalDevice(4)->Gain(1), SBYTE(12));
    QCOMPARE(mMirrors->GetExternalDevice(5)->Gain(1), SBYTE(-18));
    QCOMPARE(mRack->GetDevice(4)->GetValue(0x25), QByteArray(1, char(12)));
}

void tst_ExternalDevice::requestsArePassedToTheSlotButNotStored()
{
    QSignalSpy gains(mMirrors->GetExternalDevice(7), &cUIExternalDevice::GainChanged);
    mMirrors->GetExternalDevice(7)->PostGainDelta(2, cUIExternalDevice::GAIN_STEP_UP);
    Deliver();
    QVERIFY(mRack->GetDevice(7)->GetValue(0x34 + 2).isEmpty());
    QCOMPARE(mRack->GetDevice(7)->GetValue(0x24 + 2), QByteArray(1, char(-18)));
    QCOMPARE(gains.count(), 0);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ExternalDevice::readOnlyValuesAreRefused()
{
    SendToSlot(0, PARAMETER_BASE + 0x2C, QByteArray(1, char(1)));
    QCOMPARE(mTraces->CountErrors("Not allowed to set R/O property: 44"), 1);
    QCOMPARE(mMirrors->GetExternalDevice(0)->Clip(0), UBYTE(0));
}

void tst_ExternalDevice::managerGivesMirrorZeroForAnUnknownIndex()
{
    QCOMPARE(mMirrors->GetExternalDevice(50), mMirrors->GetExternalDevice(0));
    QCOMPARE(mTraces->CountErrors("Unknown External Device index: 50"), 1);
    QVERIFY(mRack->GetDevice(50) == nullptr);
}

CZ_TEST_MAIN(tst_ExternalDevice)
#include "tst_ExternalDevice.moc"
