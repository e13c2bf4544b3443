/*
 * Turns the figures of the difficulty services into the overlay's texts. The functions in
 * stat_text only format the values they are given, while the label components fetch those values
 * at each refresh and pass the result to their text. A label does nothing if its service or its
 * text is missing.
 */
#include "devtools/overlays/stat_labels.h"

#include <fmt/format.h>
#include <cmath>

#include "board/contracts/box_services.h"
#include "contracts/level_progress.h"
#include "engine/core/enum_name.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/difficulty/dynamic_level_component.h"
#include "features/difficulty/level_diff_dynamic_handle.h"

namespace boltara {

namespace stat_text {
namespace {

// Two decimals, a half rounded away from zero.
std::string Hundredths(float value) {
  constexpr double kHundred = 100;
  // Rounding first matters for exact halves: 0.125 becomes 13 hundredths and prints as 0.13, where
  // formatting alone would give 0.12.
  return fmt::format("{:.2f}", std::round(static_cast<double>(value) * kHundred) / kHundred);
}

}  // namespace

std::string Dda(float currentDifficult, const std::vector<Component>& components) {
  // The total is printed with as many digits as it needs, the components with two: 1.5 shows as
  // "1.5" here and as "1.50" below.
  std::string text = fmt::format("Diff: {}\n", currentDifficult);
  for (const Component& component : components) {
    text += component.name + ": " + Hundredths(component.value) + "\n";
  }
  return text;
}

std::string LevelDifficult(float difficultRate) {
  return "Difficult:\n" + Hundredths(difficultRate);
}

std::string LevelProgress(float progress) {
  constexpr float kPercent = 100;
  // A progress of 0.996 gives 99%.
  return fmt::format("Progress:\n{}%", static_cast<int>(std::trunc(progress * kPercent)));
}

std::string DovezPoint(const std::map<eColorType, float>& points) {
  std::string text;
  // The map is ordered by colour, so the lines keep their places from one refresh to the next. An
  // empty map gives an empty text.
  for (const auto& [color, point] : points) text += fmt::format("{}: {}\n", EnumName(color), point);
  return text;
}

}  // namespace stat_text

void TxtDDAStat::DoUpdate() {
  const auto* stat = Services::TryGet<IDDAStat>();
  if (!stat || !txt) return;
  std::vector<stat_text::Component> components;
  for (const Ref<DynamicLevelComponent>& component : stat->Components()) {
    // Empty references are skipped, and the name of the component's node serves as its caption.
    if (component) components.push_back({component->GetNode().Name(), component->Value()});
  }
  txt->SetText(stat_text::Dda(stat->CurrentDifficult(), components));
}

void TxtLevelDifficult::OnUpdate() {
  const auto* boxes = IBoxCreatorService::TryGet();
  if (boxes && txt) txt->SetText(stat_text::LevelDifficult(boxes->DifficultRate()));
}

void TxtLevelProgress::DoUpdate() {
  const auto* progress = Services::TryGet<ILevelProgress>();
  if (progress && txt) txt->SetText(stat_text::LevelProgress(progress->GetLevelProgress()));
}

void TxtDovezPoint::OnUpdate() {
  const auto* boxes = IBoxCreatorService::TryGet();
  if (!boxes || !txt) return;
  _str = stat_text::DovezPoint(boxes->ScoreByColorDict());
  txt->SetText(_str);
}

}  // namespace boltara
