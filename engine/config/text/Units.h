#pragma once
// Conversions of single values between English and metric units. Values are
// single precision; each conversion computes in double precision and rounds to
// single precision, except the steps marked as single-precision ones.

// Lengths in feet and metres.
float convertFeetToMeters(float value);
float convertMetersToFeet(float value);

// Converts a value of a quantity (codes 0 to 8) from the system `fromMetric` to
// the system `toMetric` (0 English, 1 metric); equal systems or another code
// give the value unchanged.
float convertUnits(float value, int toMetric, int quantity, int fromMetric);

// Values for display: unchanged when metric, else in English units.
float kgForDisplay(float value, bool metric);        // lb
float kgToTonsForDisplay(float value, bool metric);  // short tons
float kgPerM2ForDisplay(float value, bool metric);   // t/ac
float tPerHaForDisplay(float value, bool metric);    // t/ac
float m3ForDisplay(float value, bool metric);        // ft3
float haForDisplay(float value, bool metric);        // ac
float m2ForDisplay(float value, bool metric);        // ft2
// English inputs to metric: unchanged when metric.
float lbInputToKg(float value, bool metric);
float ft2InputToM2(float value, bool metric);

float ft3ToM3(float value);
float tonsToTonnes(float value);
float tonnesToTons(float value);
