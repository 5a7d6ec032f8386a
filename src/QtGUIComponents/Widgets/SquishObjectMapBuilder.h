#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// Writes the object map and script file of the external GUI automation tool
// for one window, then merges those of every window into "objects.map" and
// "objects.js". Nothing runs it by itself: run CreateObjectMap once the
// window's whole user interface exists.
class cSquishObjectMapBuilder : public QObject
{
    Q_OBJECT

public:
    cSquishObjectMapBuilder(QString Name, QWidget* Root, QObject* parent = nullptr);

    QString GetMapFilePath() const { return mMapFilePath; }
    QString GetListFilePath() const { return mListFilePath; }

public slots:
    void CreateObjectMap();

private:
    static bool IsSquishable(const QWidget* Widget);
    static bool IsNominalParent(const QWidget* Widget);
    static bool IsDynamicWidget(const QWidget* Widget);
    static QString GetDynamicBaseName(const QWidget* Widget);
    static QWidget* GetSquishableParent(const QWidget* Widget);
    static QWidget* GetNominalParent(const QWidget* Widget);
    static QString GetSymbolicName(const QWidget* Widget);
    // Map form (true) or list form (false); empty for a name with illegal characters.
    static QString GetRealName(bool MapForm, const QWidget* Widget);
    static void ClearSymbolicNameIllegalChars(QString& Name);
    static bool HasRealNameIllegalChars(const QString& Name);

    void RecursivelyParseHierarchy(QWidget* Widget);
    void AddObject(QWidget* Widget);
    void AddStaticObject(QWidget* Widget);
    void AddDynamicObject(QWidget* Widget);
    void AddToObjectMap(const QString& Symbol, const QString& RealName);
    void AddToObjectList(const QString& Symbol, const QString& RealName);
    void AddDynamicWidgettoObjectList(const QString& FamilyName, const QString& BaseName, const QWidget* Widget);
    static void AppendLine(const QString& Path, const QString& Line);
    static void MergeFiles(const QString& SharedPath, const QString& Suffix);
    void MergeExistingObjectMapFiles();
    void MergeExistingObjectListFiles();

    QString mName;
    QString mMapFilePath;
    QString mListFilePath;
    QWidget* mRoot;
    int mSquishable = 0;
    int mTotal = 0;
    int mDuplicates = 0;
    int mUnnamed = 0;
    QStringList mSeenSymbols;
    QStringList mSeenFamilies;
};
