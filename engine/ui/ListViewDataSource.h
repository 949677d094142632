#pragma once
// What a RecyclingListView asks of whoever owns the data: how many entries, how tall (or wide) each is,
// and the cell showing an entry. GetCellView usually takes a cell with RecyclingListView::GetCellView
// and fills it. The list does not loop, so dataIndex and cellIndex are equal.
namespace engine {

class RecyclingListView;
class ListCell;

class ListViewDataSource {
  public:
    virtual ~ListViewDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    virtual ListCell* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
