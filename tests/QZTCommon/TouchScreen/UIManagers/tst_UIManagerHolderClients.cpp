#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QZTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QZTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "RouterFixture.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"

#include <memory>

// The holder's touch-screen clients: made at the first enquiry and kept, so
// that the dialog and forms stay connected to them across enquiries.
class tst_UIManagerHolderClients : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clientsComeWithTheFirstEnquiryAndStay();

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_UIManagerHolderClients::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_UIManagerHolderClients::cleanup()
{
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
}

void tst_UIManagerHolderClients::clientsComeWithTheFirstEnquiryAndStay()
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    QVERIFY(holder->GetNotificationPopupProxy() != nullptr);
    QVERIFY(holder->GetNotificationWidgetState() != nullptr);
    QVERIFY(holder->GetShowRecallActivationClient() == nullptr);
    QVERIFY(holder->GetSystemBusyStatusClient() == nullptr);
    QVERIFY(holder->GetLibraryFormIntermediate() == nullptr);
    QVERIFY(holder->GetExternalDeviceManager() == nullptr);

    holder->InitialEnquiryComplete();
    cUIExternalDeviceManager* devices = holder->GetExternalDeviceManager();
    QVERIFY(devices != nullptr);
    cShowRecallActivationClient* recall = holder->GetShowRecallActivationClient();
    cSystemBusyStatusClient* busy = holder->GetSystemBusyStatusClient();
    cLibraryFormIntermediate* library = holder->GetLibraryFormIntermediate();
    QVERIFY(recall != nullptr && busy != nullptr && library != nullptr);
    holder->InitialEnquiryComplete();
    QCOMPARE(holder->GetShowRecallActivationClient(), recall);
    QCOMPARE(holder->GetSystemBusyStatusClient(), busy);
    QCOMPARE(holder->GetLibraryFormIntermediate(), library);
    QCOMPARE(holder->GetExternalDeviceManager(), devices);
    for (const char* name : {"TouchScreen Show Recall Active Client", "TouchScreen Busy Status Client",
                             "Library Form Intermediate", "UI External Device 1", "UI External Device 50"})
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name) != nullptr, name);
    }

    cUIManagerHolder::DeleteInstance();
    for (const char* name : {"TouchScreen Show Recall Active Client", "TouchScreen Busy Status Client",
                             "Library Form Intermediate", "UI External Device 1", "UI External Device 50"})
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name) == nullptr, name);
    }
}

CZ_TEST_GUILESS_MAIN(tst_UIManagerHolderClients)
#include "tst_UIManagerHolderClients.moc"
