#include "QZTEditor/InitialSystemSetupDialog.h"

#include <QDialog>
#include <QQmlContext>

// Resources of a static library are registered by hand.
static void InitialiseQmlResources()
{
    static bool initialised = false;
    if (!initialised)
    {
        Q_INIT_RESOURCE(QZTEditorQml);
        initialised = true;
    }
}

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog* dialog) : cQQuickWidgetWithOwnContext(dialog)
{
    InitialiseQmlResources();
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
