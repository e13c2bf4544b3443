#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace boltara {

class RecyclingList;

// A row of a RecyclingList, on the root of its template. It is reused for other rows of its kind.
class RecyclingCell : public Component {
 public:
  int DataIndex() const { return _dataIndex; }
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingList;

  int _dataIndex = -1;
  std::string _kind;
};

class IRecyclingListSource {
 public:
  virtual ~IRecyclingListSource() = default;

  virtual int GetNumberOfCells() const = 0;
  // The row's height.
  virtual float GetCellViewSize(int dataIndex) const = 0;
  // Takes a cell from the list and fills it in.
  virtual RecyclingCell& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

// A long vertical list that has cells only for the rows in view. Row 0 is at the top.
class RecyclingList final : public ScrollView {
 public:
  // Asks the source for its rows again. The factor is 0 for the top and 1 for the bottom.
  void ReloadData(float scrollPositionFactor = 0);
  void RefreshActiveCells();

  // A resting cell of that kind, or else a new one from the template.
  template <class Cell>
  Cell& TakeCell(const NodeBuilder& build, const std::string& kind = TypeName<Cell>()) {
    return dynamic_cast<Cell&>(Take(kind, build));
  }
  // Null while the row is out of view.
  RecyclingCell* CellAt(int dataIndex) const;

  // Brings the row to the top of the view, as far as the list's ends allow; with no time, at once.
  Tween JumpToDataIndex(int dataIndex, Ease ease = Ease::OutQuad, float seconds = 0);
  void StopJumps() { _jump.Kill(); }
  // From the content's top to the view's.
  float ScrollPosition() const;

  void OnDragPossible(const PointerEvent& pointer) override;

  Ref<IRecyclingListSource> source;
  float spacing = 0;
  Padding padding;

 protected:
  void OnLateUpdate() override;

 private:
  RecyclingCell& Take(const std::string& kind, const NodeBuilder& build);
  int RowCount() const { return static_cast<int>(_rows.size()); }
  float LongestScroll() const;
  void ScrollTo(float position);
  void ShowRowsInView();
  void ShowRow(int dataIndex);
  void Recycle(int keepFrom, int keepUntil);

  // Both from the content's top.
  struct Row {
    float top, bottom;
  };

  std::vector<Row> _rows;
  std::map<int, Ref<RecyclingCell>> _shown;
  std::vector<Ref<RecyclingCell>> _resting;
  Tween _jump;
};

}  // namespace boltara
