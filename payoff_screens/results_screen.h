// Main menu item [7]: computes both financial profiles and shows them with the savings.
#pragma once

void ShowResults();
