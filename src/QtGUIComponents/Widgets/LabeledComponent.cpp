#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace
{
constexpr int DEFAULT_SPACING = 2;
} // namespace

cLabeledComponent::cLabeledComponent(QWidget* parent) : QWidget(parent) {}

cLabeledComponent::cLabeledComponent(QString Label, const sFontStyle& Style, QWidget* Component, QWidget* parent)
    : QWidget(parent)
{
    Init(Label, Style, Component, DEFAULT_SPACING, LABEL_ABOVE);
}

cLabeledComponent::cLabeledComponent(QWidget* Label, QWidget* Component, QWidget* parent) : QWidget(parent)
{
    Init(Label, Component, DEFAULT_SPACING, LABEL_ABOVE);
}

QWidget* cLabeledComponent::Init(QString Label, const sFontStyle& Style, QWidget* Component, int Spacing,
                                 eLabelAlignment Alignment)
{
    QString name = Label;
    name.remove(QLatin1Char('\n'));
    name.remove(QLatin1Char(' '));
    setObjectName(name);
    if (Component != nullptr && Component->objectName().isEmpty())
    {
        Component->setObjectName(name);
    }
    return Init(new cTextDisplay(Label, Style, this), Component, Spacing, Alignment);
}

QWidget* cLabeledComponent::Init(QWidget* Label, QWidget* Component, int Spacing, eLabelAlignment Alignment)
{
    Label->setObjectName(objectName() + QStringLiteral("Label"));
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(Spacing, Alignment);
    layout->SetLabel(Label);
    layout->SetComponent(Component);
    setLayout(layout);
    return Label;
}
