#pragma once

#include "TouchScreen/Core/FormBase.h"

#include <QDate>

class cTextDisplay;

// The date and time page: shows the mix rack's date and time as the network
// time client keeps it, and reloads whenever the client reports a new time.
// Not finished: it shows the date and time as text; the hour, minute and
// second pickers, the calendar, applying a new time, the drivers and the
// permission overlay come with the utility set-up pages.
class cDateTimeForm : public cFormBase
{
    Q_OBJECT

public:
    cDateTimeForm(const cControlData& ControlData, QWidget* parent);

    void AboutToShowForm() override;
    // Null until loaded from a client.
    const QDate& GetLoadedDate() const { return mLoadedDate; }

public slots:
    void SetFormToCurrentDateTime();
    void DateTimeChanged();

private:
    cTextDisplay* mDateTimeText;
    QDate mLoadedDate;
};
