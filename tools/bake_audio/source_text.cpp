/*
 * Reads line-based text sources and ties errors in them to a place. ReadLines splits a file into
 * Lines that remember their file and number; Settings takes the key=number words of such a line
 * and converts them through Line::Number, so a bad value fails with that place. ListFiles, Split
 * and Hash are helpers that stand alone.
 */
#include "tools/bake_audio/source_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sb::bake_audio {

void Line::Fail(const std::string& message) const { throw std::runtime_error(where + ": " + message); }

double Line::Number(const std::string& word) const {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "3x" is refused. from_chars accepts "inf" and "nan", which
  // the last test keeps out.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    Fail("'" + word + "' is not a number");
  }
  return value;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counted before blank lines are dropped, so the number matches the line's place in the file.
    Line line{file.string() + ":" + std::to_string(++number), text.starts_with(' '), {}};
    std::istringstream words(text);
    // Only a word that begins with '#' opens a comment: "F#m" is a chord.
    for (std::string word; words >> word && !word.starts_with('#');) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  // "a,,b" gives an empty middle part, but "a," gives only "a", and an empty text gives nothing.
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// FNV-1a: the same on every machine, which std::hash does not promise.
std::uint64_t Hash(std::string_view text) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffsetBasis;
  // Without the cast a byte above 127 would be sign-extended where char is signed, and the hash
  // would differ between machines. The product wraps modulo 2 to the 64th.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  return hash;
}

void Settings::Add(const Line& line, const std::string& word, const std::string& allowed) {
  const size_t equals = word.find('=');
  // With "key=" refused here, a key that Add has accepted holds at least one number, so Get can
  // take the front.
  if (equals == std::string::npos || equals + 1 == word.size()) {
    line.Fail("expected key=number, found '" + word + "'");
  }
  const std::string key = word.substr(0, equals);
  if (std::ranges::count(Split(allowed, ' '), key) == 0) {
    line.Fail("unknown setting '" + key + "'; known here: " + allowed);
  }
  if (values_.contains(key)) line.Fail("'" + key + "' is set twice");
  for (const std::string& number : Split(word.substr(equals + 1), ',')) {
    values_[key].push_back(line.Number(number));
  }
}

double Settings::Get(const std::string& key, double fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second.front();
}

std::vector<double> Settings::List(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::vector<double>() : found->second;
}

}  // namespace sb::bake_audio
