#include "QtGUIComponents/Widgets/FontUtility.h"

namespace
{
bool IsTall(QChar Character)
{
    return QStringLiteral("bdfhijklt").contains(Character);
}

bool Descends(QChar Character)
{
    return QStringLiteral("gjpqy").contains(Character);
}
} // namespace

UBYTE cFontUtility::ArialQStringHeight(QString Text, UBYTE Size)
{
    if (Text.isEmpty())
    {
        return 0;
    }
    const UBYTE third = UBYTE(Size / 3);
    UBYTE tallest = 0;
    for (const QChar character : Text)
    {
        UBYTE height = Size;
        if (character != character.toUpper())
        {
            if (!IsTall(character))
            {
                height = UBYTE(height - third);
            }
            if (Descends(character))
            {
                height = UBYTE(height + third);
            }
        }
        tallest = qMax(tallest, height);
    }
    return tallest;
}

UBYTE cFontUtility::ArialQStringVerticalDisplacement(QString Text, UBYTE Size)
{
    if (Text.isEmpty())
    {
        return Size;
    }
    const UBYTE third = UBYTE(Size / 3);
    UBYTE smallest = Size;
    for (const QChar character : Text)
    {
        const UBYTE displacement = (character == character.toUpper() || IsTall(character)) ? 0 : third;
        smallest = qMin(smallest, displacement);
    }
    return smallest;
}
