#pragma once

#include <algorithm>
#include <string>
#include <vector>

// How the content checks word and gather their faults.
namespace sb::content {

// The name under which the walkthrough's own faults are listed.
inline constexpr char kWalkthrough[] = "walkthrough";

// One fault: "place: row: what".
inline std::string Line(const std::string& place, const std::string& row, const std::string& what) {
  return place + ": " + row + ": " + what;
}

template <class T>
void AddUnique(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace sb::content
