// Matrix of reals with row and column bounds chosen by the caller.
//
// Entry (i, j) exists for LowerRow() <= i <= UpperRow() and LowerCol() <= j
// <= UpperCol(); entries lie in one block in row order.  An index outside the
// bounds raises Standard_RangeError with the message " " (entries written
// before stay written).  Operations between matrices and vectors need the
// matching numbers of rows and columns (Standard_DimensionError otherwise)
// and pair entries by position, whatever the bounds; a result takes the row
// bounds of its left operand and the column bounds of its right operand.
#ifndef math_Matrix_HeaderFile
#define math_Matrix_HeaderFile

#include <math_Vector.hxx>

class math_Matrix
{
public:
  DEFINE_STANDARD_ALLOC

  // Rows theLowerRow..theUpperRow, columns theLowerCol..theUpperCol, not
  // initialised.
  Standard_EXPORT math_Matrix(const Standard_Integer theLowerRow, const Standard_Integer theUpperRow,
                              const Standard_Integer theLowerCol, const Standard_Integer theUpperCol);
  // The same, every entry equal to theInitialValue.
  Standard_EXPORT math_Matrix(const Standard_Integer theLowerRow, const Standard_Integer theUpperRow,
                              const Standard_Integer theLowerCol, const Standard_Integer theUpperCol,
                              const Standard_Real theInitialValue);
  Standard_EXPORT math_Matrix(const math_Matrix& theOther);
  Standard_EXPORT math_Matrix(math_Matrix&& theOther) noexcept;
  Standard_EXPORT ~math_Matrix();

  // Copies theOther position by position (equal numbers of rows and of
  // columns; the bounds of this matrix stay).
  Standard_EXPORT math_Matrix& Initialized(const math_Matrix& theOther);
  math_Matrix& operator=(const math_Matrix& theOther) { return Initialized(theOther); }

  // Every entry set to theInitialValue.
  Standard_EXPORT void Init(const Standard_Real theInitialValue);

  Standard_Integer RowNumber() const noexcept { return myUpperRow - myLowerRow + 1; }
  Standard_Integer ColNumber() const noexcept { return myUpperCol - myLowerCol + 1; }
  Standard_Integer LowerRow() const noexcept { return myLowerRow; }
  Standard_Integer UpperRow() const noexcept { return myUpperRow; }
  Standard_Integer LowerCol() const noexcept { return myLowerCol; }
  Standard_Integer UpperCol() const noexcept { return myUpperCol; }

  const Standard_Real& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    checkIndex(theRow, theCol);
    return myData[static_cast<Standard_Size>(theRow - myLowerRow) * ColNumber() + (theCol - myLowerCol)];
  }
  Standard_Real& Value(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    checkIndex(theRow, theCol);
    return myData[static_cast<Standard_Size>(theRow - myLowerRow) * ColNumber() + (theCol - myLowerCol)];
  }
  const Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return Value(theRow, theCol);
  }

  // The entries in row order (entry (LowerRow, LowerCol) first).
  const Standard_Real* Data() const noexcept { return myData; }
  Standard_Real*       ChangeData() noexcept { return myData; }

  // The block of rows theI1..theI2 and columns theJ1..theJ2 takes the entries
  // of theM, whose numbers of rows and columns must be those of the block.
  Standard_EXPORT void Set(const Standard_Integer theI1, const Standard_Integer theI2,
                           const Standard_Integer theJ1, const Standard_Integer theJ2,
                           const math_Matrix& theM);

  // Row theRow (column theCol) set from the entries of theV, or read as a new
  // vector with the column (row) bounds of the matrix.
  Standard_EXPORT void        SetRow(const Standard_Integer theRow, const math_Vector& theV);
  Standard_EXPORT void        SetCol(const Standard_Integer theCol, const math_Vector& theV);
  Standard_EXPORT math_Vector Row(const Standard_Integer theRow) const;
  Standard_EXPORT math_Vector Col(const Standard_Integer theCol) const;
  Standard_EXPORT void        SwapRow(const Standard_Integer theRow1, const Standard_Integer theRow2);
  Standard_EXPORT void        SwapCol(const Standard_Integer theCol1, const Standard_Integer theCol2);

  // A square matrix set to theValue times the identity.
  Standard_EXPORT void SetDiag(const Standard_Real theValue);

  // In place: the numbers of rows and columns and the two pairs of bounds are
  // exchanged.
  Standard_EXPORT void        Transpose();
  Standard_EXPORT math_Matrix Transposed() const;

  // Inverse of a square matrix, with the bounds of the transposed matrix;
  // a singular matrix raises math_SingularMatrix, a matrix that is not square
  // Standard_DimensionError.
  Standard_EXPORT void        Invert();
  Standard_EXPORT math_Matrix Inverse() const;

  // Determinant of a square matrix (0 for a singular one).
  Standard_EXPORT Standard_Real Determinant() const;

  Standard_EXPORT void        Multiply(const Standard_Real theScalar);
  Standard_EXPORT math_Matrix Multiplied(const Standard_Real theScalar) const;
  // A zero divisor raises Standard_DivideByZero.
  Standard_EXPORT void        Divide(const Standard_Real theScalar);
  Standard_EXPORT math_Matrix Divided(const Standard_Real theScalar) const;
  Standard_EXPORT void        Add(const math_Matrix& theRight);
  Standard_EXPORT math_Matrix Added(const math_Matrix& theRight) const;
  Standard_EXPORT void        Subtract(const math_Matrix& theRight);
  Standard_EXPORT math_Matrix Subtracted(const math_Matrix& theRight) const;
  Standard_EXPORT math_Matrix Opposite() const;

  // This matrix set to theLeft * theRight.
  Standard_EXPORT void Multiply(const math_Matrix& theLeft, const math_Matrix& theRight);
  // This matrix set to the transpose of theLeft times theRight.
  Standard_EXPORT void TMultiply(const math_Matrix& theLeft, const math_Matrix& theRight);
  // This matrix set to the outer product theLeft * transpose(theRight).
  Standard_EXPORT void Multiply(const math_Vector& theLeft, const math_Vector& theRight);
  // This matrix set to theLeft + theRight or theLeft - theRight.
  Standard_EXPORT void Add(const math_Matrix& theLeft, const math_Matrix& theRight);
  Standard_EXPORT void Subtract(const math_Matrix& theLeft, const math_Matrix& theRight);

  // In place, this = this * theRight (square theRight).
  Standard_EXPORT void        Multiply(const math_Matrix& theRight);
  Standard_EXPORT math_Matrix Multiplied(const math_Matrix& theRight) const;
  Standard_EXPORT math_Vector Multiplied(const math_Vector& theRight) const;
  // Transpose of this matrix times theRight.
  Standard_EXPORT math_Matrix TMultiplied(const math_Matrix& theRight) const;

  math_Matrix  operator*(const math_Matrix& theRight) const { return Multiplied(theRight); }
  math_Vector  operator*(const math_Vector& theRight) const { return Multiplied(theRight); }
  math_Matrix  operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }
  math_Matrix  operator/(const Standard_Real theScalar) const { return Divided(theScalar); }
  math_Matrix  operator+(const math_Matrix& theRight) const { return Added(theRight); }
  math_Matrix  operator-(const math_Matrix& theRight) const { return Subtracted(theRight); }
  math_Matrix  operator-() const { return Opposite(); }
  math_Matrix& operator+=(const math_Matrix& theRight) { Add(theRight); return *this; }
  math_Matrix& operator-=(const math_Matrix& theRight) { Subtract(theRight); return *this; }
  math_Matrix& operator*=(const Standard_Real theScalar) { Multiply(theScalar); return *this; }
  math_Matrix& operator*=(const math_Matrix& theRight) { Multiply(theRight); return *this; }
  math_Matrix& operator/=(const Standard_Real theScalar) { Divide(theScalar); return *this; }

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  static constexpr Standard_Integer THE_INLINE_SIZE = 16;

  void checkIndex(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    if (__builtin_expect(theRow < myLowerRow || theRow > myUpperRow || theCol < myLowerCol
                           || theCol > myUpperCol,
                         0))
      Standard_RangeError::Raise(" ");
  }
  Standard_Size size() const noexcept
  {
    return static_cast<Standard_Size>(RowNumber()) * static_cast<Standard_Size>(ColNumber());
  }
  void allocate();

  Standard_Integer myLowerRow;
  Standard_Integer myUpperRow;
  Standard_Integer myLowerCol;
  Standard_Integer myUpperCol;
  Standard_Real*   myData;
  Standard_Boolean myIsOwner;
  Standard_Real    myInline[THE_INLINE_SIZE];
};

inline math_Matrix operator*(const Standard_Real theScalar, const math_Matrix& theM)
{
  return theM.Multiplied(theScalar);
}

inline Standard_OStream& operator<<(Standard_OStream& theStream, const math_Matrix& theM)
{
  theM.Dump(theStream);
  return theStream;
}

#endif
