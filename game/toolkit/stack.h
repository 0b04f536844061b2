#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace sb {

// A last-in-first-out list that can be searched, and is safe to ask when empty.
template <class T>
class StackOf {
 public:
  static StackOf New() { return {}; }

  void append(T element) { elements_.push_back(std::move(element)); }
  std::optional<T> top() const {
    return elements_.empty() ? std::nullopt : std::optional<T>(elements_.back());
  }
  std::optional<T> pop() {
    std::optional<T> element = top();
    if (element) elements_.pop_back();
    return element;
  }
  bool find(const T& wanted) const {
    for (const T& element : elements_) {
      if (element == wanted) return true;
    }
    return false;
  }
  int len() const { return static_cast<int>(elements_.size()); }

 private:
  std::vector<T> elements_;
};

}  // namespace sb
