/*
 * Stores a vector of reals under a chosen index range and does its arithmetic, including products
 * with a matrix. Index i lives at myData[i - myLower], and the loops run over zero-based
 * positions. The data sits in the inline buffer, in an owned heap block, or in a caller's array
 * seen as a view; myIsOwner is true only for the heap block and decides what the destructor
 * releases. Many operations come as a pair, where the const form copies the vector and runs the
 * in-place form on the copy.
 */
#include <math_Vector.hxx>

#include <math_Matrix.hxx>

#include <Standard_ArrayStorage.hxx>
#include <Standard_DivideByZero.hxx>
#include <Standard_NullValue.hxx>

#include <cmath>
#include <cstring>

// Needs myLower and myUpper set beforehand. An upper bound one below the lower means an empty
// vector: (1, 0) is accepted, (1, -1) raises.
void math_Vector::allocate()
{
  if (myUpper < myLower - 1)
    Standard_RangeError::Raise(" ");
  const Standard_Integer aLen = Length();
  if (aLen <= THE_INLINE_SIZE)
  {
    myData    = myInline;
    myIsOwner = Standard_False;
  }
  else
  {
    myData    = Standard_ArrayStorage::Create<Standard_Real>(static_cast<Standard_Size>(aLen));
    myIsOwner = Standard_True;
  }
}

// Does not call Init, so fill the entries before reading them.
math_Vector::math_Vector(const Standard_Integer theLower, const Standard_Integer theUpper)
    : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
}

math_Vector::math_Vector(const Standard_Integer theLower, const Standard_Integer theUpper,
                         const Standard_Real theInitialValue)
    : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
  Init(theInitialValue);
}

// Makes a view: no entries are copied, writes to the vector reach the caller's array, and that
// array must outlive the vector.
math_Vector::math_Vector(const Standard_Real* theTab, const Standard_Integer theLower,
                         const Standard_Integer theUpper)
    : myLower(theLower),
      myUpper(theUpper),
      myData(const_cast<Standard_Real*>(theTab)),
      myIsOwner(Standard_False)
{
  if (theUpper < theLower - 1)
    Standard_RangeError::Raise(" ");
}

// The copy gets storage of its own even when theOther is a view, so later changes to one do not
// show in the other.
math_Vector::math_Vector(const math_Vector& theOther)
    : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
  if (Length() > 0)
    std::memcpy(myData, theOther.myData, sizeof(Standard_Real) * static_cast<Standard_Size>(Length()));
}

math_Vector::math_Vector(math_Vector&& theOther) noexcept
    : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_False)
{
  // Takes over the heap block. The source must drop ownership, or both destructors would release
  // it; it is left as an empty vector on its inline buffer.
  if (theOther.myIsOwner)
  {
    myData             = theOther.myData;
    myIsOwner          = Standard_True;
    theOther.myData    = theOther.myInline;
    theOther.myIsOwner = Standard_False;
    theOther.myUpper   = theOther.myLower - 1;
  }
  else if (theOther.myData == theOther.myInline)
  {
    // The inline buffer is part of the source object and cannot be handed over, so its entries are
    // copied.
    myData = myInline;
    if (Length() > 0)
      std::memcpy(myData, theOther.myData, sizeof(Standard_Real) * static_cast<Standard_Size>(Length()));
  }
  else
  {
    // A view stays a view over the same block.
    myData = theOther.myData;
  }
}

math_Vector::~math_Vector()
{
  if (myIsOwner)
    Standard_ArrayStorage::Release(myData);
}

// Copies values by position and keeps this vector's own bounds and storage. The lengths are
// checked first.
math_Vector& math_Vector::Initialized(const math_Vector& theOther)
{
  if (&theOther == this)
    return *this;
  checkLength(theOther.Length());
  // Two views may overlap in one array, which memmove allows and memcpy does not.
  if (Length() > 0)
    std::memmove(myData, theOther.myData, sizeof(Standard_Real) * static_cast<Standard_Size>(Length()));
  return *this;
}

void math_Vector::Init(const Standard_Real theInitialValue)
{
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] = theInitialValue;
}

// The squares are summed unscaled, so an entry of 1e200 overflows to infinity here, though Norm()
// still handles it.
Standard_Real math_Vector::Norm2() const
{
  Standard_Real          aSum = 0.0;
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    aSum += myData[i] * myData[i];
  return aSum;
}

Standard_Real math_Vector::Norm() const
{
  // Scaled by the largest magnitude so that neither overflow nor underflow
  // spoils the result.
  const Standard_Integer aLen  = Length();
  Standard_Real          aScale = 0.0;
  for (Standard_Integer i = 0; i < aLen; ++i)
    aScale = std::fmax(aScale, std::fabs(myData[i]));
  // A zero scale would lead to 0/0 below, and an infinite one to infinity over infinity.
  if (aScale == 0.0 || !std::isfinite(aScale))
    return aScale;
  // For (3, 4) the scale is 4, the sum 0.5625 + 1 = 1.5625, its root 1.25, and the result 5.
  Standard_Real aSum = 0.0;
  for (Standard_Integer i = 0; i < aLen; ++i)
  {
    const Standard_Real aV = myData[i] / aScale;
    aSum += aV * aV;
  }
  return aScale * std::sqrt(aSum);
}

// Returns an index within the vector's bounds, not the value. The strict comparison keeps the
// first of equal entries; an empty vector gives myLower.
Standard_Integer math_Vector::Max() const
{
  Standard_Integer       aBest = 0;
  const Standard_Integer aLen  = Length();
  for (Standard_Integer i = 1; i < aLen; ++i)
    if (myData[i] > myData[aBest])
      aBest = i;
  return myLower + aBest;
}

Standard_Integer math_Vector::Min() const
{
  Standard_Integer       aBest = 0;
  const Standard_Integer aLen  = Length();
  for (Standard_Integer i = 1; i < aLen; ++i)
    if (myData[i] < myData[aBest])
      aBest = i;
  return myLower + aBest;
}

// A zero or empty vector has norm 0 and raises before any entry changes.
void math_Vector::Normalize()
{
  const Standard_Real aNorm = Norm();
  if (aNorm <= 0.0)
    Standard_NullValue::Raise(" ");
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] /= aNorm;
}

math_Vector math_Vector::Normalized() const
{
  math_Vector aResult(*this);
  aResult.Normalize();
  return aResult;
}

// Reverses the order of the entries and takes no reciprocals: (1, 2, 3) becomes (3, 2, 1). The
// middle entry of an odd length stays in place.
void math_Vector::Invert()
{
  for (Standard_Integer i = 0, j = Length() - 1; i < j; ++i, --j)
  {
    const Standard_Real aTmp = myData[i];
    myData[i]                = myData[j];
    myData[j]                = aTmp;
  }
}

math_Vector math_Vector::Inverse() const
{
  math_Vector aResult(*this);
  aResult.Invert();
  return aResult;
}

// Overwrites entries theI1 to theI2, bounds included, with theV taken by position, whatever its
// own bounds. With myLower = 1 and theI1 = 3 writing starts at position 2. theI2 = theI1 - 1 is an
// empty range and writes nothing.
void math_Vector::Set(const Standard_Integer theI1, const Standard_Integer theI2, const math_Vector& theV)
{
  if (theI1 < myLower || theI2 > myUpper || theI2 < theI1 - 1)
    Standard_RangeError::Raise(" ");
  if (theI2 - theI1 + 1 != theV.Length())
    Standard_DimensionError::Raise(" ");
  for (Standard_Integer i = 0; i < theV.Length(); ++i)
    myData[theI1 - myLower + i] = theV.myData[i];
}

math_Vector math_Vector::Slice(const Standard_Integer theI1, const Standard_Integer theI2) const
{
  if (theI1 < myLower || theI2 > myUpper || theI2 < theI1 - 1)
    Standard_RangeError::Raise(" ");
  // The slice keeps the original indices: entries 3 to 5 are still read as 3 to 5.
  math_Vector aResult(theI1, theI2);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
    aResult.myData[i - theI1] = myData[i - myLower];
  return aResult;
}

void math_Vector::Multiply(const Standard_Real theScalar)
{
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] *= theScalar;
}

math_Vector math_Vector::Multiplied(const Standard_Real theScalar) const
{
  math_Vector aResult(*this);
  aResult.Multiply(theScalar);
  return aResult;
}

void math_Vector::Divide(const Standard_Real theScalar)
{
  // Only an exact zero raises; a tiny divisor may still overflow the entries.
  if (theScalar == 0.0)
    Standard_DivideByZero::Raise(" ");
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] /= theScalar;
}

math_Vector math_Vector::Divided(const Standard_Real theScalar) const
{
  math_Vector aResult(*this);
  aResult.Divide(theScalar);
  return aResult;
}

// Entries pair up by position, so a vector on 1..3 can take one on 0..2.
void math_Vector::Add(const math_Vector& theRight)
{
  checkLength(theRight.Length());
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] += theRight.myData[i];
}

math_Vector math_Vector::Added(const math_Vector& theRight) const
{
  math_Vector aResult(*this);
  aResult.Add(theRight);
  return aResult;
}

void math_Vector::Subtract(const math_Vector& theRight)
{
  checkLength(theRight.Length());
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] -= theRight.myData[i];
}

math_Vector math_Vector::Subtracted(const math_Vector& theRight) const
{
  math_Vector aResult(*this);
  aResult.Subtract(theRight);
  return aResult;
}

math_Vector math_Vector::Opposite() const
{
  math_Vector aResult(*this);
  aResult.Multiply(-1.0);
  return aResult;
}

// This vector must already have the operands' length. It may itself be an operand, as each
// position is read before it is written.
void math_Vector::Add(const math_Vector& theLeft, const math_Vector& theRight)
{
  checkLength(theLeft.Length());
  checkLength(theRight.Length());
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] = theLeft.myData[i] + theRight.myData[i];
}

void math_Vector::Subtract(const math_Vector& theLeft, const math_Vector& theRight)
{
  checkLength(theLeft.Length());
  checkLength(theRight.Length());
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] = theLeft.myData[i] - theRight.myData[i];
}

void math_Vector::Multiply(const Standard_Real theScalar, const math_Vector& theV)
{
  checkLength(theV.Length());
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] = theScalar * theV.myData[i];
}

void math_Vector::Multiply(const math_Matrix& theM, const math_Vector& theV)
{
  checkLength(theM.RowNumber());
  if (theM.ColNumber() != theV.Length())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aNbRows = theM.RowNumber();
  const Standard_Integer aNbCols = theM.ColNumber();
  const Standard_Real*   aM      = theM.Data();
  // Compares object addresses. The copy is a different object, so the nested call goes straight to
  // the loop.
  if (&theV == this)
  {
    // The product would overwrite its own operand: go through a copy.
    const math_Vector aCopy(theV);
    Multiply(theM, aCopy);
    return;
  }
  for (Standard_Integer i = 0; i < aNbRows; ++i)
  {
    Standard_Real        aSum = 0.0;
    // Rows lie one after another in the block. Widening before the product keeps the offset from
    // overflowing the integer type.
    const Standard_Real* aRow = aM + static_cast<Standard_Size>(i) * aNbCols;
    for (Standard_Integer j = 0; j < aNbCols; ++j)
      aSum += aRow[j] * theV.myData[j];
    myData[i] = aSum;
  }
}

// A row vector times a matrix has the same entries as the transposed matrix times that vector.
void math_Vector::Multiply(const math_Vector& theV, const math_Matrix& theM)
{
  TMultiply(theM, theV);
}

// Walks the matrix row by row, in storage order, adding each row times its entry of theV. Rows (1,
// 2) and (3, 4) with theV = (5, 6) give (5, 10), then (23, 34).
void math_Vector::TMultiply(const math_Matrix& theM, const math_Vector& theV)
{
  checkLength(theM.ColNumber());
  if (theM.RowNumber() != theV.Length())
    Standard_DimensionError::Raise(" ");
  // Without the copy, the clearing loop below would wipe the operand before it is read.
  if (&theV == this)
  {
    const math_Vector aCopy(theV);
    TMultiply(theM, aCopy);
    return;
  }
  const Standard_Integer aNbRows = theM.RowNumber();
  const Standard_Integer aNbCols = theM.ColNumber();
  const Standard_Real*   aM      = theM.Data();
  for (Standard_Integer j = 0; j < aNbCols; ++j)
    myData[j] = 0.0;
  for (Standard_Integer i = 0; i < aNbRows; ++i)
  {
    const Standard_Real* aRow = aM + static_cast<Standard_Size>(i) * aNbCols;
    const Standard_Real  aV   = theV.myData[i];
    for (Standard_Integer j = 0; j < aNbCols; ++j)
      myData[j] += aRow[j] * aV;
  }
}

// The scalar product, with entries paired by position.
Standard_Real math_Vector::Multiplied(const math_Vector& theRight) const
{
  checkLength(theRight.Length());
  Standard_Real          aSum = 0.0;
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    aSum += myData[i] * theRight.myData[i];
  return aSum;
}

math_Vector math_Vector::Multiplied(const math_Matrix& theM) const
{
  // The result takes the matrix's column bounds, so its length already fits the check in
  // TMultiply.
  math_Vector aResult(theM.LowerCol(), theM.UpperCol());
  aResult.TMultiply(theM, *this);
  return aResult;
}

void math_Vector::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Vector of Length = " << Length() << "\n";
  // Prints the vector's own indices, hence the shift by myLower on reading.
  for (Standard_Integer i = myLower; i <= myUpper; ++i)
    theStream << "math_Vector(" << i << ") = " << myData[i - myLower] << "\n";
}
