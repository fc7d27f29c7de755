// The title picture as text art, kept readable so it can be edited by eye: one layer of what
// each cell shows (code page 437 characters written as their Unicode look-alikes) and one layer
// of colour keys, both fenced by bars so trailing blanks survive editors. The build encodes
// it into crunched images (title/art/crunch_tool.cpp); nothing here is linked into a program.
#pragma once

#include <cstdint>

namespace title_art {

// The first line of each layer is this screen row; every line is 80 cells.
constexpr int kFirstRow = 2;

constexpr const char* kCharacters = R"(
|     This program is a planning aid; it gives no legal or financial advice.     |
|    Copyright (C) 2026.  All Rights Reserved.  Share it whole and unchanged.    |
|                                                                                |
|  ╔═════╗ ╔═╗ ╔═╗ ╔═════╗ ╔═════╗ ╔══╗ ╔═╗                                      |
|  ╚═╗ ╔═╝▒║ ╚═╝ ║▒║ ╔═╗ ║▒║ ╔═╗ ║▒║  ╚╗║ ║▒  "Four cards and a car loan, gone   |
|   ▒║ ║▒▒▒║ ╔═╗ ║▒║ ║▒║ ║▒║ ╚═╝╔╝▒║ ╔╗╚╝ ║▒   in twenty-six months. I finally   |
|    ║ ║▒  ║ ║▒║ ║▒║ ╚═╝ ║▒║ ╔═╗╚╗▒║ ║╚╗  ║▒   sleep through the night."         |
|    ╚═╝▒  ╚═╝▒╚═╝▒╚═════╝▒╚═╝▒╚═╝▒╚═╝▒╚══╝▒                -- a reader in Ohio  |
|     ▒▒▒   ▒▒▒ ▒▒▒ ▒▒▒▒▒▒▒ ▒▒▒ ▒▒▒ ▒▒▒ ▒▒▒▒                                     |
|                                                                                |
|                                                                                |
|         ╔═════╗  ╔═╗ ╔═╗ ╔═╗ ╔═╗     ╔═╗     ╔═════╗ ╔═════╗  tm               |
|         ║ ╔═╗ ║▒ ║ ║▒║ ║▒║ ║▒║ ║▒    ║ ║▒    ║ ╔═══╝▒╚═╗ ╔═╝▒  ▒▒              |
|         ║ ║▒║ ║▒ ║ ║▒║ ║▒║ ║▒║ ║▒    ║ ║▒    ║ ╠══▒▒▒ ▒║ ║▒▒▒                  |
|         ║ ╚═╝ ╚╗ ║ ╚═╝ ║▒║ ║▒║ ╚═══╗ ║ ╚═══╗ ║ ╚═══╗   ║ ║▒                    |
|         ╚══════╝▒╚═════╝▒╚═╝▒╚═════╝▒╚═════╝▒╚═════╝▒  ╚═╝▒                    |
|          ▒▒▒▒▒▒▒▒ ▒▒▒▒▒▒▒ ▒▒▒ ▒▒▒▒▒▒▒ ▒▒▒▒▒▒▒ ▒▒▒▒▒▒▒   ▒▒▒         Version 1.0|
|                                                                                |
|                                               Passed from hand to hand:        |
|                                               copy it, share it, keep it whole.|
|  "We saw our last payment date on day one,                                     |
|   and it kept the two of us going."                                            |
|          -- a couple in Vermont, by letter                                     |
)";

constexpr const char* kColours = R"(
|     WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW     |
|    WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW    |
|                                                                                |
|  LLLLLLL LLL LLL LLLLLLL LLLLLLL LLLL LLL                                      |
|  LLLLLLLsLLLLLLLsLLLLLLLsLLLLLLLsLLLLLLLLs  ggggggggggggggggggggggggggggGGGG   |
|   sLLLsssLLLLLLLsLLLsLLLsLLLLLLLsLLLLLLLLs  gggggggggggggggggggggggggggggggg   |
|    LLLs  LLLsLLLsLLLLLLLsLLLLLLLsLLLLLLLLs  gggggggggggggggggggggggggg         |
|    LLLs  LLLsLLLsLLLLLLLsLLLsLLLsLLLsLLLLs  yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy  |
|     sss   sss sss sssssss sss sss sss ssss                                     |
|                                                                                |
|                                                                                |
|         LLLLLLL  LLL LLL LLL LLL     LLL     LLLLLLL LLLLLLL  LL               |
|         LLLLLLLs LLLsLLLsLLLsLLLs    LLLs    LLLLLLLsLLLLLLLs  ss              |
|         LLLsLLLs LLLsLLLsLLLsLLLs    LLLs    LLLLLsss sLLLsss                  |
|         LLLLLLLL LLLLLLLsLLLsLLLLLLL LLLLLLL LLLLLLL   LLLs                    |
|         LLLLLLLLsLLLLLLLsLLLsLLLLLLLsLLLLLLLsLLLLLLLs  LLLs                    |
|          ssssssss sssssss sss sssssss sssssss sssssss   sss         wwwwwwwwwww|
|                                                                                |
|                                               wwwwwwwwwwwwCCCCCCCCCCCCw        |
|                                               wwwwwwwwwwwwwwwwwwwcccccccccccccw|
|  ccccccccccccGGGGGGGGGGGGGGGGGcccccccccccc                                     |
|  gggggggggggggggggggggggggggGGGGGgg                                            |
|  yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy                                     |
)";

struct ColourKey {
  char key;
  uint8_t foreground, background;
};
// A blank key leaves the cell as the cleared screen has it: a blank in green on black.
constexpr char kBackgroundKey = ' ';
constexpr char kLetterKey = 'L';  // a cell of a letter of the name: the animation recolours it
constexpr char kShadowKey = 's';
constexpr ColourKey kColourKeys[] = {
    {kBackgroundKey, 2, 0},
    {kLetterKey, 15, 4},  // white on red
    {kShadowKey, 8, 0},   // dark grey
    {'W', 15, 0},         // white
    {'w', 7, 0},          // light grey
    {'g', 2, 0},          // green
    {'G', 10, 0},         // light green
    {'c', 3, 0},          // cyan
    {'C', 11, 0},         // light cyan
    {'y', 14, 0},         // yellow
};
// The letters' colours in the two frame images of the animation.
constexpr uint8_t kLetterBackground = 4;
constexpr uint8_t kLightRedLetter = 12;
constexpr uint8_t kWhiteLetter = 15;

// Each letter of the name and the "tm" mark, in reading order: the first line's letters are
// named A1.., the second line's B1.., the mark M. The area starts at the letter's top-left cell
// and reaches one column and one row further, for the letter's shadow.
struct SlotArea {
  const char* name;
  int column, row, width, height;
};
constexpr SlotArea kSlots[] = {
    {"A1", 3, 5, 8, 6},    // T
    {"A2", 11, 5, 8, 6},   // H
    {"A3", 19, 5, 8, 6},   // O
    {"A4", 27, 5, 8, 6},   // R
    {"A5", 35, 5, 9, 6},   // N
    {"B1", 10, 13, 9, 6},  // Q
    {"B2", 19, 13, 8, 6},  // U
    {"B3", 27, 13, 4, 6},  // I
    {"B4", 31, 13, 8, 6},  // L
    {"B5", 39, 13, 8, 6},  // L
    {"B6", 47, 13, 8, 6},  // E
    {"B7", 55, 13, 8, 6},  // T
    {"M", 64, 13, 3, 2},   // tm
};

}  // namespace title_art
