#pragma once

#include "TVNet/Core/NetObject.h"

#include <QString>

// "Last Show Recalled Manager": the name of the show the rack last recalled,
// kept in a file so that it survives restarts, and published.
class cLastShowRecalledManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Last Show Recalled Manager";
    // [UBYTE unused, show name and NUL] from the show file manager.
    static constexpr UWORD RECALLED_PARAMETER = PARAMETER_BASE + 0;
    // [show name and NUL]
    static constexpr UWORD NAME_PARAMETER = PARAMETER_BASE + 1;
    // Characters a new subscriber is told, before the NUL.
    static constexpr int REPORTED_NAME_LENGTH = 16;

    cLastShowRecalledManager();
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void ReadLastShowRecalled();
    void WriteLastShowRecalled(const QString& name);
    const QString& GetLastShowRecalled() const { return mLastShowRecalled; }

private:
    // The name at the offset; false when it does not end inside the message.
    static bool ReadName(const cTVNetMessage& message, int offset, QString& name);

    QString mLastShowRecalled;
};
