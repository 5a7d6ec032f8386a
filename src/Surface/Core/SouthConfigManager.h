#pragma once

#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QString>

class cSouthConfigDataBase;

// The lower screen area whose layout a south config manager keeps.
enum eSouthScreen : int
{
    SOUTH_PROCESSING_SCREEN = 0,
    SOUTH_SETTINGS_SCREEN = 1
};

// The ordered views of one screen's bottom area, kept in a text file of the
// data tree and carried whole on its one parameter as a versioned message.
class cSouthConfigManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_CONFIGURATION = 0x1000;
    static constexpr int VERSION = 3;
    static constexpr const char* PROCESSING_FILE_NAME = "SouthProcessingScreen.dat";
    static constexpr const char* SETTINGS_FILE_NAME = "SouthSettingsScreen.dat";

    cSouthConfigManager(const char* name, eSouthScreen screen);
    ~cSouthConfigManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void ReadFile();
    bool WriteFile() const;
    void LoadDefaults();
    void CreateStatusMessage(cTVNetMessage& message) const;
    // The views from the index to the message's end replace the list and the
    // file; a message holding a view that cannot be read changes nothing.
    bool StoreConfig(const cTVNetMessage& message, int& index);

    eSouthScreen GetScreen() const { return mScreen; }
    const QList<cSouthConfigDataBase*>& GetConfigurations() const { return mConfigurations; }
    const QString& GetFilePath() const { return mFilePath; }

private:
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request);
    void ReplaceConfigurations(const QList<cSouthConfigDataBase*>& configurations);

    QList<cSouthConfigDataBase*> mConfigurations;
    eSouthScreen mScreen;
    QString mFilePath;
};
