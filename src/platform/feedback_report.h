#pragma once

#include <string>
#include <vector>

namespace boltara {

// What a player has to tell the operators, in titled sections.
class FeedbackReport {
 public:
  // Lower orders come first. It does nothing when there is a section of that title.
  void AddSection(const std::string& title, int sortOrder);
  // A section that is missing is added at the end.
  void AppendLine(const std::string& title, std::string line);

  // Adds it to feedback.jsonl in the data folder, and answers whether that worked.
  [[nodiscard]] bool Send() const;

 private:
  struct Section {
    std::string title;
    int sortOrder = 0;
    std::vector<std::string> lines;
  };

  Section& FindOrAdd(const std::string& title, int sortOrder);

  std::vector<Section> _sections;
};

}  // namespace boltara
