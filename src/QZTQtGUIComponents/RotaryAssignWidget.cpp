#include "QZTQtGUIComponents/RotaryAssignWidget.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

cRotaryAssignWidget::cRotaryAssignWidget(QSize Size, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RotaryAssignWidget"));
    setFixedSize(Size);
}

void cRotaryAssignWidget::SettingChanged(sChannelStripKey Key)
{
    mKey = Key;
    update();
}

QString cRotaryAssignWidget::GetText() const
{
    if (mKey.mChannelStripType == NO_CHANNEL)
    {
        return QString();
    }
    return QStringLiteral("%1 %2")
        .arg(cProjectUIUtility::GetChannelTypeShortName(mKey.mChannelStripType, true))
        .arg(mKey.mChannelStripTypeNumber + 1);
}

void cRotaryAssignWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUINameColourManager* names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    const QColor colour =
        names != nullptr ? names->GetQColor(mKey) : cProjectUIUtility::GetQColour(LCD_BACKLIGHT_NO_COLOUR);
    const int knob = qMin(width() / 2, height()) - 4;
    const QRect knobRect(2, (height() - knob) / 2, knob, knob);
    painter.setPen(QPen(QColor(167, 169, 172), 2));
    painter.setBrush(colour);
    painter.drawEllipse(knobRect);
    painter.setPen(Qt::white);
    painter.drawText(QRect(knobRect.right() + 4, 0, width() - knobRect.right() - 4, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, GetText());
}
