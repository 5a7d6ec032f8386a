#include "QZTQtGUIComponents/ListSelectionPopup.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"

#include <QPainter>

cListSelectionPopup::cListSelectionPopup(QWidget* parent) : QWidget(parent) {}

QImage cListSelectionPopup::CreateDisplayPanel() const
{
    return cProjectGraphicsFactory::Instance()->GetPanelImage(size(), LIST_POPUP_PANEL_STYLE);
}

void cListSelectionPopup::paintEvent(QPaintEvent*)
{
    const QImage panel = CreateDisplayPanel();
    if (!panel.isNull())
    {
        QPainter painter(this);
        painter.drawImage(rect(), panel);
    }
}
