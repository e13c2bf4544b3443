#pragma once

#include <string>

namespace boltara::CrashReports {

// Tells the crash-reporting service of an error that the game has survived.
void ReportNonFatal(const std::string& message);

}  // namespace boltara::CrashReports
