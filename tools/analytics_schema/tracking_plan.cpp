/*
 * Parses the JSON of the tracking plans into events with their keys, or into plain names. White
 * space goes before names are compared, so "level start" and "levelstart" are one event.
 * ReadEventPlan merges entry by entry, which makes the order of its result depend on where an
 * event was last listed.
 */
#include "analytics_schema/tracking_plan.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace boltara::Analytics {
namespace {

using nlohmann::json;

std::string RemoveSpaceString(std::string text) {
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  return text;
}

EventPlan ReadEvent(const json& entry) {
  EventPlan event{RemoveSpaceString(entry.at("eventName"))};
  // The lists of keys and of values may be left out and then count as empty, while a missing name
  // throws.
  for (const json& keyEntry : entry.value("listKey", json::array())) {
    EventKey& key = event.listKey.emplace_back(RemoveSpaceString(keyEntry.at("keyName")));
    for (const json& value : keyEntry.value("listValues", json::array())) {
      key.listValues.push_back(RemoveSpaceString(value));
    }
  }
  return event;
}

// Rotates by one place, so the others keep their order: moving a in a, b, c gives b, c, a.
void MoveToEnd(auto& list, auto position) { std::rotate(position, position + 1, list.end()); }

void MergeKey(std::vector<EventKey>& keys, const EventKey& key) {
  const auto known = std::ranges::find(keys, key.keyName, &EventKey::keyName);
  if (known == keys.end()) return keys.push_back(key);
  // A known key without values takes any text already, and adding values would narrow it. It also
  // keeps its place.
  if (known->listValues.empty()) return;
  for (const std::string& value : key.listValues) {
    if (std::ranges::count(known->listValues, value) == 0) known->listValues.push_back(value);
  }
  MoveToEnd(keys, known);
}

void MergeEvent(std::vector<EventPlan>& events, const EventPlan& event) {
  const auto known = std::ranges::find(events, event.eventName, &EventPlan::eventName);
  if (known == events.end()) return events.push_back(event);
  for (const EventKey& key : event.listKey) MergeKey(known->listKey, key);
  MoveToEnd(events, known);
}

}  // namespace

std::vector<EventPlan> ReadEventPlan(const std::string& text) {
  const json plan = json::parse(text);
  std::vector<EventPlan> events;
  for (const json& entry : plan.at("listData")) MergeEvent(events, ReadEvent(entry));
  return events;
}

std::vector<std::string> ReadNamePlan(const std::string& text) {
  const json plan = json::parse(text);
  std::vector<std::string> names;
  for (const json& entry : plan.at("listData"))
    names.push_back(RemoveSpaceString(entry.at("propertyName")));
  return names;
}

}  // namespace boltara::Analytics
