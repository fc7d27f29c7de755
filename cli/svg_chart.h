// `chart --svg`: the payoff as a standalone SVG picture that any browser shows (no scripts, no
// fonts or files from elsewhere): each creditor's balance under the plan as stacked areas, the
// total owed with the plan and with minimum payments only as lines, labelled axes, a legend
// with the creditors' names, a title with the strategy and the pledge, and the interest saved.
#pragma once

#include <string>

#include "cli/payoff_picture.h"

std::string SvgChart(const PayoffPicture& picture);

// The text with XML's special characters written as references, for text and attributes.
std::string XmlEscaped(const std::string& text);
