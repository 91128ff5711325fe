// Functions and limits of integers.
#ifndef Standard_Integer_HeaderFile
#define Standard_Integer_HeaderFile

#include <Standard_TypeDef.hxx>

#include <climits>

inline Standard_Integer IntegerFirst() noexcept { return INT_MIN; }
inline Standard_Integer IntegerLast() noexcept { return INT_MAX; }
// Width in bits, sign bit included: 32 for a four-byte integer.
inline Standard_Integer IntegerSize() noexcept { return static_cast<Standard_Integer>(CHAR_BIT * sizeof(Standard_Integer)); }

// theValue must be above IntegerFirst(), whose magnitude does not fit the type.
inline Standard_Integer Abs(const Standard_Integer theValue) noexcept
{
  return theValue < 0 ? -theValue : theValue;
}
inline Standard_Boolean IsEven(const Standard_Integer theValue) noexcept { return theValue % 2 == 0; }
// The test is against 0, not 1, because a negative odd value leaves -1: -3 % 2 is -1.
inline Standard_Boolean IsOdd(const Standard_Integer theValue) noexcept { return theValue % 2 != 0; }
inline Standard_Integer Max(const Standard_Integer theOne, const Standard_Integer theOther) noexcept
{
  return theOne < theOther ? theOther : theOne;
}
inline Standard_Integer Min(const Standard_Integer theOne, const Standard_Integer theOther) noexcept
{
  return theOther < theOne ? theOther : theOne;
}
// The result takes the sign of theValue: Modulus(-7, 3) is -1, not 2. theDivisor must not be 0.
inline Standard_Integer Modulus(const Standard_Integer theValue, const Standard_Integer theDivisor) noexcept
{
  return theValue % theDivisor;
}
inline Standard_Integer Square(const Standard_Integer theValue) noexcept { return theValue * theValue; }
// The magnitude of the first argument with the sign of the second. A zero theSign counts as
// positive: Sign(-5, 0) is 5.
inline Standard_Integer Sign(const Standard_Integer theMagnitude, const Standard_Integer theSign) noexcept
{
  return theSign < 0 ? -Abs(theMagnitude) : Abs(theMagnitude);
}
inline Standard_Boolean IsEqual(const Standard_Integer theOne, const Standard_Integer theOther) noexcept
{
  return theOne == theOther;
}

// A bucket number in 1..theUpper.
inline Standard_Integer HashCode(const Standard_Integer theValue, const Standard_Integer theUpper) noexcept
{
  // Also keeps a zero divisor from the remainder below.
  if (theUpper < 1)
    return 1;
  // Unsigned, so that a negative value cannot give a negative remainder: -1 becomes 4294967295,
  // which with theUpper 10 gives 5 + 1 = 6.
  const unsigned int aBits = static_cast<unsigned int>(theValue);
  return static_cast<Standard_Integer>(aBits % static_cast<unsigned int>(theUpper)) + 1;
}

#endif
