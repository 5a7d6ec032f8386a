#include "TouchScreen/Core/QZTScreenScaling.h"

#include "QtGUIComponents/Widgets/BankWidget.h"
#include "QtGUIComponents/Widgets/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StripDragSourcesFrame.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <cmath>

namespace
{
constexpr int UNLIMITED_SIZE = 16777215;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

int ScaleMaximum(int Maximum)
{
    const double scaled = Factor() * Maximum;
    return scaled > double(UNLIMITED_SIZE) ? UNLIMITED_SIZE : int(scaled);
}
} // namespace

int cQZTScreenScaling::Scale(int Value)
{
    return int(std::round(Value * Factor()));
}

int cQZTScreenScaling::Truncate(int Value)
{
    return int(Value * Factor());
}

bool cQZTScreenScaling::ScalesItself(const QWidget* Widget)
{
    return qobject_cast<const cChannelStripWidget*>(Widget) != nullptr ||
           qobject_cast<const cStripDragSourcesFrame*>(Widget) != nullptr ||
           qobject_cast<const cBankWidget*>(Widget) != nullptr ||
           qobject_cast<const cFlickableScrollArea*>(Widget) != nullptr;
}

QRect cQZTScreenScaling::GetScaledGeometry(int x, int y, int width, int height)
{
    return QRect(Scale(x), Scale(y), Scale(width), Scale(height));
}

QRect cQZTScreenScaling::GetScaledGeometry(const QRect& Geometry)
{
    return GetScaledGeometry(Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height());
}

void cQZTScreenScaling::ScaleWidget(QWidget* Widget)
{
    if (Widget == nullptr || Factor() == 1.0 || ScalesItself(Widget))
    {
        return;
    }
    const QRect geometry = Widget->geometry();
    Widget->move(Scale(geometry.x()), Scale(geometry.y()));
    Widget->setMinimumSize(Widget->minimumSize() * Factor());
    Widget->setMaximumWidth(ScaleMaximum(Widget->maximumWidth()));
    Widget->setMaximumHeight(ScaleMaximum(Widget->maximumHeight()));
    Widget->setBaseSize(Widget->baseSize() * Factor());
    Widget->resize(Scale(geometry.width()), Scale(geometry.height()));
    if (Widget->layout() != nullptr)
    {
        ScaleLayout(Widget->layout());
    }
}

void cQZTScreenScaling::ScaleLayout(QLayout* Layout)
{
    if (Layout == nullptr || Factor() == 1.0)
    {
        return;
    }
    const QMargins margins = Layout->contentsMargins();
    Layout->setContentsMargins(Truncate(margins.left()), Truncate(margins.top()), Truncate(margins.right()),
                               Truncate(margins.bottom()));
    if (QGridLayout* grid = qobject_cast<QGridLayout*>(Layout))
    {
        grid->setHorizontalSpacing(Truncate(grid->horizontalSpacing()));
        grid->setVerticalSpacing(Truncate(grid->verticalSpacing()));
    }
    else if (QFormLayout* form = qobject_cast<QFormLayout*>(Layout))
    {
        form->setHorizontalSpacing(Truncate(form->horizontalSpacing()));
        form->setVerticalSpacing(Truncate(form->verticalSpacing()));
    }
    else
    {
        Layout->setSpacing(Truncate(Layout->spacing()));
    }
    for (int index = 0; index < Layout->count(); ++index)
    {
        QLayoutItem* item = Layout->itemAt(index);
        if (QSpacerItem* spacer = item->spacerItem())
        {
            ScaleSpacer(spacer);
        }
        else if (QLayout* nested = item->layout())
        {
            ScaleLayout(nested);
        }
    }
}

void cQZTScreenScaling::ScaleSpacer(QSpacerItem* Spacer)
{
    if (Spacer == nullptr)
    {
        return;
    }
    const QSize hint = Spacer->sizeHint();
    const QSizePolicy policy = Spacer->sizePolicy();
    Spacer->changeSize(Truncate(hint.width()), Truncate(hint.height()), policy.horizontalPolicy(),
                       policy.verticalPolicy());
}

void cQZTScreenScaling::ScaleWidgetUIChildren(QWidget* Widget)
{
    if (Widget == nullptr || Factor() == 1.0 || ScalesItself(Widget))
    {
        return;
    }
    const QObjectList children = Widget->children();
    for (QObject* object : children)
    {
        QWidget* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !ScalesItself(child))
        {
            ScaleWidgetUIChildren(child);
            ScaleWidget(child);
        }
    }
}
