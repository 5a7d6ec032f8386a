#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QSize>

class cFormBase;

// A fixed-size frame that owns one form: deleting the holder deletes the form.
class cFormHolder : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cFormHolder(const cControlData& ControlData, cFormBase* Form, QSize Size, QWidget* parent = nullptr);

    void AboutToShowForm();
    cFormBase* GetForm() const { return mForm; }

private:
    cFormBase* mForm;
};
