#pragma once

#include <QString>

// Where the program's data tree and its files lie.
//
// Not finished: only the paths the unit identification and the storage image
// use are here; the rest of the data tree joins as its users are built.
class cFileLocations
{
public:
    // Points the data tree at a folder (tests use a temporary one); an empty
    // path goes back to the user's application data folder.
    static void SetDataRoot(const QString& path);
    static QString DataRoot();

    static QString UnitNameFilePath();
    static QString ReridOdoHostNameFilePath();
    static QString ReridOdoOfflineModeFilePath();
    // The editor keeps its own copy in the data tree so that it never reads the
    // host's network configuration.
    static QString NetworkInterfacesFilePath();
    static QString SurfaceSRAMFilePath();

private:
    static QString DataFilePath(const char* fileName);
};
