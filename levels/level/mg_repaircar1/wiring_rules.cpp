/*
 * Works out how power runs through the tiles and whether it meets the contacts in the required
 * order. Flow() sets the board into a frame of contacts and spreads power in waves, each started
 * by the pieces that gained power in the one before. Spread() finds the neighbours, and
 * PowerWire() lights a whole wire and reports whether that was new, which is what ends the flow.
 * Power is kept by number, not by cell, so the cells of one contact share it.
 */
#include "levels/level/mg_repaircar1/wiring_rules.h"

#include <algorithm>
#include <utility>

namespace sb {
namespace {

using Rules = WiringRules;

constexpr int kFrameSize = Rules::kSize + 2;
using Frame = std::array<std::array<int, kFrameSize>, kFrameSize>;
constexpr Frame kContacts = {{{0, 11, 11, 16, 16},  //
                              {12, 0, 0, 0, 16},
                              {12, 0, 0, 0, 15},
                              {13, 0, 0, 0, 15},
                              {13, 13, 14, 14, 0}}};
constexpr std::array kRequiredOrder = {11, 12, 13, 14, 15, 16};

constexpr int kDown = 2;
constexpr std::array<Rules::Cell, Rules::kSides> kDirections = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// By number, the wire that ends at each side: sides with the same value are joined, and 0 has none.
constexpr std::array<std::array<int, Rules::kSides>, Rules::kLastContact + 1> kWires = {{
    {},            // An empty corner.
    {1, 2, 2, 1},  // 1
    {0, 1, 0, 1},  // 2
    {0, 1, 1, 1},  // 3
    {1, 1, 2, 2},  // 4
    {1, 1, 1, 0},  // 5
    {1, 1, 1, 0},  // 6
    {1, 2, 2, 1},  // 7
    {1, 0, 1, 1},  // 8
    {1, 1, 1, 1},  // 9
    {},            // There is no 10.
    {0, 0, 1, 0},  // 11
    {0, 1, 0, 0},  // 12
    {1, 1, 0, 0},  // 13
    {1, 0, 0, 0},  // 14
    {0, 0, 0, 1},  // 15
    {0, 0, 1, 1},  // 16
}};

// Board cells move one row and one column inwards: board (0, 0) becomes frame (1, 1), under a cell
// of contact 11.
Frame Framed(const Rules::Board& board) {
  Frame frame = kContacts;
  for (int row = 0; row < Rules::kSize; ++row) std::ranges::copy(board[row], frame[row + 1].begin() + 1);
  return frame;
}

// Beyond the frame the answer is 0, which has no wires, so power stops at the edge like at an
// empty corner.
int NumberAt(const Frame& frame, int row, int column) {
  const bool inside = row >= 0 && row < kFrameSize && column >= 0 && column < kFrameSize;
  return inside ? frame[row][column] : 0;
}

// Powers the whole wire that ends at the side. False when there is none, or it had power already.
bool PowerWire(Rules::Power& power, int number, int side) {
  // The IsWired() test must come first: unwired sides share the value 0 and would otherwise be
  // joined below. For tile 1, {1, 2, 2, 1}, power at the top also reaches the left, while right
  // and bottom stay dark.
  if (!Rules::IsWired(number, side) || power[number][side]) return false;
  for (int end = 0; end < Rules::kSides; ++end) {
    if (kWires[number][end] == kWires[number][side]) power[number][end] = true;
  }
  return true;
}

// Passes the power of one piece or contact to its neighbours, and lists those that gained any.
void Spread(const Frame& frame, int number, Rules::Power& power, std::vector<int>& reached) {
  for (int row = 0; row < kFrameSize; ++row) {
    for (int column = 0; column < kFrameSize; ++column) {
      if (frame[row][column] != number) continue;
      for (int side = 0; side < Rules::kSides; ++side) {
        const int neighbour = NumberAt(frame, row + kDirections[side].row, column + kDirections[side].column);
        // The side of the neighbour that touches this one: right (1) meets left (1 + 2 = 3), and
        // left (3) meets right (5 % 4 = 1).
        const int facing = (side + Rules::kSides / 2) % Rules::kSides;
        if (power[number][side] && PowerWire(power, neighbour, facing)) reached.push_back(neighbour);
      }
    }
  }
}

}  // namespace

bool WiringRules::IsWired(int number, int side) { return kWires[number][side] != 0; }

bool WiringRules::IsComplete(const Wave& wave) { return std::ranges::equal(wave.contacts, kRequiredOrder); }

// It always ends: every wave but the last powers a wire that had none.
std::vector<WiringRules::Wave> WiringRules::Flow(const Board& board) {
  const Frame frame = Framed(board);
  std::vector<Wave> waves;
  Wave wave;
  PowerWire(wave.power, kFirstContact, kDown);
  for (std::vector<int> reached = {kFirstContact}; !reached.empty(); waves.push_back(wave)) {
    // The exchange empties the list for the next wave while this one walks the old entries.
    for (const int number : std::exchange(reached, {})) {
      Spread(frame, number, wave.power, reached);
      // A contact is recorded when it passes power on, a wave after it gains it. On kSolved the
      // first wave records 11 and powers tile 7, the second powers 12, and the third records 12.
      if (number >= kFirstContact) wave.contacts.push_back(number);
    }
  }
  return waves;
}

WiringRules::Cell WiringRules::CellOf(const Board& board, int piece) {
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      if (board[row][column] == piece) return {row, column};
    }
  }
  // A cell outside the board means the piece was not found; IsValid() tests for this row.
  return {kSize, kSize};
}

// Nine different numbers found in nine cells leave no room for duplicates or strays.
bool WiringRules::IsValid(const Board& board) {
  for (int piece = 1; piece <= kPieces; ++piece) {
    if (CellOf(board, piece).row == kSize) return false;
  }
  return true;
}

std::optional<WiringRules::Board> WiringRules::Apply(const Board& board, const Move& move) {
  const auto is_piece = [](int piece) { return piece >= 1 && piece <= kPieces; };
  if (!is_piece(move.piece) || !is_piece(move.other) || move.piece == move.other) return std::nullopt;
  Board next = board;
  Swap(next, move.piece, move.other);
  return next;
}

// Both pieces must be on the board, as the cells found are used as indices.
void WiringRules::Swap(Board& board, int piece, int other) {
  const Cell first = CellOf(board, piece);
  const Cell second = CellOf(board, other);
  std::swap(board[first.row][first.column], board[second.row][second.column]);
}

}  // namespace sb
