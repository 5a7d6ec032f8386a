#include "TouchScreen/Forms/Setup/Utility/DateTimeForm.h"

#include "QZTCommon/DateTimeNTPClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace
{
cDateTimeNTPClient* GetDateTimeClient()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetDateTimeClient() : nullptr;
}
} // namespace

cDateTimeForm::cDateTimeForm(const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent),
      mDateTimeText(new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->GetFontStyle(TS_FONT_BODY), this))
{
    setObjectName(QStringLiteral("DateTimeForm"));
    SetHelpKey(QStringLiteral("DateAndTime"));
    setFixedSize(cQZTScreenScaling::GetScaledGeometry(0, 0, 800, 518).size());
    mDateTimeText->setObjectName(QStringLiteral("mDateTimeText"));
    mDateTimeText->SetAlignment(Qt::AlignCenter);
    mDateTimeText->setGeometry(rect());
    if (cDateTimeNTPClient* client = GetDateTimeClient())
    {
        connect(client, &cDateTimeNTPClient::TimeUpdated, this, &cDateTimeForm::DateTimeChanged);
    }
    SetFormToCurrentDateTime();
}

void cDateTimeForm::AboutToShowForm()
{
    SetFormToCurrentDateTime();
    cFormBase::AboutToShowForm();
}

void cDateTimeForm::SetFormToCurrentDateTime()
{
    const cDateTimeNTPClient* client = GetDateTimeClient();
    if (client == nullptr)
    {
        return;
    }
    const QDateTime current = client->GetDateTime();
    mLoadedDate = current.date();
    mDateTimeText->SetText(current.toString(Qt::TextDate));
}

void cDateTimeForm::DateTimeChanged()
{
    SetFormToCurrentDateTime();
}
