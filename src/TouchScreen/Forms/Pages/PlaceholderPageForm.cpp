#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

#include <QLabel>
#include <QVBoxLayout>

cPlaceholderPageForm::cPlaceholderPageForm(const QString& Title, const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent)
{
    QLabel* title = new QLabel(Title, this);
    title->setObjectName(QStringLiteral("PlaceholderTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #8c8c8c; background-color: #1e1c1d; border: 1px solid #3a3a3a;"));
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(title);
}
