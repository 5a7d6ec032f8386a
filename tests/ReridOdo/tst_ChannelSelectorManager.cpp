#include "ReridOdo/Core/ChannelSelectorManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

// Until the selectors exist, a surface that asks for one must get the answer
// that none is free, so it links no selector controls that nothing would serve.
class tst_ChannelSelectorManager : public QObject
{
    Q_OBJECT

private slots:
    void everySurfaceHearsThatNoSelectorIsFree()
    {
        cRouterFixture fixture;
        cChannelSelectorManager manager(nullptr);
        QVERIFY(gRegistryRouter->FindLocalObject("Channel Selector Manager") == &manager);
        cMessageRecorder first("First Surface Discovery");
        cMessageRecorder second("Second Surface Discovery");
        first.Subscribe(manager, PARAMETER_BASE);
        second.Subscribe(manager, PARAMETER_BASE);
        fixture.DeliverPending();

        for (const cMessageRecorder* surface : {&first, &second})
        {
            QCOMPARE(surface->mReceived.size(), 1);
            const cTVNetMessage& answer = surface->mReceived.first();
            QCOMPARE(answer.mMethod, UWORD(PARAMETER_BASE));
            QCOMPARE(answer.GetLength(), UWORD(1));
            QCOMPARE(answer.GetDataBufferUBYTE(0), cChannelSelectorManager::NO_SELECTOR_FREE);
        }
    }
};

CZ_TEST_GUILESS_MAIN(tst_ChannelSelectorManager)
#include "tst_ChannelSelectorManager.moc"
