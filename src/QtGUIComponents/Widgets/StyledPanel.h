#pragma once

#include <QString>
#include <QWidget>

// Not finished: knows only the plain panel styles; the toolkit's style table
// of images and borders comes later. An unknown style draws nothing.
class cStyledPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cStyledPanel(QWidget* parent = nullptr);

    void SetStyle(const QString& Style, bool Repaint);
    const QString& GetStyle() const { return mStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mStyle;
};
