#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

#include <QWidget>

// A component widget with a text label; a control's connected glow is put on
// the whole labelled component, so the label glows with it.
class cLabeledComponent : public QWidget
{
    Q_OBJECT

public:
    explicit cLabeledComponent(QWidget* parent = nullptr);
    cLabeledComponent(QString Label, const sFontStyle& Style, QWidget* Component, QWidget* parent);
    cLabeledComponent(QWidget* Label, QWidget* Component, QWidget* parent);

    QWidget* Init(QString Label, const sFontStyle& Style, QWidget* Component, int Spacing, eLabelAlignment Alignment);
    QWidget* Init(QWidget* Label, QWidget* Component, int Spacing, eLabelAlignment Alignment);

protected:
    void paintEvent(QPaintEvent*) override {}
};
