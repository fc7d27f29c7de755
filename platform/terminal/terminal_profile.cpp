#include "platform/terminal/terminal_profile.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/terminal/no_colour.h"

namespace platform {
namespace {

// A capability's string without the "$<..>" delays, which only slow serial lines need and a
// writer that does not go through tputs would otherwise send as text.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

// The cursor shapes: DECSCUSR where terminfo knows it (xterm and most emulators), the Linux
// console's own sequence there; elsewhere the terminal keeps its cursor's shape. Returns what
// gives the user's own shape back.
std::string AddCursorShapes(const std::string& terminal_name, CursorControls& cursor) {
  if (terminal_name.compare(0, 5, "linux") == 0) {
    cursor.underline = "\x1B[?2c";
    cursor.block = "\x1B[?8c";
    return "\x1B[?0c";
  }
  if (Capability("Ss").empty()) return "";
  cursor.underline = "\x1B[3 q";  // blinking, like the PC's cursor
  cursor.block = "\x1B[1 q";
  return "\x1B[0 q";
}

// xterm itself sends Alt with a key as an 8-bit character (Alt-P as "\xC3\x90" in UTF-8) unless
// told to send Esc and the key, as the other emulators and the Linux console do; only the Esc
// form tells Alt-P from a typed character. The user's setting is saved and put back.
struct MetaSendsEscape {
  std::string enter, leave;
};

MetaSendsEscape MetaSendsEscapeFor(const std::string& terminal_name) {
  if (terminal_name.compare(0, 5, "xterm") != 0) return {};
  return {"\x1B[?1036s\x1B[?1036h", "\x1B[?1036r"};
}

// The description is read once: every capability is copied out, then it is freed.
struct LoadedDescription {
  ~LoadedDescription() {
    if (cur_term != nullptr) del_curterm(cur_term);
  }
};

}  // namespace

bool LoadTerminalProfile(const char* terminal_name, TerminalProfile& profile, std::string& error) {
  const char* named = terminal_name != nullptr ? terminal_name : std::getenv("TERM");
  const std::string name = named != nullptr ? named : "";
  int result = 0;
  const LoadedDescription loaded;
  if (setupterm(terminal_name, STDOUT_FILENO, &result) != OK) {
    error = "no description of the terminal \"" + name +
            "\" was found; set TERM to the terminal in use (e.g. xterm-256color)";
    return false;
  }
  if (Capability("cup").empty()) {
    error =
        "the terminal \"" + name + "\" cannot place the cursor; a full-screen terminal is needed";
    return false;
  }
  profile = TerminalProfile{};
  // NO_COLOR makes any terminal the monochrome display, whose reverse-video bars keep the
  // highlights visible without a colour.
  profile.colour = tigetnum("colors") >= 8 && !NoColourWanted();
  const std::string alternate_on = Capability("smcup");
  const std::string alternate_off = Capability("rmcup");
  profile.alternate_screen = !alternate_on.empty() && !alternate_off.empty();
  // Auto-margins off: drawing the bottom-right cell must not scroll the screen.
  const MetaSendsEscape meta = MetaSendsEscapeFor(name);
  profile.enter = alternate_on + Capability("rmam") + meta.enter;
  profile.cursor.hide = Capability("civis");
  profile.cursor.show = Capability("cnorm");
  const std::string own_cursor_shape = AddCursorShapes(name, profile.cursor);
  // Cancels a sequence a signal may have cut off, then default colours, the user's cursor and
  // screen back.
  profile.leave = "\x18\x1B[0m" + Capability("smam") + meta.leave + own_cursor_shape +
                  profile.cursor.show +
                  (profile.alternate_screen ? alternate_off : "\x1B[H\x1B[2J");
  profile.ring = Capability("bel");
  if (profile.ring.empty()) profile.ring = "\a";
  return true;
}

}  // namespace platform
