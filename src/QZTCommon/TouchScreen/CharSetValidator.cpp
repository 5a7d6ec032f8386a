#include "QZTCommon/TouchScreen/CharSetValidator.h"

#include "QZTCommon/TouchScreen/KeyCharSets.h"

cCharSetValidator::cCharSetValidator(eCharSet CharSet, int MaxLength, QObject* parent)
    : QValidator(parent), mMaxLength(MaxLength)
{
    mAllowed.insert(QLatin1Char(' '));
    const sCharSet* set = cKeyCharSets::GetCharSet(CharSet);
    for (UBYTE row = 0; row < set->mRows; ++row)
    {
        for (UBYTE button = 0; button < set->mButtonsPerRow[row]; ++button)
        {
            for (UBYTE position = 0; position < sCharSet::NUMBER_OF_CHAR_POSITIONS; ++position)
            {
                if (const char character = set->GetChar(row, button, position))
                {
                    mAllowed.insert(QLatin1Char(character));
                }
            }
        }
    }
}

QValidator::State cCharSetValidator::validate(QString& Input, int&) const
{
    if (Input.size() > mMaxLength)
    {
        return Invalid;
    }
    if (Input.isEmpty())
    {
        return Intermediate;
    }
    for (const QChar character : Input)
    {
        if (!mAllowed.contains(character))
        {
            return Invalid;
        }
    }
    return Acceptable;
}
