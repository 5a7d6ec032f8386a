#pragma once

#include <QWidget>

// A form's set-up menu, opened from its set-up strip.
// Not finished: only whether it is open, and the forced close and reopen
// requests its form makes; the panel, its strip and the surface's set-up key
// come with the context menu itself.
class cFormContextMenu : public QWidget
{
    Q_OBJECT

public:
    explicit cFormContextMenu(QWidget* parent = nullptr);

    bool IsClosed() const { return !mOpen; }
    void RequestOpen();
    void ForceClose();

signals:
    void Opened();
    void Closed();

private:
    bool mOpen = false;
};
