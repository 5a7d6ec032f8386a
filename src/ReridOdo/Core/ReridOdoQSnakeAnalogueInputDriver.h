#pragma once

class cAnalogueInput;
class cNonVolatileStorageManager;

// Presents the preamps on an expander link as analogue inputs, one per channel.
//
// Not finished: creates its objects under their names; the link, the channel
// mapper trims and the device status come with the expander links.
class cReridOdoQSnakeAnalogueInputDriver
{
public:
    cReridOdoQSnakeAnalogueInputDriver(cNonVolatileStorageManager& storage, const char* nameFormat, int channels);
    ~cReridOdoQSnakeAnalogueInputDriver();

    cReridOdoQSnakeAnalogueInputDriver(const cReridOdoQSnakeAnalogueInputDriver&) = delete;
    cReridOdoQSnakeAnalogueInputDriver& operator=(const cReridOdoQSnakeAnalogueInputDriver&) = delete;

    int GetNumberOfObjects() const { return mNumberOfObjects; }

private:
    int mNumberOfObjects;
    cAnalogueInput** mObjects;
};
