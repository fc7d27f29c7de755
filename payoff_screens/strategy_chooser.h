// Main menu item [6]: picks the payoff strategy.
#pragma once

void ChooseStrategy();
