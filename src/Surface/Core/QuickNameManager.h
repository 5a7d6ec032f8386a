#pragma once

#include "TVNet/Core/NetObject.h"

#include <QString>
#include <memory>

class QDir;
class QFile;

// The quick names offered when naming channels: fifteen texts, kept in
// "QuickName/ChannelQuickName.dat" of the data tree, each on its own parameter
// cut to eight characters.
class cQuickNameManager : public cNetObject
{
public:
    enum eQuickNameType : int
    {
        QUICK_NAME_CHANNEL = 0
    };

    static constexpr const char* OBJECT_NAME = "Quick Name Manager";
    static constexpr int NUMBER_OF_NAMES = 15;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_NAMES;
    static constexpr UWORD P_FIRST_NAME = 0x1000;
    static constexpr UWORD M_SET_QUICK_NAME = 0x100;
    static constexpr int VERSION = 1;
    static constexpr int NAME_MESSAGE_LENGTH = 9;

    cQuickNameManager();
    ~cQuickNameManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Null, with a trace, for a type that has no file.
    static std::unique_ptr<QFile> GetFile(eQuickNameType type, const QString& directory);
    void ReadFile(eQuickNameType type, QFile* file);
    void WriteFile(eQuickNameType type);
    void LoadFromShowFile(const QDir& directory);
    // Only the channel names have a place; other types and indexes are traced and dropped.
    bool SetQuickNameAndInform(UBYTE type, UBYTE index, const QString& name);

    QString GetQuickName(int index) const { return IsNameIndex(index) ? mNames[index] : QString(); }

private:
    static bool IsNameIndex(int index) { return index >= 0 && index < NUMBER_OF_NAMES; }
    // The name as the file can hold it: one line.
    static QString Storable(const QString& name);
    static QString TextAt(const cTVNetMessage& message, int index);
    void FillNameMessage(cTVNetMessage& message, int index) const;
    void SetQuickName(int index, const QString& name) { mNames[index] = Storable(name); }

    QString mNames[NUMBER_OF_NAMES];
};
