/*
 * An interface, found as a service, that reports a count of sessions and a time span.
 */
#pragma once

#include "engine/core/date_time.h"
#include "framework/services/services.h"

namespace boltara {

class ISessionStat : public IService<ISessionStat> {
 public:
  virtual int SessionCount() const = 0;
  virtual TimeSpan TimeInSession() const = 0;
};

}  // namespace boltara
