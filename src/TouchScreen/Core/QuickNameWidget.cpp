#include "TouchScreen/Core/QuickNameWidget.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalMapper>

namespace
{
cQuickNameManagerClient* QuickNames()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetQuickNameManagerClient() : nullptr;
}
} // namespace

cQuickNameWidget::cQuickNameWidget(eQuickNameType Type, QWidget* parent)
    : QWidget(parent), mPanel(new cStyledPanel(this)), mGridLayout(nullptr), mStoreButton(nullptr),
      mSignalMapper(new QSignalMapper(this)), mType(Type)
{
    setObjectName(QStringLiteral("QuickNameWidget"));
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel->setObjectName(QStringLiteral("mQuickNamePanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    layout->addWidget(mPanel);

    mStoreButton = new cSwitchWidget(mPanel);
    mStoreButton->setObjectName(QStringLiteral("mStoreButton"));
    SetSwitchStyleAndFonts(mStoreButton, QStringLiteral("BLUE_RECT_BUTTON"));
    mStoreButton->SetLabelText(QCoreApplication::translate("cQuickNameWidget", "Store"));
    mStoreButton->SetMomentary(true);
    mStoreButton->setFixedSize(mCellSize);
    connect(mStoreButton, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);

    if (cQuickNameManagerClient* client = QuickNames())
    {
        connect(client, &cQuickNameManagerClient::QuickNamesChanged, this, &cQuickNameWidget::QuickNamesChanged,
                Qt::QueuedConnection);
    }

    mGridLayout = new QGridLayout(mPanel);
    mGridLayout->setContentsMargins(9, 9, 9, 9);
    mGridLayout->setSpacing(10);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (int index = 0; index < cQuickNameManagerClient::NUMBER_OF_QUICK_NAMES; ++index)
    {
        cSwitchWidget* cell = new cSwitchWidget(mPanel);
        cell->setObjectName(QStringLiteral("Cell%1").arg(index));
        cell->SetNumberOfStates(2);
        cell->setFixedSize(mCellSize);
        cell->SetStyle(QStringLiteral("QUICK_NAME_BUTTON"), false);
        if (fonts != nullptr)
        {
            const sFontStyle& style = fonts->GetFontStyle(TS_FONT_EDIT_BUTTON);
            cell->SetFonts(style, style, style);
        }
        cell->SetLabelText(QString());
        connect(cell, &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
        mSignalMapper->setMapping(cell, cell);
        mCells.append(cell);
    }
    connect(mSignalMapper, &QSignalMapper::mappedWidget, this, &cQuickNameWidget::CellReleased);
    PopulateGridLayout();
    UpdateCellNames();
}

void cQuickNameWidget::PopulateGridLayout()
{
    if (mColumns == 0)
    {
        return;
    }
    for (int index = 0; index < mCells.size(); ++index)
    {
        mGridLayout->addWidget(mCells[index], index / mColumns, index % mColumns, Qt::AlignCenter);
    }
    mGridLayout->addWidget(mStoreButton, qMax(mRows - 1, 0), qMax(mColumns - 1, 0), Qt::AlignCenter);
}

void cQuickNameWidget::UpdateCellNames()
{
    const cQuickNameManagerClient* client = QuickNames();
    if (client == nullptr)
    {
        // No lists yet: the cells stay empty.
        return;
    }
    const QStringList names = client->GetQuickNames(mType);
    if (names.size() < mCells.size())
    {
        TRACE_ERROR("More buttons than quick names");
        return;
    }
    for (int index = 0; index < mCells.size(); ++index)
    {
        mCells[index]->SetLabelText(names[index]);
    }
}

void cQuickNameWidget::SetQuickNameType(eQuickNameType Type)
{
    mType = Type;
    UpdateCellNames();
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType Type)
{
    if (Type == mType)
    {
        UpdateCellNames();
    }
}

void cQuickNameWidget::QuickNameEditSetText(QString Text)
{
    if (mSelectedCell == nullptr)
    {
        return;
    }
    mSelectedCell->SetLabelText(Text);
    const int index = mCells.indexOf(mSelectedCell);
    if (cQuickNameManagerClient* client = QuickNames())
    {
        client->SetQuickNameAtIndex(mType, Text, index < 0 ? UBYTE(255) : UBYTE(index));
    }
}

void cQuickNameWidget::CellReleased(QWidget* Cell)
{
    cSwitchWidget* cell = qobject_cast<cSwitchWidget*>(Cell);
    if (cell == nullptr || !mCells.contains(cell))
    {
        TRACE_ERROR("A button has been linked that we have no record of!");
    }
    if (cell == nullptr)
    {
        return;
    }
    emit QuickNameSelected(cell->GetLabelText());
    if (mSelectedCell != nullptr)
    {
        mSelectedCell->SetState(0);
    }
    mSelectedCell = cell;
    cell->SetState(1);
}

void cQuickNameWidget::StoreButtonPressed()
{
    emit RequestNewQuickName();
}
