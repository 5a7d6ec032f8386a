#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

#include <QHash>

// The caching front of the switch images: every switch of one size and style
// shares one set, painted once by the project's painter. The cache itself is
// used on the GUI thread only.
class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    static void DeleteInstance();

    UBYTE GetDefaultNumberOfSwitchStates(QString Style) const override;
    cSwitchImages* GetSwitchImages(QSize Size, QString Style) override;
    cSwitchImages* GetSwitchImagesByKey(QSize Size, QString Style) const;
    void SetSwitchImagesByKey(QSize Size, QString Style, cSwitchImages* Images);
    // Drops every set, so that new switches get sets at the new sizes. The
    // dropped sets stay until the factory goes: switches built before keep
    // painting with them.
    void ClearCache();

private:
    cSwitchImageFactory() = default;
    ~cSwitchImageFactory() override;

    QHash<cStyleKey, cSwitchImages*> mCache;
    QList<cSwitchImages*> mDropped;
};
