#pragma once

#include "QZTCommon/TouchScreen/CharSet.h"

#include <QSet>
#include <QValidator>

// Lets a text editor take only what the keyboard of a character set could
// type, plus spaces, up to a maximum length.
class cCharSetValidator : public QValidator
{
    Q_OBJECT

public:
    cCharSetValidator(eCharSet CharSet, int MaxLength, QObject* parent = nullptr);

    State validate(QString& Input, int& Position) const override;
    void SetMaxLength(int MaxLength) { mMaxLength = MaxLength; }

private:
    QSet<QChar> mAllowed;
    int mMaxLength;
};
