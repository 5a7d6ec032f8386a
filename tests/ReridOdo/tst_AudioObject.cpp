#include "ReridOdo/Core/AudioObject.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>

namespace
{
// A unit that stores each value it receives, "writes" it to its driver and
// tells its subscribers, as the processing units do.
class cStoringUnit : public cAudioObject
{
public:
    cStoringUnit() : cAudioObject("Test Unit", 2, false) {}
    ~cStoringUnit() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE)
        {
            mValue = message.GetDataBufferUBYTE(0);
            ++mDriverWrites;
            InformOtherObjects(message);
            return;
        }
        cAudioObject::EntrypointMessage(message);
    }

    UBYTE mValue = 0;
    int mDriverWrites = 0;
};
} // namespace

class tst_AudioObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newUnitInformsSubscribers();
    void silentUnitStoresAndWritesButInformsNobody();
    void informingResumesWithTheNextChangeOnly();

private:
    void Change(UBYTE value);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cStoringUnit> mUnit;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mEditor;
};

void tst_AudioObject::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mUnit = std::make_unique<cStoringUnit>();
    mView = std::make_unique<cMessageRecorder>("View");
    mEditor = std::make_unique<cMessageRecorder>("Editor");
    mView->Subscribe(*mUnit, PARAMETER_BASE, false);
    mEditor->Subscribe(*mUnit, PARAMETER_BASE, false);
    mRouter->DeliverPending();
}

void tst_AudioObject::cleanup()
{
    mEditor.reset();
    mView.reset();
    mUnit.reset();
    mRouter.reset();
}

void tst_AudioObject::Change(UBYTE value)
{
    mEditor->Send(*mUnit, PARAMETER_BASE, QByteArray(1, char(value)));
    mRouter->DeliverPending();
}

void tst_AudioObject::newUnitInformsSubscribers()
{
    QVERIFY(mUnit->mAllowInformOtherObjects);
    Change(7);
    QCOMPARE(mView->Received(PARAMETER_BASE), QVector<QByteArray>{QByteArray(1, 7)});
    // The sender is not told its own change.
    QVERIFY(mEditor->Received(PARAMETER_BASE).isEmpty());
}

void tst_AudioObject::silentUnitStoresAndWritesButInformsNobody()
{
    mUnit->mAllowInformOtherObjects = false;
    Change(9);
    QCOMPARE(int(mUnit->mValue), 9);
    QCOMPARE(mUnit->mDriverWrites, 1);
    QVERIFY(mView->mReceived.isEmpty());
    QVERIFY(mEditor->mReceived.isEmpty());
}

void tst_AudioObject::informingResumesWithTheNextChangeOnly()
{
    mUnit->mAllowInformOtherObjects = false;
    Change(3);
    mUnit->mAllowInformOtherObjects = true;
    mRouter->DeliverPending();
    QVERIFY(mView->mReceived.isEmpty());
    Change(4);
    QCOMPARE(mView->Received(PARAMETER_BASE), QVector<QByteArray>{QByteArray(1, 4)});
}

CZ_TEST_GUILESS_MAIN(tst_AudioObject)
#include "tst_AudioObject.moc"
