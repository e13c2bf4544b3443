/*
 * Corrects the slots that LinearLayout plans, so that children whose width follows their content
 * fit the inner width. Plan runs once for each axis and touches only the horizontal one: a row
 * shares its room among the yielding children, while a column limits each child by itself.
 */
#include "ui/theme/fitting_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace boltara {
namespace {

// Less than this is rounding.
constexpr float kLeastOverflow = 0.5f;

// A child given a width or a fill has this flag cleared and keeps its planned size.
bool GivesWay(const Node& child) {
  const auto* content = child.Get<ContentSize>();
  return content && content->fitWidth;
}

}  // namespace

std::vector<LayoutGroup::Slot> FittingLayout::Plan(Axis axis, const std::vector<Node*>& children) {
  std::vector<Slot> slots = LinearLayout::Plan(axis, children);
  if (axis != kAxisX) return slots;
  if (direction == kAxisX) {
    NarrowRow(slots, children);
  } else {
    NarrowColumn(slots, children);
  }
  return slots;
}

float FittingLayout::InnerWidth() const {
  return std::max(OwnSize(kAxisX) - padding.Total(kAxisX), 0.0f);
}

void FittingLayout::NarrowRow(std::vector<Slot>& slots, const std::vector<Node*>& children) const {
  std::vector<Slot*> yielding;
  // The loop takes off one spacing per child, but there is one gap fewer than children, so one is
  // added beforehand.
  float room = InnerWidth() + spacing;
  float wanted = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    room -= spacing;
    if (GivesWay(*children[i])) {
      yielding.push_back(&slots[i]);
      wanted += slots[i].size;
    } else {
      room -= slots[i].size;
    }
  }
  if (room <= 0 || wanted - room < kLeastOverflow) return;

  // Going from the narrowest up, each child takes at most an equal share of what is left. Widths
  // of 100, 300 and 400 in a room of 600 become 100, 250 and 250. Only the pointers are sorted;
  // the slots keep their order.
  std::ranges::sort(yielding, {}, &Slot::size);
  auto left = static_cast<float>(yielding.size());
  for (Slot* slot : yielding) {
    slot->size = std::min(slot->size, room / left--);
    room -= slot->size;
  }
  float start = padding.left;
  for (Slot& slot : slots) {
    slot.start = start;
    start += slot.size + spacing;
  }
}

void FittingLayout::NarrowColumn(std::vector<Slot>& slots,
                                 const std::vector<Node*>& children) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (GivesWay(*children[i]) && slots[i].size - InnerWidth() >= kLeastOverflow) {
      slots[i] = {padding.left, InnerWidth()};
    }
  }
}

}  // namespace boltara
