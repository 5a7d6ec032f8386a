#include "QZTCommon/DateTimeNTPClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RouterFixture.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Utility/DateTimeForm.h"
#include "TraceCapture.h"

#include <memory>

class tst_DateTimeForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init();
    void cleanup();

    void initialEnquiryMakesOneTimeClient();
    void formWithoutClientShowsNothing();
    void formReloadsWhenTheClientReportsNewTime();

private:
    std::unique_ptr<cTraceCapture> mCapture;
    std::unique_ptr<cRouterFixture> mFixture;
};

void tst_DateTimeForm::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
}

void tst_DateTimeForm::cleanup()
{
    cUIManagerHolder::DeleteInstance();
    mFixture.reset();
    mCapture.reset();
}

void tst_DateTimeForm::initialEnquiryMakesOneTimeClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    QVERIFY(holder->GetDateTimeClient() == nullptr);

    holder->InitialEnquiryComplete();
    holder->InitialEnquiryComplete();

    cDateTimeNTPClient* client = holder->GetDateTimeClient();
    QVERIFY(client != nullptr);
    QCOMPARE(QString::fromLatin1(client->GetName()), QStringLiteral("Touch ScreenDate Time NTP Client"));
    // A second enquiry replaces the client rather than registering a twin.
    QVERIFY(gRegistryRouter->FindLocalObject("Touch ScreenDate Time NTP Client") != nullptr);
    QCOMPARE(mCapture->Errors().filter(QStringLiteral("Touch ScreenDate Time NTP Client")).size(), 0);

    holder->EditorRemoteMixRackDisconnected();
    QCOMPARE(client->GetClockOffset(), 0);
}

void tst_DateTimeForm::formWithoutClientShowsNothing()
{
    cDateTimeForm form(DEFAULT_CONTROL_DATA, nullptr);

    QCOMPARE(form.objectName(), QStringLiteral("DateTimeForm"));
    QCOMPARE(form.GetHelpKey(), QStringLiteral("DateAndTime"));
    QVERIFY(form.GetLoadedDate().isNull());
    QVERIFY(form.findChild<cTextDisplay*>(QStringLiteral("DateTimeText"))->GetText().isEmpty());
}

void tst_DateTimeForm::formReloadsWhenTheClientReportsNewTime()
{
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    cDateTimeNTPClient* client = cUIManagerHolder::Instance()->GetDateTimeClient();
    cDateTimeForm form(DEFAULT_CONTROL_DATA, nullptr);
    cTextDisplay* text = form.findChild<cTextDisplay*>(QStringLiteral("DateTimeText"));
    QVERIFY(!text->GetText().isEmpty());
    text->SetText(QString());

    const QDate before = client->GetDateTime().date();
    emit client->TimeUpdated();
    const QDate after = client->GetDateTime().date();

    QVERIFY(!text->GetText().isEmpty());
    QVERIFY(form.GetLoadedDate() == before || form.GetLoadedDate() == after);
}

CZ_TEST_MAIN(tst_DateTimeForm)
#include "tst_DateTimeForm.moc"
