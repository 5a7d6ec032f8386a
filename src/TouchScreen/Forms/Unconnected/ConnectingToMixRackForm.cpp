#include "TouchScreen/Forms/Unconnected/ConnectingToMixRackForm.h"

cConnectingToMixRackForm::cConnectingToMixRackForm(QWidget* parent) : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToMixRackForm"));
    SetLine1Text(tr("Connected to RurOdaz"));
    SetLine2Text(tr("Please wait ..."));
}
