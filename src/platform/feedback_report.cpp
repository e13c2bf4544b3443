/*
 * Gathers lines under titled sections and appends them to a file as one JSON object. Both ways of
 * adding go through FindOrAdd, which keeps titles unique and the sections sorted.
 */
#include "platform/feedback_report.h"

#include <algorithm>
#include <limits>

#include "engine/assets/files.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "platform/data_folder.h"
#include "platform/platform.h"

namespace boltara {

void FeedbackReport::AddSection(const std::string& title, int sortOrder) {
  FindOrAdd(title, sortOrder);
}

void FeedbackReport::AppendLine(const std::string& title, std::string line) {
  FindOrAdd(title, std::numeric_limits<int>::max()).lines.push_back(std::move(line));
}

// The reference holds only until the next insertion, which may move the sections.
FeedbackReport::Section& FeedbackReport::FindOrAdd(const std::string& title, int sortOrder) {
  const auto found = std::ranges::find(_sections, title, &Section::title);
  if (found != _sections.end()) return *found;
  // An equal order goes after those already there: a new 5 among 1, 5 and 9 lands before the 9.
  const auto place = std::ranges::upper_bound(_sections, sortOrder, {}, &Section::sortOrder);
  return *_sections.insert(place, {.title = title, .sortOrder = sortOrder});
}

bool FeedbackReport::Send() const {
  Json report = Json::Object();
  for (const Section& section : _sections) report.Set(section.title, Join(section.lines, "\n"));
  const DataFolder* folder = Platform::Get().dataFolder.get();
  // Without a data folder nothing is written and the answer is false.
  return folder && AppendToFile(folder->PathOf("feedback.jsonl"), report.Dump() + "\n");
}

}  // namespace boltara
