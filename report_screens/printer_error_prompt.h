// The printing flow's one question, asked when a line could not be printed even after the
// silent retries, and again when a whole print job failed at its end.
#pragma once

// The Retry/Abort box: true for Retry, false for Abort.
bool PrinterErrorPrompt();
