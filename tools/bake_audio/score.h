#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake_audio/notation.h"

namespace sb::bake_audio {

struct Instrument {
  int program = 0;  // General MIDI, from 0.
  int drum = 0;     // The key in the drum kit; 0 for a pitched instrument.
  int shift = 0;    // Semitones by which it moves a melody into its own register.
  double gain = 0;  // Decibels; evens out the sound font's instruments.
  double pan = 0;
  bool rings = false;  // Its notes are left to die away, as a harp's are.
};

// The instruments and accompaniment figures that all scores share.
struct Orchestra {
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::string> figures;
};

// Some bars of music: chords and the melodic lines over them, by name ("tune", "counter" ...).
struct Theme {
  double length = 0;
  std::vector<Chord> chords;
  std::map<std::string, std::vector<Note>> lines;
};

// An instrument's job in a section: a line of the theme, a second voice under the tune, or a figure.
struct Player {
  enum class Role { kLine, kSecond, kFigure };

  Role role = Role::kLine;
  std::string part;    // The name of the line or the figure.
  std::string figure;  // The figure's steps.
  Instrument instrument;
  int octave_shift = 0;
};

// One playing of a theme.
struct Section {
  Theme theme;
  std::vector<Player> players;
  int transposition = 0;
  double force = 1;
};

// A piece of music. It has no tempo: it is played at the speed that fills `seconds`.
struct Score {
  double seconds = 0;
  bool loops = false;
  int bar_length = 0;
  std::vector<Section> sections;
};

Orchestra ParseOrchestra(const std::vector<Line>& lines);
Score ParseScore(const std::vector<Line>& lines, const Orchestra& orchestra);

}  // namespace sb::bake_audio
