#include "TouchScreen/Forms/Pages/MixrackSetupForm.h"

cMixrackSetupForm::cMixrackSetupForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("RurOdaz Setup"), ControlData, parent)
{
    setObjectName(QStringLiteral("MixrackSetupForm"));
}
