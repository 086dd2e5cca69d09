// The small pieces the report's HTML is written with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace report {

// Text made safe inside an element or a quoted attribute.
std::string Escaped(std::string_view text);

// A number as French readers write it: "12,5" (halves rounded away from zero).
std::string FrenchNumber(double value, int decimals);
// "95,2 %" from 0.952... or from 95.2 with `already_percent`; a no-break space before the sign.
std::string Percent(double value, int decimals = 1, bool already_percent = false);

// A coordinate of a drawing, to a tenth: "12.5".
std::string Coordinate(double value);

// A character as a table shows it: the space named, the others escaped.
std::string CharacterLabel(std::string_view character);

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

}  // namespace report
