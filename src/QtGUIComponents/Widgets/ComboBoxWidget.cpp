#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QAbstractItemModel>

cComboBoxWidget::cComboBoxWidget(QWidget* parent) : QComboBox(parent)
{
    QAbstractItemModel* entries = model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, &cComboBoxWidget::CountEntries);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &cComboBoxWidget::CountEntries);
    connect(entries, &QAbstractItemModel::modelReset, this, &cComboBoxWidget::CountEntries);
}

void cComboBoxWidget::showPopup()
{
    emit UserControl(true);
    QComboBox::showPopup();
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    emit UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mConnectedToExternalControl = true;
    cDrawingUtility::Update(this);
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mConnectedToExternalControl = false;
    cDrawingUtility::Update(this);
}
