// A 2 x 2 matrix of reals, rows and columns numbered 1 and 2.
//
// The default matrix is the zero matrix.  Access outside 1..2 raises
// Standard_OutOfRange; inverting a matrix whose determinant is not above
// gp::Resolution() in magnitude raises Standard_ConstructionError.
#ifndef gp_Mat2d_HeaderFile
#define gp_Mat2d_HeaderFile

#include <gp_XY.hxx>

// Elements lie by rows in a 0-based array behind 1-based accessors. Operators forward to the named
// methods: the compound ones change this matrix, the binary ones return a new one, so a change to
// a named method reaches its operator as well.
class gp_Mat2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The zero matrix.
  gp_Mat2d() noexcept : myMat{{0.0, 0.0}, {0.0, 0.0}} {}
  // The matrix of the rows a11 a12 / a21 a22.
  gp_Mat2d(const Standard_Real a11, const Standard_Real a12, const Standard_Real a21,
           const Standard_Real a22) noexcept
      : myMat{{a11, a12}, {a21, a22}}
  {
  }
  // The matrix of the given columns.
  gp_Mat2d(const gp_XY& theCol1, const gp_XY& theCol2) noexcept
      : myMat{{theCol1.X(), theCol2.X()}, {theCol1.Y(), theCol2.Y()}}
  {
  }

  // The index is checked first, so a bad theCol raises with both columns still as they were.
  void SetCol(const Standard_Integer theCol, const gp_XY& theValue)
  {
    checkIndex(theCol);
    myMat[0][theCol - 1] = theValue.X();
    myMat[1][theCol - 1] = theValue.Y();
  }
  void SetCols(const gp_XY& theCol1, const gp_XY& theCol2) noexcept { *this = gp_Mat2d(theCol1, theCol2); }
  void SetRow(const Standard_Integer theRow, const gp_XY& theValue)
  {
    checkIndex(theRow);
    myMat[theRow - 1][0] = theValue.X();
    myMat[theRow - 1][1] = theValue.Y();
  }
  void SetRows(const gp_XY& theRow1, const gp_XY& theRow2) noexcept
  {
    *this = gp_Mat2d(theRow1.X(), theRow1.Y(), theRow2.X(), theRow2.Y());
  }
  // The elements (1,2) and (2,1) are not cleared; start from the zero or identity matrix to get a
  // diagonal one.
  void SetDiagonal(const Standard_Real theX1, const Standard_Real theX2) noexcept
  {
    myMat[0][0] = theX1;
    myMat[1][1] = theX2;
  }
  void SetIdentity() noexcept { *this = gp_Mat2d(1.0, 0.0, 0.0, 1.0); }
  // The counter-clockwise rotation by theAngle.
  void SetRotation(const Standard_Real theAngle) noexcept
  {
    // The first column (cos, sin) is the image of the X axis: a quarter turn gives the rows 0 -1 /
    // 1 0, up to rounding, and sends (1, 0) to (0, 1).
    const Standard_Real aCos = std::cos(theAngle);
    const Standard_Real aSin = std::sin(theAngle);
    *this = gp_Mat2d(aCos, -aSin, aSin, aCos);
  }
  // theS times the identity.
  void SetScale(const Standard_Real theS) noexcept { *this = gp_Mat2d(theS, 0.0, 0.0, theS); }

  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
  {
    ChangeValue(theRow, theCol) = theValue;
  }
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    checkIndex(theRow);
    checkIndex(theCol);
    return myMat[theRow - 1][theCol - 1];
  }
  // Gives direct access to the stored element, for reading or writing, as long as this matrix
  // exists. Both numbers are checked before the array is touched.
  Standard_Real& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    checkIndex(theRow);
    checkIndex(theCol);
    return myMat[theRow - 1][theCol - 1];
  }
  Standard_Real operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  // Makes an assignment such as M(1, 2) = 5.0 possible; a const matrix uses the read-only overload
  // above.
  Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

  gp_XY Column(const Standard_Integer theCol) const
  {
    checkIndex(theCol);
    return gp_XY(myMat[0][theCol - 1], myMat[1][theCol - 1]);
  }
  gp_XY Row(const Standard_Integer theRow) const
  {
    checkIndex(theRow);
    return gp_XY(myMat[theRow - 1][0], myMat[theRow - 1][1]);
  }
  gp_XY Diagonal() const noexcept { return gp_XY(myMat[0][0], myMat[1][1]); }

  // The signed area scale of the mapping: the rows 1 2 / 3 4 give 1 * 4 - 2 * 3 = -2, and a
  // negative value means that orientation is reversed.
  Standard_Real Determinant() const noexcept { return myMat[0][0] * myMat[1][1] - myMat[0][1] * myMat[1][0]; }
  // Must use the same bound as Invert, which raises exactly when this is true.
  Standard_Boolean IsSingular() const noexcept { return std::fabs(Determinant()) <= gp::Resolution(); }

  void Add(const gp_Mat2d& theOther) noexcept
  {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        myMat[i][j] += theOther.myMat[i][j];
  }
  gp_Mat2d Added(const gp_Mat2d& theOther) const noexcept
  {
    gp_Mat2d aRes(*this);
    aRes.Add(theOther);
    return aRes;
  }
  void operator+=(const gp_Mat2d& theOther) noexcept { Add(theOther); }
  gp_Mat2d operator+(const gp_Mat2d& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_Mat2d& theOther) noexcept
  {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        myMat[i][j] -= theOther.myMat[i][j];
  }
  gp_Mat2d Subtracted(const gp_Mat2d& theOther) const noexcept
  {
    gp_Mat2d aRes(*this);
    aRes.Subtract(theOther);
    return aRes;
  }
  void operator-=(const gp_Mat2d& theOther) noexcept { Subtract(theOther); }
  gp_Mat2d operator-(const gp_Mat2d& theOther) const noexcept { return Subtracted(theOther); }

  // The factor is a copy, so M.Multiply(M(1, 1)) scales all elements by the old value of that
  // element.
  void Multiply(const Standard_Real theScalar) noexcept
  {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        myMat[i][j] *= theScalar;
  }
  gp_Mat2d Multiplied(const Standard_Real theScalar) const noexcept
  {
    gp_Mat2d aRes(*this);
    aRes.Multiply(theScalar);
    return aRes;
  }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_Mat2d operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  // Multiplies by the reciprocal, so the last digit may differ from dividing element by element. A
  // zero theScalar is not rejected.
  void Divide(const Standard_Real theScalar) noexcept { Multiply(1.0 / theScalar); }
  gp_Mat2d Divided(const Standard_Real theScalar) const noexcept { return Multiplied(1.0 / theScalar); }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_Mat2d operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  // This matrix becomes this * theOther (theOther acts first on a column).
  void Multiply(const gp_Mat2d& theOther) noexcept { *this = Multiplied(theOther); }
  gp_Mat2d Multiplied(const gp_Mat2d& theOther) const noexcept
  {
    // References, not copies: a and b may even name the same array, since the result is complete
    // before Multiply assigns it.
    const Standard_Real (&a)[2][2] = myMat;
    const Standard_Real (&b)[2][2] = theOther.myMat;
    // The order matters: the quarter turn 0 -1 / 1 0 times the diagonal 2, 1 gives 0 -1 / 2 0,
    // which sends (1, 0) to (0, 2); the reverse order sends it to (0, 1).
    return gp_Mat2d(a[0][0] * b[0][0] + a[0][1] * b[1][0], a[0][0] * b[0][1] + a[0][1] * b[1][1],
                    a[1][0] * b[0][0] + a[1][1] * b[1][0], a[1][0] * b[0][1] + a[1][1] * b[1][1]);
  }
  void operator*=(const gp_Mat2d& theOther) noexcept { Multiply(theOther); }
  gp_Mat2d operator*(const gp_Mat2d& theOther) const noexcept { return Multiplied(theOther); }
  // This matrix becomes theOther * this.
  void PreMultiply(const gp_Mat2d& theOther) noexcept { *this = theOther.Multiplied(*this); }

  // This matrix * theV.
  gp_XY Multiplied(const gp_XY& theV) const noexcept
  {
    // Both components are computed from the old theV before a new gp_XY is returned, which lets
    // gp_XY::Multiply assign the result to its own operand.
    return gp_XY(myMat[0][0] * theV.X() + myMat[0][1] * theV.Y(), myMat[1][0] * theV.X() + myMat[1][1] * theV.Y());
  }
  gp_XY operator*(const gp_XY& theV) const noexcept { return Multiplied(theV); }

  void Transpose() noexcept
  {
    // Saved because the next assignment overwrites it. The diagonal does not move.
    const Standard_Real aT = myMat[0][1];
    myMat[0][1]            = myMat[1][0];
    myMat[1][0]            = aT;
  }
  gp_Mat2d Transposed() const noexcept
  {
    gp_Mat2d aRes(*this);
    aRes.Transpose();
    return aRes;
  }

  Standard_EXPORT void Invert();
  // Raises as Invert does, from the copy, so this matrix keeps its value either way.
  gp_Mat2d Inverted() const
  {
    gp_Mat2d aRes(*this);
    aRes.Invert();
    return aRes;
  }

private:
  // The bounds are 1 and 2, one above the array indices; callers subtract 1 only after this
  // returns.
  static void checkIndex(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > 2)
      Standard_OutOfRange::Raise("");
  }

  Standard_Real myMat[2][2];
};

// Lets 2.0 * M be written as well as M * 2.0, with equal results.
inline gp_Mat2d operator*(const Standard_Real theScalar, const gp_Mat2d& theMat) noexcept
{
  return theMat.Multiplied(theScalar);
}

// The operations of gp_XY on a matrix.
inline void gp_XY::Multiply(const gp_Mat2d& theMatrix) noexcept { *this = theMatrix.Multiplied(*this); }
// Placed after the class because it calls a gp_Mat2d member. The vector is a column on the right
// of theMatrix.
inline gp_XY gp_XY::Multiplied(const gp_Mat2d& theMatrix) const noexcept { return theMatrix.Multiplied(*this); }

#endif
