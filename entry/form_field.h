// The look every field of the plan forms shares, black on grey and white on red while it is
// edited, with the idle updates running; set on either field editor's record.
#pragma once

#include <cstdint>

template <typename FieldSpec>
void PlaceFormField(FieldSpec& spec, int column, int row, int width, uint8_t help_context,
                    uint8_t allow_leave) {
  spec.allow_leave = allow_leave;
  spec.no_idle = 0;
  spec.column = static_cast<uint8_t>(column);
  spec.row = static_cast<uint8_t>(row);
  spec.normal_foreground = 0;
  spec.normal_background = 7;
  spec.edit_foreground = 15;
  spec.edit_background = 4;
  spec.width = static_cast<uint8_t>(width);
  spec.help_context = help_context;
}
