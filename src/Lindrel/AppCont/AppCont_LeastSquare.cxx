/*
 * Fits one Bezier multi-curve to a sampled function, all the work being done in the constructor.
 * Samples go into one row per parameter and one column per coordinate, 3D points first, and poles
 * use the same columns, so each coordinate is an independent right-hand side of one shared system.
 * Periodic columns are unwrapped before the moments are summed, and end poles are fixed before the
 * free ones are solved, since both steps feed the right-hand side. Value and Error then read the
 * stored poles, samples and basis values without calling the function again.
 */
#include <AppCont_LeastSquare.hxx>

#include <AppCont_ContMatrices.hxx>
#include <AppParCurves_MultiPoint.hxx>
#include <Standard_ConstructionError.hxx>
#include <math.hxx>
#include <math_SingularMatrix.hxx>

#include <cmath>

namespace
{
// The number of poles, once the arguments are known to be usable.
Standard_Integer checkArguments(const AppCont_Function& theSSP, const Standard_Real theU0, const Standard_Real theU1,
                                const Standard_Integer theDeg, const Standard_Integer theNbPoints)
{
  // Called from the initialiser of myCurve, the first member, so bad arguments raise before the
  // other members are sized from them. The negated comparison of the bounds also rejects a NaN
  // bound.
  Standard_Integer aNb3d = 0, aNb2d = 0;
  theSSP.GetNumberOfPoints(aNb3d, aNb2d);
  if (theDeg < 1 || theNbPoints < 1 || !(theU0 < theU1) || aNb3d < 0 || aNb2d < 0 || aNb3d + aNb2d == 0)
    Standard_ConstructionError::Raise("AppCont_LeastSquare");
  return theDeg + 1;
}

Standard_Integer dimension(const AppCont_Function& theSSP)
{
  // Negative counts are taken as 0. One 3D and two 2D points give 3 + 4 = 7 columns.
  return 3 * std::max(theSSP.GetNbOf3dPoints(), 0) + 2 * std::max(theSSP.GetNbOf2dPoints(), 0);
}

// Solves G(b..e, b..e) X = R(b..e, :) in place in R, G symmetric positive
// definite, by a Cholesky factorisation.
void solveFreeBlock(const math_Matrix& theG, const Standard_Integer b, const Standard_Integer e, math_Matrix& theR)
{
  const Standard_Integer n = e - b + 1;
  // Zero-based, row-major lower triangle L with G = L L^T; only its entries on and below the
  // diagonal are read.
  std::vector<double>    L(static_cast<size_t>(n) * n, 0.0);
  auto                   l = [&](const int i, const int j) -> double& { return L[static_cast<size_t>(i) * n + j]; };
  for (int j = 0; j < n; ++j)
  {
    double d = theG(b + j, b + j);
    for (int k = 0; k < j; ++k)
      d -= l(j, k) * l(j, k);
    // Written as a negation so that a NaN pivot raises as well as a zero or negative one.
    if (!(d > 0.0))
      math_SingularMatrix::Raise("AppCont_LeastSquare");
    l(j, j) = std::sqrt(d);
    for (int i = j + 1; i < n; ++i)
    {
      double s = theG(b + i, b + j);
      for (int k = 0; k < j; ++k)
        s -= l(i, k) * l(j, k);
      l(i, j) = s / l(j, j);
    }
  }
  // Each column is solved separately: L y = r downwards, then L^T x = y upwards. Both passes
  // overwrite R, which works because each row reads only rows already finished in that pass.
  for (Standard_Integer c = theR.LowerCol(); c <= theR.UpperCol(); ++c)
  {
    for (int i = 0; i < n; ++i)
    {
      double s = theR(b + i, c);
      for (int k = 0; k < i; ++k)
        s -= l(i, k) * theR(b + k, c);
      theR(b + i, c) = s / l(i, i);
    }
    for (int i = n - 1; i >= 0; --i)
    {
      double s = theR(b + i, c);
      for (int k = i + 1; k < n; ++k)
        s -= l(k, i) * theR(b + k, c);
      theR(b + i, c) = s / l(i, i);
    }
  }
}

// Shifts theValue by a period towards theRef when they are more than half a
// period apart.
void unwrap(const Standard_Real theRef, const Standard_Real thePeriod, Standard_Real& theValue)
{
  // The threshold is slightly under half a period, and the shift is one period at most. With
  // period 6.283, reference 6.2 and value 0.1, the gap 6.1 exceeds 3.126 and the value becomes
  // 6.383.
  if (std::abs(theValue - theRef) > thePeriod / 2.01)
    theValue += theRef > theValue ? thePeriod : -thePeriod;
}
} // namespace

AppCont_LeastSquare::AppCont_LeastSquare(const AppCont_Function& theSSP, const Standard_Real theU0,
                                         const Standard_Real theU1, const AppParCurves_Constraint theFirstCons,
                                         const AppParCurves_Constraint theLastCons, const Standard_Integer theDeg,
                                         const Standard_Integer theNbPoints)
    : myCurve(checkArguments(theSSP, theU0, theU1, theDeg, theNbPoints)),
      myPoints(1, theNbPoints, 1, dimension(theSSP)),
      myPoles(1, theDeg + 1, 1, dimension(theSSP), 0.0),
      myParams(1, theNbPoints),
      myBernstein(1, theDeg + 1, 1, theNbPoints),
      myPeriodic(static_cast<size_t>(dimension(theSSP))),
      myDone(Standard_False),
      myDegree(theDeg),
      myNbPoints(theNbPoints),
      myNbP3d(theSSP.GetNbOf3dPoints()),
      myNbP2d(theSSP.GetNbOf2dPoints()),
      myU0(theU0),
      myU1(theU1),
      myPnt(1, std::max(myNbP3d, 1)),
      myPnt2d(1, std::max(myNbP2d, 1))
{
  const Standard_Integer aNbDim = myPoints.ColNumber(), aClasse = theDeg + 1;
  Standard_Boolean       anyPeriodic = Standard_False;
  for (Standard_Integer l = 1; l <= aNbDim; ++l)
  {
    PeriodicInfo& anInfo = myPeriodic[static_cast<size_t>(l - 1)];
    theSSP.PeriodInformation(l, anInfo.isPeriodic, anInfo.period);
    anyPeriodic = anyPeriodic || anInfo.isPeriodic;
  }
  // The branch test on the first sample below reads samples 2 and 3, so a periodic coordinate
  // needs three rows.
  if (anyPeriodic && theNbPoints < 3)
    Standard_ConstructionError::Raise("AppCont_LeastSquare");

  AppParCurves_Constraint    aFirst = theFirstCons, aLast = theLastCons;
  // At least one slot even when the function has no point of that kind; the same sizing is used
  // for the work arrays.
  NCollection_Array1<gp_Vec> aVec(1, std::max(myNbP3d, 1));
  NCollection_Array1<gp_Vec2d> aVec2d(1, std::max(myNbP2d, 1));
  // This call only tests whether a derivative exists. Lowering the constraint here keeps the later
  // free range and tangentPole consistent with what the function can deliver.
  if (aFirst == AppParCurves_ConstraintTangency && !theSSP.D1(theU0, aVec2d, aVec))
    aFirst = AppParCurves_ConstraintPass;
  if (aLast == AppParCurves_ConstraintTangency && !theSSP.D1(theU1, aVec2d, aVec))
    aLast = AppParCurves_ConstraintPass;

  // Samples at the Gauss nodes in increasing order, with their weights on
  // [0, 1].
  math_Vector aGP(1, theNbPoints), aGW(1, theNbPoints), aW(1, theNbPoints);
  math::GaussPoints(theNbPoints, aGP);
  math::GaussWeights(theNbPoints, aGW);
  const Standard_Integer aHalf = (theNbPoints + 1) / 2;
  for (Standard_Integer j = 1; j <= theNbPoints; ++j)
  {
    // Puts the table's order into increasing parameters: the first half fills the rows from the
    // top down, the rest from row 1 up. For 5 points, j = 1, 2, 3, 4, 5 go to p = 5, 4, 3, 1, 2.
    // Unwrapping and the choice of the sample nearest an end rely on this order.
    const Standard_Integer p = j <= aHalf ? theNbPoints - j + 1 : j - aHalf;
    myParams(p)              = 0.5 * (theU0 + theU1) + 0.5 * (theU1 - theU0) * aGP(j);
    // Gauss weights on [-1, 1] add up to 2; halving them gives the integral over [0, 1], the range
    // of the Bernstein basis and its mass matrix.
    aW(p)                    = 0.5 * aGW(j);
  }
  std::vector<Standard_Real> aRow(static_cast<size_t>(aNbDim));
  for (Standard_Integer p = 1; p <= theNbPoints; ++p)
  {
    evaluate(theSSP, myParams(p), aRow.data());
    for (Standard_Integer l = 1; l <= aNbDim; ++l)
      myPoints(p, l) = aRow[static_cast<size_t>(l - 1)];
  }

  // Periodic coordinates on one branch.
  for (Standard_Integer l = 1; l <= aNbDim; ++l)
  {
    const PeriodicInfo& anInfo = myPeriodic[static_cast<size_t>(l - 1)];
    if (!anInfo.isPeriodic)
      continue;
    const Standard_Real T = anInfo.period;
    // If only the first sample is off, it is moved to the others; otherwise the pass below would
    // pull its successors to its branch. With period 6.283, samples 6.28, 0.01, 0.02 turn the
    // first into about -0.003.
    if (std::abs(myPoints(1, l) - myPoints(2, l)) > T / 2.01 && std::abs(myPoints(2, l) - myPoints(3, l)) < T / 2.01)
      unwrap(myPoints(2, l), T, myPoints(1, l));
  }
  // Increasing p matters: each sample is compared with a predecessor that has already been
  // shifted.
  for (Standard_Integer p = 1; p < theNbPoints; ++p)
    for (Standard_Integer l = 1; l <= aNbDim; ++l)
    {
      const PeriodicInfo& anInfo = myPeriodic[static_cast<size_t>(l - 1)];
      if (anInfo.isPeriodic)
        unwrap(myPoints(p, l), anInfo.period, myPoints(p + 1, l));
    }

  // Moments against the Bernstein basis.
  VBernstein(aClasse, theNbPoints, myBernstein);
  math_Matrix R(1, aClasse, 1, aNbDim, 0.0);
  for (Standard_Integer i = 1; i <= aClasse; ++i)
    for (Standard_Integer p = 1; p <= theNbPoints; ++p)
    {
      const Standard_Real aWB = aW(p) * myBernstein(i, p);
      for (Standard_Integer l = 1; l <= aNbDim; ++l)
        R(i, l) += aWB * myPoints(p, l);
    }

  if (aFirst == AppParCurves_ConstraintNone && aLast == AppParCurves_ConstraintNone)
  {
    // With every pole free, the inverse mass matrix applies directly and no factorisation is
    // needed.
    math_Matrix anInv(1, aClasse, 1, aClasse);
    InvMMatrix(aClasse, anInv);
    myPoles.Multiply(anInv, R);
    myDone = Standard_True;
    return;
  }

  math_Matrix G(1, aClasse, 1, aClasse);
  MMatrix(aClasse, G);
  Standard_Integer bdeb = 1, bfin = aClasse;
  const Standard_Boolean aFirstFixed = aFirst == AppParCurves_ConstraintPass || aFirst == AppParCurves_ConstraintTangency;
  const Standard_Boolean aLastFixed  = aLast == AppParCurves_ConstraintPass || aLast == AppParCurves_ConstraintTangency;
  if (aFirstFixed)
    fixEndPole(theSSP, Standard_True, 1);
  if (aLastFixed)
    fixEndPole(theSSP, Standard_False, aClasse);
  // The end derivative of a Bezier curve on [0, 1] is the degree times the difference of its first
  // two poles, and the change of parameter brings in U1 - U0. For [0, 2] and degree 4, c = 0.5, so
  // a derivative of 3 offsets the next pole by 1.5.
  const Standard_Real c = (theU1 - theU0) / theDeg;
  if (aFirstFixed)
    bdeb = 2;
  if (aLastFixed)
    bfin = aClasse - 1;
  if (aFirst == AppParCurves_ConstraintTangency)
  {
    // The end pole must already be set, as tangentPole builds on it. Tangency at both ends of a
    // degree 5 fit leaves poles 3 and 4 free; at degree 3 the range is 3 to 2, which is empty.
    bdeb = 3;
    tangentPole(theSSP, theU0, 1, 2, c);
  }
  if (aLast == AppParCurves_ConstraintTangency)
  {
    bfin = aClasse - 2;
    tangentPole(theSSP, theU1, aClasse, theDeg, -c);
  }
  // The fixed poles' share of the moments.
  for (Standard_Integer k = 1; k <= aClasse; ++k)
  {
    // Moves the known poles to the right-hand side, so the free rows form a smaller square system.
    if (k >= bdeb && k <= bfin)
      continue;
    for (Standard_Integer i = 1; i <= aClasse; ++i)
      for (Standard_Integer l = 1; l <= aNbDim; ++l)
        R(i, l) -= G(i, k) * myPoles(k, l);
  }
  // myDone stays false here, although the fixed poles have been written.
  if (bfin < bdeb)
    return;
  solveFreeBlock(G, bdeb, bfin, R);
  // R now holds the solution in its free rows. The matching pole rows are still zero from the
  // initialiser, so adding amounts to assigning.
  for (Standard_Integer i = bdeb; i <= bfin; ++i)
    for (Standard_Integer l = 1; l <= aNbDim; ++l)
      myPoles(i, l) += R(i, l);
  myDone = Standard_True;
}

void AppCont_LeastSquare::evaluate(const AppCont_Function& theSSP, const Standard_Real theU,
                                   Standard_Real* theRow) const
{
  // The function writes into the shared mutable arrays, which the next evaluation overwrites, so
  // the values are copied out at once.
  theSSP.Value(theU, myPnt2d, myPnt);
  Standard_Integer l = 0;
  for (Standard_Integer j = 1; j <= myNbP3d; ++j)
  {
    theRow[l++] = myPnt(j).X();
    theRow[l++] = myPnt(j).Y();
    theRow[l++] = myPnt(j).Z();
  }
  for (Standard_Integer j = 1; j <= myNbP2d; ++j)
  {
    theRow[l++] = myPnt2d(j).X();
    theRow[l++] = myPnt2d(j).Y();
  }
}

void AppCont_LeastSquare::fixEndPole(const AppCont_Function& theSSP, const Standard_Boolean theFirst,
                                     const Standard_Integer thePole)
{
  const Standard_Real        aU     = theFirst ? myU0 : myU1;
  const Standard_Integer     aNbDim = myPoles.ColNumber();
  std::vector<Standard_Real> anEnd(static_cast<size_t>(aNbDim)), aLimit;
  evaluate(theSSP, aU, anEnd.data());
  approachBorder(theSSP, aU, aLimit);
  // Point by point: the limit when the end value lies farther than 0.1.
  Standard_Integer l = 0;
  for (Standard_Integer j = 1; j <= myNbP3d + myNbP2d; ++j)
  {
    const Standard_Integer aDim = j <= myNbP3d ? 3 : 2;
    Standard_Real          aSq  = 0.0;
    for (Standard_Integer d = 0; d < aDim; ++d)
    {
      const Standard_Real e = anEnd[static_cast<size_t>(l + d)] - aLimit[static_cast<size_t>(l + d)];
      aSq += e * e;
    }
    // Chosen for a whole point, so its coordinates never mix the two sources. An offset of (0.3,
    // 0.4, 0) has length 0.5 and selects the limit.
    const std::vector<Standard_Real>& aSrc = std::sqrt(aSq) > 0.1 ? aLimit : anEnd;
    for (Standard_Integer d = 0; d < aDim; ++d, ++l)
      myPoles(thePole, l + 1) = aSrc[static_cast<size_t>(l)];
  }
  // The samples are already unwrapped at this stage, so the end pole joins the branch that the fit
  // uses.
  const Standard_Integer aSample = theFirst ? 1 : myNbPoints;
  for (Standard_Integer k = 1; k <= aNbDim; ++k)
  {
    const PeriodicInfo& anInfo = myPeriodic[static_cast<size_t>(k - 1)];
    if (anInfo.isPeriodic)
      unwrap(myPoints(aSample, k), anInfo.period, myPoles(thePole, k));
  }
}

void AppCont_LeastSquare::tangentPole(const AppCont_Function& theSSP, const Standard_Real theU,
                                      const Standard_Integer theEnd, const Standard_Integer theNext,
                                      const Standard_Real theC)
{
  NCollection_Array1<gp_Vec>   aVec(1, std::max(myNbP3d, 1));
  NCollection_Array1<gp_Vec2d> aVec2d(1, std::max(myNbP2d, 1));
  // The result can be ignored: the constructor keeps tangency only if D1 succeeded at this same
  // parameter.
  theSSP.D1(theU, aVec2d, aVec);
  Standard_Integer l = 1;
  for (Standard_Integer j = 1; j <= myNbP3d; ++j)
    for (Standard_Integer d = 1; d <= 3; ++d, ++l)
      myPoles(theNext, l) = myPoles(theEnd, l) + theC * aVec(j).Coord(d);
  for (Standard_Integer j = 1; j <= myNbP2d; ++j)
    for (Standard_Integer d = 1; d <= 2; ++d, ++l)
      myPoles(theNext, l) = myPoles(theEnd, l) + theC * aVec2d(j).Coord(d);
}

void AppCont_LeastSquare::approachBorder(const AppCont_Function& theSSP, const Standard_Real theU,
                                         std::vector<Standard_Real>& theV)
{
  const Standard_Integer     aNbDim = myPoles.ColNumber();
  // The side is taken from the nearer bound: +1 approaches U1, -1 approaches U0.
  const Standard_Real        s      = theU - myU0 > myU1 - theU ? 1.0 : -1.0;
  const Standard_Real        m      = 0.5 * (myU0 + myU1), aHalf = 0.5 * (myU1 - myU0);
  std::vector<Standard_Real> aCur(static_cast<size_t>(aNbDim));
  theV.assign(static_cast<size_t>(aNbDim), 0.0);
  Standard_Real dp = 1.0;
  for (Standard_Integer k = 1; k < 15; ++k)
  {
    // The distance to the border shrinks tenfold at each step but never reaches zero. On [0, 2]
    // towards U1 the parameters are 1.9, 1.99, 1.999 and so on.
    const Standard_Real u = m + s * (1.0 - std::pow(10.0, -k)) * aHalf;
    evaluate(theSSP, u, aCur.data());
    // The first pass has no earlier values to compare with, so the first real step is measured at
    // k = 2 and the first growth test comes at k = 3.
    Standard_Real d = dp;
    if (k >= 2)
    {
      d = 0.0;
      Standard_Integer l = 0;
      for (Standard_Integer j = 1; j <= myNbP3d + myNbP2d; ++j)
      {
        const Standard_Integer aDim = j <= myNbP3d ? 3 : 2;
        Standard_Real          aSq  = 0.0;
        for (Standard_Integer c = 0; c < aDim; ++c, ++l)
        {
          const Standard_Real e = aCur[static_cast<size_t>(l)] - theV[static_cast<size_t>(l)];
          aSq += e * e;
        }
        d += std::sqrt(aSq);
      }
      // A tenfold growth of the steps: the values left the smooth part.
      // (Compared as a product, so that a function that does not move
      // near the end stops nothing.)
      if (k >= 3 && d > 10.0 * dp)
        break;
    }
    // Accepts the current values. Breaking out before this swap leaves theV at the last values
    // ahead of the jump.
    theV.swap(aCur);
    dp = d;
  }
}

const AppParCurves_MultiCurve& AppCont_LeastSquare::Value()
{
  const Standard_Integer aClasse = myDegree + 1;
  for (Standard_Integer i = 1; i <= aClasse; ++i)
  {
    AppParCurves_MultiPoint MP(myNbP3d, myNbP2d);
    for (Standard_Integer j = 1; j <= myNbP3d; ++j)
      MP.SetPoint(j, gp_Pnt(myPoles(i, 3 * j - 2), myPoles(i, 3 * j - 1), myPoles(i, 3 * j)));
    // 2D points are numbered after the 3D ones in the multi-point, and their columns start after
    // the 3 * myNbP3d columns of the 3D points.
    for (Standard_Integer j = 1; j <= myNbP2d; ++j)
      MP.SetPoint2d(myNbP3d + j,
                    gp_Pnt2d(myPoles(i, 3 * myNbP3d + 2 * j - 1), myPoles(i, 3 * myNbP3d + 2 * j)));
    myCurve.SetValue(i, MP);
  }
  return myCurve;
}

void AppCont_LeastSquare::Error(Standard_Real& theF, Standard_Real& theMaxE3d, Standard_Real& theMaxE2d) const
{
  theF = theMaxE3d = theMaxE2d = 0.0;
  const Standard_Integer aClasse = myDegree + 1;
  for (Standard_Integer p = 1; p <= myNbPoints; ++p)
  {
    Standard_Integer l = 1;
    for (Standard_Integer j = 1; j <= myNbP3d + myNbP2d; ++j)
    {
      const Standard_Integer aDim = j <= myNbP3d ? 3 : 2;
      Standard_Real          aSq  = 0.0;
      for (Standard_Integer c = 0; c < aDim; ++c, ++l)
      {
        // The residual uses the unwrapped samples and the basis values stored at the same nodes,
        // so errors between nodes are not seen.
        Standard_Real e = myPoints(p, l);
        for (Standard_Integer i = 1; i <= aClasse; ++i)
          e -= myPoles(i, l) * myBernstein(i, p);
        aSq += e * e;
      }
      theF += aSq;
      Standard_Real& aMax = aDim == 3 ? theMaxE3d : theMaxE2d;
      // Maxima are kept squared and rooted once after the loop; theF remains a sum of squares.
      aMax                = std::max(aMax, aSq);
    }
  }
  theMaxE3d = std::sqrt(theMaxE3d);
  theMaxE2d = std::sqrt(theMaxE2d);
}
