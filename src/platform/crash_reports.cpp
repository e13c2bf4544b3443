/*
 * Writes the error's message to the journal, filed under "analytics" as a "non_fatal" call.
 */
#include "platform/crash_reports.h"

#include "platform/journal.h"
#include "platform/platform.h"

namespace boltara {

void CrashReports::ReportNonFatal(const std::string& message) {
  Platform::Get().journal->Record("analytics", "non_fatal", Json::Object({{"message", message}}));
}

}  // namespace boltara
