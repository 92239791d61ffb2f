// Number texts, independent of the process locale.
#pragma once

#include <string>
#include <string_view>

// "%d"
std::string FormatiereGanzzahl(long long wert);

// "%f": fixed notation with six decimals, as the data file writes reals.
std::string FormatiereSechsStellen(double wert);

// "%.2f" for factors: the double's exact binary value rounded to two decimals, an exact tie
// rounded away from zero (1.125 gives "1.13", -1.125 gives "-1.13"). Infinities and NaN print
// as "inf", "-inf" and "nan".
std::string FormatiereFaktor(double wert);

// "%.13g", as a grid keeps a number value.
std::string FormatiereZahl13g(double wert);

// The leading integer of a text as atoi reads it: leading white space skipped, an optional sign,
// decimal digits up to the first other character; no digits give 0. Values beyond the range of
// int are clamped to it.
int LeseGanzzahlAnfang(std::string_view text);

// The leading decimal number of a text as atof reads it: leading white space skipped, an optional
// sign, digits with an optional decimal point, an optional exponent. No number gives 0. Only
// decimal notation is read (no "inf", "nan" or hexadecimal forms).
double LeseZahlAnfang(std::string_view text);

// Whole-token parsers for the data file: true only when the whole token is the number.
bool LeseGanzzahlToken(std::string_view token, int& wert);
bool LeseRealToken(std::string_view token, double& wert);
