/*
 * Evaluates a quadratic energy, its Hessian and its gradient for one element from integrals
 * computed beforehand on [-1, 1]. ReferenceMatrix unpacks the leading block of a cached table, and
 * a criterion hands that block back to Value and Hessian with its coefficients and interval. Both
 * apply the same row scales and the same power of the half length, so the matrix agrees with the
 * number. Gradient works through the criterion's own Hessian and does not touch the integrals.
 */
#include <FEmTool_LinearEnergy.hxx>

#include <FEmTool_ElementaryCriterion.hxx>
#include <FEmTool_ElementsOfRefMatrix.hxx>
#include <GeomAbs_Shape.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <math.hxx>
#include <math_GaussSetIntegration.hxx>
#include <math_IntegerVector.hxx>

#include <algorithm>
#include <cmath>

namespace
{
math_Vector integrate(const Standard_Integer theOrder, const Standard_Integer theNivConstr)
{
  // Indexed by the constraint order, so theNivConstr must be 0, 1 or 2; tableOfOrder asks for no
  // other value.
  static const GeomAbs_Shape THE_SHAPES[3] = {GeomAbs_C0, GeomAbs_C1, GeomAbs_C2};
  const Standard_Integer     aM            = FEmTool_LinearEnergy::MaxDegree;
  Handle(PLib_Base)          aBase         = new PLib_HermitJacobi(aM, THE_SHAPES[theNivConstr]);
  FEmTool_ElementsOfRefMatrix anElem(aBase, theOrder);
  // With degree 14 this asks for 4 * 7 + 4 = 32 points, capped at what math offers. The highest
  // integrand, a product of two first derivatives, has degree 2 * 13 = 26, and n Gauss points are
  // exact up to degree 2n - 1.
  const math_IntegerVector   anOrder(1, 1, std::min(4 * ((aM + 1) / 2) + 4, math::GaussPointsMax()));
  const math_Vector          aLower(1, 1, -1.0), anUpper(1, 1, 1.0);
  const math_GaussSetIntegration anInt(anElem, aLower, anUpper, anOrder);
  const math_Vector&             aValue = anInt.Value(); // StdFail_NotDone "Integration " when not done
  // Copied into a vector numbered from 0, because ReferenceMatrix counts positions from 0. The
  // packed triangle for degree 14 has 15 * 16 / 2 = 120 entries.
  math_Vector                    aTable(0, anElem.NbEquations() - 1);
  for (Standard_Integer k = 0; k < anElem.NbEquations(); ++k)
    aTable(k) = aValue(aValue.Lower() + k);
  return aTable;
}

// One table per derivative order and constraint order, filled at its first
// use (a failed fill is retried at the next use).
template <int Order, int NivConstr>
const math_Vector& tableOf()
{
  // Each (Order, NivConstr) pair owns its static, so the reference handed out stays valid while
  // the process runs. C++ makes concurrent first callers wait for the one that fills it.
  static const math_Vector THE_TABLE = integrate(Order, NivConstr);
  return THE_TABLE;
}

// Turns the run-time constraint order into a template argument. A value other than 0 and 1 gets
// the table of order 2, without an error.
template <int Order>
const math_Vector& tableOfOrder(const Standard_Integer theNivConstr)
{
  switch (theNivConstr)
  {
    case 0:
      return tableOf<Order, 0>();
    case 1:
      return tableOf<Order, 1>();
    default:
      return tableOf<Order, 2>();
  }
}

// The power of c that turns coefficient row i to the local parameter.
Standard_Integer rowPower(const Standard_Integer theRow, const Standard_Integer theNivConstr,
                          const Standard_Integer theDegH)
{
  // With n = 1 and theDegH = 3, rows 0 and 1 get powers 0 and 1, rows 2 and 3 get 2 - 1 - 1 = 0
  // and 3 - 1 - 1 = 1, and rows from 4 on are left unscaled.
  if (theRow > theDegH)
    return 0;
  return theRow <= theNivConstr ? theRow : theRow - theNivConstr - 1;
}

// Per row, the factor of the local coefficients (rows 0..theDeg).
void rowScales(const Standard_Integer theNivConstr, const Standard_Integer theDeg, const Standard_Real theC,
               Standard_Real* theScales)
{
  // The Hermite part has 2n + 2 rows, n + 1 for each end. With n = 2 and theC = 0.5 the scales are
  // 1, 0.5, 0.25, 1, 0.5, 0.25, then 1 for the further rows.
  const Standard_Integer aDegH = std::min(2 * theNivConstr + 1, theDeg);
  for (Standard_Integer i = 0; i <= theDeg; ++i)
  {
    const Standard_Integer aPow = rowPower(i, theNivConstr, aDegH);
    Standard_Real          aS   = 1.0;
    for (Standard_Integer p = 0; p < aPow; ++p)
      aS *= theC;
    theScales[i] = aS;
  }
}
} // namespace

//=================================================================================================

const math_Vector& FEmTool_LinearEnergy::Table(const Standard_Integer theOrder, const Standard_Integer theNivConstr)
{
  // An order other than 1 and 2 gets the table of third derivatives, without an error.
  switch (theOrder)
  {
    case 1:
      return tableOfOrder<1>(theNivConstr);
    case 2:
      return tableOfOrder<2>(theNivConstr);
    default:
      return tableOfOrder<3>(theNivConstr);
  }
}

math_Matrix FEmTool_LinearEnergy::ReferenceMatrix(const Standard_Integer theOrder, const Standard_Integer theDegree,
                                                  const Standard_Integer theNivConstr)
{
  // Checked before the table is read: it has no entries for higher functions, and the fixed
  // buffers in Value and Hessian rely on this limit.
  if (theDegree > MaxDegree)
    Standard_ConstructionError::Raise("Degree too high");
  const math_Vector& aTable = Table(theOrder, theNivConstr);
  math_Matrix        aRef(0, theDegree, 0, theDegree);
  Standard_Integer   aRow = 0; // position of (i, i)
  for (Standard_Integer i = 0; i <= theDegree; ++i)
  {
    aRef(i, i) = aTable(aRow);
    for (Standard_Integer j = i + 1; j <= theDegree; ++j)
      aRef(i, j) = aRef(j, i) = aTable(aRow + j - i);
    // Steps over the full table row of 15 - i entries, even when a lower theDegree left its tail
    // unread, so the diagonals lie at 0, 15, 29, 42 and so on. With theDegree = 5, entry (1, 3)
    // comes from position 15 + 2 = 17.
    aRow += MaxDegree - i + 1;
  }
  return aRef;
}

//=================================================================================================

Handle(TColStd_HArray2OfInteger) FEmTool_LinearEnergy::DependenceTable(const Handle(TColStd_HArray2OfReal)& theCoeff,
                                                                      const char*                          theText)
{
  if (theCoeff.IsNull())
    Standard_DomainError::Raise(theText);
  // The table takes both its bounds from the coefficient columns, so coordinates keep their own
  // numbers as indexes.
  const Standard_Integer           aLow = theCoeff->LowerCol(), anUp = theCoeff->UpperCol();
  Handle(TColStd_HArray2OfInteger) aTab = new TColStd_HArray2OfInteger(aLow, anUp, aLow, anUp, 0);
  for (Standard_Integer d = aLow; d <= anUp; ++d)
    aTab->SetValue(d, d, 1);
  return aTab;
}

Standard_Real FEmTool_LinearEnergy::Value(const Standard_Integer theOrder, const Standard_Integer theNivConstr,
                                          const math_Matrix& theRef, const TColStd_HArray2OfReal& theCoeff,
                                          const Standard_Real theFirst, const Standard_Real theLast,
                                          const Clamp theClamp)
{
  const Standard_Integer aW   = theRef.UpperRow();
  // Coefficient rows above W are ignored, and rows missing below it count as zero.
  const Standard_Integer aDeg = std::min(theCoeff.ColLength() - 1, aW);
  const Standard_Real    aC   = 0.5 * (theLast - theFirst);
  // Each m-th derivative brings 1 / c^m and du = c dt brings one c, which leaves c^(2m - 1) as
  // divisor. The 2 makes up for the half sums below. On [0, 4] with m = 2, c is 2 and the factor 2
  // / 8 = 0.25. The power is odd, so theLast must exceed theFirst for a positive factor.
  const Standard_Real    aFactor = 2.0 / std::pow(aC, 2 * theOrder - 1);

  Standard_Real aScale[MaxDegree + 1], aX[MaxDegree + 1];
  rowScales(theNivConstr, aDeg, aC, aScale);
  Standard_Real aJ = 0.0;
  for (Standard_Integer d = theCoeff.LowerCol(); d <= theCoeff.UpperCol(); ++d)
  {
    for (Standard_Integer i = 0; i <= aDeg; ++i)
      aX[i] = theCoeff.Value(theCoeff.LowerRow() + i, d) * aScale[i];
    for (Standard_Integer i = 0; i <= aDeg; ++i)
    {
      // Uses the symmetry of R: half the diagonal term plus the terms left of it, doubled later by
      // aFactor. For R = (2 1; 1 2) and x = (1, 1) the rows give 1 and 1 + 1 = 2, and 2 * 3 = 6 is
      // x^t R x.
      Standard_Real aLine = 0.5 * theRef(i, i) * aX[i];
      for (Standard_Integer k = 0; k < i; ++k)
        aLine += theRef(i, k) * aX[k];
      aJ += aLine * aX[i];
      // After row i the sum covers the leading block of a matrix of scalar products, which cannot
      // be negative in exact arithmetic. Clearing here differs from clearing at the end: terms -3
      // and 5 give 5 here but 2 with Clamp_Final.
      if (theClamp == Clamp_Running && aJ < 0.0)
        aJ = 0.0;
    }
  }
  if (theClamp == Clamp_Final && aJ < 0.0)
    aJ = 0.0;
  return aFactor * aJ;
}

void FEmTool_LinearEnergy::Hessian(const Standard_Integer theOrder, const Standard_Integer theNivConstr,
                                   const math_Matrix& theRef, const Handle(TColStd_HArray2OfReal)& theCoeff,
                                   const Standard_Real theFirst, const Standard_Real theLast,
                                   const Standard_Integer theDim1, const Standard_Integer theDim2, math_Matrix& theH,
                                   const char* theDependenceText, const char* theHessianText)
{
  // The checks of the dependence table (the identity over the coefficient
  // columns), without building it.
  if (theCoeff.IsNull())
    Standard_DomainError::Raise(theDependenceText);
  const Standard_Integer aLowCol = theCoeff->LowerCol(), anUpCol = theCoeff->UpperCol();
  // The range is tested before equality, so two different coordinates with one out of range raise
  // Standard_OutOfRange.
  if (theDim1 < aLowCol || theDim1 > anUpCol || theDim2 < aLowCol || theDim2 > anUpCol)
    Standard_OutOfRange::Raise(theHessianText);
  // The energy has no term mixing two coordinates; such a pair is refused rather than answered
  // with a zero block.
  if (theDim1 != theDim2)
    Standard_DomainError::Raise(theHessianText);

  const Standard_Integer aW      = theRef.UpperRow();
  const Standard_Integer aDeg    = std::min(aW, theH.RowNumber() - 1);
  const Standard_Real    aC      = 0.5 * (theLast - theFirst);
  // The 2 comes from differentiating the square twice, so half of x^t H x gives the energy. The
  // coefficient values play no part, as the energy is quadratic.
  const Standard_Real    aFactor = 2.0 / std::pow(aC, 2 * theOrder - 1);
  Standard_Real          aScale[MaxDegree + 1];
  rowScales(theNivConstr, aDeg, aC, aScale);

  // Clears the rows and columns above W too, which the loop does not reach when theH is larger
  // than the reference matrix.
  theH.Init(0.0);
  const Standard_Integer aR0 = theH.LowerRow(), aC0 = theH.LowerCol();
  for (Standard_Integer i = 0; i <= aDeg; ++i)
    for (Standard_Integer j = i; j <= aDeg; ++j)
    {
      // Scaling both row and column lets the caller multiply theH by unscaled coefficients, with
      // derivatives relative to the curve parameter.
      const Standard_Real aVal = aFactor * aScale[i] * aScale[j] * theRef(i, j);
      theH(aR0 + i, aC0 + j)   = aVal;
      theH(aC0 + j, aR0 + i)   = aVal;
    }
}

void FEmTool_LinearEnergy::Gradient(FEmTool_ElementaryCriterion&         theCriterion,
                                    const Handle(TColStd_HArray2OfReal)& theCoeff, const Standard_Integer theDim,
                                    math_Vector& theG, const char* theText)
{
  if (theCoeff.IsNull())
    Standard_DomainError::Raise(theText);
  if (theDim < theCoeff->LowerCol() || theDim > theCoeff->UpperCol())
    Standard_OutOfRange::Raise(theText);
  // A shorter theG cuts both the matrix and the coefficients: length 4 with 10 coefficient rows
  // uses a 4 x 4 Hessian.
  const Standard_Integer aDeg = std::min(theG.Length() - 1, theCoeff->ColLength() - 1);
  math_Vector            aX(0, aDeg);
  for (Standard_Integer i = 0; i <= aDeg; ++i)
    aX(i) = theCoeff->Value(theCoeff->LowerRow() + i, theDim);
  math_Matrix aH(0, aDeg, 0, aDeg);
  // The virtual call brings in the criterion's derivative order, reference matrix and interval,
  // which this method is not given. The energy is half of x^t H x with H symmetric, so its
  // gradient is H x.
  theCriterion.Hessian(theDim, theDim, aH);
  theG.Multiply(aH, aX);
}
