#pragma once

#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"

class QDialog;

// Asks, before the system is built, which rack and surface models the editor
// runs offline. The document accepts the dialog it is shown in once the user
// has chosen; any other way of closing it rejects it.
class cInitialSystemSetupDialog : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT

public:
    explicit cInitialSystemSetupDialog(QDialog* dialog);

    // Shows the question modally in a frameless window; false when it was rejected.
    static bool Run();
};
