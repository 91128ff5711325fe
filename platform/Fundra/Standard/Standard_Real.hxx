// Functions and limits of reals.
#ifndef Standard_Real_HeaderFile
#define Standard_Real_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cfloat>
#include <cmath>

// The most negative finite real; DBL_MIN would be a tiny positive number instead.
inline Standard_Real RealFirst() noexcept { return -DBL_MAX; }
inline Standard_Real RealLast() noexcept { return DBL_MAX; }
// The smallest positive normalized real; subnormal numbers lie still closer to 0.
inline Standard_Real RealSmall() noexcept { return DBL_MIN; }
// The gap between 1.0 and the next real; for the gap at another magnitude use Epsilon().
inline Standard_Real RealEpsilon() noexcept { return DBL_EPSILON; }
inline Standard_Integer RealDigits() noexcept { return DBL_DIG; }
inline Standard_Integer RealSize() noexcept { return static_cast<Standard_Integer>(8 * sizeof(Standard_Real)); }
inline Standard_Real RealFirst10Exp() noexcept { return DBL_MIN_10_EXP; }
inline Standard_Real RealLast10Exp() noexcept { return DBL_MAX_10_EXP; }

inline Standard_Real Abs(const Standard_Real theValue) noexcept { return std::fabs(theValue); }
// A negative argument gives a NaN, not an exception.
inline Standard_Real Sqrt(const Standard_Real theValue) noexcept { return std::sqrt(theValue); }
inline Standard_Real Square(const Standard_Real theValue) noexcept { return theValue * theValue; }
inline Standard_Real Cos(const Standard_Real theValue) noexcept { return std::cos(theValue); }
inline Standard_Real Sin(const Standard_Real theValue) noexcept { return std::sin(theValue); }
inline Standard_Real Tan(const Standard_Real theValue) noexcept { return std::tan(theValue); }
inline Standard_Real Cosh(const Standard_Real theValue) noexcept { return std::cosh(theValue); }
inline Standard_Real Sinh(const Standard_Real theValue) noexcept { return std::sinh(theValue); }
inline Standard_Real Tanh(const Standard_Real theValue) noexcept { return std::tanh(theValue); }
inline Standard_Real ATan(const Standard_Real theValue) noexcept { return std::atan(theValue); }
// The ordinate comes first. The signs of both arguments choose the quadrant, so the angle spans
// [-pi, pi].
inline Standard_Real ATan2(const Standard_Real theY, const Standard_Real theX) noexcept
{
  return std::atan2(theY, theX);
}
inline Standard_Real ASinh(const Standard_Real theValue) noexcept { return std::asinh(theValue); }
inline Standard_Real ACosh(const Standard_Real theValue) noexcept { return std::acosh(theValue); }
inline Standard_Real ATanh(const Standard_Real theValue) noexcept { return std::atanh(theValue); }
inline Standard_Real Exp(const Standard_Real theValue) noexcept { return std::exp(theValue); }
// Minus infinity for 0 and a NaN for a negative argument.
inline Standard_Real Log(const Standard_Real theValue) noexcept { return std::log(theValue); }
inline Standard_Real Log10(const Standard_Real theValue) noexcept { return std::log10(theValue); }
inline Standard_Real Pow(const Standard_Real theValue, const Standard_Real theExp) noexcept
{
  return std::pow(theValue, theExp);
}
inline Standard_Real Floor(const Standard_Real theValue) noexcept { return std::floor(theValue); }
inline Standard_Real Ceiling(const Standard_Real theValue) noexcept { return std::ceil(theValue); }
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
inline Standard_Real Round(const Standard_Real theValue) noexcept { return std::round(theValue); }
inline Standard_Real IntToReal(const Standard_Integer theValue) noexcept { return theValue; }
// Cuts towards zero, unlike Floor: -2.75 gives -2, not -3.
inline Standard_Real IntegerPart(const Standard_Real theValue) noexcept { return std::trunc(theValue); }
// Keeps the sign of theValue, so that it and IntegerPart add up to the value: -2.75 gives -0.75.
inline Standard_Real DecimalPart(const Standard_Real theValue) noexcept
{
  return theValue - std::trunc(theValue);
}
// The quotient is cut towards zero, so the result has the sign of theValue: Mod(-7, 3) is -1. A
// zero divisor gives a NaN.
inline Standard_Real Mod(const Standard_Real theValue, const Standard_Real theDivisor) noexcept
{
  return std::fmod(theValue, theDivisor);
}
// The quotient is rounded to the nearest integer, so the result may have the opposite sign to
// theValue: Remainder(5, 3) is 5 - 2 * 3 = -1, where Mod gives 2.
inline Standard_Real Remainder(const Standard_Real theValue, const Standard_Real theDivisor) noexcept
{
  return std::remainder(theValue, theDivisor);
}
// A zero theSign counts as positive, -0.0 included, since -0.0 < 0.0 is false.
inline Standard_Real Sign(const Standard_Real theMagnitude, const Standard_Real theSign) noexcept
{
  return theSign < 0.0 ? -std::fabs(theMagnitude) : std::fabs(theMagnitude);
}
// The adjacent real in the direction of theTowards; equal arguments give that same value.
inline Standard_Real NextAfter(const Standard_Real theFrom, const Standard_Real theTowards) noexcept
{
  return std::nextafter(theFrom, theTowards);
}
// The distance from the magnitude of theValue to the next larger real: DBL_EPSILON at 1.0, twice
// that at 2.0, and the smallest subnormal at 0.
inline Standard_Real Epsilon(const Standard_Real theValue) noexcept
{
  const Standard_Real aMag = std::fabs(theValue);
  // At DBL_MAX there is no step left to take, and the result is 0.
  return std::nextafter(aMag, DBL_MAX) - aMag;
}
// Exact comparison without tolerance: 0.0 equals -0.0, and a NaN equals nothing, itself included.
inline Standard_Boolean IsEqual(const Standard_Real theOne, const Standard_Real theOther) noexcept
{
  return theOne == theOther;
}
// Drops the fraction rather than rounding: 2.9 gives 2 and -2.9 gives -2. The truncated value must
// fit a Standard_Integer.
inline Standard_Integer RealToInt(const Standard_Real theValue) noexcept
{
  return static_cast<Standard_Integer>(theValue);
}
inline Standard_ShortReal RealToShortReal(const Standard_Real theValue) noexcept
{
  return static_cast<Standard_ShortReal>(theValue);
}
// A comparison with a NaN is false, so theOne is then returned: Max(NaN, 1) is NaN but Max(1, NaN)
// is 1. Min behaves alike.
inline Standard_Real Max(const Standard_Real theOne, const Standard_Real theOther) noexcept
{
  return theOne < theOther ? theOther : theOne;
}
inline Standard_Real Min(const Standard_Real theOne, const Standard_Real theOther) noexcept
{
  return theOther < theOne ? theOther : theOne;
}

// Arcsine and arccosine of an argument rounded a little beyond [-1, 1]: the
// argument is clamped first, so no rounding turns an angle into a NaN.
Standard_EXPORT Standard_Real ASin(const Standard_Real theValue);
Standard_EXPORT Standard_Real ACos(const Standard_Real theValue);
// Arccosine taken in [0, pi/2] from the argument's magnitude.
Standard_EXPORT Standard_Real ACosApprox(const Standard_Real theValue);

// A real read from the head of theText: a decimal number with an optional
// exponent ("e", "E", and the historical "d", "D"); 0 when there is none.
Standard_EXPORT Standard_Real Atof(const Standard_CString theText);
// A real in C notation read from the head of theText, 0 when there is none;
// theEnd, when given, receives the first character after the number.
Standard_EXPORT Standard_Real Strtod(const Standard_CString theText, char** theEnd = nullptr);

// A bucket number in 1..theUpper, or 1 when theUpper is below 1. It is taken from the bits of
// theValue, the high half folded onto the low, and not from its rounded value.
Standard_EXPORT Standard_Integer HashCode(const Standard_Real theValue, const Standard_Integer theUpper);

#endif
