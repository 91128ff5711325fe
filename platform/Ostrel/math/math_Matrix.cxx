/*
 * Entries are stored row by row: (i, j) lies at (i - myLowerRow) * ColNumber() + (j - myLowerCol),
 * in an array inside the object or, for larger sizes, in an owned block. The arithmetic works on
 * these offsets, so operands must agree in size but not in bounds. In-place methods do the work,
 * and their value-returning forms run them on a copy or on a new result. Inverse goes through
 * math_Gauss, while Determinant does its own elimination.
 */
#include <math_Matrix.hxx>

#include <math_Gauss.hxx>
#include <math_SingularMatrix.hxx>

#include <Standard_ArrayStorage.hxx>
#include <Standard_DivideByZero.hxx>

#include <cmath>
#include <cstring>
#include <utility>

// Constructors call this once the bounds are set; it overwrites myData without releasing anything,
// so it must not be used to resize.
void math_Matrix::allocate()
{
  // An upper bound one below the lower is allowed in either direction and gives an empty matrix.
  if (myUpperRow < myLowerRow - 1 || myUpperCol < myLowerCol - 1)
    Standard_RangeError::Raise(" ");
  const Standard_Size aSize = size();
  if (aSize <= static_cast<Standard_Size>(THE_INLINE_SIZE))
  {
    myData    = myInline;
    myIsOwner = Standard_False;
  }
  else
  {
    myData    = Standard_ArrayStorage::Create<Standard_Real>(aSize);
    myIsOwner = Standard_True;
  }
}

math_Matrix::math_Matrix(const Standard_Integer theLowerRow, const Standard_Integer theUpperRow,
                         const Standard_Integer theLowerCol, const Standard_Integer theUpperCol)
    : myLowerRow(theLowerRow),
      myUpperRow(theUpperRow),
      myLowerCol(theLowerCol),
      myUpperCol(theUpperCol),
      myData(nullptr),
      myIsOwner(Standard_False)
{
  allocate();
}

math_Matrix::math_Matrix(const Standard_Integer theLowerRow, const Standard_Integer theUpperRow,
                         const Standard_Integer theLowerCol, const Standard_Integer theUpperCol,
                         const Standard_Real theInitialValue)
    : myLowerRow(theLowerRow),
      myUpperRow(theUpperRow),
      myLowerCol(theLowerCol),
      myUpperCol(theUpperCol),
      myData(nullptr),
      myIsOwner(Standard_False)
{
  allocate();
  Init(theInitialValue);
}

// The copy gets storage of its own, so later changes to either matrix do not reach the other.
math_Matrix::math_Matrix(const math_Matrix& theOther)
    : myLowerRow(theOther.myLowerRow),
      myUpperRow(theOther.myUpperRow),
      myLowerCol(theOther.myLowerCol),
      myUpperCol(theOther.myUpperCol),
      myData(nullptr),
      myIsOwner(Standard_False)
{
  allocate();
  if (size() > 0)
    std::memcpy(myData, theOther.myData, sizeof(Standard_Real) * size());
}

math_Matrix::math_Matrix(math_Matrix&& theOther) noexcept
    : myLowerRow(theOther.myLowerRow),
      myUpperRow(theOther.myUpperRow),
      myLowerCol(theOther.myLowerCol),
      myUpperCol(theOther.myUpperCol),
      myData(nullptr),
      myIsOwner(Standard_False)
{
  if (theOther.myIsOwner)
  {
    myData              = theOther.myData;
    myIsOwner           = Standard_True;
    // The source must let go of the block or both destructors would release it. Only its row range
    // is emptied: a 1..10 by 1..10 source ends as 1..0 by 1..10.
    theOther.myData     = theOther.myInline;
    theOther.myIsOwner  = Standard_False;
    theOther.myUpperRow = theOther.myLowerRow - 1;
  }
  else
  {
    // Inline entries belong to the source object, so they are copied and the source keeps its
    // values and bounds.
    myData = myInline;
    if (size() > 0)
      std::memcpy(myData, theOther.myData, sizeof(Standard_Real) * size());
  }
}

math_Matrix::~math_Matrix()
{
  if (myIsOwner)
    Standard_ArrayStorage::Release(myData);
}

// Only entries are taken over, by position, and the bounds here stay. The shape must match, not
// just the entry count: a 2 by 3 matrix does not accept a 3 by 2 one.
math_Matrix& math_Matrix::Initialized(const math_Matrix& theOther)
{
  if (&theOther == this)
    return *this;
  if (RowNumber() != theOther.RowNumber() || ColNumber() != theOther.ColNumber())
    Standard_DimensionError::Raise(" ");
  if (size() > 0)
    std::memmove(myData, theOther.myData, sizeof(Standard_Real) * size());
  return *this;
}

void math_Matrix::Init(const Standard_Real theInitialValue)
{
  const Standard_Size aSize = size();
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] = theInitialValue;
}

void math_Matrix::Set(const Standard_Integer theI1, const Standard_Integer theI2,
                      const Standard_Integer theJ1, const Standard_Integer theJ2, const math_Matrix& theM)
{
  // A range whose end is one below its start is empty and goes with a theM that is empty in that
  // direction.
  if (theI1 < myLowerRow || theI2 > myUpperRow || theJ1 < myLowerCol || theJ2 > myUpperCol
      || theI2 < theI1 - 1 || theJ2 < theJ1 - 1)
    Standard_RangeError::Raise(" ");
  if (theI2 - theI1 + 1 != theM.RowNumber() || theJ2 - theJ1 + 1 != theM.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aNbCols = ColNumber();
  const Standard_Integer aMCols  = theM.ColNumber();
  for (Standard_Integer i = 0; i < theM.RowNumber(); ++i)
  {
    // In a 1..4 by 1..5 matrix, Set(2, 3, 4, 5, M) starts at offset 1 * 5 + 3 = 8, and each
    // further row starts 5 entries later.
    Standard_Real*       aDst = myData + static_cast<Standard_Size>(theI1 - myLowerRow + i) * aNbCols
                          + (theJ1 - myLowerCol);
    const Standard_Real* aSrc = theM.myData + static_cast<Standard_Size>(i) * aMCols;
    for (Standard_Integer j = 0; j < aMCols; ++j)
      aDst[j] = aSrc[j];
  }
}

// theV is matched by position, so its own bounds do not matter.
void math_Matrix::SetRow(const Standard_Integer theRow, const math_Vector& theV)
{
  if (theRow < myLowerRow || theRow > myUpperRow)
    Standard_RangeError::Raise(" ");
  if (theV.Length() != ColNumber())
    Standard_DimensionError::Raise(" ");
  Standard_Real* aDst = myData + static_cast<Standard_Size>(theRow - myLowerRow) * ColNumber();
  for (Standard_Integer j = 0; j < ColNumber(); ++j)
    aDst[j] = theV.Data()[j];
}

void math_Matrix::SetCol(const Standard_Integer theCol, const math_Vector& theV)
{
  if (theCol < myLowerCol || theCol > myUpperCol)
    Standard_RangeError::Raise(" ");
  if (theV.Length() != RowNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aNbCols = ColNumber();
  // Neighbours in a column lie aNbCols entries apart.
  for (Standard_Integer i = 0; i < RowNumber(); ++i)
    myData[static_cast<Standard_Size>(i) * aNbCols + (theCol - myLowerCol)] = theV.Data()[i];
}

math_Vector math_Matrix::Row(const Standard_Integer theRow) const
{
  if (theRow < myLowerRow || theRow > myUpperRow)
    Standard_RangeError::Raise(" ");
  // The result is numbered like the columns: a row of a matrix with columns 0..2 is a vector 0..2.
  math_Vector          aResult(myLowerCol, myUpperCol);
  const Standard_Real* aSrc = myData + static_cast<Standard_Size>(theRow - myLowerRow) * ColNumber();
  for (Standard_Integer j = 0; j < ColNumber(); ++j)
    aResult.ChangeData()[j] = aSrc[j];
  return aResult;
}

math_Vector math_Matrix::Col(const Standard_Integer theCol) const
{
  if (theCol < myLowerCol || theCol > myUpperCol)
    Standard_RangeError::Raise(" ");
  // The result is numbered like the rows of this matrix.
  math_Vector            aResult(myLowerRow, myUpperRow);
  const Standard_Integer aNbCols = ColNumber();
  for (Standard_Integer i = 0; i < RowNumber(); ++i)
    aResult.ChangeData()[i] = myData[static_cast<Standard_Size>(i) * aNbCols + (theCol - myLowerCol)];
  return aResult;
}

// Entries move and the row numbers stay; equal indices change nothing.
void math_Matrix::SwapRow(const Standard_Integer theRow1, const Standard_Integer theRow2)
{
  if (theRow1 < myLowerRow || theRow1 > myUpperRow || theRow2 < myLowerRow || theRow2 > myUpperRow)
    Standard_RangeError::Raise(" ");
  const Standard_Integer aNbCols = ColNumber();
  Standard_Real*         aR1     = myData + static_cast<Standard_Size>(theRow1 - myLowerRow) * aNbCols;
  Standard_Real*         aR2     = myData + static_cast<Standard_Size>(theRow2 - myLowerRow) * aNbCols;
  if (aR1 != aR2)
    for (Standard_Integer j = 0; j < aNbCols; ++j)
      std::swap(aR1[j], aR2[j]);
}

void math_Matrix::SwapCol(const Standard_Integer theCol1, const Standard_Integer theCol2)
{
  if (theCol1 < myLowerCol || theCol1 > myUpperCol || theCol2 < myLowerCol || theCol2 > myUpperCol)
    Standard_RangeError::Raise(" ");
  const Standard_Integer aNbCols = ColNumber();
  if (theCol1 == theCol2)
    return;
  for (Standard_Integer i = 0; i < RowNumber(); ++i)
  {
    Standard_Real* aRow = myData + static_cast<Standard_Size>(i) * aNbCols;
    std::swap(aRow[theCol1 - myLowerCol], aRow[theCol2 - myLowerCol]);
  }
}

void math_Matrix::SetDiag(const Standard_Real theValue)
{
  if (RowNumber() != ColNumber())
    Standard_DimensionError::Raise(" ");
  Init(0.0);
  const Standard_Integer aN = RowNumber();
  // The diagonal is counted by position, so with rows 1..3 and columns 0..2 it is (1, 0), (2, 1),
  // (3, 2).
  for (Standard_Integer i = 0; i < aN; ++i)
    myData[static_cast<Standard_Size>(i) * aN + i] = theValue;
}

void math_Matrix::Transpose()
{
  const Standard_Integer aNbRows = RowNumber();
  const Standard_Integer aNbCols = ColNumber();
  if (aNbRows == aNbCols)
  {
    // Only pairs above the diagonal are visited; going over the whole square would swap each pair
    // back.
    for (Standard_Integer i = 0; i < aNbRows; ++i)
      for (Standard_Integer j = i + 1; j < aNbCols; ++j)
        std::swap(myData[static_cast<Standard_Size>(i) * aNbCols + j],
                  myData[static_cast<Standard_Size>(j) * aNbCols + i]);
  }
  else
  {
    // The row length changes, so entries would overwrite others not yet moved; hence the copy. In
    // a 2 by 3 matrix, the entry at row 0, column 2 goes from offset 2 to 2 * 2 + 0 = 4. The total
    // count is the same, so the block still fits.
    const math_Matrix aCopy(*this);
    for (Standard_Integer i = 0; i < aNbRows; ++i)
      for (Standard_Integer j = 0; j < aNbCols; ++j)
        myData[static_cast<Standard_Size>(j) * aNbRows + i] =
          aCopy.myData[static_cast<Standard_Size>(i) * aNbCols + j];
  }
  // The bounds change last, because the copy above and its offsets rely on the old shape.
  std::swap(myLowerRow, myLowerCol);
  std::swap(myUpperRow, myUpperCol);
}

math_Matrix math_Matrix::Transposed() const
{
  // The bounds change places too, so entry (i, j) here is entry (j, i) of the result.
  math_Matrix            aResult(myLowerCol, myUpperCol, myLowerRow, myUpperRow);
  const Standard_Integer aNbRows = RowNumber();
  const Standard_Integer aNbCols = ColNumber();
  for (Standard_Integer i = 0; i < aNbRows; ++i)
    for (Standard_Integer j = 0; j < aNbCols; ++j)
      aResult.myData[static_cast<Standard_Size>(j) * aNbRows + i] =
        myData[static_cast<Standard_Size>(i) * aNbCols + j];
  return aResult;
}

math_Matrix math_Matrix::Inverse() const
{
  if (RowNumber() != ColNumber())
    Standard_DimensionError::Raise(" ");
  math_Gauss aLU(*this, 0.0);
  // The test must precede Invert, which needs a completed factorisation.
  if (!aLU.IsDone())
    math_SingularMatrix::Raise(" ");
  // The inverse maps back from rows to columns, so its rows carry the column bounds of this matrix
  // and its columns the row bounds.
  math_Matrix aResult(myLowerCol, myUpperCol, myLowerRow, myUpperRow);
  aLU.Invert(aResult);
  return aResult;
}

void math_Matrix::Invert()
{
  // The inverse is complete before anything is written, so a singular matrix raises and leaves
  // this one unchanged.
  math_Matrix anInverse = Inverse();
  // Same numbers of rows and columns: the block is reused, the bounds swap.
  std::memcpy(myData, anInverse.myData, sizeof(Standard_Real) * size());
  std::swap(myLowerRow, myLowerCol);
  std::swap(myUpperRow, myUpperCol);
}

// The result is the product of the pivots, with its sign flipped at each row exchange. For rows
// (0, 2) and (3, 4), the exchange gives -1, the pivots are 3 and 2, and the result is -6.
Standard_Real math_Matrix::Determinant() const
{
  if (RowNumber() != ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aN = RowNumber();
  // The empty product is 1.
  if (aN == 0)
    return 1.0;
  // Elimination with partial pivoting on a copy; an exactly zero column
  // makes the determinant 0.
  math_Matrix   aWork(*this);
  Standard_Real* aA  = aWork.myData;
  Standard_Real aDet = 1.0;
  for (Standard_Integer k = 0; k < aN; ++k)
  {
    Standard_Integer aPiv = k;
    Standard_Real    aMax = std::fabs(aA[static_cast<Standard_Size>(k) * aN + k]);
    // Choosing the largest entry avoids a zero pivot where possible and keeps the multipliers aF
    // at most 1 in size, which limits the growth of rounding errors.
    for (Standard_Integer i = k + 1; i < aN; ++i)
    {
      const Standard_Real aV = std::fabs(aA[static_cast<Standard_Size>(i) * aN + k]);
      if (aV > aMax)
      {
        aMax = aV;
        aPiv = i;
      }
    }
    // The comparison is exact, so a nearly singular matrix gives a small value instead of 0.
    if (aMax == 0.0)
      return 0.0;
    if (aPiv != k)
    {
      for (Standard_Integer j = 0; j < aN; ++j)
        std::swap(aA[static_cast<Standard_Size>(k) * aN + j], aA[static_cast<Standard_Size>(aPiv) * aN + j]);
      aDet = -aDet;
    }
    const Standard_Real aPivot = aA[static_cast<Standard_Size>(k) * aN + k];
    aDet *= aPivot;
    for (Standard_Integer i = k + 1; i < aN; ++i)
    {
      Standard_Real* aRowI = aA + static_cast<Standard_Size>(i) * aN;
      const Standard_Real aF = aRowI[k] / aPivot;
      if (aF == 0.0)
        continue;
      const Standard_Real* aRowK = aA + static_cast<Standard_Size>(k) * aN;
      // Column k itself is not cleared, since later steps do not use its values.
      for (Standard_Integer j = k + 1; j < aN; ++j)
        aRowI[j] -= aF * aRowK[j];
    }
  }
  return aDet;
}

void math_Matrix::Multiply(const Standard_Real theScalar)
{
  const Standard_Size aSize = size();
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] *= theScalar;
}

math_Matrix math_Matrix::Multiplied(const Standard_Real theScalar) const
{
  math_Matrix aResult(*this);
  aResult.Multiply(theScalar);
  return aResult;
}

void math_Matrix::Divide(const Standard_Real theScalar)
{
  // The check comes before the loop, so a raise leaves the entries untouched.
  if (theScalar == 0.0)
    Standard_DivideByZero::Raise(" ");
  const Standard_Size aSize = size();
  // Dividing each entry directly rounds once, where multiplying by a reciprocal would round twice.
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] /= theScalar;
}

math_Matrix math_Matrix::Divided(const Standard_Real theScalar) const
{
  math_Matrix aResult(*this);
  aResult.Divide(theScalar);
  return aResult;
}

void math_Matrix::Add(const math_Matrix& theRight)
{
  if (RowNumber() != theRight.RowNumber() || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Size aSize = size();
  // Each position depends only on itself, so theRight may be this matrix, which is then doubled.
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] += theRight.myData[i];
}

math_Matrix math_Matrix::Added(const math_Matrix& theRight) const
{
  math_Matrix aResult(*this);
  aResult.Add(theRight);
  return aResult;
}

void math_Matrix::Subtract(const math_Matrix& theRight)
{
  if (RowNumber() != theRight.RowNumber() || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Size aSize = size();
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] -= theRight.myData[i];
}

math_Matrix math_Matrix::Subtracted(const math_Matrix& theRight) const
{
  // The result keeps the bounds of this matrix, not those of theRight.
  math_Matrix aResult(*this);
  aResult.Subtract(theRight);
  return aResult;
}

math_Matrix math_Matrix::Opposite() const
{
  math_Matrix aResult(*this);
  // A zero entry becomes -0.0, which still compares equal to 0.
  aResult.Multiply(-1.0);
  return aResult;
}

void math_Matrix::Add(const math_Matrix& theLeft, const math_Matrix& theRight)
{
  if (RowNumber() != theLeft.RowNumber() || ColNumber() != theLeft.ColNumber()
      || RowNumber() != theRight.RowNumber() || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Size aSize = size();
  // Either operand may be this matrix, because an entry is read before the same position is
  // written.
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] = theLeft.myData[i] + theRight.myData[i];
}

void math_Matrix::Subtract(const math_Matrix& theLeft, const math_Matrix& theRight)
{
  if (RowNumber() != theLeft.RowNumber() || ColNumber() != theLeft.ColNumber()
      || RowNumber() != theRight.RowNumber() || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Size aSize = size();
  for (Standard_Size i = 0; i < aSize; ++i)
    myData[i] = theLeft.myData[i] - theRight.myData[i];
}

void math_Matrix::Multiply(const math_Matrix& theLeft, const math_Matrix& theRight)
{
  if (theLeft.ColNumber() != theRight.RowNumber() || RowNumber() != theLeft.RowNumber()
      || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  // Init below would wipe an operand that is also the result. The call on copies cannot meet this
  // case again, so it recurses just once.
  if (&theLeft == this || &theRight == this)
  {
    const math_Matrix aL(theLeft), aR(theRight);
    Multiply(aL, aR);
    return;
  }
  const Standard_Integer aN = RowNumber();
  const Standard_Integer aM = ColNumber();
  const Standard_Integer aK = theLeft.ColNumber();
  // The products are summed into the entries, so they must start at 0; with an inner size of 0 the
  // zeros are the result.
  Init(0.0);
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    Standard_Real*       aDst = myData + static_cast<Standard_Size>(i) * aM;
    const Standard_Real* aL   = theLeft.myData + static_cast<Standard_Size>(i) * aK;
    // Row i of the result is built as a sum of rows of theRight, which reads memory in order. A
    // left row (1, 2) with right rows (3, 4) and (5, 6) gives 1 * (3, 4) + 2 * (5, 6) = (13, 16).
    for (Standard_Integer k = 0; k < aK; ++k)
    {
      const Standard_Real  aF = aL[k];
      const Standard_Real* aR = theRight.myData + static_cast<Standard_Size>(k) * aM;
      for (Standard_Integer j = 0; j < aM; ++j)
        aDst[j] += aF * aR[j];
    }
  }
}

// This sets the product of the transpose of theLeft with theRight without forming the transpose,
// so the two operands must share their number of rows.
void math_Matrix::TMultiply(const math_Matrix& theLeft, const math_Matrix& theRight)
{
  if (theLeft.RowNumber() != theRight.RowNumber() || RowNumber() != theLeft.ColNumber()
      || ColNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  if (&theLeft == this || &theRight == this)
  {
    const math_Matrix aL(theLeft), aR(theRight);
    TMultiply(aL, aR);
    return;
  }
  const Standard_Integer aN = RowNumber();
  const Standard_Integer aM = ColNumber();
  const Standard_Integer aK = theLeft.RowNumber();
  Init(0.0);
  // With the shared row outermost, both operands are read along their rows; each pass adds the
  // outer product of row k of theLeft and row k of theRight.
  for (Standard_Integer k = 0; k < aK; ++k)
  {
    const Standard_Real* aL = theLeft.myData + static_cast<Standard_Size>(k) * aN;
    const Standard_Real* aR = theRight.myData + static_cast<Standard_Size>(k) * aM;
    for (Standard_Integer i = 0; i < aN; ++i)
    {
      const Standard_Real aF   = aL[i];
      Standard_Real*      aDst = myData + static_cast<Standard_Size>(i) * aM;
      for (Standard_Integer j = 0; j < aM; ++j)
        aDst[j] += aF * aR[j];
    }
  }
}

// This is the outer product: (1, 2) and (3, 4, 5) give the rows (3, 4, 5) and (6, 8, 10).
void math_Matrix::Multiply(const math_Vector& theLeft, const math_Vector& theRight)
{
  if (RowNumber() != theLeft.Length() || ColNumber() != theRight.Length())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aM = ColNumber();
  for (Standard_Integer i = 0; i < RowNumber(); ++i)
    for (Standard_Integer j = 0; j < aM; ++j)
      myData[static_cast<Standard_Size>(i) * aM + j] = theLeft.Data()[i] * theRight.Data()[j];
}

void math_Matrix::Multiply(const math_Matrix& theRight)
{
  // theRight must be square, since the result has to fit the present shape.
  if (ColNumber() != theRight.RowNumber() || theRight.RowNumber() != theRight.ColNumber())
    Standard_DimensionError::Raise(" ");
  // The copy holds the left factor while this matrix is overwritten. If theRight is this matrix
  // too, the call below detects that and copies again.
  const math_Matrix aCopy(*this);
  Multiply(aCopy, theRight);
}

math_Matrix math_Matrix::Multiplied(const math_Matrix& theRight) const
{
  if (ColNumber() != theRight.RowNumber())
    Standard_DimensionError::Raise(" ");
  // Rows are numbered as here and columns as in theRight.
  math_Matrix aResult(myLowerRow, myUpperRow, theRight.myLowerCol, theRight.myUpperCol);
  aResult.Multiply(*this, theRight);
  return aResult;
}

math_Vector math_Matrix::Multiplied(const math_Vector& theRight) const
{
  math_Vector aResult(myLowerRow, myUpperRow);
  aResult.Multiply(*this, theRight);
  return aResult;
}

math_Matrix math_Matrix::TMultiplied(const math_Matrix& theRight) const
{
  if (RowNumber() != theRight.RowNumber())
    Standard_DimensionError::Raise(" ");
  // Both directions of the result are numbered by column bounds: rows by those of this matrix,
  // columns by those of theRight.
  math_Matrix aResult(myLowerCol, myUpperCol, theRight.myLowerCol, theRight.myUpperCol);
  aResult.TMultiply(*this, theRight);
  return aResult;
}

void math_Matrix::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Matrix of RowNumber = " << RowNumber() << " and ColNumber = " << ColNumber()
            << "\n";
  // Entries are printed row by row under the matrix's own numbering; an empty matrix prints just
  // the heading.
  for (Standard_Integer i = myLowerRow; i <= myUpperRow; ++i)
    for (Standard_Integer j = myLowerCol; j <= myUpperCol; ++j)
      theStream << "math_Matrix(" << i << ", " << j << ") = " << Value(i, j) << "\n";
}
