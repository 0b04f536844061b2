#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sb {

// The plan of the maze under the coffee table's glass, from which its walls are drawn, and the way through it
// cell by cell: a knob goes from the start in the top left to the drawer's catch in the top right. Six
// doors are arms hinged on posts between the cells; each lies along one of the four wall lines that meet at
// its post and bars that line where it is a passage. Four pressure plates each turn some doors a quarter
// turn when the knob runs onto them, which it does each time it steps onto one. The game itself plays the
// drawn maze, whose walls and doors stop the knob where the plan says.
struct MazeRules {
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;
  static constexpr int kDoors = 6;
  static constexpr int kPlates = 4;
  static constexpr int kFullTurn = 4;

  // The drawn maze, read by rows: '#' a wall, a digit a door, 'a' to 'd' the plates, 'S' the start and 'E'
  // the end. Cells stand at odd rows and columns, passages between them.
  static constexpr std::array<std::string_view, 2 * kRows + 1> kPlan = {
      "#############",  //
      "#S   a    #E#",  //
      "### 1#3 5## #",  //
      "#         # #",  //
      "# ### # 2 # #",  //
      "#b  #  c# # #",  //
      "# ### ##4 6 #",  //
      "#   #  d#   #",  //
      "#############",
  };
  // Which way each door's arm points from its post when the door is unturned: 0 right, then a quarter turn
  // anticlockwise each, as a positive angle turns it on screen (1 up, 2 left, 3 down).
  static constexpr std::array<int, kDoors> kUnturnedArms = {3, 0, 0, 1, 1, 1};
  // What each plate does to doors 1 to 6, in quarter turns.
  static constexpr std::array<std::array<int, kDoors>, kPlates> kPlateTurns = {{
      {-1, +1, 0, 0, -1, 0},
      {0, 0, +1, 0, 0, -1},
      {0, 0, +1, +1, 0, -1},
      {-1, +1, +1, +1, 0, 0},
  }};
  static constexpr std::array<int, kDoors> kStartTurns = {0, 1, 1, 1, -1, 0};

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  struct Board {
    Cell knob;
    std::array<int, kDoors> turns = kStartTurns;
    bool operator==(const Board&) const = default;
  };
  using Move = Cell;  // A step of one cell: {-1, 0} is up.

  static Cell Start();
  static Cell End();
  static Board Default() { return {Start(), kStartTurns}; }
  // The knob on the catch, with the doors as a new game has them.
  static Board Solved() { return {End(), kStartTurns}; }
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board.knob == End(); }
  // A step through an open passage; onto a plate it turns the plate's doors.
  static std::optional<Board> Apply(const Board& board, const Move& step);

  static char At(const Cell& cell);
  // The post in the plan on which door n is hinged, and the wall line of the plan that its arm lies on.
  static Cell DoorSpot(int door);
  static Cell DoorArm(const Board& board, int door);
  static Cell PlateCell(int plate);
};

void SavedFields(auto& field, MazeRules::Cell& cell) {
  field("row", cell.row);
  field("column", cell.column);
}
void SavedFields(auto& field, MazeRules::Board& board) {
  field("knob", board.knob);
  field("turns", board.turns);
}

}  // namespace sb
