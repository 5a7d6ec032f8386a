#include "QZTEditor/InitialSystemSetupDialog.h"

#include "QZTEditor/EditorQmlResources.h"

#include <QDialog>
#include <QQmlContext>

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog* dialog) : cQQuickWidgetWithOwnContext(dialog)
{
    cEditorQmlResources::Initialise();
    GetContext()->setContextProperty(QStringLiteral("_parent"), dialog);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(QStringLiteral("qrc:/qml/InitialSystemSetupDialog.qml")));
}

bool cInitialSystemSetupDialog::Run()
{
    // The first QML view of the program.
    UseSoftwareSceneGraphWithoutOpenGL();
    QDialog* dialog = new QDialog(nullptr);
    cInitialSystemSetupDialog* setupDialog = new cInitialSystemSetupDialog(dialog);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setFixedSize(setupDialog->sizeHint());
    const int result = dialog->exec();
    delete setupDialog;
    delete dialog;
    return result != QDialog::Rejected;
}
