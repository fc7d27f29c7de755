// Edits one creditor of the table in place; Esc undoes the whole visit.
#pragma once

void RecordUpdateForm(int record);
