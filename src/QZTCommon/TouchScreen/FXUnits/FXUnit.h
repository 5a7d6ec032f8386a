#pragma once

#include <QString>

// Not finished: only the class index of an effect class exists yet; the effect
// unit itself, and reading the class from a library entry, come later.
class cFXUnit
{
public:
    // Position of the class in the class order; -1 for classes outside it.
    static int GetFXClassTypeIndex(const QString& fxClass);
};
