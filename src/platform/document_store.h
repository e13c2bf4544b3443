#pragma once

#include <functional>
#include <string>

#include "engine/json/json.h"

namespace boltara {

// The outside database of documents about players. An id is a key, never a path. A document that
// does not exist arrives as null.
class IDocumentStore {
 public:
  using DocumentHandler = std::function<void(const Json&)>;
  using FailureHandler = std::function<void(const std::string&)>;

  virtual ~IDocumentStore() = default;

  virtual void Read(const std::string& collection, const std::string& id, DocumentHandler onRead,
                    FailureHandler onFailed) = 0;
  // Delivers the document as it is, and again after every change, for the rest of the run.
  virtual void Listen(const std::string& collection, const std::string& id,
                      DocumentHandler onChanged) = 0;
};

}  // namespace boltara
