/*
 * Draws a bucket only while the stored one is negative, its default, then reports the same number
 * as a user property every time.
 */
#include "features/remote_config/ab_bucket.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace boltara {

void ABBucket::Report() {
  constexpr int kBucketCount = 100;
  if (_bucket.Value() < 0) _bucket.SetValue(NewRng().Range(0, kBucketCount));
  Platform::Get().analytics->SetUserProperty("ab_bucket", std::to_string(_bucket.Value()));
  Log::Info("ab_bucket: {}", _bucket.Value());
}

}  // namespace boltara
