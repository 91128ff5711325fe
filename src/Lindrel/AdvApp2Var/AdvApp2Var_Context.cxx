/*
 * Turns the orders, coefficient limits, precision code and tolerances of one approximation into
 * Jacobi degrees, Gauss grids, basis tables and split tolerances. The main constructor first has
 * pointsAndDegree choose and check the sizes of each direction, because the table dimensions and
 * the later index into THE_WEIGHTS rely on that check. It then fills the tables through
 * AdvApp2Var_ApproxF2var, and last copies the caller's tolerances into arrays of its own,
 * tightening them when a direction has constraints.
 */
#include <AdvApp2Var_Context.hxx>

#include <AdvApp2Var_ApproxF2var.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>

namespace
{
// Amplification of an error across a constrained side, by order -1..2.
const Standard_Real THE_WEIGHTS[4] = {0.0, 1.0, 1.5, 1.75};
} // namespace

AdvApp2Var_Context::AdvApp2Var_Context()
    : myFavorIso(0),
      myUOrder(0),
      myVOrder(0),
      myULimit(0),
      myVLimit(0),
      myNbSS1(0),
      myNbSS2(0),
      myNbSS3(0),
      myNbURoot(0),
      myNbVRoot(0),
      myUJacDeg(0),
      myVJacDeg(0)
{
}

// Picks the smallest rule of 8, 10, 20, 30, 40 or 50 nodes that exceeds the degree, since mmapptt_
// accepts degrees up to N - 1 only. For limit 8, order 1 and precision 1 the degree is 8 + 10 - 1
// - 2 = 15, the rule has 20 nodes and theNbPoints is 22.
void AdvApp2Var_Context::pointsAndDegree(const Standard_Integer theLimit, const Standard_Integer theOrder,
                                         const Standard_Integer thePrecision, Standard_Integer& theNbPoints,
                                         Standard_Integer& theDegree)
{
  if (thePrecision < 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Context");
  }
  // The constraints alone take 2q + 2 coefficients; this floor also keeps the degree from falling
  // under the c that mmapptt_ requires.
  const Standard_Integer aNbCoeff = std::max(theLimit, 2 * theOrder + 2);
  theDegree = thePrecision == 0 ? aNbCoeff : aNbCoeff + 10 * thePrecision - theOrder - 2;
  Standard_Integer n = 50;
  if (theDegree < 8)
    n = 8;
  else if (theDegree < 10)
    n = 10;
  else if (theDegree < 20)
    n = 20;
  else if (theDegree < 30)
    n = 30;
  else if (theDegree < 40)
    n = 40;
  // The chain above leaves n at 50 for any degree from 40 up, so 50 and more must be refused here.
  if (theDegree >= 50 || theOrder < -1 || theOrder > 2)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Context : Error in FORTRAN");
  }
  // In a constrained direction the count includes two points beyond the Gauss nodes; the
  // constructor takes them off again before it asks for roots and Gauss tables.
  theNbPoints = theOrder >= 0 ? n + 2 : n;
}

AdvApp2Var_Context::AdvApp2Var_Context(const Standard_Integer               FavorIso,
                                       const Standard_Integer               UOrder,
                                       const Standard_Integer               VOrder,
                                       const Standard_Integer               ULimit,
                                       const Standard_Integer               VLimit,
                                       const Standard_Integer               PrecisionCode,
                                       const Standard_Integer               Num1DSS,
                                       const Standard_Integer               Num2DSS,
                                       const Standard_Integer               Num3DSS,
                                       const Handle(TColStd_HArray1OfReal)& Tol1D,
                                       const Handle(TColStd_HArray1OfReal)& Tol2D,
                                       const Handle(TColStd_HArray1OfReal)& Tol3D,
                                       const Handle(TColStd_HArray2OfReal)& Front1D,
                                       const Handle(TColStd_HArray2OfReal)& Front2D,
                                       const Handle(TColStd_HArray2OfReal)& Front3D)
    : myFavorIso(FavorIso),
      myUOrder(UOrder),
      myVOrder(VOrder),
      myULimit(ULimit),
      myVLimit(VLimit),
      myNbSS1(Num1DSS),
      myNbSS2(Num2DSS),
      myNbSS3(Num3DSS),
      myNbURoot(0),
      myNbVRoot(0),
      myUJacDeg(0),
      myVJacDeg(0)
{
  pointsAndDegree(ULimit, UOrder, PrecisionCode, myNbURoot, myUJacDeg);
  pointsAndDegree(VLimit, VOrder, PrecisionCode, myNbVRoot, myVJacDeg);

  // One bound per basis function, M - c + 1 = degree - 2q - 1 entries: 12 for degree 15 and order
  // 1.
  myUJacMax = new TColStd_HArray1OfReal(1, std::max(1, myUJacDeg - 2 * UOrder - 1));
  myVJacMax = new TColStd_HArray1OfReal(1, std::max(1, myVJacDeg - 2 * VOrder - 1));
  Standard_Integer aDeg = myUJacDeg, anOrder = UOrder;
  AdvApp2Var_ApproxF2var::mma2jmx_(&aDeg, &anOrder, &myUJacMax->ChangeValue(1));
  aDeg    = myVJacDeg;
  anOrder = VOrder;
  AdvApp2Var_ApproxF2var::mma2jmx_(&aDeg, &anOrder, &myVJacMax->ChangeValue(1));

  myURoots           = new TColStd_HArray1OfReal(1, myNbURoot);
  myVRoots           = new TColStd_HArray1OfReal(1, myNbVRoot);
  Standard_Integer n = UOrder >= 0 ? myNbURoot - 2 : myNbURoot;
  Standard_Integer m = VOrder >= 0 ? myNbVRoot - 2 : myNbVRoot;
  AdvApp2Var_ApproxF2var::mma2roo_(&n, &m, &myURoots->ChangeValue(1), &myVRoots->ChangeValue(1));

  // Row 0 stands for the node 0, so n nodes need n / 2 + 1 rows per basis function; 20 nodes with
  // degree 15 and order 1 give 11 * 12 = 132 reals.
  myUGauss                = new TColStd_HArray1OfReal(1, (n / 2 + 1) * (myUJacDeg - 2 * UOrder - 1));
  myVGauss                = new TColStd_HArray1OfReal(1, (m / 2 + 1) * (myVJacDeg - 2 * VOrder - 1));
  Standard_Integer aCode  = 0;
  aDeg                    = myUJacDeg;
  anOrder                 = UOrder;
  AdvApp2Var_ApproxF2var::mmapptt_(&aDeg, &n, &anOrder, &myUGauss->ChangeValue(1), &aCode);
  if (aCode != 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Context : Error in FORTRAN");
  }
  aDeg    = myVJacDeg;
  anOrder = VOrder;
  AdvApp2Var_ApproxF2var::mmapptt_(&aDeg, &m, &anOrder, &myVGauss->ChangeValue(1), &aCode);
  if (aCode != 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Context : Error in FORTRAN");
  }

  const Standard_Integer aNbSS = TotalNumberSSP();
  myInternalTol                = new TColStd_HArray1OfReal(1, std::max(1, aNbSS));
  myFrontierTol                = new TColStd_HArray2OfReal(1, std::max(1, aNbSS), 1, 4);
  myCuttingTol                 = new TColStd_HArray2OfReal(1, std::max(1, aNbSS), 1, 4, 0.0);
  const Handle(TColStd_HArray1OfReal)* aTols[3]   = {&Tol1D, &Tol2D, &Tol3D};
  const Handle(TColStd_HArray2OfReal)* aFronts[3] = {&Front1D, &Front2D, &Front3D};
  const Standard_Integer               aCounts[3] = {Num1DSS, Num2DSS, Num3DSS};
  Standard_Integer                     k          = 1;
  for (int aKind = 0; aKind < 3; ++aKind)
  {
    for (Standard_Integer i = 1; i <= aCounts[aKind]; ++i, ++k)
    {
      // The caller's arrays may start at any index, so positions count from their lower bounds.
      // The handles of a kind are dereferenced only when its count is positive.
      myInternalTol->SetValue(k, (*aTols[aKind])->Value((*aTols[aKind])->Lower() + i - 1));
      for (Standard_Integer j = 1; j <= 4; ++j)
      {
        const TColStd_HArray2OfReal& aFront = **aFronts[aKind];
        myFrontierTol->SetValue(k, j, aFront.Value(aFront.LowerRow() + i - 1, aFront.LowerCol() + j - 1));
      }
    }
  }
  // With both orders -1, c would be 0 and could not divide; the tolerances then stay as given and
  // the cutting tolerances stay 0.
  if (UOrder >= 0 || VOrder >= 0)
  {
    const Standard_Real wu = THE_WEIGHTS[UOrder + 1], wv = THE_WEIGHTS[VOrder + 1];
    // Equals (1 + wu)(1 + wv) - 1. Orders 0 and 0 give 3, so a tolerance of 0.006 becomes 0.003
    // inside, at most 0.001 on a frontier and 0.001 on a cut.
    const Standard_Real c  = wu * wv + wu + wv;
    for (k = 1; k <= aNbSS; ++k)
    {
      myInternalTol->SetValue(k, 0.5 * myInternalTol->Value(k));
      const Standard_Real t = myInternalTol->Value(k) / c;
      for (Standard_Integer j = 1; j <= 4; ++j)
      {
        // A frontier tolerance is only lowered, so a stricter value from the caller is kept.
        if (myFrontierTol->Value(k, j) > t)
        {
          myFrontierTol->SetValue(k, j, t);
        }
        myCuttingTol->SetValue(k, j, t);
      }
    }
  }
}
