#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>
#include <vector>

// Each surface that subscribes with sync to the manager's parameter 0 learns
// the selector it is to use; a slot is freed when its connection ends, and the
// next surface gets the same selector with its selection.
class tst_ChannelSelectorManager : public QObject
{
    Q_OBJECT

private slots:
    void surfacesGetSlotsInOrderAndEightWhenFull()
    {
        cRouterFixture fixture;
        cChannelSelectorManager manager(nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(gRegistryRouter->FindLocalObject("Channel Selector Manager") == &manager);
        QVERIFY(gRegistryRouter->FindLocalObject("Control Surface Channel Selector 01") == manager.GetSelector(0));
        QVERIFY(!manager.GetSelector(1));

        std::vector<std::unique_ptr<cMessageRecorder>> surfaces;
        for (int n = 0; n < 9; ++n)
        {
            surfaces.emplace_back(new cMessageRecorder(qPrintable(QString("Surface %1").arg(n))));
            surfaces.back()->Subscribe(manager, PARAMETER_BASE);
            fixture.DeliverPending();
            QCOMPARE(surfaces.back()->Received(PARAMETER_BASE), QVector<QByteArray>({QByteArray(1, char(n))}));
        }
        QVERIFY(gRegistryRouter->FindLocalObject("Control Surface Channel Selector 08") == manager.GetSelector(7));

        // A selection made through slot 0 stays for the next surface there.
        cMessageRecorder panel("Panel");
        panel.Send(*manager.GetSelector(0), PARAMETER_BASE + cChannelSelector::SELECT_SWITCH,
                   QByteArray("\x01\x00\x05", 3));
        fixture.DeliverPending();
        cChannelSelector* first = manager.GetSelector(0);
        manager.ConnectionTerminated(0, false);
        cMessageRecorder next("Next Surface");
        next.Subscribe(manager, PARAMETER_BASE);
        fixture.DeliverPending();
        QCOMPARE(next.Received(PARAMETER_BASE), QVector<QByteArray>({QByteArray(1, 0)}));
        QVERIFY(manager.GetSelector(0) == first);
        QCOMPARE(int(first->GetSelectedChannel()), 5);
        QCOMPARE(first->GetSelectedChannelType(), cChannelSelector::INPUT_CHANNEL);
    }
};

CZ_TEST_GUILESS_MAIN(tst_ChannelSelectorManager)
#include "tst_ChannelSelectorManager.moc"
