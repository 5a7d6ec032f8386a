#pragma once

#include "QZTCommon/SceneStorageManagerBase.h"

#include <QString>

class QIODevice;
class cSceneData;

// The scene files of one folder of the data tree: "Scene <n + 1>.dat" for
// scene n.
class cQZTSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation
    {
        SURFACE_SCENES = 0,
        RERIDODO_SCENES = 1,
        IMPORT_SCENES = 2
    };

    explicit cQZTSceneStorageManager(eStorageLocation location);
    // Any folder, ending with the separator (another unit's or show's scenes).
    explicit cQZTSceneStorageManager(const QString& folder);

    eStorageLocation GetLocation() const { return mLocation; }
    const QString& GetFolder() const { return mFolder; }
    QString SceneFilePath(UWORD scene) const;

    bool SaveScene(UWORD scene, cScene& contents) override;
    eLoadResult LoadScene(UWORD scene, cScene& contents) override;
    eLoadResult LoadSceneHeader(UWORD scene, cSceneHeader& header) override;
    void DeleteScene(UWORD scene) override;
    // The header and recall filters without the data (left empty), for passes
    // that only look at the filters: the data is most of a scene file.
    eLoadResult LoadSceneWithoutData(UWORD scene, cScene& contents);

    // A whole scene from any open device (the scene import reads its archives
    // with it); false, with the scene reset, when it could not be read.
    static bool LoadScene(QIODevice& device, cScene& contents);
    static bool LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header);

private:
    eLoadResult LoadSceneFile(UWORD scene, cScene& contents, bool withData);

    eStorageLocation mLocation;
    QString mFolder;
};

// The scene file form. The readers return false where the rest of the stream
// cannot be trusted (a wrong version, a short or oversized section).
void operator<<(QIODevice& device, cScene& scene);
bool operator>>(QIODevice& device, cScene& scene);
void operator<<(QIODevice& device, const cSceneHeader& header);
bool operator>>(QIODevice& device, cSceneHeader& header);
void operator<<(QIODevice& device, const cSceneData& data);
bool operator>>(QIODevice& device, cSceneData& data);
