#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoConfig.h"

const QMap<QString, int> cGeneralInfoConfig::mAvailableFieldsMap = {{QStringLiteral("Clock"), 0},
                                                                    {QStringLiteral("Firmware Description"), 1},
                                                                    {QStringLiteral("Current User"), 2},
                                                                    {QStringLiteral("Last Show"), 3},
                                                                    {QStringLiteral("Last Scene"), 4},
                                                                    {QStringLiteral("Last Scene Description"), 5},
                                                                    {QStringLiteral("Spacer"), 6},
                                                                    {QStringLiteral("Selected Scene"), 7},
                                                                    {QStringLiteral("Next Scene"), 8},
                                                                    {QStringLiteral("Selected Scene Description"), 9},
                                                                    {QStringLiteral("Next Scene Description"), 10}};
