#include "Surface/Core/SurfaceFollowPanSettings.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
constexpr UWORD SETTINGS_METHOD = 0x1000;

// The list as "type,number,follow,invert" texts.
QStringList Entries(const cFollowPanSettingsBase::tList& list)
{
    QStringList entries;
    for (const sFollowPanSetting& setting : list)
    {
        entries += QString("%1,%2,%3,%4")
                       .arg(int(setting.mKey.mChannelStripType))
                       .arg(setting.mKey.mChannelStripTypeNumber)
                       .arg(setting.mFollow)
                       .arg(setting.mInvert);
    }
    return entries;
}
} // namespace

// "Surface Follow Pan Settings": the surface's copy of the rack's follow-pan list.
class tst_SurfaceFollowPanSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageReplacesTheList();
    void messageOfBadLengthKeepsTheList_data();
    void messageOfBadLengthKeepsTheList();
    void emptyMessageEmptiesTheList();

private:
    void Send(const QByteArray& data)
    {
        mRack->Send(*mSettings, SETTINGS_METHOD, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceFollowPanSettings> mSettings;
    std::unique_ptr<cMessageRecorder> mRack;
};

void tst_SurfaceFollowPanSettings::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mSettings = std::make_unique<cSurfaceFollowPanSettings>();
    mRack = std::make_unique<cMessageRecorder>("Test Follow Pan Settings");
}

void tst_SurfaceFollowPanSettings::cleanup()
{
    mRack.reset();
    mSettings.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_SurfaceFollowPanSettings::messageReplacesTheList()
{
    Send(Bytes({5, 0, 1, 0, 0, 3, 1, 1, 19, 1, 1, 0, 11, 2, 0, 1}));
    QCOMPARE(Entries(mSettings->GetSettings()), (QStringList{"5,0,1,0", "11,2,0,1"}));
    QCOMPARE(mTraces->CountErrors("Invalid channel type"), 1);
}

void tst_SurfaceFollowPanSettings::messageOfBadLengthKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("5 bytes") << Bytes({5, 1, 1, 0, 7});
    QTest::newRow("3 bytes") << Bytes({5, 1, 1});
}

void tst_SurfaceFollowPanSettings::messageOfBadLengthKeepsTheList()
{
    QFETCH(QByteArray, message);
    Send(Bytes({5, 0, 1, 0}));
    Send(message);
    QCOMPARE(Entries(mSettings->GetSettings()), QStringList{"5,0,1,0"});
    QCOMPARE(mTraces->CountErrors("Unexpected message length"), 1);
}

void tst_SurfaceFollowPanSettings::emptyMessageEmptiesTheList()
{
    Send(Bytes({5, 0, 1, 0}));
    Send(QByteArray());
    QVERIFY(mSettings->GetSettings().empty());
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceFollowPanSettings)
#include "tst_SurfaceFollowPanSettings.moc"
