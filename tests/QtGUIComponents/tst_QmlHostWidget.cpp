#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <memory>

namespace
{
QUrl WriteDocument(const QTemporaryDir& folder, const QString& name, const QByteArray& text)
{
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}
} // namespace

class tst_QmlHostWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void documentSeesTheViewsVisibility();
    void eachViewHasItsOwnContextProperties();
    void aBrokenDocumentLeavesTheViewEmpty();

private:
    QTemporaryDir mFolder;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_QmlHostWidget::initTestCase()
{
    cQQuickWidgetWithOwnContext::UseSoftwareSceneGraphWithoutOpenGL();
    QVERIFY(mFolder.isValid());
}

void tst_QmlHostWidget::init()
{
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_QmlHostWidget::cleanup()
{
    mTraces.reset();
}

void tst_QmlHostWidget::documentSeesTheViewsVisibility()
{
    const QUrl url = WriteDocument(mFolder, "Visible.qml",
                                   "import QtQuick 2.0\nItem { property bool shown: _visible; property int loads: 1 }");
    cQQuickWidgetWithOwnContext view(nullptr);
    view.setSource(url);
    QVERIFY(view.rootObject());
    QCOMPARE(view.rootObject()->property("shown").toBool(), false);
    QCOMPARE(view.GetContext()->contextProperty("_sourceUrl").toUrl(), url);
    QObject* root = view.rootObject();
    view.show();
    QCOMPARE(root->property("shown").toBool(), true);
    view.hide();
    QCOMPARE(root->property("shown").toBool(), false);
    view.show();
    QCOMPARE(root->property("shown").toBool(), true);
    // Still the document of the first load.
    QCOMPARE(view.rootObject(), root);
}

void tst_QmlHostWidget::eachViewHasItsOwnContextProperties()
{
    const QUrl url = WriteDocument(mFolder, "Label.qml", "import QtQuick 2.0\nItem { property string text: label }");
    cQQuickWidgetWithOwnContext first(nullptr);
    cQQuickWidgetWithOwnContext second(nullptr);
    QCOMPARE(first.engine(), second.engine());
    QCOMPARE(first.engine(), cQQuickWidgetWithOwnContext::GetQmlEngine());
    first.GetContext()->setContextProperty("label", "first");
    second.GetContext()->setContextProperty("label", "second");
    first.setSource(url);
    second.setSource(url);
    QCOMPARE(first.rootObject()->property("text").toString(), QStringLiteral("first"));
    QCOMPARE(second.rootObject()->property("text").toString(), QStringLiteral("second"));
    // The screen scaling reaches every document through the shared root context.
    QVERIFY(first.engine()->rootContext()->contextProperty("_screenScalingFactor").isValid());
    QVERIFY(first.engine()->rootContext()->contextProperty("_fontScalingFactor").isValid());
}

void tst_QmlHostWidget::aBrokenDocumentLeavesTheViewEmpty()
{
    const QUrl broken = WriteDocument(mFolder, "Broken.qml", "import QtQuick 2.0\nItem { property int x: }");
    const QUrl good = WriteDocument(mFolder, "Good.qml", "import QtQuick 2.0\nItem { objectName: \"good\" }");
    cQQuickWidgetWithOwnContext view(nullptr);
    view.setSource(broken);
    QCOMPARE(view.rootObject(), nullptr);
    QVERIFY(mTraces->CountErrors("Broken.qml") > 0);
    QCOMPARE(view.GetContext()->contextProperty("_sourceUrl").toUrl(), broken);
    view.setSource(good);
    QVERIFY(view.rootObject());
    QCOMPARE(view.rootObject()->objectName(), QStringLiteral("good"));
}

CZ_TEST_MAIN(tst_QmlHostWidget)
#include "tst_QmlHostWidget.moc"
