/*
 * Keeps a table of each row's top and bottom, and gives cells only to the rows that cross the
 * viewport. ReloadData builds the table; every late update and every ScrollTo then searches it for
 * the rows in view. Cells that leave the view are made inactive and wait in _resting until the
 * source takes them again, by kind, while it fills a new row.
 */
#include "ui/lists/recycling_list.h"

#include <algorithm>

namespace boltara {

void RecyclingList::ReloadData(float scrollPositionFactor) {
  if (!content) BuildContent(kAxisY);
  StopJumps();
  // An empty range puts every shown cell to rest before the rows that their indices refer to are
  // cleared.
  Recycle(0, 0);
  _rows.clear();
  float top = padding.top;
  for (int i = 0; i < source->GetNumberOfCells(); ++i) {
    _rows.push_back({top, top + source->GetCellViewSize(i)});
    top = _rows.back().bottom + spacing;
  }
  // No spacing follows the last row: heights of 100 and 50 with a spacing of 10 and no padding
  // make 160.
  content->UiRect().SetHeight((_rows.empty() ? top : _rows.back().bottom) + padding.bottom);
  Layout::RebuildAll();
  ScrollTo(Clamp01(scrollPositionFactor) * LongestScroll());
}

void RecyclingList::RefreshActiveCells() {
  for (const auto& [dataIndex, cell] : _shown) cell->RefreshCellView();
}

RecyclingCell* RecyclingList::CellAt(int dataIndex) const {
  const auto found = _shown.find(dataIndex);
  return found == _shown.end() ? nullptr : found->second.Get();
}

Tween RecyclingList::JumpToDataIndex(int dataIndex, Ease ease, float seconds) {
  StopJumps();
  if (_rows.empty()) return {};
  // Row 0 goes to 0 so that the top padding shows; a later row keeps one spacing above it.
  const float top = dataIndex <= 0 ? 0 : _rows[std::min(dataIndex, RowCount() - 1)].top - spacing;
  const float target = std::min(top, LongestScroll());
  if (seconds <= 0) {
    ScrollTo(target);
    return {};
  }
  _jump = tween::Value(*this, ScrollPosition(), target, seconds, [this](float y) { ScrollTo(y); });
  return _jump.SetEase(ease);
}

float RecyclingList::ScrollPosition() const { return content->UiRect().AnchoredPosition().y; }

void RecyclingList::OnDragPossible(const PointerEvent& pointer) {
  StopJumps();
  ScrollView::OnDragPossible(pointer);
}

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  if (content && source) ShowRowsInView();
}

RecyclingCell& RecyclingList::Take(const std::string& kind, const NodeBuilder& build) {
  const auto resting =
      std::ranges::find_if(_resting, [&](const auto& cell) { return cell->_kind == kind; });
  Ref<RecyclingCell> cell;
  if (resting == _resting.end()) {
    cell = Instantiate(*content, kind, build, false).Get<RecyclingCell>();
    cell->_kind = kind;
  } else {
    cell = *resting;
    _resting.erase(resting);
  }
  cell->GetNode().SetActive(true);
  return *cell;
}

float RecyclingList::LongestScroll() const {
  return std::max(content->UiRect().Size().y - Viewport().UiRect().Size().y, 0.0f);
}

void RecyclingList::ScrollTo(float position) {
  StopMovement();
  content->UiRect().SetAnchoredPosition({0, position});
  ShowRowsInView();
}

void RecyclingList::ShowRowsInView() {
  const float viewTop = ScrollPosition();
  const float viewBottom = viewTop + Viewport().UiRect().Size().y;
  // Binary search, so the rows must ascend. With rows at 0-100, 110-210 and 220-320, a view from
  // 105 to 215 gives the range from 1 up to but not including 2.
  const auto from = std::ranges::upper_bound(_rows, viewTop, {}, &Row::bottom) - _rows.begin();
  const auto until = std::ranges::lower_bound(_rows, viewBottom, {}, &Row::top) - _rows.begin();
  // Rows that left go first, so that their cells can be taken for the rows coming in.
  Recycle(static_cast<int>(from), static_cast<int>(until));
  for (auto i = static_cast<int>(from); i < until; ++i) {
    if (!_shown.contains(i)) ShowRow(i);
  }
}

void RecyclingList::ShowRow(int dataIndex) {
  // While the source fills the cell, DataIndex() still gives its former row, or -1 if it is new,
  // so a source must go by its argument.
  RecyclingCell& cell = source->GetCellView(*this, dataIndex);
  cell._dataIndex = dataIndex;
  const Row row = _rows[dataIndex];
  cell.GetNode()
      .UiRect()
      .SetAnchors({0, 1}, {1, 1})
      .SetOffsets({padding.left, -row.bottom}, {-padding.right, -row.top});
  // The map runs in ascending row order, which the drawing order set below depends on.
  _shown[dataIndex] = cell;
  // Lower rows are drawn over higher ones, whichever way they came into view.
  for (const auto& [index, shown] : _shown) shown->GetNode().SetAsLastSibling();
}

void RecyclingList::Recycle(int keepFrom, int keepUntil) {
  std::erase_if(_shown, [&](const auto& entry) {
    const auto& [dataIndex, cell] = entry;
    if (dataIndex >= keepFrom && dataIndex < keepUntil) return false;
    cell->GetNode().SetActive(false);
    _resting.push_back(cell);
    return true;
  });
}

}  // namespace boltara
