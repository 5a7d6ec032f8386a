#include "QZTCommon/QZTSceneStorageManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Scene.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace
{
constexpr char SCENE_VERSION = 1;
constexpr char HEADER_VERSION = 1;
constexpr char DATA_VERSION = 1;
constexpr char HEADER_SENTINEL = 59;
constexpr char DATA_SENTINEL = 73;
// The header section after its version byte: the two texts, the cross-fade
// time, four flags and the sentinel.
constexpr int HEADER_BODY_SIZE = cSceneHeader::MAX_NAME_LENGTH + cSceneHeader::MAX_DESCRIPTION_LENGTH + 2 + 4 + 1;

constexpr UWORD LOOPBACK_SCENE = 501;
constexpr UWORD COPY_BUFFER_SCENE = 0xFFFC;
constexpr UWORD LAST_USER_SCENE = 499;

bool IsSceneKeptInMemory(UWORD scene)
{
    return scene == 0xFFFA || scene == 0xFFFB || scene == 0xFFFD || scene == 0xFFFE;
}

QString FolderOf(cQZTSceneStorageManager::eStorageLocation location)
{
    switch (location)
    {
    case cQZTSceneStorageManager::SURFACE_SCENES:
        return cFileLocations::SurfaceScenesDirectory();
    case cQZTSceneStorageManager::RERIDODO_SCENES:
        return cFileLocations::ReridOdoScenesDirectory();
    case cQZTSceneStorageManager::IMPORT_SCENES:
        return cFileLocations::SceneImportScenesDirectory();
    }
    TRACE_ERROR("Unknown scene storage location");
    return QString();
}

bool ReadByte(QIODevice& device, char& byte)
{
    return device.getChar(&byte);
}

QByteArray Padded(const QByteArray& text, int size)
{
    QByteArray field = text;
    field.append(QByteArray(size - text.size(), '\0'));
    return field;
}

ULONG BigEndian(const UBYTE* bytes)
{
    return (ULONG(bytes[0]) << 24) | (ULONG(bytes[1]) << 16) | (ULONG(bytes[2]) << 8) | ULONG(bytes[3]);
}

// A scene file up to its data section.
bool ReadHeaderAndFilters(QIODevice& device, cScene& scene)
{
    char version = 0;
    if (!ReadByte(device, version) || version != SCENE_VERSION)
    {
        TRACE_ERROR("Invalid Scene Version: %d", int(UBYTE(version)));
        return false;
    }
    return (device >> scene.GetHeader()) && scene.RestoreRecallFilters(device);
}
} // namespace

cQZTSceneStorageManager::cQZTSceneStorageManager(eStorageLocation location)
    : mLocation(location), mFolder(FolderOf(location))
{
    if (!mFolder.isEmpty())
    {
        QDir().mkpath(mFolder);
    }
}

cQZTSceneStorageManager::cQZTSceneStorageManager(const QString& folder) : mLocation(IMPORT_SCENES), mFolder(folder)
{
    QDir().mkpath(mFolder);
}

QString cQZTSceneStorageManager::SceneFilePath(UWORD scene) const
{
    return mFolder + QStringLiteral("Scene %1.dat").arg(int(scene) + 1);
}

bool cQZTSceneStorageManager::SaveScene(UWORD scene, cScene& contents)
{
    if (IsSceneKeptInMemory(scene))
    {
        return false;
    }
    if (scene > LAST_USER_SCENE && scene != LOOPBACK_SCENE && scene != COPY_BUFFER_SCENE)
    {
        TRACE_ERROR("SaveScene called with unhandled scene number: %d", int(scene));
        return false;
    }
    const QString folder = QDir(mFolder).absolutePath();
    if (!QDir().mkpath(folder))
    {
        TRACE_ERROR("Unable to create path %s", qPrintable(folder));
        return false;
    }
    const QString path = SceneFilePath(scene);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    file << contents;
    if (!file.commit())
    {
        TRACE_ERROR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

cSceneStorageManagerBase::eLoadResult cQZTSceneStorageManager::LoadScene(UWORD scene, cScene& contents)
{
    return LoadSceneFile(scene, contents, true);
}

cSceneStorageManagerBase::eLoadResult cQZTSceneStorageManager::LoadSceneWithoutData(UWORD scene, cScene& contents)
{
    return LoadSceneFile(scene, contents, false);
}

cSceneStorageManagerBase::eLoadResult cQZTSceneStorageManager::LoadSceneFile(UWORD scene, cScene& contents,
                                                                             bool withData)
{
    const QString path = SceneFilePath(scene);
    contents.Reset();
    if (!QFile::exists(path))
    {
        return SCENE_MISSING;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return SCENE_UNREADABLE;
    }
    const bool read = withData ? bool(file >> contents) : ReadHeaderAndFilters(file, contents);
    if (!read)
    {
        contents.Reset();
        return SCENE_UNREADABLE;
    }
    return SCENE_LOADED;
}

bool cQZTSceneStorageManager::LoadScene(QIODevice& device, cScene& contents)
{
    contents.Reset();
    if (!(device >> contents))
    {
        contents.Reset();
        return false;
    }
    return true;
}

cSceneStorageManagerBase::eLoadResult cQZTSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader& header)
{
    const QString path = SceneFilePath(scene);
    header.Reset();
    if (!QFile::exists(path))
    {
        return SCENE_MISSING;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return SCENE_UNREADABLE;
    }
    return LoadSceneHeader(scene, file, header) ? SCENE_LOADED : SCENE_UNREADABLE;
}

bool cQZTSceneStorageManager::LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header)
{
    header.Reset();
    char version = 0;
    if (!ReadByte(device, version) || version != SCENE_VERSION)
    {
        TRACE_ERROR("Invalid Scene Version: %d, Num: %d", int(UBYTE(version)), int(scene));
        return false;
    }
    if (!(device >> header))
    {
        header.Reset();
        return false;
    }
    return true;
}

void cQZTSceneStorageManager::DeleteScene(UWORD scene)
{
    const QString path = SceneFilePath(scene);
    if (QFile::exists(path) && !QFile::remove(path))
    {
        TRACE_ERROR("Failed to delete file %s", qPrintable(path));
    }
}

void operator<<(QIODevice& device, cScene& scene)
{
    device.putChar(SCENE_VERSION);
    device << scene.GetHeader();
    scene.StoreRecallFilters(device);
    device << scene.GetData();
}

bool operator>>(QIODevice& device, cScene& scene)
{
    return ReadHeaderAndFilters(device, scene) && (device >> scene.GetData());
}

void operator<<(QIODevice& device, const cSceneHeader& header)
{
    // The header keeps its texts within their fields, so the block always has
    // its fixed size.
    QByteArray block = Padded(header.GetName(), cSceneHeader::MAX_NAME_LENGTH);
    block += Padded(header.GetDescription(), cSceneHeader::MAX_DESCRIPTION_LENGTH);
    block += char(header.mCrossFadeTime >> 8);
    block += char(header.mCrossFadeTime & 0xFF);
    block += char(header.mLocked);
    block += char(header.mHasData);
    block += char(header.mHasFilters);
    block += char(header.mHasEmbeddedRecalls);
    block += HEADER_SENTINEL;
    device.putChar(HEADER_VERSION);
    device.write(block);
}

bool operator>>(QIODevice& device, cSceneHeader& header)
{
    char version = 0;
    if (!ReadByte(device, version) || version != HEADER_VERSION)
    {
        TRACE_ERROR("Invalid Scene Header Version: %d", int(UBYTE(version)));
        return false;
    }
    const QByteArray block = device.read(HEADER_BODY_SIZE);
    if (block.size() != HEADER_BODY_SIZE)
    {
        TRACE_ERROR("Truncated Scene Header Required %d Actual %d", HEADER_BODY_SIZE, int(block.size()));
        return false;
    }
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(block.constData());
    header.SetName(FieldText(bytes, cSceneHeader::MAX_NAME_LENGTH));
    bytes += cSceneHeader::MAX_NAME_LENGTH;
    header.SetDescription(FieldText(bytes, cSceneHeader::MAX_DESCRIPTION_LENGTH));
    bytes += cSceneHeader::MAX_DESCRIPTION_LENGTH;
    header.mCrossFadeTime = UWORD((bytes[0] << 8) | bytes[1]);
    header.mLocked = bytes[2] != 0;
    header.mHasData = bytes[3] != 0;
    header.mHasFilters = bytes[4] != 0;
    header.mHasEmbeddedRecalls = bytes[5] != 0;
    if (bytes[6] != HEADER_SENTINEL)
    {
        TRACE_ERROR("Unexpected SceneHeader Data sentinel: %d", int(bytes[6]));
    }
    return true;
}

void operator<<(QIODevice& device, const cSceneData& data)
{
    const ULONG length = data.GetLength();
    const char lengthBytes[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    device.putChar(DATA_VERSION);
    device.write(lengthBytes, 4);
    device.write(reinterpret_cast<const char*>(data.GetBuffer()), qint64(length));
    device.putChar(DATA_SENTINEL);
}

bool operator>>(QIODevice& device, cSceneData& data)
{
    char version = 0;
    if (!ReadByte(device, version) || version != DATA_VERSION)
    {
        TRACE_ERROR("Invalid Scene Data Version: %d", int(UBYTE(version)));
        return false;
    }
    UBYTE lengthBytes[4];
    if (device.read(reinterpret_cast<char*>(lengthBytes), 4) != 4)
    {
        TRACE_ERROR("Truncated Scene Required %d Actual %d", 4, 0);
        return false;
    }
    const ULONG length = BigEndian(lengthBytes);
    if (length > cSceneData::BUFFER_SIZE)
    {
        TRACE_ERROR("Scene data of %u bytes exceeds the scene size", unsigned(length));
        return false;
    }
    const qint64 got = device.read(reinterpret_cast<char*>(data.GetBuffer()), qint64(length));
    if (got != qint64(length))
    {
        TRACE_ERROR("Truncated Scene Required %d Actual %d", int(length), int(qMax<qint64>(got, 0)));
        data.Reset();
        return false;
    }
    char sentinel = 0;
    if (!ReadByte(device, sentinel) || sentinel != DATA_SENTINEL)
    {
        TRACE_ERROR("Invalid Scene SentinelData: %d, Bytes: %d", int(UBYTE(sentinel)), int(length));
        data.Reset();
        return true;
    }
    data.SetLength(length);
    return true;
}
