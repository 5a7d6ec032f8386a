#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QString>
#include <QVector>
#include <QWidget>

// Not finished: a momentary push switch with a label per state and the three
// fonts; the toolkit's latching switches, style images and external control
// come later.
class cSwitchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSwitchWidget(QWidget* parent = nullptr);

    void SetStyle(const QString& Style, bool Repaint);
    const QString& GetStyle() const { return mStyle; }
    // At least one state; the shown state is kept when it still exists.
    void SetNumberOfStates(unsigned short NumberOfStates);
    unsigned short GetNumberOfStates() const { return static_cast<unsigned short>(mLabels.size()); }
    void SetFonts(const sFontStyle& Off, const sFontStyle& On, const sFontStyle& Disabled);
    // The label of the state shown.
    void SetLabelText(const QString& Text);
    QString GetLabelText() const { return mLabels.at(mState); }
    int GetState() const { return mState; }
    const sFontStyle& GetOnFont() const { return mOnFont; }

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowState(int State);
    const sFontStyle& GetCurrentFontStyle() const;

    QString mStyle;
    QVector<QString> mLabels{QString()};
    int mState = 0;
    bool mHeld = false;
    sFontStyle mOffFont;
    sFontStyle mOnFont;
    sFontStyle mDisabledFont;
};
