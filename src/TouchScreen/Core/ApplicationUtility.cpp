#include "TouchScreen/Core/ApplicationUtility.h"

#include "TVNet/Core/Trace.h"

#include <QFile>
#include <QFontDatabase>

QStringList cApplicationUtility::GetFontResourcePaths()
{
    return {
        QStringLiteral(":/arial.ttf"),          QStringLiteral(":/arialbd.ttf"),
        QStringLiteral(":/arialn.ttf"),         QStringLiteral(":/arialnb.ttf"),
        QStringLiteral(":/arlrdbd.ttf"),        QStringLiteral(":/ariblk.ttf"),
        QStringLiteral(":/swiss.ttf"),          QStringLiteral(":/swissb.ttf"),
        QStringLiteral(":/swissi.ttf"),         QStringLiteral(":/swissbi.ttf"),
        QStringLiteral(":/swissc.ttf"),         QStringLiteral(":/swisscb.ttf"),
        QStringLiteral(":/swisscbi.ttf"),       QStringLiteral(":/swissci.ttf"),
        QStringLiteral(":/swissck.ttf"),        QStringLiteral(":/swisscl.ttf"),
        QStringLiteral(":/EE03014T.ttf"),       QStringLiteral(":/ERASMD.ttf"),
        QStringLiteral(":/hndwr.ttf"),          QStringLiteral(":/GOODTIME.ttf"),
        QStringLiteral(":/DymoFontInvers.ttf"), QStringLiteral(":/ME25096D.ttf"),
        QStringLiteral(":/raavi.ttf"),          QStringLiteral(":/digital-7.ttf"),
        QStringLiteral(":/digital7mono.ttf"),   QStringLiteral(":/Bradley_Hand_ITC_TT_Bold.ttf"),
        QStringLiteral(":/Exo2-SemiBold.otf"),  QStringLiteral(":/Exo2-Bold.otf"),
    };
}

void cApplicationUtility::RegisterFonts()
{
    for (const QString& path : GetFontResourcePaths())
    {
        if (QFile::exists(path))
        {
            LoadFont(path);
        }
    }
}

bool cApplicationUtility::LoadFont(const QString& Path)
{
    if (QFontDatabase::addApplicationFont(Path) == -1)
    {
        TRACE_ERROR("Font could not be loaded. Path: \"%s\"", Path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
}
