// A length-counted text with a fixed capacity, stored inline: an assignment longer than the
// capacity is cut to it. Used where a record must own its storage (the plan's names).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class ShortString {
 public:
  ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }  // NOLINT: reads like a plain string
  ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  std::string_view View() const { return std::string_view(chars_, length_); }
  std::string Str() const { return std::string(View()); }
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  char* Data() { return chars_; }  // for changes in place that keep the length

  bool operator==(std::string_view other) const { return View() == other; }

 private:
  void Assign(std::string_view text) {
    length_ = static_cast<uint8_t>(std::min(text.size(), Capacity));
    std::copy_n(text.data(), length_, chars_);
  }

  uint8_t length_ = 0;
  char chars_[Capacity] = {};
};
