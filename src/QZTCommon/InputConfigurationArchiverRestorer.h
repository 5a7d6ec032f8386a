#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QDir>

struct sInputConfigurationSettings;

// Keeps a show's input configuration in the show's data folder, as the text
// form of the settings.
// Not finished: only the file itself is written and read here; the show file
// manager's recall sequencing and the hand-over to the rack come with it.
class cInputConfigurationArchiverRestorer
{
public:
    static constexpr const char* FILE_NAME = "InputConfiguration.dat";

    explicit cInputConfigurationArchiverRestorer(sInputConfigurationSettings& settings);

    // Writes through a temporary file, so a failed write keeps the old one.
    bool Archive(QDir directory);
    // Settings stay as they were when the file is missing or of another version.
    bool Restore(QDir directory, UBYTE version);

private:
    sInputConfigurationSettings& mSettings;
};
