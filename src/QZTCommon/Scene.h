#pragma once

#include "QZTCommon/SceneData.h"
#include "QZTCommon/SceneHeader.h"

class QIODevice;
class cTVNetMessage;

// One scene: header, object states and the recall filter of the unit that owns it.
class cScene
{
public:
    cScene() = default;
    virtual ~cScene() = default;

    cScene(const cScene&) = delete;
    cScene& operator=(const cScene&) = delete;

    // The derived classes also clear their filter.
    virtual void Reset();
    virtual void StoreRecallFilters(QIODevice& device) = 0;
    // False when the filter could not be read and the stream position is lost.
    virtual bool RestoreRecallFilters(QIODevice& device) = 0;

    // The recall filter travels between scene managers as this many messages.
    virtual int GetNumberOfRecallFilterParts() const = 0;
    virtual void CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const = 0;
    // A part that does not fit its message is refused with a trace.
    virtual bool UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message) = 0;

    cSceneHeader& GetHeader() { return mHeader; }
    const cSceneHeader& GetHeader() const { return mHeader; }
    cSceneData& GetData() { return mData; }
    const cSceneData& GetData() const { return mData; }

private:
    cSceneHeader mHeader;
    cSceneData mData;
};
