// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

// Outcome of an operation that can refuse its input. A refused operation
// changes nothing; Message() says what was wrong in words a user can read.
class [[nodiscard]] TStatus {
 public:
  TStatus() = default;
  static TStatus Ok() { return TStatus(); }
  static TStatus Error(std::string message) { return TStatus(std::move(message)); }

  bool IsOk() const { return !Failed; }
  explicit operator bool() const { return !Failed; }
  const std::string& Message() const { return Text; }

 private:
  explicit TStatus(std::string message) : Failed(true), Text(std::move(message)) {}
  bool Failed = false;
  std::string Text;
};
