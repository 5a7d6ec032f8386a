#pragma once

class cEX32DigitalOutput;
class cNonVolatileStorageManager;

// Presents the digital outputs on an expander link, one object per channel pair.
//
// Not finished: creates its objects under their names; the link, the channel
// mapper trims and the device status come with the expander links.
class cReridOdoQSnakeDigitalOutputDriver
{
public:
    cReridOdoQSnakeDigitalOutputDriver(cNonVolatileStorageManager& storage, const char* nameFormat, int channels);
    ~cReridOdoQSnakeDigitalOutputDriver();

    cReridOdoQSnakeDigitalOutputDriver(const cReridOdoQSnakeDigitalOutputDriver&) = delete;
    cReridOdoQSnakeDigitalOutputDriver& operator=(const cReridOdoQSnakeDigitalOutputDriver&) = delete;

    int GetNumberOfObjects() const { return mNumberOfObjects; }

private:
    int mNumberOfObjects;
    cEX32DigitalOutput** mObjects;
};
