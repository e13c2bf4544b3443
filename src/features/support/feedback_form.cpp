/*
 * Runs the feedback form from opening to sending. ShowUntilClosed tells the fields on the node
 * that the form is open, shows the popup with Submit as its data, and waits for it to close. Each
 * Submit builds a fresh report, puts the message in first and lets every field add its section.
 */
#include "features/support/feedback_form.h"

#include "contracts/level_data.h"
#include "features/support/ui/popup_feedback.h"
#include "platform/device.h"
#include "platform/feedback_report.h"
#include "ui/app.h"

namespace boltara {

namespace {

// The values are the sort orders of the sections, so the message comes before the level, and the
// version is last.
enum SectionOrder { kMessageOrder, kLevelOrder, kVersionOrder };

constexpr const char* kMessageSection = "Message";
constexpr const char* kLevelSection = "Level Info";
constexpr const char* kVersionSection = "Version Info";

}  // namespace

LevelInfoCollector::LevelInfoCollector() : FormField(kLevelSection, kLevelOrder) {}

void LevelInfoCollector::FormSubmitted(FeedbackReport& report) {
  const int level = ILevelPersistentDataService::Service().GetCurrentLevel();
  report.AddSection(SectionTitle, SortOrder);
  report.AppendLine(kLevelSection, "Level: " + std::to_string(level));
}

VersionInfoCollector::VersionInfoCollector() : FormField(kVersionSection, kVersionOrder) {}

void VersionInfoCollector::FormSubmitted(FeedbackReport& report) {
  report.AddSection(SectionTitle, SortOrder);
  report.AppendLine(kVersionSection, "Version: " + Device::AppVersion());
}

Task<> FeedbackForm::ShowUntilClosed() {
  for (FormField* field : GetNode().GetAll<FormField>()) field->FormOpened();
  // Holds a Ref rather than this: if the form is gone, the answer is false and the popup treats
  // the message as not sent.
  const auto submit = [form = Ref(*this)](const std::string& message) {
    return form && form->Submit(message);
  };
  // If no popup comes back, the wait is skipped, but the fields are still told that the form
  // closed.
  if (const auto popup = co_await App::ShowPopup<PopupFeedback>(submit)) {
    co_await popup->WaitForClose();
  }
  for (FormField* field : GetNode().GetAll<FormField>()) field->FormClosed();
}

bool FeedbackForm::Submit(const std::string& message) const {
  FeedbackReport report;
  report.AddSection(kMessageSection, kMessageOrder);
  report.AppendLine(kMessageSection, message);
  for (FormField* field : GetNode().GetAll<FormField>()) field->FormSubmitted(report);
  // The result travels back to the popup, which closes only on true.
  return report.Send();
}

void FeedbackService::OnCreate() { _feedbackForm = GetNode().Get<FeedbackForm>(); }

}  // namespace boltara
