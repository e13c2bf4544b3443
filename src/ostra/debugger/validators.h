#pragma once

#include <memory>
#include <string>
#include <vector>

namespace boltara::ostra {

enum class EValidatorLevel { None, Warning, Error };

// Checks that one thing which the SDK needs is there.
class IValidator {
 public:
  virtual ~IValidator() = default;

  virtual std::string Name() const = 0;
  virtual bool IsValid() const = 0;
  // How bad it is when it is not.
  virtual EValidatorLevel Level() const = 0;
};

std::vector<std::unique_ptr<IValidator>> CreateValidators();

}  // namespace boltara::ostra
