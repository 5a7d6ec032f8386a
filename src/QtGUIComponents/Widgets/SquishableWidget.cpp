#include "QtGUIComponents/Widgets/SquishableWidget.h"

cSquishableWidget::cSquishableWidget(QWidget* parent, bool Squishable, bool SquishNominalParent)
    : QWidget(parent), mSquishable(Squishable), mSquishNominalParent(SquishNominalParent)
{
}

void cSquishableWidget::SetDynamicName(QString BaseName, UBYTE Index)
{
    mDynamicBaseName = BaseName;
    mDynamicWidget = true;
    setObjectName(QStringLiteral("%1%2").arg(BaseName).arg(Index));
}

void cSquishableWidget::setObjectName(const QString& Name)
{
    if (!Name.isEmpty() && (Name.at(0) == QLatin1Char('m') || Name.at(0) == QLatin1Char('c')))
    {
        QWidget::setObjectName(Name.mid(1));
        return;
    }
    QWidget::setObjectName(Name);
}

void cSquishableWidget::ClearObjectNameIllegalChars(QString& Name)
{
    Name.remove(QLatin1Char('\n'));
    Name.remove(QLatin1Char('\''));
    Name.remove(QLatin1Char('\\'));
}
