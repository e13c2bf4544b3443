#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/services/services.h"

namespace boltara {

class FeedbackReport;

// Adds a section of its own to each report of the form on its node.
class FormField : public Component {
 public:
  FormField(std::string sectionTitle, int sortOrder)
      : SectionTitle(std::move(sectionTitle)), SortOrder(sortOrder) {}

  virtual void FormOpened() {}
  virtual void FormSubmitted(FeedbackReport& report) = 0;
  virtual void FormClosed() {}

  std::string SectionTitle;
  int SortOrder;
};

class LevelInfoCollector final : public FormField {
 public:
  LevelInfoCollector();
  void FormSubmitted(FeedbackReport& report) override;
};

class VersionInfoCollector final : public FormField {
 public:
  VersionInfoCollector();
  void FormSubmitted(FeedbackReport& report) override;
};

// Asks the player for a message, and sends it with what the fields beside it add.
class FeedbackForm final : public Component {
 public:
  void Show() { Run(ShowUntilClosed()); }

 private:
  Task<> ShowUntilClosed();
  bool Submit(const std::string& message) const;
};

class IFeedbackService : public IService<IFeedbackService> {
 public:
  virtual void ShowForm() = 0;
};

class FeedbackService final : public Component, public IFeedbackService {
 public:
  void ShowForm() override { _feedbackForm->Show(); }

 protected:
  void OnCreate() override;

 private:
  Ref<FeedbackForm> _feedbackForm;
};

}  // namespace boltara
