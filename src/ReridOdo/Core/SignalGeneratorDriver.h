#pragma once

class cNonVolatileStorageManager;
class cSignalGeneratorManager;

// Drives the signal generator of the monitor processor.
// Not finished: owns its manager; the coefficients and the monitor processor's
// blocks come with the signal generator.
class cSignalGeneratorDriver
{
public:
    explicit cSignalGeneratorDriver(cNonVolatileStorageManager& storage);
    ~cSignalGeneratorDriver();

    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

private:
    cSignalGeneratorManager* mManager;
};
