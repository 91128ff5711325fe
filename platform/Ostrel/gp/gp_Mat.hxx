// A 3 x 3 matrix of reals, rows and columns numbered 1 to 3.
//
// The default matrix is the zero matrix.  Access outside 1..3 raises
// Standard_OutOfRange; inverting a matrix whose determinant is not above
// gp::Resolution() in magnitude raises Standard_ConstructionError.
#ifndef gp_Mat_HeaderFile
#define gp_Mat_HeaderFile

#include <gp_XYZ.hxx>

#include <utility>

// Elements are stored by rows from index 0, so the indexed accessors check their 1-based numbers
// and then subtract 1. Methods such as Add, Transpose and Invert change this matrix; Added,
// Transposed and Inverted do the same on a copy and leave it alone.
class gp_Mat
{
public:
  DEFINE_STANDARD_ALLOC

  // The zero matrix.
  gp_Mat() noexcept : myMat{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}} {}
  // The matrix of the given rows: a11 a12 a13 / a21 a22 a23 / a31 a32 a33.
  gp_Mat(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13,
         const Standard_Real a21, const Standard_Real a22, const Standard_Real a23,
         const Standard_Real a31, const Standard_Real a32, const Standard_Real a33) noexcept
      : myMat{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}
  {
  }
  // The matrix of the given columns.
  gp_Mat(const gp_XYZ& theCol1, const gp_XYZ& theCol2, const gp_XYZ& theCol3) noexcept
  {
    SetCols(theCol1, theCol2, theCol3);
  }

  // Replaces one column and keeps the other two. The check precedes the first write, so a bad
  // theCol changes nothing.
  void SetCol(const Standard_Integer theCol, const gp_XYZ& theValue)
  {
    checkIndex(theCol);
    myMat[0][theCol - 1] = theValue.X();
    myMat[1][theCol - 1] = theValue.Y();
    myMat[2][theCol - 1] = theValue.Z();
  }
  void SetCols(const gp_XYZ& theCol1, const gp_XYZ& theCol2, const gp_XYZ& theCol3) noexcept
  {
    myMat[0][0] = theCol1.X();
    myMat[1][0] = theCol1.Y();
    myMat[2][0] = theCol1.Z();
    myMat[0][1] = theCol2.X();
    myMat[1][1] = theCol2.Y();
    myMat[2][1] = theCol2.Z();
    myMat[0][2] = theCol3.X();
    myMat[1][2] = theCol3.Y();
    myMat[2][2] = theCol3.Z();
  }
  void SetRow(const Standard_Integer theRow, const gp_XYZ& theValue)
  {
    checkIndex(theRow);
    myMat[theRow - 1][0] = theValue.X();
    myMat[theRow - 1][1] = theValue.Y();
    myMat[theRow - 1][2] = theValue.Z();
  }
  void SetRows(const gp_XYZ& theRow1, const gp_XYZ& theRow2, const gp_XYZ& theRow3) noexcept
  {
    // The rows are first stored as columns, then transposed: theRow1.Y() goes to element (2,1) and
    // the swap brings it to (1,2).
    SetCols(theRow1, theRow2, theRow3);
    Transpose();
  }
  // The matrix K with K * W = theV ^ W for every W.
  void SetCross(const gp_XYZ& theV) noexcept
  {
    // For theV = (0, 0, 1) the non-zero elements are (1,2) = -1 and (2,1) = 1, which send (1, 0,
    // 0) to (0, 1, 0): Z ^ X = Y. Transposing the result negates it.
    const Standard_Real aX = theV.X(), aY = theV.Y(), aZ = theV.Z();
    myMat[0][0] = 0.0;
    myMat[0][1] = -aZ;
    myMat[0][2] = aY;
    myMat[1][0] = aZ;
    myMat[1][1] = 0.0;
    myMat[1][2] = -aX;
    myMat[2][0] = -aY;
    myMat[2][1] = aX;
    myMat[2][2] = 0.0;
  }
  // The matrix theV * theV^T.
  void SetDot(const gp_XYZ& theV) noexcept
  {
    // An array copy lets the loops index the components. For (1, 2, 3) the second row is 2, 4, 6;
    // the result is symmetric.
    const Standard_Real aV[3] = {theV.X(), theV.Y(), theV.Z()};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        myMat[i][j] = aV[i] * aV[j];
  }
  // Writes the diagonal alone. The other elements keep their values, so the matrix becomes
  // diagonal only if they were already zero.
  void SetDiagonal(const Standard_Real theX1, const Standard_Real theX2, const Standard_Real theX3) noexcept
  {
    myMat[0][0] = theX1;
    myMat[1][1] = theX2;
    myMat[2][2] = theX3;
  }
  void SetIdentity() noexcept { *this = gp_Mat(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0); }
  // theS times the identity.
  void SetScale(const Standard_Real theS) noexcept
  {
    *this = gp_Mat(theS, 0.0, 0.0, 0.0, theS, 0.0, 0.0, 0.0, theS);
  }
  // The rotation by theAngle about the axis theAxis (normalised here),
  // counter-clockwise seen from the tip of the axis; a null axis raises
  // Standard_ConstructionError.
  Standard_EXPORT void SetRotation(const gp_XYZ& theAxis, const Standard_Real theAngle);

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
  // The reference points into this matrix: writing through it changes the element, and it must not
  // outlive the matrix. SetValue relies on the checks made here.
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
  // Chosen for any non-const matrix, even for a plain read; a const matrix gets the overload
  // returning a value.
  Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

  gp_XYZ Column(const Standard_Integer theCol) const
  {
    checkIndex(theCol);
    return gp_XYZ(myMat[0][theCol - 1], myMat[1][theCol - 1], myMat[2][theCol - 1]);
  }
  gp_XYZ Row(const Standard_Integer theRow) const
  {
    checkIndex(theRow);
    return gp_XYZ(myMat[theRow - 1][0], myMat[theRow - 1][1], myMat[theRow - 1][2]);
  }
  gp_XYZ Diagonal() const noexcept { return gp_XYZ(myMat[0][0], myMat[1][1], myMat[2][2]); }

  // Expansion along the first row. For the rows 1 2 3 / 0 1 4 / 5 6 0 it gives 1 * (-24) - 2 *
  // (-20) + 3 * (-5) = 1.
  Standard_Real Determinant() const noexcept
  {
    return myMat[0][0] * (myMat[1][1] * myMat[2][2] - myMat[2][1] * myMat[1][2])
           - myMat[0][1] * (myMat[1][0] * myMat[2][2] - myMat[2][0] * myMat[1][2])
           + myMat[0][2] * (myMat[1][0] * myMat[2][1] - myMat[2][0] * myMat[1][1]);
  }
  // The same test as in Invert; keep the two in step, so that a matrix reported as not singular
  // can be inverted. The bound is absolute: halving every element divides the determinant by 8.
  Standard_Boolean IsSingular() const noexcept { return std::fabs(Determinant()) <= gp::Resolution(); }

  void Add(const gp_Mat& theOther) noexcept
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        myMat[i][j] += theOther.myMat[i][j];
  }
  gp_Mat Added(const gp_Mat& theOther) const noexcept
  {
    gp_Mat aRes(*this);
    aRes.Add(theOther);
    return aRes;
  }
  void operator+=(const gp_Mat& theOther) noexcept { Add(theOther); }
  gp_Mat operator+(const gp_Mat& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_Mat& theOther) noexcept
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        myMat[i][j] -= theOther.myMat[i][j];
  }
  gp_Mat Subtracted(const gp_Mat& theOther) const noexcept
  {
    gp_Mat aRes(*this);
    aRes.Subtract(theOther);
    return aRes;
  }
  void operator-=(const gp_Mat& theOther) noexcept { Subtract(theOther); }
  gp_Mat operator-(const gp_Mat& theOther) const noexcept { return Subtracted(theOther); }

  // theScalar is taken by value, so an element of this very matrix can be passed without changing
  // midway through the loops.
  void Multiply(const Standard_Real theScalar) noexcept
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        myMat[i][j] *= theScalar;
  }
  gp_Mat Multiplied(const Standard_Real theScalar) const noexcept
  {
    gp_Mat aRes(*this);
    aRes.Multiply(theScalar);
    return aRes;
  }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_Mat operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  // Takes one reciprocal and scales by it; theScalar must not be zero, which is not checked here.
  void Divide(const Standard_Real theScalar) noexcept { Multiply(1.0 / theScalar); }
  gp_Mat Divided(const Standard_Real theScalar) const noexcept { return Multiplied(1.0 / theScalar); }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_Mat operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  // This matrix becomes this * theOther (theOther acts first on a column).
  void Multiply(const gp_Mat& theOther) noexcept { *this = Multiplied(theOther); }
  gp_Mat Multiplied(const gp_Mat& theOther) const noexcept
  {
    // A separate result is needed because each row and column is read for three elements. It also
    // lets theOther be this matrix, as when squaring it through Multiply.
    gp_Mat aRes;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        aRes.myMat[i][j] = myMat[i][0] * theOther.myMat[0][j] + myMat[i][1] * theOther.myMat[1][j]
                           + myMat[i][2] * theOther.myMat[2][j];
    return aRes;
  }
  void operator*=(const gp_Mat& theOther) noexcept { Multiply(theOther); }
  gp_Mat operator*(const gp_Mat& theOther) const noexcept { return Multiplied(theOther); }
  // This matrix becomes theOther * this.
  void PreMultiply(const gp_Mat& theOther) noexcept { *this = theOther.Multiplied(*this); }

  // This matrix * theV.
  gp_XYZ Multiplied(const gp_XYZ& theV) const noexcept
  {
    // theV is taken as a column: each component is the dot product of one row with it.
    return gp_XYZ(myMat[0][0] * theV.X() + myMat[0][1] * theV.Y() + myMat[0][2] * theV.Z(),
                  myMat[1][0] * theV.X() + myMat[1][1] * theV.Y() + myMat[1][2] * theV.Z(),
                  myMat[2][0] * theV.X() + myMat[2][1] * theV.Y() + myMat[2][2] * theV.Z());
  }
  gp_XYZ operator*(const gp_XYZ& theV) const noexcept { return Multiplied(theV); }

  // Swaps the three pairs across the diagonal in place. For a rotation matrix this gives the
  // inverse, up to rounding, without a division.
  void Transpose() noexcept
  {
    std::swap(myMat[0][1], myMat[1][0]);
    std::swap(myMat[0][2], myMat[2][0]);
    std::swap(myMat[1][2], myMat[2][1]);
  }
  gp_Mat Transposed() const noexcept
  {
    gp_Mat aRes(*this);
    aRes.Transpose();
    return aRes;
  }

  Standard_EXPORT void Invert();
  // A singular matrix raises from the copy's Invert, so this matrix is unchanged and no result is
  // returned.
  gp_Mat Inverted() const
  {
    gp_Mat aRes(*this);
    aRes.Invert();
    return aRes;
  }

private:
  // Has to run before the index is used: 0 would become -1 and address memory outside the row or
  // the array.
  static void checkIndex(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > 3)
      Standard_OutOfRange::Raise("");
  }

  // myMat[i][j] is the element of row i + 1 and column j + 1.
  Standard_Real myMat[3][3];
};

// Allows the scalar on the left; the product is the same on either side.
inline gp_Mat operator*(const Standard_Real theScalar, const gp_Mat& theMat) noexcept
{
  return theMat.Multiplied(theScalar);
}

// The operations of gp_XYZ on a matrix.
inline void gp_XYZ::Multiply(const gp_Mat& theMatrix) noexcept { *this = theMatrix.Multiplied(*this); }
// Defined here because the body needs the complete gp_Mat, so callers must include this header.
// The matrix still acts from the left: the result is theMatrix * this, not a row vector times a
// matrix.
inline gp_XYZ gp_XYZ::Multiplied(const gp_Mat& theMatrix) const noexcept
{
  return theMatrix.Multiplied(*this);
}

#endif
