#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QHostAddress>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QValidator;
class cSwitchWidget;

// On-screen keyboard for an IPv4 address: four octet fields, ten digit keys,
// a backspace key and up to three action buttons. Each field takes only an
// octet (0 to 255); the entry moves on to the next field by itself once the
// current one cannot take another digit.
// Not finished: the keys are plain switches without key legends or the
// backspace icon, and Escape does not close the keyboard.
class cIPKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_OCTETS = 4;
    static constexpr int MAX_ACTION_BUTTONS = 3;

    cIPKeyboardForm(const sButtonDetail* Buttons, QWidget* parent);

    void SetAddress(const QHostAddress& Address);
    // The four fields joined with dots, an empty field counting as 0.
    QHostAddress GetAddress() const;
    void PrepareForEditing();

signals:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private slots:
    void KeyboardKeyClicked(int Digit);
    void BackspaceClicked();
    void LineEditTextChanged();

private:
    cSwitchWidget* AddActionButton(QWidget* Panel, const sButtonDetail& Detail, int Index);
    void SendKeyToFocussedLineEdit(int Key, const QString& Text);
    void PrepareLineEditForEntry(QLineEdit* Edit);
    void PrepareNextLineEditForEntry();

    QValidator* mValidator;
    QVector<QLineEdit*> mLineEdits;
    // The field keys type into; the form's own record, because on-screen keys
    // must not depend on which window the system gives the focus.
    QLineEdit* mFocussedLineEdit = nullptr;
};
