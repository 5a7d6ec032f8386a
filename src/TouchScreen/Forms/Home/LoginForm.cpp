#include "TouchScreen/Forms/Home/LoginForm.h"

cLoginForm::cLoginForm(bool, bool, const QString& Name, const cControlData& ControlData, cFormBase* parent)
    : cFormBase(ControlData, parent)
{
    setObjectName(Name);
}

void cLoginForm::Open()
{
    mOpen = true;
}
