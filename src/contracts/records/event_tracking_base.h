#pragma once

#include <optional>
#include <string>

#include "contracts/event_record.h"

namespace boltara {

// A parameter that is left out of the event until it is set.
using EventText = std::optional<std::string>;

// A measurement as events carry it: truncated towards zero, in decimal digits.
std::string WholeNumberText(double value);

// Hands the record to analytics, or warns that there are none.
void TrackEventRecord(const EventRecord& record);

// The base of a described analytics record, whose member names are the analysts' vocabulary.
template <class Record>
struct Event_Tracking_Base {
  void Track() const { TrackEventRecord(EventRecord::Of(static_cast<const Record&>(*this))); }

 protected:
  // For setters that chain.
  template <class Field, class Value>
  Record& Set(Field& field, Value value) {
    field = std::move(value);
    return static_cast<Record&>(*this);
  }
};

}  // namespace boltara
