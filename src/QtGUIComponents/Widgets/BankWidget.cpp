#include "QtGUIComponents/Widgets/BankWidget.h"

cBankWidget::cBankWidget(QWidget* parent) : QWidget(parent) {}
