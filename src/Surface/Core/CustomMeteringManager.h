#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QString>
#include <memory>

class QDir;
class QFile;
class QTextStream;

// The user's four custom meter pages: rows of channel strips whose meters show
// together. Each page is one parameter and one text file "Custom%1.dat" in the
// "CustomMetering" folder of the data tree.
class cCustomMeteringManager : public cNetObject
{
public:
    using tRow = QList<sChannelStripKey>;
    using tPage = QList<tRow>;

    static constexpr const char* OBJECT_NAME = "Custom Metering Manager Name";
    static constexpr int NUMBER_OF_PAGES = 4;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_PAGES;
    static constexpr UWORD P_FIRST_PAGE = 0x1000;
    static constexpr UWORD M_FIRST_SET_PAGE = 0x100;
    static constexpr int VERSION = 1;
    // The page message counts rows and keys in single bytes.
    static constexpr int MOST_ROWS = 255;
    static constexpr int MOST_KEYS = 255;
    static constexpr const char* DELIMITER = ";";
    static constexpr const char* SUB_DELIMITER = ",";

    cCustomMeteringManager();
    ~cCustomMeteringManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    static std::unique_ptr<QFile> GetFile(UBYTE page, const QString& directory);
    void ReadFile(UBYTE page, QFile* file);
    void WriteFile(UBYTE page);
    static tRow ReadRowIn(QTextStream& stream);
    static void WriteRowOut(QTextStream& stream, const tRow& row);
    void AddCustomeMetersToMessage(cTVNetMessage& message, UBYTE page) const;
    // A message whose counts run past its end is refused and the page kept.
    bool GetCustomeMetersFromMessage(const cTVNetMessage& message, UBYTE page);
    void InformCustomMeter(UBYTE page);
    void LoadFromShowFile(const QDir& directory);

    const tPage& GetPage(int page) const { return mPages[IsPage(page) ? page : 0]; }

private:
    static bool IsPage(int page) { return page >= 0 && page < NUMBER_OF_PAGES; }
    static int MessageLength(const tPage& page);

    tPage mPages[NUMBER_OF_PAGES];
};
