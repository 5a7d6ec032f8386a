#pragma once

class cEX32DigitalInput;
class cNonVolatileStorageManager;

// Presents the digital inputs on an expander link, one object per channel pair.
//
// Not finished: creates its objects under their names; the link, the channel
// mapper trims and the device status come with the expander links.
class cReridOdoQSnakeDigitalInputDriver
{
public:
    cReridOdoQSnakeDigitalInputDriver(cNonVolatileStorageManager& storage, const char* nameFormat, int channels);
    ~cReridOdoQSnakeDigitalInputDriver();

    cReridOdoQSnakeDigitalInputDriver(const cReridOdoQSnakeDigitalInputDriver&) = delete;
    cReridOdoQSnakeDigitalInputDriver& operator=(const cReridOdoQSnakeDigitalInputDriver&) = delete;

    int GetNumberOfObjects() const { return mNumberOfObjects; }

private:
    int mNumberOfObjects;
    cEX32DigitalInput** mObjects;
};
