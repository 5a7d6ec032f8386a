#pragma once

#include <QString>
#include <QStringList>

// Helpers of the touch-screen application as a whole: the fonts that travel
// in the program's resources.
class cApplicationUtility
{
public:
    // The embedded font files, in load order.
    static QStringList GetFontResourcePaths();
    // Loads every embedded font file that the resources carry. The files of
    // non-free families are not shipped: their families reach free fonts
    // through the font substitution instead. Once, before the first window.
    static void RegisterFonts();
    // Adds a font file to the application's font database; one it refuses is
    // traced and skipped. False then.
    static bool LoadFont(const QString& Path);
    // Removes every application font (at exit).
    static void UnRegisterFonts();
};
