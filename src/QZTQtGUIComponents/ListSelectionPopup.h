#pragma once

#include <QImage>
#include <QWidget>

// The popup in which a long list is picked from.
// Not finished: it shows its display panel only; the list, its handle and the
// selection come with the list widgets of the forms.
class cListSelectionPopup : public QWidget
{
    Q_OBJECT

public:
    explicit cListSelectionPopup(QWidget* parent = nullptr);

    // The panel background at the popup's size, from the graphics factory.
    QImage CreateDisplayPanel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
