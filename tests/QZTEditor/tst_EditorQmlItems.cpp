#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/Application.h"
#include "QZTEditor/TouchScreenImageCopy.h"
#include "QZTEditor/USBDriveSelector.h"
#include "QZTEditor/UserInterfaceDialogWrapper.h"
#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "RouterFixture.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace
{
// The overview page gives the picture its two states.
const QByteArray PICTURE_DOCUMENT = "import QtQuick 2.12\n"
                                    "import TVQml 1.0\n"
                                    "TouchScreenImageCopy {\n"
                                    "  width: 256; height: 192\n"
                                    "  states: [ State { name: \"small\" }, State { name: \"large\" } ]\n"
                                    "}\n";
} // namespace

class tst_EditorQmlItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureStartsInItsStoredState_data();
    void pictureStartsInItsStoredState();
    void windowedTouchScreenAlwaysStartsSmall();
    void pictureStoresItsStateWhenDestroyed();
    void hiddenPictureStopsRefreshing();
    void withoutApplicationThePictureKeepsItsContent();
    void pictureIsTheTouchScreenScaledAndUnpaintedPartsAreBlack();
    void wrapperWithoutApplicationHasNoWidget();
    void neverSetDriveIsHomeAndUnplugged();
    void chosenDriveIsStoredAndShown();
    void chosenDriveThatDisappearsShowsUnplugged();
    void folderChooserStartsAtTheDriveAndStoresTheChoice();
    void hotPlugManagerKeepsFoldersWithSeparator();

private:
    std::unique_ptr<QObject> CreatePicture();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QQmlEngine> mEngine;
};

void tst_EditorQmlItems::initTestCase()
{
    qmlRegisterType<cUserInterfaceDialogWrapper>("TVQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cTouchScreenImageCopy>("TVQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("TVQml", 1, 0, "USBDriveSelector");
}

void tst_EditorQmlItems::init()
{
    QSettings().clear();
    // The application object takes the dispatcher lock as it goes.
    mRouter = std::make_unique<cRouterFixture>(true);
    mEngine = std::make_unique<QQmlEngine>();
}

void tst_EditorQmlItems::cleanup()
{
    mEngine.reset();
    cApplication::DeleteInstance();
    mRouter.reset();
    QSettings().clear();
}

std::unique_ptr<QObject> tst_EditorQmlItems::CreatePicture()
{
    QQmlComponent component(mEngine.get());
    component.setData(PICTURE_DOCUMENT, QUrl());
    std::unique_ptr<QObject> picture(component.create());
    if (!picture)
    {
        qWarning() << component.errorString();
    }
    return picture;
}

void tst_EditorQmlItems::pictureStartsInItsStoredState_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("state");
    QTest::newRow("nothing stored") << QVariant() << "small";
    QTest::newRow("small stored") << QVariant("small") << "small";
    QTest::newRow("large stored") << QVariant("large") << "large";
}

void tst_EditorQmlItems::pictureStartsInItsStoredState()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, state);
    if (stored.isValid())
    {
        QSettings().setValue(SETTINGS_TOUCH_SCREEN_STATE, stored);
    }
    const std::unique_ptr<QObject> picture = CreatePicture();
    QVERIFY(picture);
    QCOMPARE(qobject_cast<QQuickItem*>(picture.get())->state(), state);
}

void tst_EditorQmlItems::windowedTouchScreenAlwaysStartsSmall()
{
    QSettings().setValue(SETTINGS_TOUCH_SCREEN_STATE, "large");
    QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, true);
    cApplication::CreateInstance();
    QVERIFY(cApplication::Instance()->GetWindowedTouchScreen());
    const std::unique_ptr<QObject> picture = CreatePicture();
    QVERIFY(picture);
    QCOMPARE(qobject_cast<QQuickItem*>(picture.get())->state(), QStringLiteral("small"));
}

void tst_EditorQmlItems::pictureStoresItsStateWhenDestroyed()
{
    std::unique_ptr<QObject> picture = CreatePicture();
    QVERIFY(picture);
    qobject_cast<QQuickItem*>(picture.get())->setState("large");
    picture.reset();
    QCOMPARE(QSettings().value(SETTINGS_TOUCH_SCREEN_STATE).toString(), QStringLiteral("large"));
    picture = CreatePicture();
    QCOMPARE(qobject_cast<QQuickItem*>(picture.get())->state(), QStringLiteral("large"));
}

void tst_EditorQmlItems::hiddenPictureStopsRefreshing()
{
    const std::unique_ptr<QObject> picture = CreatePicture();
    cTouchScreenImageCopy* copy = qobject_cast<cTouchScreenImageCopy*>(picture.get());
    QVERIFY(copy);
    QVERIFY(copy->IsRefreshing());
    copy->setVisible(false);
    QVERIFY(!copy->IsRefreshing());
    copy->setVisible(true);
    QVERIFY(copy->IsRefreshing());
}

void tst_EditorQmlItems::withoutApplicationThePictureKeepsItsContent()
{
    const std::unique_ptr<QObject> picture = CreatePicture();
    cTouchScreenImageCopy* copy = qobject_cast<cTouchScreenImageCopy*>(picture.get());
    QVERIFY(copy);
    copy->UpdateImage();
    QVERIFY(copy->GetImage().isNull());
    // An application without a touch-screen dialog gives no picture either.
    cApplication::CreateInstance();
    copy->UpdateImage();
    QVERIFY(copy->GetImage().isNull());
}

void tst_EditorQmlItems::pictureIsTheTouchScreenScaledAndUnpaintedPartsAreBlack()
{
    // The touch screen's fonts come with the scaling.
    cApplication::SetScreenScalingFactor();
    cApplication::CreateInstance();
    cApplication::Instance()->CreateTouchScreen();
    const std::unique_ptr<QObject> picture = CreatePicture();
    cTouchScreenImageCopy* copy = qobject_cast<cTouchScreenImageCopy*>(picture.get());
    QVERIFY(copy);
    copy->UpdateImage();
    const QImage image = copy->GetImage().toImage();
    QCOMPARE(image.size(), QSize(256, 192));
    // No screen draws in the corner: it shows black, never what the picture's
    // memory held before.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
    cApplication::Instance()->StopApplication();
    cTouchScreenFontManager::Cleanup();
}

void tst_EditorQmlItems::wrapperWithoutApplicationHasNoWidget()
{
    QCOMPARE(cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed(), nullptr);
    QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, true);
    cApplication::CreateInstance();
    QCOMPARE(cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed(), nullptr);
    // Windowed, but no container yet: nothing to show, and nothing breaks.
    cUserInterfaceDialogWrapper wrapper;
    wrapper.showWindowedTouchScreen();
    wrapper.windowGeometryChanged();
    QCOMPARE(cApplication::Instance()->GetWindowedContainer(), nullptr);
}

void tst_EditorQmlItems::neverSetDriveIsHomeAndUnplugged()
{
    const cUSBDriveSelector selector;
    QCOMPARE(selector.GetCurrentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    QCOMPARE(selector.GetCurrentDrivePath(), QStringLiteral(" (Unplugged)"));
}

void tst_EditorQmlItems::chosenDriveIsStoredAndShown()
{
    QTemporaryDir drive;
    QVERIFY(drive.isValid());
    cUSBDriveSelector selector;
    QSignalSpy spy(&selector, &cUSBDriveSelector::currentDriveChanged);
    selector.setUSBLocation(QUrl::fromLocalFile(drive.path()));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QSettings().value(SETTINGS_USB_DRIVE).toUrl(), QUrl::fromLocalFile(drive.path()));
    QCOMPARE(selector.property("currentDrive").toUrl(), QUrl::fromLocalFile(drive.path()));
    QCOMPARE(selector.property("currentDrivePath").toString(), drive.path());
}

void tst_EditorQmlItems::chosenDriveThatDisappearsShowsUnplugged()
{
    QString path;
    cUSBDriveSelector selector;
    {
        QTemporaryDir drive;
        path = drive.path();
        selector.setUSBLocation(QUrl::fromLocalFile(path));
    }
    QCOMPARE(selector.GetCurrentDrivePath(), path + " (Unplugged)");
    QCOMPARE(selector.GetCurrentDrive(), QUrl::fromLocalFile(path));
}

void tst_EditorQmlItems::folderChooserStartsAtTheDriveAndStoresTheChoice()
{
    QTemporaryDir drive;
    QTemporaryDir chosen;
    QVERIFY(drive.isValid() && chosen.isValid());
    cUSBDriveSelector selector;
    selector.setUSBLocation(QUrl::fromLocalFile(drive.path()));
    QSignalSpy spy(&selector, &cUSBDriveSelector::currentDriveChanged);

    selector.chooseUSBLocation();
    QFileDialog* chooser = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->objectName() == QStringLiteral("usbDriveChooser"))
        {
            chooser = qobject_cast<QFileDialog*>(widget);
        }
    }
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Select your USB drive or directory"));
    QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
    QCOMPARE(QDir(chooser->directory()).canonicalPath(), QDir(drive.path()).canonicalPath());

    chooser->setDirectory(chosen.path());
    chooser->selectFile(chosen.path());
    QVERIFY(QMetaObject::invokeMethod(chooser, "accept"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QDir(selector.GetCurrentDrivePath()).canonicalPath(), QDir(chosen.path()).canonicalPath());
}

void tst_EditorQmlItems::hotPlugManagerKeepsFoldersWithSeparator()
{
    QTemporaryDir drive;
    cUSBHotPlugFileManager manager(nullptr);
    QSignalSpy spy(&manager, &cUSBHotPlugFileManager::USBHotplugChanged);
    manager.SetUSBFileLocations(drive.path(), drive.path());
    QCOMPARE(manager.GetUSBShowPath(), drive.path() + QDir::separator());
    QCOMPARE(manager.GetUSBLibraryPath(), drive.path() + QDir::separator());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    manager.SetUSBFileLocations(drive.filePath("gone") + QDir::separator(), drive.path());
    QCOMPARE(manager.GetUSBShowPath(), drive.filePath("gone") + QDir::separator());
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

CZ_TEST_MAIN(tst_EditorQmlItems)
#include "tst_EditorQmlItems.moc"
