#include "TouchScreen/Core/RTAMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

cRTAMenuHandler::cRTAMenuHandler(cMenuHandlerParent* Parent, unsigned char Index)
    : cMenuHandlerBase(Parent), mIndex(Index)
{
}

cFormHolder* cRTAMenuHandler::GetCurrentForm()
{
    if (GetFormHolder() == nullptr)
    {
        const QString title = QStringLiteral("RTA %1").arg(mIndex);
        cPlaceholderPageForm* form = new cPlaceholderPageForm(title, *this, nullptr);
        form->setObjectName(QStringLiteral("RTA%1Form").arg(mIndex));
        CreateHolder(form, QSize(790, 600), qPrintable(QStringLiteral("RTA%1FormHolder").arg(mIndex)), true);
    }
    return GetFormHolder();
}
