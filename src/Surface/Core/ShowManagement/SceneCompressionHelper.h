#pragma once

#include <QString>
#include <QStringList>

// Packs each stored scene file of a show into a compressed archive of its own.
// Not finished: the packing itself comes with the show files; the requests are
// kept in order until then, and an abort drops those not yet packed.
class cSceneCompressionHelper
{
public:
    void RequestCompressScene(const QString& file);
    void AbortSceneCompression();

    const QStringList& GetPendingRequests() const { return mPending; }
    int GetNumberOfAborts() const { return mAborts; }

private:
    QStringList mPending;
    int mAborts = 0;
};
