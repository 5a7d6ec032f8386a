#pragma once

#include <QComboBox>

#include <atomic>

// A combo box that says when its popup opens and closes, so that the encoder
// can be handed to it while it is open.
// Not finished: Qt's own look, without the touch screen's skin.
class cComboBoxWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit cComboBoxWidget(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }
    // Any thread: the number of entries, kept as the model changes.
    int GetEntryCount() const { return mEntryCount.load(); }

signals:
    void UserControl(bool Open);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    void CountEntries() { mEntryCount.store(count()); }

    bool mConnectedToExternalControl = false;
    std::atomic<int> mEntryCount{0};
};
