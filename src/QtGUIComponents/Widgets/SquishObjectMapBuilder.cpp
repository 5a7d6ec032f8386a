#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"

#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QWidget>

cSquishObjectMapBuilder::cSquishObjectMapBuilder(QString Name, QWidget* Root, QObject* parent)
    : QObject(parent), mName(Name),
      mMapFilePath(cFileLocations::SquishDirectory() + Name + QStringLiteral(".objects.map")),
      mListFilePath(cFileLocations::SquishDirectory() + Name + QStringLiteral(".objects.js")), mRoot(Root)
{
}

bool cSquishObjectMapBuilder::IsSquishable(const QWidget* Widget)
{
    return Widget->property("Squishable").toBool();
}

bool cSquishObjectMapBuilder::IsNominalParent(const QWidget* Widget)
{
    return Widget->property("SquishNominalParent").toBool();
}

bool cSquishObjectMapBuilder::IsDynamicWidget(const QWidget* Widget)
{
    return Widget->property("DynamicWidget").toBool();
}

QString cSquishObjectMapBuilder::GetDynamicBaseName(const QWidget* Widget)
{
    return Widget->property("DynamicBaseName").toString();
}

QWidget* cSquishObjectMapBuilder::GetSquishableParent(const QWidget* Widget)
{
    for (QObject* parent = Widget->parent(); parent != nullptr && parent->isWidgetType(); parent = parent->parent())
    {
        QWidget* widget = static_cast<QWidget*>(parent);
        if (IsSquishable(widget) && !widget->objectName().isEmpty())
        {
            return widget;
        }
    }
    return nullptr;
}

QWidget* cSquishObjectMapBuilder::GetNominalParent(const QWidget* Widget)
{
    for (QObject* parent = Widget->parent(); parent != nullptr && parent->isWidgetType(); parent = parent->parent())
    {
        QWidget* widget = static_cast<QWidget*>(parent);
        if (IsSquishable(widget) && IsNominalParent(widget))
        {
            return widget;
        }
    }
    return nullptr;
}

QString cSquishObjectMapBuilder::GetSymbolicName(const QWidget* Widget)
{
    if (Widget == nullptr)
    {
        return QString();
    }
    QString name = Widget->objectName();
    for (const QWidget* parent = GetNominalParent(Widget); parent != nullptr; parent = GetNominalParent(parent))
    {
        name = parent->objectName() + QLatin1Char('_') + name;
    }
    ClearSymbolicNameIllegalChars(name);
    return name;
}

void cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(QString& Name)
{
    static const QChar ILLEGAL[] = {QLatin1Char('\n'), QLatin1Char(' '), QLatin1Char('\''), QLatin1Char('?'),
                                    QLatin1Char('!'),  QLatin1Char('-'), QLatin1Char('\\'), QLatin1Char('/'),
                                    QLatin1Char(':'),  QLatin1Char('('), QLatin1Char(')'),  QLatin1Char(','),
                                    QLatin1Char('.'),  QChar(0x00A0)};
    for (const QChar character : ILLEGAL)
    {
        Name.remove(character);
    }
    Name.replace(QLatin1Char('&'), QStringLiteral("And"));
}

bool cSquishObjectMapBuilder::HasRealNameIllegalChars(const QString& Name)
{
    return Name.contains(QLatin1Char('\n')) || Name.contains(QLatin1Char('\'')) || Name.contains(QLatin1Char('\\'));
}

QString cSquishObjectMapBuilder::GetRealName(bool MapForm, const QWidget* Widget)
{
    QWidget* parent = GetSquishableParent(Widget);
    QString container;
    if (parent != nullptr)
    {
        if (!MapForm)
        {
            container = GetRealName(false, parent);
        }
        else if (IsDynamicWidget(parent))
        {
            QWidget* grandParent = GetSquishableParent(parent);
            if (grandParent != nullptr)
            {
                container = QLatin1Char(':') + GetSymbolicName(grandParent);
            }
            else
            {
                parent = nullptr;
            }
        }
        else
        {
            container = QLatin1Char(':') + GetSymbolicName(parent);
        }
    }
    if (HasRealNameIllegalChars(Widget->objectName()))
    {
        TRACE_ERROR("Object name has illegal characters");
        return QString();
    }
    const QString className = QString::fromLatin1(Widget->metaObject()->className());
    if (parent != nullptr)
    {
        return QStringLiteral("{name='%1' type='%2' container='%3'}").arg(Widget->objectName(), className, container);
    }
    return QStringLiteral("{name='%1' type='%2' windowTitle='%3'}")
        .arg(Widget->objectName(), className, Widget->windowTitle());
}

void cSquishObjectMapBuilder::CreateObjectMap()
{
    QDir().mkpath(cFileLocations::SquishDirectory());
    QFile::remove(mMapFilePath);
    QFile::remove(mListFilePath);
    TRACE_ERROR("Object map won't be fully populated without the full UI initialised");
    mSquishable = mTotal = mDuplicates = mUnnamed = 0;
    mSeenSymbols.clear();
    mSeenFamilies.clear();
    if (mRoot != nullptr)
    {
        if (IsSquishable(mRoot))
        {
            ++mSquishable;
            AddStaticObject(mRoot);
        }
        RecursivelyParseHierarchy(mRoot);
    }
    TRACE_DIAGNOSTIC("%s created - Total: %d Squishable: %d Duplicates: %d Unnamed: %d", qPrintable(mMapFilePath),
                     mTotal, mSquishable, mDuplicates, mUnnamed);
    MergeExistingObjectMapFiles();
    MergeExistingObjectListFiles();
}

void cSquishObjectMapBuilder::RecursivelyParseHierarchy(QWidget* Widget)
{
    for (QObject* child : Widget->children())
    {
        if (!child->isWidgetType())
        {
            continue;
        }
        QWidget* widget = static_cast<QWidget*>(child);
        ++mTotal;
        if (IsSquishable(widget))
        {
            ++mSquishable;
            if (!widget->objectName().isEmpty())
            {
                AddObject(widget);
            }
            else
            {
                ++mUnnamed;
                const QWidget* parent = GetSquishableParent(widget);
                TRACE_ERROR("Unnamed Squishable object type: %s in %s", widget->metaObject()->className(),
                            parent != nullptr ? qPrintable(parent->objectName()) : "");
            }
        }
        RecursivelyParseHierarchy(widget);
    }
}

void cSquishObjectMapBuilder::AddObject(QWidget* Widget)
{
    const QString name = Widget->objectName();
    if (name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('m')))
    {
        TRACE_ERROR("%s has prefix", qPrintable(name));
    }
    if (IsDynamicWidget(Widget))
    {
        AddDynamicObject(Widget);
    }
    else
    {
        AddStaticObject(Widget);
    }
}

void cSquishObjectMapBuilder::AddStaticObject(QWidget* Widget)
{
    const QString symbol = GetSymbolicName(Widget);
    if (mSeenSymbols.contains(symbol))
    {
        ++mDuplicates;
        TRACE_ERROR("%s is a duplicate", qPrintable(symbol));
        return;
    }
    mSeenSymbols.append(symbol);
    AddToObjectMap(symbol, GetRealName(true, Widget));
    AddToObjectList(symbol, GetRealName(false, Widget));
}

void cSquishObjectMapBuilder::AddDynamicObject(QWidget* Widget)
{
    const QString baseName = GetDynamicBaseName(Widget);
    if (baseName.isEmpty())
    {
        TRACE_ERROR("Dynamic widget \"%s\" has no dynamic base name", qPrintable(GetSymbolicName(Widget)));
        return;
    }
    QString cleanBase = baseName;
    ClearSymbolicNameIllegalChars(cleanBase);
    const QString family = GetSymbolicName(GetNominalParent(Widget)) + QLatin1Char('_') + cleanBase;
    if (!mSeenFamilies.contains(family))
    {
        mSeenFamilies.append(family);
        AddToObjectMap(family + QStringLiteral("[n]"), GetRealName(true, Widget));
        AddDynamicWidgettoObjectList(family, baseName, Widget);
    }
    const QString symbol = GetSymbolicName(Widget);
    if (mSeenSymbols.contains(symbol))
    {
        ++mDuplicates;
        TRACE_ERROR("%s is a duplicate", qPrintable(symbol));
        return;
    }
    mSeenSymbols.append(symbol);
}

void cSquishObjectMapBuilder::AppendLine(const QString& Path, const QString& Line)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
    {
        TRACE_ERROR("Unable to open file: %s", qPrintable(Path));
        return;
    }
    file.write((Line + QLatin1Char('\n')).toUtf8());
}

void cSquishObjectMapBuilder::AddToObjectMap(const QString& Symbol, const QString& RealName)
{
    if (!RealName.isEmpty())
    {
        AppendLine(mMapFilePath, QLatin1Char(':') + Symbol + QLatin1Char('\t') + RealName);
    }
}

void cSquishObjectMapBuilder::AddToObjectList(const QString& Symbol, const QString& RealName)
{
    if (!RealName.isEmpty())
    {
        AppendLine(mListFilePath, QStringLiteral("const %1 = \"%2\"").arg(Symbol, RealName));
    }
}

void cSquishObjectMapBuilder::AddDynamicWidgettoObjectList(const QString& FamilyName, const QString& BaseName,
                                                           const QWidget* Widget)
{
    const QString className = QString::fromLatin1(Widget->metaObject()->className());
    const QString container = GetSymbolicName(GetSquishableParent(Widget));
    AppendLine(mListFilePath, QStringLiteral("function %1(Index) { return \"{name='%2\" + Index.toString() + "
                                             "\"' type='%3' container=':%4'}\"}")
                                  .arg(FamilyName, BaseName, className, container));
}

void cSquishObjectMapBuilder::MergeFiles(const QString& SharedPath, const QString& Suffix)
{
    QFile::remove(SharedPath);
    const QDir folder(cFileLocations::SquishDirectory());
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QFile shared(SharedPath);
    if (!shared.open(QIODevice::ReadWrite | QIODevice::Append))
    {
        TRACE_ERROR("Unable to open file: %s", qPrintable(SharedPath));
        return;
    }
    for (const QString& entry : entries)
    {
        if (!entry.endsWith(Suffix, Qt::CaseSensitive))
        {
            continue;
        }
        QFile file(folder.filePath(entry));
        if (!file.open(QIODevice::ReadOnly))
        {
            TRACE_ERROR("Unable to open file: %s", qPrintable(file.fileName()));
            continue;
        }
        shared.write(file.readAll());
    }
}

void cSquishObjectMapBuilder::MergeExistingObjectMapFiles()
{
    MergeFiles(cFileLocations::SquishObjectMapFilePath(), QStringLiteral(".objects.map"));
}

void cSquishObjectMapBuilder::MergeExistingObjectListFiles()
{
    MergeFiles(cFileLocations::SquishObjectListFilePath(), QStringLiteral(".objects.js"));
}
