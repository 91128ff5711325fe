// Vector of reals with bounds chosen by the caller.
//
// Entries are numbered from Lower() to Upper() (Length() = Upper - Lower + 1,
// which may be 0).  An index outside the bounds raises Standard_RangeError
// with the message " "; entries written before stay written.  Operations
// between two vectors need equal lengths (Standard_DimensionError otherwise)
// and pair the entries by position, whatever the bounds.  A result vector
// takes the bounds of the left operand.
//
// A vector either owns its entries (small vectors keep them inside the
// object, larger ones on the heap) or views a block of reals given by the
// caller: such a view reads and writes the caller's block and never releases
// it.  Copying any vector gives an owning vector.
#ifndef math_Vector_HeaderFile
#define math_Vector_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OStream.hxx>
#include <Standard_RangeError.hxx>
#include <Standard_Real.hxx>

class math_Matrix;

class math_Vector
{
public:
  DEFINE_STANDARD_ALLOC

  // Entries theLower..theUpper, not initialised.
  Standard_EXPORT math_Vector(const Standard_Integer theLower, const Standard_Integer theUpper);

  // Entries theLower..theUpper, all equal to theInitialValue.
  Standard_EXPORT math_Vector(const Standard_Integer theLower, const Standard_Integer theUpper,
                              const Standard_Real theInitialValue);

  // A view over the caller's reals theTab[0] .. theTab[theUpper - theLower],
  // numbered theLower..theUpper.  Writing through the view writes the block.
  Standard_EXPORT math_Vector(const Standard_Real* theTab, const Standard_Integer theLower,
                              const Standard_Integer theUpper);

  Standard_EXPORT math_Vector(const math_Vector& theOther);
  Standard_EXPORT math_Vector(math_Vector&& theOther) noexcept;
  Standard_EXPORT ~math_Vector();

  // Copies theOther entry by entry (equal lengths; the bounds stay).
  Standard_EXPORT math_Vector& Initialized(const math_Vector& theOther);
  math_Vector& operator=(const math_Vector& theOther) { return Initialized(theOther); }

  Standard_EXPORT void Init(const Standard_Real theInitialValue);

  Standard_Integer Length() const noexcept { return myUpper - myLower + 1; }
  Standard_Integer Lower() const noexcept { return myLower; }
  Standard_Integer Upper() const noexcept { return myUpper; }

  const Standard_Real& Value(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex);
    return myData[theIndex - myLower];
  }
  Standard_Real& Value(const Standard_Integer theIndex)
  {
    checkIndex(theIndex);
    return myData[theIndex - myLower];
  }
  const Standard_Real& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  Standard_Real&       operator()(const Standard_Integer theIndex) { return Value(theIndex); }

  // The entries in storage order (entry Lower() first), for fast loops.
  const Standard_Real* Data() const noexcept { return myData; }
  Standard_Real*       ChangeData() noexcept { return myData; }

  // Euclidean norm and its square.
  Standard_EXPORT Standard_Real Norm() const;
  Standard_EXPORT Standard_Real Norm2() const;

  // Index of the largest and of the smallest entry (the first one on ties).
  Standard_EXPORT Standard_Integer Max() const;
  Standard_EXPORT Standard_Integer Min() const;

  // Division by the norm; a zero norm raises Standard_NullValue.
  Standard_EXPORT void        Normalize();
  Standard_EXPORT math_Vector Normalized() const;

  // Reverses the order of the entries.
  Standard_EXPORT void        Invert();
  Standard_EXPORT math_Vector Inverse() const;

  // Entries theI1..theI2 take the entries of theV (length theI2 - theI1 + 1).
  Standard_EXPORT void Set(const Standard_Integer theI1, const Standard_Integer theI2,
                           const math_Vector& theV);
  // Entries theI1..theI2 as a new vector with those bounds.
  Standard_EXPORT math_Vector Slice(const Standard_Integer theI1, const Standard_Integer theI2) const;

  Standard_EXPORT void        Multiply(const Standard_Real theScalar);
  Standard_EXPORT math_Vector Multiplied(const Standard_Real theScalar) const;
  // A zero divisor raises Standard_DivideByZero.
  Standard_EXPORT void        Divide(const Standard_Real theScalar);
  Standard_EXPORT math_Vector Divided(const Standard_Real theScalar) const;

  Standard_EXPORT void        Add(const math_Vector& theRight);
  Standard_EXPORT math_Vector Added(const math_Vector& theRight) const;
  Standard_EXPORT void        Subtract(const math_Vector& theRight);
  Standard_EXPORT math_Vector Subtracted(const math_Vector& theRight) const;
  Standard_EXPORT math_Vector Opposite() const;

  // This vector set to theLeft + theRight, theLeft - theRight, theScalar * theV.
  Standard_EXPORT void Add(const math_Vector& theLeft, const math_Vector& theRight);
  Standard_EXPORT void Subtract(const math_Vector& theLeft, const math_Vector& theRight);
  Standard_EXPORT void Multiply(const Standard_Real theScalar, const math_Vector& theV);

  // This vector set to M * V (length = rows of M), to V * M (length =
  // columns of M), to the transpose of M times V (length = columns of M).
  Standard_EXPORT void Multiply(const math_Matrix& theM, const math_Vector& theV);
  Standard_EXPORT void Multiply(const math_Vector& theV, const math_Matrix& theM);
  Standard_EXPORT void TMultiply(const math_Matrix& theM, const math_Vector& theV);

  // Scalar product.
  Standard_EXPORT Standard_Real Multiplied(const math_Vector& theRight) const;
  // The row vector this * M.
  Standard_EXPORT math_Vector Multiplied(const math_Matrix& theM) const;

  Standard_Real operator*(const math_Vector& theRight) const { return Multiplied(theRight); }
  math_Vector   operator*(const math_Matrix& theM) const { return Multiplied(theM); }
  math_Vector   operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }
  math_Vector   operator/(const Standard_Real theScalar) const { return Divided(theScalar); }
  math_Vector   operator+(const math_Vector& theRight) const { return Added(theRight); }
  math_Vector   operator-(const math_Vector& theRight) const { return Subtracted(theRight); }
  math_Vector   operator-() const { return Opposite(); }
  math_Vector&  operator+=(const math_Vector& theRight) { Add(theRight); return *this; }
  math_Vector&  operator-=(const math_Vector& theRight) { Subtract(theRight); return *this; }
  math_Vector&  operator*=(const Standard_Real theScalar) { Multiply(theScalar); return *this; }
  math_Vector&  operator/=(const Standard_Real theScalar) { Divide(theScalar); return *this; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  static constexpr Standard_Integer THE_INLINE_SIZE = 16;

  void checkIndex(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < myLower || theIndex > myUpper, 0))
      Standard_RangeError::Raise(" ");
  }
  void checkLength(const Standard_Integer theLength) const
  {
    if (theLength != Length())
      Standard_DimensionError::Raise(" ");
  }
  void allocate();

  Standard_Integer myLower;
  Standard_Integer myUpper;
  Standard_Real*   myData;
  Standard_Boolean myIsOwner;
  Standard_Real    myInline[THE_INLINE_SIZE];
};

inline math_Vector operator*(const Standard_Real theScalar, const math_Vector& theV)
{
  return theV.Multiplied(theScalar);
}

inline Standard_OStream& operator<<(Standard_OStream& theStream, const math_Vector& theV)
{
  theV.Dump(theStream);
  return theStream;
}

#endif
