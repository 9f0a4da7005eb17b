#pragma once
// Small rules shared by every JSON text the store writes or reads.
#include <string_view>

namespace platform {

// True for text that is empty or only JSON whitespace: "no value stored" rather than bad JSON.
bool IsBlankJson(std::string_view text);

// The double to put in JSON for a float: the one nearest the float's shortest decimal, so 0.1f is
// written "0.1" rather than "0.10000000149011612", and reading it back gives the same float.
// NaN and infinities have no JSON form; they come out as null.
double FloatAsJsonNumber(float value);

// A JSON number as a float; false when it lies beyond the float range.
bool JsonNumberToFloat(double number, float& out);

} // namespace platform
