#pragma once

class cLayeredWidgetLayout;

// Drags strips and items between widgets of one form.
// Not finished: only the layout the drag images are stacked on.
class cDragAndDropFramework
{
public:
    void SetLayeredWidgetLayout(cLayeredWidgetLayout* Layout) { mLayout = Layout; }
    cLayeredWidgetLayout* GetLayeredWidgetLayout() const { return mLayout; }

private:
    cLayeredWidgetLayout* mLayout = nullptr;
};
