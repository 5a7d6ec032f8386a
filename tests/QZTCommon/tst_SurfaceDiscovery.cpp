#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"

#include "QuietApplications.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>

class tst_SurfaceDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void init() { mFixture = std::make_unique<cRouterFixture>(); }
    void cleanup()
    {
        cSurfaceDiscovery::DeleteInstance();
        mFixture.reset();
    }

    void instanceIsCreatedOnceAndDeleted();
    void connectReplacesTheObject();

private:
    std::unique_ptr<cRouterFixture> mFixture;
    cQuietSurfaceApplication mApplication;
};

void tst_SurfaceDiscovery::instanceIsCreatedOnceAndDeleted()
{
    cSurfaceDiscovery* instance = cSurfaceDiscovery::Instance();
    QCOMPARE(cSurfaceDiscovery::Instance(), instance);
    QVERIFY(!instance->GetSurfaceDiscoveryObject());
    cSurfaceDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
}

void tst_SurfaceDiscovery::connectReplacesTheObject()
{
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    cSurfaceDiscovery::Instance()->Connect("Surface1", &mApplication);
    cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    QVERIFY(object);
    QCOMPARE(QString(object->GetName()), QString("Surface Discovery Object"));
    QCOMPARE(QString(object->GetUnitPrefix()), QString("Surface1/"));
    // The first object is gone, so the name finds the second one.
    QCOMPARE(gRegistryRouter->FindLocalObject("Surface Discovery Object"), object);
    cSurfaceDiscovery::DeleteInstance();
    QVERIFY(!gRegistryRouter->FindLocalObject("Surface Discovery Object"));
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceDiscovery)
#include "tst_SurfaceDiscovery.moc"
