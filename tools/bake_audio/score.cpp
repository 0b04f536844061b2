/*
 * Turns split source lines into the orchestra and into a score. ParseScore passes the lines one by
 * one to ScoreReader, which keeps the key, the bar length, the themes and the point each theme
 * part has reached, so the order of lines matters. Each 'play' line copies its theme into a
 * finished Section, with instruments and figures looked up in the Orchestra and copied as well.
 */
#include "tools/bake_audio/score.h"

namespace sb::bake_audio {
namespace {

Instrument ParseInstrument(const Line& line) {
  Settings settings;
  for (size_t i = 2; i < line.words.size(); ++i) {
    settings.Add(line, line.words[i], "program drum shift gain pan rings");
  }
  return {.program = static_cast<int>(settings.Get("program", 0)),
          .drum = static_cast<int>(settings.Get("drum", 0)),
          .shift = static_cast<int>(settings.Get("shift", 0)),
          .gain = settings.Get("gain", 0),
          .pan = settings.Get("pan", 0),
          .rings = settings.Get("rings", 0) != 0};
}

// Reads a score line by line: the heading, then the themes, then the `play` lines that use them.
class ScoreReader {
 public:
  explicit ScoreReader(const Orchestra& orchestra) : orchestra_(orchestra) {}

  void Read(const Line& line) {
    const std::string& head = line.words[0];
    if (line.words.size() < 2) line.Fail("'" + head + "' needs a value");
    const std::vector<std::string> theme_and_part = Split(head, '.');
    if (head == "key") {
      signature_ = ParseKey(line, line.words[1]);
    } else if (head == "bar") {
      score_.bar_length = static_cast<int>(line.Number(line.words[1]));
    } else if (head == "once" || head == "loop") {
      score_.seconds = line.Number(line.words[1]);
      score_.loops = head == "loop";
    } else if (signature_ == KeySignature() || score_.bar_length <= 0 || score_.seconds <= 0) {
      // Reached while any part of the heading is unset; a signature equal to the default counts as
      // unset. Bars cannot be read earlier, since their parsing needs the key and the bar length.
      line.Fail("a score begins with 'key', 'bar' and 'once' or 'loop'");
    } else if (head == "play") {
      ReadSection(line);
    } else if (theme_and_part.size() == 2) {
      ReadBars(line, themes_[theme_and_part[0]], theme_and_part[1]);
    } else {
      line.Fail("unknown word '" + head + "'");
    }
  }

  const Score& score() const { return score_; }

 private:
  void ReadBars(const Line& line, Theme& theme, const std::string& part) {
    // A part seen for the first time starts at 0. `end` refers into the map, so the next line with
    // the same head carries on where this one stopped.
    double& end = ends_[line.words[0]];
    if (part == "chords") {
      // Only the chords set the theme's length; ReadSection holds the melodies to it.
      theme.length = end = ParseChords(line, score_.bar_length, end, theme.chords);
    } else {
      end = ParseMelody(line, signature_, score_.bar_length, end, theme.lines[part]);
    }
  }

  void ReadSection(const Line& line) {
    const std::string& name = line.words[1];
    if (!themes_.contains(name)) line.Fail("unknown theme '" + name + "'");
    // A copy: bars added to the theme after this 'play' line do not reach the section.
    Section section{themes_[name], {}};
    for (const auto& [part, notes] : section.theme.lines) {
      // Chords that end at 32 and a tune that ends at 30 are refused. A theme without chords has
      // length 0.
      if (ends_[name + "." + part] != section.theme.length) {
        line.Fail(name + "." + part + " is not as long as its chords");
      }
    }
    Settings settings;
    for (size_t i = 2; i < line.words.size(); ++i) {
      if (line.words[i].find(':') == std::string::npos) {
        settings.Add(line, line.words[i], "up force");
      } else {
        section.players.push_back(ReadPlayer(line, line.words[i], section.theme));
      }
    }
    section.transposition = static_cast<int>(settings.Get("up", 0));
    section.force = settings.Get("force", 1);
    score_.sections.push_back(std::move(section));
  }

  // `word` must contain a ':', which the caller has checked. Marks come off the end first:
  // "tune:flute,," lowers the player by two octaves and leaves "tune:flute", whose halves are the
  // part and the instrument's name.
  Player ReadPlayer(const Line& line, std::string word, const Theme& theme) const {
    Player player;
    for (; word.ends_with('\'') || word.ends_with(','); word.pop_back()) {
      player.octave_shift += word.ends_with(',') ? -kOctave : kOctave;
    }
    player.part = word.substr(0, word.find(':'));
    const auto instrument = orchestra_.instruments.find(word.substr(player.part.size() + 1));
    if (instrument == orchestra_.instruments.end()) line.Fail("unknown instrument in " + word);
    player.instrument = instrument->second;
    // The order decides between equal names: "second" is a voice under the tune wherever the theme
    // has one, and after that a figure wins over a theme line. A plain line keeps the default
    // role.
    if (player.part == "second" && theme.lines.contains("tune")) {
      player.role = Player::Role::kSecond;
    } else if (orchestra_.figures.contains(player.part)) {
      player.role = Player::Role::kFigure;
      player.figure = orchestra_.figures.at(player.part);
    } else if (!theme.lines.contains(player.part)) {
      line.Fail("'" + player.part + "' is neither a line of this theme nor a figure");
    }
    return player;
  }

  const Orchestra& orchestra_;
  Score score_;
  KeySignature signature_{};
  std::map<std::string, Theme> themes_;
  std::map<std::string, double> ends_;  // How far each "theme.part" has been written.
};

}  // namespace

// A name given twice keeps its last definition. A figure with a character outside the list ends in
// the same error as an unknown line.
Orchestra ParseOrchestra(const std::vector<Line>& lines) {
  Orchestra orchestra;
  for (const Line& line : lines) {
    if (line.words.size() >= 3 && line.words[0] == "instrument") {
      orchestra.instruments[line.words[1]] = ParseInstrument(line);
    } else if (line.words.size() == 3 && line.words[0] == "figure" &&
               line.words[2].find_first_not_of("123456BFCx-.") == std::string::npos) {
      orchestra.figures[line.words[1]] = line.words[2];
    } else {
      line.Fail("expected 'instrument NAME SETTINGS' or 'figure NAME STEPS'");
    }
  }
  return orchestra;
}

Score ParseScore(const std::vector<Line>& lines, const Orchestra& orchestra) {
  ScoreReader reader(orchestra);
  for (const Line& line : lines) reader.Read(line);
  if (reader.score().sections.empty()) lines.back().Fail("the score has no 'play' line");
  return reader.score();
}

}  // namespace sb::bake_audio
