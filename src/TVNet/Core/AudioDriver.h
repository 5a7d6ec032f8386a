#pragma once

class cNetObject;

// The passive side of a network object: the code that writes a value into
// hardware, a model or a widget and reads it back. The driver owns its
// network object (its audio object) and must delete it before this base's
// destructor runs.
class cAudioDriver
{
public:
    cAudioDriver() = default;
    virtual ~cAudioDriver();

    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;

    // Deletes the audio object, which unregisters it.
    void DestroyAudioObject();

    cNetObject* GetAudioObject() const { return mAudioObject; }

protected:
    cNetObject* mAudioObject = nullptr;
};
