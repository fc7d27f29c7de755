// Direct screen output and key input: the primitives every screen is built on.
// Positions are 1-based (columns 1..80, rows 1..25); an invalid column or row means 1.
#pragma once

#include <cstdint>
#include <string_view>

namespace tui {

constexpr uint16_t kColourSegment = 0xB800;
constexpr uint16_t kMonochromeSegment = 0xB000;

uint16_t VideoSegment();  // asks for the video mode afresh on every call
bool IsMonochrome();      // VideoSegment() == kMonochromeSegment

void CursorNormal();
void CursorBlock();
void CursorHide();

// Texts are code page 437 bytes; a text longer than 80 characters is cut to 80.
void WriteAt(int column, int row, int foreground, int background, std::string_view text);
void WriteCentred(int row, int foreground, int background, std::string_view text);
void PaintAttr(int column, int row, int foreground, int background, uint16_t count);
void PaintNormal(int column, int row, uint16_t count);
void PaintReverse(int column, int row, uint16_t count);

// Shows the screen now: called before work that keeps the program from waiting for keys for a
// while (printing, file work, a long computation), so that what it drew is not stale meanwhile.
void ShowScreen();

// Key input (keyboard.cpp). Waits for a key; while waiting, and unless no_idle is 1, keeps the
// clock and indicators fresh with IdleUpdate.
void ReadKeyCode(uint8_t& character, uint8_t& scan, uint8_t no_idle);
void FlushKeyboard();

// A tone of the given frequency for the given time, then silence for the pause.
void Beep(int hertz, int milliseconds, int pause_milliseconds = 0);
// The refusal signal of the field editors: 1100 Hz for 15 ms, cut short when more keys are
// already waiting.
void RefuseBeep();
// The three-beep alert of message boxes: 777 Hz for 50 ms, 25 ms of silence, three times.
void AlertBeeps();

}  // namespace tui
