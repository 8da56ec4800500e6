#pragma once
#include <QString>
#include <optional>
#include <utility>

// A value, or the text of the failure that kept it from being made.
template <class T> struct Outcome {
  std::optional<T> value;
  QString error;

  static Outcome success(T v) { return {std::move(v), {}}; }
  static Outcome failure(QString text) { return {std::nullopt, std::move(text)}; }
  bool ok() const { return value.has_value(); }
};
