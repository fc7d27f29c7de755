#include "files/file_options.h"

// Not written yet: the menu item returns at once.
void FileOptions() {}
