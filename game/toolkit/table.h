#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace sb {

template <class T>
using Board = std::vector<std::vector<T>>;

// Anything with elements, except a text.
template <class T>
concept Container = requires(const T& value) {
  std::begin(value);
  std::size(value);
}
&&!std::is_convertible_v<T, std::string>;

// Utilities for lists, maps and boards, which may be nested. Rows, columns and indices count from 1,
// like the names of the scene objects that show them.
class Table {
 public:
  template <class T>
  struct Cell {
    int number;
    int row;
    int column;
    std::optional<T> value;  // Nothing where a row is shorter than the first.
  };

  // Both counts are 0 when the shapes differ.
  struct Comparison {
    bool equal = false;
    int matched = 0;
    int compared = 0;

    operator bool() const { return equal; }  // NOLINT(google-explicit-constructor)
  };

  // Row by row, as wide as the first row.
  template <class T>
  static std::vector<Cell<T>> Iterate2d(const Board<T>& board) {
    std::vector<Cell<T>> cells;
    for (int row = 1; row <= std::ssize(board); ++row) {
      for (int column = 1; column <= std::ssize(board.front()); ++column) {
        cells.push_back({static_cast<int>(cells.size()) + 1, row, column, CellValue(board, row, column)});
      }
    }
    return cells;
  }

  template <class T>
  static std::optional<T> CellValue(const Board<T>& board, int row, int column) {
    if (row < 1 || row > std::ssize(board) || column < 1 || column > std::ssize(board[row - 1]))
      return std::nullopt;
    return board[row - 1][column - 1];
  }

  // A cell that holds `false` counts as empty.
  template <class T>
  static bool CellExist(const Board<T>& board, int row, int column) {
    const std::optional<T> value = CellValue(board, row, column);
    if constexpr (std::is_same_v<T, bool>) return value.value_or(false);
    return value.has_value();
  }

  template <class T>
  static Board<T> Transpose(const Board<T>& board) {
    Board<T> turned(board.empty() ? 0 : board.front().size());
    for (const auto& row : board) {
      for (std::size_t i = 0; i < std::min(row.size(), turned.size()); ++i) turned[i].push_back(row[i]);
    }
    return turned;
  }

  template <Container List>
  static void Reverse(List& list) {
    std::reverse(list.begin(), list.end());
  }

  // Looks into the elements where they are containers themselves, but not into theirs.
  template <Container Record, class T>
  static bool Contains(const Record& record, const T& wanted) {
    return std::any_of(std::begin(record), std::end(record),
                       [&](const auto& entry) { return Holds(ValueOf(entry), wanted); });
  }

  // The key of the last entry that holds the value: an index, or a map's own key. 0 or "" for none.
  template <Container Record, class T>
  static auto KeyOf(const Record& record, const T& wanted) {
    if constexpr (requires { typename Record::mapped_type; }) {
      typename Record::key_type found{};
      for (const auto& [key, value] : record) {
        if (Holds(value, wanted)) found = key;
      }
      return found;
    } else {
      int index = static_cast<int>(std::size(record));
      while (index > 0 && !Holds(record[index - 1], wanted)) --index;
      return index;
    }
  }

  template <class T>
  static Comparison Equals(const T& a, const T& b) {
    Comparison result;
    if (!Compare(a, b, result)) return {};
    result.equal = result.matched == result.compared;
    return result;
  }

  // Never the order it was given, unless all elements are equal.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list, Random& random) {
    std::vector<T> shuffled = list;
    if (std::adjacent_find(list.begin(), list.end(), std::not_equal_to<>()) == list.end()) return shuffled;
    while (shuffled == list) random.Shuffle(shuffled);
    return shuffled;
  }

  template <Container Record>
  static auto Sum(const Record& record) {
    decltype(+ValueOf(*std::begin(record))) sum{};
    for (const auto& entry : record) sum += ValueOf(entry);
    return sum;
  }

  template <class T>
  static T Copy(T value) {
    return value;
  }

  // Counts into nested containers, at every depth.
  template <class T>
  static int ValuesCount(const T& value) {
    if constexpr (Container<T>) {
      int count = 0;
      for (const auto& entry : value) count += ValuesCount(ValueOf(entry));
      return count;
    }
    return 1;
  }

  template <Container Record>
  static int Count(const Record& record, bool deep = false, int start = 0) {
    return start + (deep ? ValuesCount(record) : static_cast<int>(std::size(record)));
  }

  // 1, 2 ... `count`.
  static std::vector<int> Chain(int count) {
    std::vector<int> list;
    for (int i = 1; i <= count; ++i) list.push_back(i);
    return list;
  }

  template <class T>
  static std::vector<T> Chain(int count, const T& value) {
    return std::vector<T>(std::max(count, 0), value);
  }

  // Combines each element of `a` with its partner in `b`, or with `b` itself where that is a plain value:
  // `Action(a, b, std::plus())`. Elements without a partner are left out.
  template <class A, class B, class Operation>
  static auto Action(const A& a, const B& b, const Operation& operation) {
    if constexpr (!Container<A>) {
      return operation(a, b);
    } else if constexpr (Container<B>) {
      std::vector<decltype(Action(a[0], b[0], operation))> result;
      for (std::size_t i = 0; i < std::min(std::size(a), std::size(b)); ++i)
        result.push_back(Action(a[i], b[i], operation));
      return result;
    } else {
      std::vector<decltype(Action(a[0], b, operation))> result;
      for (const auto& element : a) result.push_back(Action(element, b, operation));
      return result;
    }
  }

 private:
  template <class T>
  static const T& ValueOf(const T& element) {
    return element;
  }
  template <class K, class T>
  static const T& ValueOf(const std::pair<const K, T>& entry) {
    return entry.second;
  }

  // A nested container is searched one level down, and no deeper.
  template <class Element, class T>
  static bool Holds(const Element& element, const T& wanted) {
    if constexpr (Container<Element> && !std::is_same_v<Element, T>) {
      return std::any_of(std::begin(element), std::end(element),
                         [&](const auto& entry) { return Equal(ValueOf(entry), wanted); });
    } else {
      return Equal(element, wanted);
    }
  }

  template <class Element, class T>
  static bool Equal(const Element& element, const T& wanted) {
    if constexpr (requires { bool(element == wanted); }) {
      return element == wanted;
    } else {
      return false;
    }
  }

  // False when the shapes differ.
  template <class T>
  static bool Compare(const T& a, const T& b, Comparison& counts) {
    if constexpr (Container<T>) {
      return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                        [&](const auto& x, const auto& y) {
                          if constexpr (requires { typename T::mapped_type; }) {
                            if (x.first != y.first) return false;
                          }
                          return Compare(ValueOf(x), ValueOf(y), counts);
                        });
    } else {
      ++counts.compared;
      if (a == b) ++counts.matched;
      return true;
    }
  }
};

// Second names of the utilities that scripts use most.
template <Container Record, class T>
bool TableContains(const Record& record, const T& wanted) {
  return Table::Contains(record, wanted);
}
template <class T>
Table::Comparison TableEquals(const T& a, const T& b) {
  return Table::Equals(a, b);
}
template <class T>
std::vector<T> TableShuffle(const std::vector<T>& list, Random& random) {
  return Table::Shuffle(list, random);
}
template <Container Record>
auto TableSum(const Record& record) {
  return Table::Sum(record);
}
template <class T>
T TableCopy(const T& value) {
  return Table::Copy(value);
}
template <class T>
int TableValuesCount(const T& value) {
  return Table::ValuesCount(value);
}
template <Container Record>
int TableCount(const Record& record, bool deep = false, int start = 0) {
  return Table::Count(record, deep, start);
}

}  // namespace sb
