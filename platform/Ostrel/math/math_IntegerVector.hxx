// Vector of integers with bounds chosen by the caller.
//
// Entries are numbered from Lower() to Upper() (the length may be 0).  An
// index outside the bounds raises Standard_RangeError with the message " ".
// Assignment copies entry by entry between vectors of equal length
// (Standard_DimensionError otherwise); the bounds stay.
#ifndef math_IntegerVector_HeaderFile
#define math_IntegerVector_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_Integer.hxx>
#include <Standard_OStream.hxx>
#include <Standard_RangeError.hxx>

class math_IntegerVector
{
public:
  DEFINE_STANDARD_ALLOC

  // Entries theLower..theUpper, not initialised.
  Standard_EXPORT math_IntegerVector(const Standard_Integer theLower, const Standard_Integer theUpper);
  // Entries theLower..theUpper, all equal to theInitialValue.
  Standard_EXPORT math_IntegerVector(const Standard_Integer theLower, const Standard_Integer theUpper,
                                     const Standard_Integer theInitialValue);
  Standard_EXPORT math_IntegerVector(const math_IntegerVector& theOther);
  Standard_EXPORT math_IntegerVector(math_IntegerVector&& theOther) noexcept;
  Standard_EXPORT ~math_IntegerVector();

  Standard_EXPORT math_IntegerVector& Initialized(const math_IntegerVector& theOther);
  math_IntegerVector& operator=(const math_IntegerVector& theOther) { return Initialized(theOther); }

  Standard_EXPORT void Init(const Standard_Integer theInitialValue);

  Standard_Integer Length() const noexcept { return myUpper - myLower + 1; }
  Standard_Integer Lower() const noexcept { return myLower; }
  Standard_Integer Upper() const noexcept { return myUpper; }

  const Standard_Integer& Value(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex);
    return myData[theIndex - myLower];
  }
  Standard_Integer& Value(const Standard_Integer theIndex)
  {
    checkIndex(theIndex);
    return myData[theIndex - myLower];
  }
  const Standard_Integer& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  Standard_Integer&       operator()(const Standard_Integer theIndex) { return Value(theIndex); }

  // The entries in storage order (entry Lower() first).
  const Standard_Integer* Data() const noexcept { return myData; }
  Standard_Integer*       ChangeData() noexcept { return myData; }

  // Entries theI1..theI2 take the entries of theV (length theI2 - theI1 + 1).
  Standard_EXPORT void Set(const Standard_Integer theI1, const Standard_Integer theI2,
                           const math_IntegerVector& theV);

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  static constexpr Standard_Integer THE_INLINE_SIZE = 16;

  void checkIndex(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < myLower || theIndex > myUpper, 0))
      Standard_RangeError::Raise(" ");
  }
  void allocate();

  Standard_Integer  myLower;
  Standard_Integer  myUpper;
  Standard_Integer* myData;
  Standard_Boolean  myIsOwner;
  Standard_Integer  myInline[THE_INLINE_SIZE];
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const math_IntegerVector& theV)
{
  theV.Dump(theStream);
  return theStream;
}

#endif
