#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cTVNetMessage;

// What a scene list shows of one scene. The texts are UTF-8 bytes, kept within
// their fields wherever they are set, so that every stored and sent form has
// room for them.
class cSceneHeader
{
public:
    static constexpr int MAX_NAME_LENGTH = 20;
    static constexpr int MAX_DESCRIPTION_LENGTH = 300;
    static constexpr int MESSAGE_LENGTH = 328;

    cSceneHeader() = default;

    void Reset();

    // Longer texts are cut to their field.
    void SetName(const QByteArray& name);
    void SetDescription(const QByteArray& description);
    const QByteArray& GetName() const { return mName; }
    const QByteArray& GetDescription() const { return mDescription; }

    void CreateTVNetMessage(cTVNetMessage& message) const;
    // A message shorter than the header form is refused with a trace.
    bool UnpackTVNetMessage(const cTVNetMessage& message);

    bool operator==(const cSceneHeader& other) const;

    UWORD mCrossFadeTime = 0;
    bool mLocked = false;
    bool mHasData = false;
    bool mHasFilters = false;
    bool mHasEmbeddedRecalls = false;

private:
    QByteArray mName;
    QByteArray mDescription;
};

// The text of a NUL-padded field: up to its first zero byte, or all of it.
QByteArray FieldText(const UBYTE* field, int size);
