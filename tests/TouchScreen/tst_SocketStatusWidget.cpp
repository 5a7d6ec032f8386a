#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>

namespace
{
// Which of the three children show, as "cross AES USB" flags.
QString Shown(const cSocketStatusWidget& widget)
{
    QStringList shown;
    for (const char* name : {"Cross", "AESLabel", "USBLabel"})
    {
        const QWidget* child = widget.findChild<QWidget*>(QLatin1String(name));
        shown << (child != nullptr && !child->isHidden() ? name : "-");
    }
    return shown.join(' ');
}
} // namespace

class tst_SocketStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init()
    {
        mRouter = std::make_unique<cRouterFixture>();
        mSockets = std::make_unique<cSocketManager>(nullptr, nullptr);
        mWidget = std::make_unique<cSocketStatusWidget>(nullptr);
    }
    void cleanup()
    {
        mWidget.reset();
        mProxies.clear();
        mSockets.reset();
        mRouter.reset();
    }

    void aNewWidgetShowsNothing() { QCOMPARE(Shown(*mWidget), QStringLiteral("- - -")); }

    void anAESSocketShowsOnlyItsLabelUntilItBecomesXLR()
    {
        cSocketProxy* proxy = RackProxy(cSocket::Input, 3);
        proxy->GetSocket()->SetSocketType(cSocket::SOCKET_AES);
        mWidget->SetSocket(proxy);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- AESLabel -"));
        proxy->GetSocket()->SetSocketType(cSocket::SOCKET_XLR);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
        proxy->GetSocket()->SetSocketType(cSocket::SOCKET_USB);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - USBLabel"));
    }

    void aSocketThatStopsExistingShowsTheCrossAndKeepsItsLabel()
    {
        cSocketProxy* proxy = RackProxy(cSocket::Input, 3);
        proxy->GetSocket()->SetSocketType(cSocket::SOCKET_AES);
        mWidget->SetSocket(proxy);
        proxy->GetSocket()->setExists(false);
        QCOMPARE(Shown(*mWidget), QStringLiteral("Cross AESLabel -"));
    }

    void aVirtualRecordSendTakesTheSocket()
    {
        cSocketProxy* proxy = RackProxy(cSocket::Output, 2);
        mWidget->SetSocket(proxy);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
        proxy->GetRealSocket()->setVirtualRecordSendActive(true);
        QCOMPARE(Shown(*mWidget), QStringLiteral("Cross - -"));
        proxy->GetRealSocket()->setVirtualRecordSendActive(false);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
    }

    // A surface socket while the surface is on no gigabit link stands for no
    // socket of the rack.
    void aProxyWithoutARealSocketShowsNoCrossWhileItsSocketExists()
    {
        auto proxy = std::make_unique<cSocketProxy>(sSocketKey{cSocket::Output, cSocket::LOC_SURFACE_LOCAL, 1},
                                                    mSockets.get(), GIGAVNX_NOT_CONNECTED);
        QVERIFY(proxy->GetSocket() != nullptr);
        QVERIFY(proxy->GetRealSocket() == nullptr);
        QVERIFY(proxy->GetSocket()->Exists());
        mWidget->SetSocket(proxy.get());
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
        mWidget->SetSocket(nullptr);
    }

    void settingNoSocketHidesEverythingAndLetsTheOldOneGo()
    {
        cSocketProxy* proxy = RackProxy(cSocket::Input, 0);
        proxy->GetSocket()->SetSocketType(cSocket::SOCKET_AES);
        proxy->GetSocket()->setExists(false);
        mWidget->SetSocket(proxy);
        QCOMPARE(Shown(*mWidget), QStringLiteral("Cross - -"));
        mWidget->SetSocket(nullptr);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
        proxy->GetSocket()->setExists(true);
        proxy->GetSocket()->setExists(false);
        QCOMPARE(Shown(*mWidget), QStringLiteral("- - -"));
    }

private:
    cSocketProxy* RackProxy(cSocket::eDirection direction, int index)
    {
        mProxies.push_back(std::make_unique<cSocketProxy>(sSocketKey{direction, cSocket::LOC_MIXRACK_LOCAL, index},
                                                          mSockets.get(), GIGAVNX_NOT_CONNECTED));
        return mProxies.back().get();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cSocketManager> mSockets;
    std::vector<std::unique_ptr<cSocketProxy>> mProxies;
    std::unique_ptr<cSocketStatusWidget> mWidget;
};

CZ_TEST_MAIN(tst_SocketStatusWidget)
#include "tst_SocketStatusWidget.moc"
