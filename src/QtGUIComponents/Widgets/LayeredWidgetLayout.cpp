#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/ThemeColours.h"

#include <QWidget>

cLayeredWidgetLayout::cLayeredWidgetLayout(QRect Area, QWidget* parent) : cLayeredWidgetLayout(Area, parent, true) {}

cLayeredWidgetLayout::cLayeredWidgetLayout(QRect Area, QWidget* Host, bool Install)
    : QLayout(Install ? Host : nullptr), mHost(Host), mArea(Area)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    for (QList<QLayoutItem*>& items : mLayerItems)
    {
        qDeleteAll(items);
        items.clear();
    }
}

void cLayeredWidgetLayout::AddToLayer(sLayeredWidgetDetail Detail)
{
    QWidget* widget = Detail.mWidget;
    if (widget == nullptr || Detail.mLayer < 0 || Detail.mLayer >= NUMBER_OF_LAYERS)
    {
        TRACE_ERROR("Layer %d or its widget is invalid", Detail.mLayer);
        return;
    }
    QWidget* host = mHost;
    if (!Detail.mBlocking)
    {
        widget->setParent(host);
        mLayerItems[Detail.mLayer].append(new QWidgetItem(widget));
        ValidateStack();
    }
    else
    {
        const cThemeColours* theme = cThemeColours::Instance();
        cColouredWidget* backdrop =
            new cColouredWidget(host, theme != nullptr ? theme->GetBlockingLayerColour() : QColor(0, 0, 0));
        backdrop->setObjectName(QStringLiteral("BlockingLayerWidget for ") + widget->objectName());
        backdrop->SetMouseReportingEnabled(true);
        backdrop->setGeometry(mArea);
        widget->setParent(backdrop);
        mLayerItems[Detail.mLayer].append(new QWidgetItem(backdrop));
        ValidateStack();
        // A widget without the slot shows on its backdrop; touching it then does nothing.
        if (widget->metaObject()->indexOfSlot("ExternalCloseRequest(QPoint)") >= 0)
        {
            connect(backdrop, SIGNAL(Pressed(QPoint)), widget, SLOT(ExternalCloseRequest(QPoint)));
        }
        backdrop->SetAlpha(BACKDROP_ALPHA);
        backdrop->show();
    }
    mLayerWidgets[Detail.mLayer].append(widget);
    widget->setGeometry(Detail.mGeometry);
    widget->show();
}

void cLayeredWidgetLayout::RemoveFromLayer(QWidget* Widget)
{
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        const int index = mLayerWidgets[layer].indexOf(Widget);
        if (index < 0)
        {
            continue;
        }
        mLayerWidgets[layer].removeAt(index);
        QLayoutItem* item = mLayerItems[layer].takeAt(index);
        if (item->widget() == Widget)
        {
            Widget->hide();
        }
        else
        {
            Widget->setParent(mHost);
            Widget->hide();
            QWidget* backdrop = item->widget();
            backdrop->hide();
            delete backdrop;
        }
        delete item;
        ValidateStack();
    }
}

void cLayeredWidgetLayout::SetBaseWidget(QWidget* Widget)
{
    if (!mLayerWidgets[0].isEmpty())
    {
        RemoveFromLayer(mLayerWidgets[0].first());
    }
    AddToLayer({Widget, mArea, 0, false});
}

void cLayeredWidgetLayout::ValidateStack()
{
    QWidget* above = nullptr;
    for (int layer = NUMBER_OF_LAYERS - 1; layer >= 0; --layer)
    {
        const QList<QLayoutItem*>& items = mLayerItems[layer];
        for (int index = items.size() - 1; index >= 0; --index)
        {
            QWidget* widget = items.at(index)->widget();
            if (above == nullptr)
            {
                widget->raise();
            }
            else
            {
                widget->stackUnder(above);
            }
            above = widget;
        }
    }
}

bool cLayeredWidgetLayout::Contains(const QWidget* Widget) const
{
    for (const QList<QWidget*>& widgets : mLayerWidgets)
    {
        if (widgets.contains(const_cast<QWidget*>(Widget)))
        {
            return true;
        }
    }
    return false;
}

int cLayeredWidgetLayout::count() const
{
    int total = 0;
    for (const QList<QLayoutItem*>& items : mLayerItems)
    {
        total += items.size();
    }
    return total;
}

QLayoutItem* cLayeredWidgetLayout::itemAt(int Index) const
{
    if (Index < 0)
    {
        return nullptr;
    }
    for (const QList<QLayoutItem*>& items : mLayerItems)
    {
        if (Index < items.size())
        {
            return items.at(Index);
        }
        Index -= items.size();
    }
    return nullptr;
}

QLayoutItem* cLayeredWidgetLayout::takeAt(int Index)
{
    if (Index < 0)
    {
        return nullptr;
    }
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        if (Index < mLayerItems[layer].size())
        {
            mLayerWidgets[layer].removeAt(Index);
            return mLayerItems[layer].takeAt(Index);
        }
        Index -= mLayerItems[layer].size();
    }
    return nullptr;
}
