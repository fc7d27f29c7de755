// Edits one creditor of the table in place; Esc undoes the whole visit.
#pragma once

#include "plan/plan.h"

void RecordUpdateForm(Plan& plan, int record);
