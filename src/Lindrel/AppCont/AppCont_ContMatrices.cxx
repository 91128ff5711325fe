/*
 * Fills the caller's matrix with Bernstein data for a given classe. The four square matrices are
 * copied from flat tables that store one block per classe, smallest first, so the squares of the
 * smaller sizes add up to the start of a block. The basis values are computed instead, from
 * reordered Gauss nodes and a triangular recurrence. Each function checks its range before it
 * reads a table or fills a local array.
 */
#include <AppCont_ContMatrices.hxx>
#include <AppCont_ContMatrices_Tables.hxx>

#include <Standard_DimensionError.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

namespace
{
// Sum of k^2 for k = theFrom..theTo.
Standard_Integer sumOfSquares(const Standard_Integer theFrom, const Standard_Integer theTo)
{
  Standard_Integer s = 0;
  for (Standard_Integer k = theFrom; k <= theTo; ++k)
    s += k * k;
  return s;
}

void checkClasse(const Standard_Integer theClasse, const Standard_Integer theFirst, const Standard_Integer theLast,
                 const char* theAbove, const char* theBelow)
{
  if (theClasse > theLast)
    Standard_DimensionError::Raise(theAbove);
  if (theClasse < theFirst)
    Standard_DimensionError::Raise(theBelow);
}

// The theSize x theSize block starting at theTable[theOffset] into theM from
// its lower bounds, row after row.
void copyBlock(const double* theTable, const Standard_Integer theOffset, const Standard_Integer theSize,
               math_Matrix& theM)
{
  // The table is read strictly in sequence, so the column loop must stay inside the row loop. For
  // size 2 and lower bounds 0, four successive values go to (0, 0), (0, 1), (1, 0) and (1, 1).
  const double* aV = theTable + theOffset;
  for (Standard_Integer r = 0; r < theSize; ++r)
    for (Standard_Integer s = 0; s < theSize; ++s)
      theM(theM.LowerRow() + r, theM.LowerCol() + s) = *aV++;
}
} // namespace

void MMatrix(const Standard_Integer theClasse, math_Matrix& theM)
{
  checkClasse(theClasse, 2, 24, "MMatrix: classe > 24", "MMatrix: classe < 2");
  // Blocks start at size 2: classe 4 skips 4 + 9 = 13 values and reads 16, while classe 2 gets an
  // empty sum and offset 0.
  copyBlock(AppCont_MMatrixTable, sumOfSquares(2, theClasse - 1), theClasse, theM);
}

void InvMMatrix(const Standard_Integer theClasse, math_Matrix& theM)
{
  checkClasse(theClasse, 2, 24, "InvMMatrix: classe > 24", "InvMMatrix: classe < 2");
  copyBlock(AppCont_InvMMatrixTable, sumOfSquares(2, theClasse - 1), theClasse, theM);
}

void IBPMatrix(const Standard_Integer theClasse, math_Matrix& theM)
{
  checkClasse(theClasse, 3, 26, "IBPMatrix: classe > 26", "IBPMatrix: classe < 3");
  // The block has size classe - 2 and the first one is 1 x 1: classe 5 skips 1 + 4 = 5 values and
  // reads 9.
  copyBlock(AppCont_IBPMatrixTable, sumOfSquares(1, theClasse - 3), theClasse - 2, theM);
}

void IBTMatrix(const Standard_Integer theClasse, math_Matrix& theM)
{
  checkClasse(theClasse, 5, 26, "IBTMatrix: classe > 26", "IBTMatrix: classe < 5");
  // The size is classe - 4 here, so classe 7 also skips 5 values and reads 9.
  copyBlock(AppCont_IBTMatrixTable, sumOfSquares(1, theClasse - 5), theClasse - 4, theM);
}

void VBernstein(const Standard_Integer theClasse, const Standard_Integer theNbPoints, math_Matrix& theM)
{
  checkClasse(theClasse, 2, 26, "VBernstein: classe > 26", "VBernstein: classe < 2");
  if (theNbPoints > 24)
    Standard_DimensionError::Raise("VBernstein: nbpoints > 24");
  if (theNbPoints < 1)
    Standard_DimensionError::Raise("VBernstein: nbpoints < 1");

  // The nodes in increasing order: the rule gives the non-negative ones from
  // the largest down, then the negative ones from the most negative up.
  math_Vector aGauss(1, theNbPoints);
  math::GaussPoints(theNbPoints, aGauss);
  const Standard_Integer aHalf = (theNbPoints + 1) / 2;
  Standard_Real          aX[24];
  for (Standard_Integer j = 1; j <= theNbPoints; ++j)
  {
    // With 5 nodes aHalf is 3: j = 1, 2, 3 go to places 5, 4, 3 and j = 4, 5 to places 1, 2. The
    // next line maps [-1, 1] to [0, 1].
    const Standard_Integer p = j <= aHalf ? theNbPoints - j + 1 : j - aHalf;
    aX[p - 1]                = 0.5 * (1.0 + aGauss(j));
  }

  // Bernstein polynomials of degree c - 1 by the de Casteljau triangle.
  const Standard_Integer n = theClasse - 1;
  // The sizes 26 and 24 are the limits checked above and must grow with them.
  Standard_Real          aB[26], aValues[26][24];
  for (Standard_Integer s = 1; s <= theNbPoints; ++s)
  {
    const Standard_Real t = aX[s - 1], u = 1.0 - t;
    aB[0]                 = 1.0;
    for (Standard_Integer j = 1; j <= n; ++j)
    {
      Standard_Real aSaved = 0.0;
      for (Standard_Integer k = 0; k < j; ++k)
      {
        // Pass j raises the degree from j - 1 to j in place, so the old value is kept before it is
        // overwritten and its t share is carried to the next entry. For t = 0.25, 1 becomes 0.75,
        // 0.25 and then 0.5625, 0.375, 0.0625.
        const Standard_Real aTmp = aB[k];
        aB[k]                    = aSaved + u * aTmp;
        aSaved                   = t * aTmp;
      }
      aB[j] = aSaved;
    }
    for (Standard_Integer r = 0; r < theClasse; ++r)
      aValues[r][s - 1] = aB[r];
  }
  for (Standard_Integer r = 1; r <= theClasse; ++r)
    for (Standard_Integer s = 1; s <= theNbPoints; ++s)
      theM(r, s) = aValues[r - 1][s - 1];
}
