#pragma once

#include <QColor>
#include <QMetaType>

// The colours of list rows and their borders. A value type that QML reads.
class cListItemColours
{
    Q_GADGET
    Q_PROPERTY(QColor defaultBorderColour READ GetDefaultBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedBorderColour READ GetSelectedBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialNextColour READ GetSelectedSpecialNextColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialColour READ GetSelectedSpecialColour CONSTANT)
    Q_PROPERTY(QColor selectedNextColour READ GetSelectedNextColour CONSTANT)
    Q_PROPERTY(QColor selectedColour READ GetSelectedColour CONSTANT)
    Q_PROPERTY(QColor nextColour READ GetNextColour CONSTANT)
    Q_PROPERTY(QColor holdColour READ GetHoldColour CONSTANT)
    Q_PROPERTY(QColor inactiveColour READ GetInactiveColour CONSTANT)
    Q_PROPERTY(QColor overwriteColour READ GetOverwriteColour CONSTANT)
    Q_PROPERTY(QColor unselectedColour READ GetUnselectedColour CONSTANT)
    Q_PROPERTY(QColor inactiveBorderColour READ GetInactiveBorderColour CONSTANT)
    Q_PROPERTY(QColor recallProgressColour READ GetRecallProgressColour CONSTANT)

public:
    cListItemColours() = default;
    cListItemColours(const QColor& defaultBorderColour, const QColor& selectedBorderColour,
                     const QColor& selectedSpecialNextColour, const QColor& selectedSpecialColour,
                     const QColor& selectedNextColour, const QColor& selectedColour, const QColor& nextColour,
                     const QColor& holdColour, const QColor& inactiveColour, const QColor& overwriteColour,
                     const QColor& unselectedColour, const QColor& inactiveBorderColour,
                     const QColor& recallProgressColour)
        : mDefaultBorderColour(defaultBorderColour), mSelectedBorderColour(selectedBorderColour),
          mSelectedSpecialNextColour(selectedSpecialNextColour), mSelectedSpecialColour(selectedSpecialColour),
          mSelectedNextColour(selectedNextColour), mSelectedColour(selectedColour), mNextColour(nextColour),
          mHoldColour(holdColour), mInactiveColour(inactiveColour), mOverwriteColour(overwriteColour),
          mUnselectedColour(unselectedColour), mInactiveBorderColour(inactiveBorderColour),
          mRecallProgressColour(recallProgressColour)
    {
    }

    QColor GetDefaultBorderColour() const { return mDefaultBorderColour; }
    QColor GetSelectedBorderColour() const { return mSelectedBorderColour; }
    QColor GetSelectedSpecialNextColour() const { return mSelectedSpecialNextColour; }
    QColor GetSelectedSpecialColour() const { return mSelectedSpecialColour; }
    QColor GetSelectedNextColour() const { return mSelectedNextColour; }
    QColor GetSelectedColour() const { return mSelectedColour; }
    QColor GetNextColour() const { return mNextColour; }
    QColor GetHoldColour() const { return mHoldColour; }
    QColor GetInactiveColour() const { return mInactiveColour; }
    QColor GetOverwriteColour() const { return mOverwriteColour; }
    QColor GetUnselectedColour() const { return mUnselectedColour; }
    QColor GetInactiveBorderColour() const { return mInactiveBorderColour; }
    QColor GetRecallProgressColour() const { return mRecallProgressColour; }

private:
    QColor mDefaultBorderColour;
    QColor mSelectedBorderColour;
    QColor mSelectedSpecialNextColour;
    QColor mSelectedSpecialColour;
    QColor mSelectedNextColour;
    QColor mSelectedColour;
    QColor mNextColour;
    QColor mHoldColour;
    QColor mInactiveColour;
    QColor mOverwriteColour;
    QColor mUnselectedColour;
    QColor mInactiveBorderColour;
    QColor mRecallProgressColour;
};

Q_DECLARE_METATYPE(cListItemColours)
