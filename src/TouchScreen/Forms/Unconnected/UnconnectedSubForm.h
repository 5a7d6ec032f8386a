#pragma once

#include "TouchScreen/Core/FormBase.h"

class cSwitchWidget;

// The full-screen frame in which the connection-failed screen shows one of its
// tools, with a title and a "Back" button.
class cUnconnectedSubForm : public cFormBase
{
    Q_OBJECT

public:
    // The inner form becomes a child form of this one, with its control data.
    cUnconnectedSubForm(cFormBase* Inner, const QString& Title, QWidget* parent);

signals:
    void FormHidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    cSwitchWidget* mBackButton;
};
