#include <Geom2dAPI_Interpolate.hxx>

#include <BSplCLib.hxx>
#include <PLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The smallest step between two consecutive parameters.
constexpr Standard_Real THE_MIN_STEP = 2.2250738585072014e-308;
// The largest Lagrange degree used here.
constexpr Standard_Integer THE_MAX_LAGRANGE = 3;

Standard_Real sumOfAbs(const gp_Vec2d& theV)
{
  return std::fabs(theV.X()) + std::fabs(theV.Y());
}

// Derivative at theU of the polynomial of degree theDegree (at most 3)
// through the points and parameters theFirst..theFirst + theDegree.
gp_Vec2d lagrangeDerivative(const TColgp_Array1OfPnt2d& thePoints, const TColStd_Array1OfReal& theParams,
                            const Standard_Integer theFirst, const Standard_Integer theDegree, const Standard_Real theU)
{
  Standard_Real aValues[2 * (THE_MAX_LAGRANGE + 1)];
  Standard_Real aParams[THE_MAX_LAGRANGE + 1];
  Standard_Real aResults[4] = {0.0, 0.0, 0.0, 0.0};
  for (Standard_Integer k = 0; k <= theDegree; ++k)
  {
    const gp_Pnt2d& aP = thePoints(theFirst + k);
    aValues[2 * k]     = aP.X();
    aValues[2 * k + 1] = aP.Y();
    aParams[k]         = theParams(theFirst + k);
  }
  PLib::EvalLagrange(theU, 1, theDegree, 2, aValues[0], aParams[0], aResults[0]);
  return gp_Vec2d(aResults[2], aResults[3]);
}

// Consecutive points at least theTol apart (the closing pair not tested).
Standard_Boolean checkPoints(const TColgp_Array1OfPnt2d& thePoints, const Standard_Real theTol)
{
  for (Standard_Integer i = thePoints.Lower(); i < thePoints.Upper(); ++i)
    if (thePoints(i).SquareDistance(thePoints(i + 1)) < theTol * theTol)
      return Standard_False;
  return Standard_True;
}

Standard_Boolean checkParameters(const TColStd_Array1OfReal& theParams)
{
  for (Standard_Integer i = theParams.Lower(); i < theParams.Upper(); ++i)
    if (theParams(i + 1) - theParams(i) < THE_MIN_STEP)
      return Standard_False;
  return Standard_True;
}

// Every imposed tangent at least theTol long; a null one is refused
// whatever the tolerance, as its length could not be scaled.
Standard_Boolean checkTangents(const TColgp_Array1OfVec2d& theTangents, const TColStd_Array1OfBoolean& theFlags,
                               const Standard_Real theTol)
{
  for (Standard_Integer i = theTangents.Lower(), j = theFlags.Lower(); i <= theTangents.Upper(); ++i, ++j)
    if (theFlags(j) && (theTangents(i).SquareMagnitude() < theTol * theTol || sumOfAbs(theTangents(i)) == 0.0))
      return Standard_False;
  return Standard_True;
}

// Brings the length of each imposed tangent to that of the derivative of a
// local Lagrange interpolation of the points: the window of degree + 1
// points starts one point before the tangent's, held inside the point
// range (a window that moved on only at each imposed tangent would size a
// lone end tangent from the first points).
void scaleTangents(const TColgp_Array1OfPnt2d& thePoints, TColgp_Array1OfVec2d& theTangents,
                   const TColStd_Array1OfBoolean& theFlags, const TColStd_Array1OfReal& theParams)
{
  const Standard_Integer n       = thePoints.Length();
  const Standard_Integer aDegree = n == 2 ? 1 : 2;
  for (Standard_Integer i = theFlags.Lower(); i <= theFlags.Upper(); ++i)
  {
    if (!theFlags(i))
      continue;
    const Standard_Integer k       = i - theFlags.Lower() + 1;
    const Standard_Integer aWindow = thePoints.Lower() - 1 + std::clamp(k - 1, 1, n - aDegree);
    const gp_Vec2d         aD      = lagrangeDerivative(thePoints, theParams, aWindow, aDegree, theParams(i));
    theTangents(i) *= sumOfAbs(aD) / sumOfAbs(theTangents(i));
  }
}

// The collocation rows of a cubic: point 1 and tangent 1 at parameter 1,
// the points 2..theLast each followed by its tangent when imposed, then
// theEndTangent and theEndPoint at theEndU.  Flat knots from index 5 take
// the parameters of the interior rows, and the multiplicity of a point with
// an imposed tangent grows by one; the flat knots of both ends and the end
// multiplicities are set by the caller.
struct CubicRows
{
  TColStd_Array1OfReal    myRowU;
  TColStd_Array1OfReal    myFlat;
  TColStd_Array1OfInteger myOrders;
  TColStd_Array1OfInteger myMults;
  TColgp_Array1OfPnt2d    myRows;

  CubicRows(const TColgp_Array1OfPnt2d& theP, const TColStd_Array1OfReal& theU, const TColgp_Array1OfVec2d& theT,
            const TColStd_Array1OfBoolean* theImposed, const Standard_Integer theLast,
            const Standard_Integer theNbKnots, const Standard_Real theEndU, const gp_Vec2d& theEndTangent,
            const gp_Pnt2d& theEndPoint)
      : myRowU(1, nbPoles(theImposed, theLast)),
        myFlat(1, myRowU.Length() + 4),
        myOrders(1, myRowU.Length()),
        myMults(1, theNbKnots),
        myRows(1, myRowU.Length())
  {
    const Standard_Integer aNb = myRowU.Length();
    myOrders.Init(0);
    myMults.Init(1);
    myRowU(1) = myRowU(2) = theU(1);
    myRows(1)             = theP(1);
    myRows(2)             = gp_Pnt2d(theT(1).XY());
    myOrders(2)           = 1;
    Standard_Integer aRow = 3, aKnot = 5;
    for (Standard_Integer i = 2; i <= theLast; ++i)
    {
      myRowU(aRow)    = theU(i);
      myRows(aRow++)  = theP(i);
      myFlat(aKnot++) = theU(i);
      if (theImposed && (*theImposed)(i))
      {
        ++myMults(i);
        myRowU(aRow)    = theU(i);
        myOrders(aRow)  = 1;
        myRows(aRow++)  = gp_Pnt2d(theT(i).XY());
        myFlat(aKnot++) = theU(i);
      }
    }
    myRowU(aNb - 1) = myRowU(aNb) = theEndU;
    myRows(aNb - 1)               = gp_Pnt2d(theEndTangent.XY());
    myOrders(aNb - 1)             = 1;
    myRows(aNb)                   = theEndPoint;
  }

  // Two rows at each end, one per point 2..theLast and one per tangent
  // imposed there.
  static Standard_Integer nbPoles(const TColStd_Array1OfBoolean* theImposed, const Standard_Integer theLast)
  {
    Standard_Integer aNb = theLast + 3;
    for (Standard_Integer i = 2; theImposed && i <= theLast; ++i)
      if ((*theImposed)(i))
        ++aNb;
    return aNb;
  }

  // Solves the rows into the poles; false on a singular system.
  Standard_Boolean Solve()
  {
    Standard_Integer anInversion = 0;
    BSplCLib::Interpolate(3, myFlat, myRowU, myOrders, myRows, anInversion);
    return anInversion == 0;
  }
};
} // namespace

Geom2dAPI_Interpolate::Geom2dAPI_Interpolate(const Handle(TColgp_HArray1OfPnt2d)& Points,
                                             const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False)
{
  if (Points.IsNull() || Points->Lower() != 1 || Points->Length() < 2 || !checkPoints(Points->Array1(), Tolerance))
    Standard_ConstructionError::Raise("");
  const Standard_Integer n = Points->Length();
  myTangents               = new TColgp_HArray1OfVec2d(1, n, gp_Vec2d(0.0, 0.0));
  myTangentFlags           = new TColStd_HArray1OfBoolean(1, n, Standard_False);
  myParameters             = new TColStd_HArray1OfReal(1, PeriodicFlag ? n + 1 : n);
  const TColgp_Array1OfPnt2d& aP = Points->Array1();
  myParameters->SetValue(1, 0.0);
  for (Standard_Integer i = 1; i < n; ++i)
    myParameters->SetValue(i + 1, myParameters->Value(i) + aP(i).Distance(aP(i + 1)));
  if (PeriodicFlag)
    myParameters->SetValue(n + 1, myParameters->Value(n) + aP(n).Distance(aP(1)));
  // Coincident points allowed by a null tolerance would give equal
  // parameters, for which no interpolation exists.
  if (!checkParameters(myParameters->Array1()))
    Standard_ConstructionError::Raise("");
}

Geom2dAPI_Interpolate::Geom2dAPI_Interpolate(const Handle(TColgp_HArray1OfPnt2d)& Points,
                                             const Handle(TColStd_HArray1OfReal)& Parameters,
                                             const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myParameters(Parameters),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False)
{
  if (Points.IsNull() || Parameters.IsNull() || Points->Lower() != 1 || Parameters->Lower() != 1
      || Points->Length() < 2)
    Standard_ConstructionError::Raise("");
  const Standard_Integer n = Points->Length();
  if (Parameters->Length() != (PeriodicFlag ? n + 1 : n))
    Standard_ConstructionError::Raise("");
  myTangents     = new TColgp_HArray1OfVec2d(1, n, gp_Vec2d(0.0, 0.0));
  myTangentFlags = new TColStd_HArray1OfBoolean(1, n, Standard_False);
  if (!checkPoints(Points->Array1(), Tolerance) || !checkParameters(Parameters->Array1()))
    Standard_ConstructionError::Raise("");
}

void Geom2dAPI_Interpolate::Load(const gp_Vec2d& InitialTangent, const gp_Vec2d& FinalTangent)
{
  const Standard_Integer n = myPoints->Length();
  myTangentRequest         = Standard_True;
  myTangentFlags->SetValue(1, Standard_True);
  myTangentFlags->SetValue(n, Standard_True);
  myTangents->SetValue(1, InitialTangent);
  myTangents->SetValue(n, FinalTangent);
  if (!checkTangents(myTangents->Array1(), myTangentFlags->Array1(), myTolerance))
    Standard_ConstructionError::Raise("");
  scaleTangents(myPoints->Array1(), myTangents->ChangeArray1(), myTangentFlags->Array1(), myParameters->Array1());
}

void Geom2dAPI_Interpolate::Load(const TColgp_Array1OfVec2d&             Tangents,
                                 const Handle(TColStd_HArray1OfBoolean)& TangentFlags)
{
  const Standard_Integer n = myPoints->Length();
  myTangentRequest         = Standard_True;
  if (TangentFlags.IsNull())
    Standard_ConstructionError::Raise("");
  myTangentFlags = TangentFlags;
  // Tangents and flags are read at the indices of the points.
  if (Tangents.Length() != n || TangentFlags->Length() != n || Tangents.Lower() != 1 || TangentFlags->Lower() != 1)
    Standard_ConstructionError::Raise("");
  if (!checkTangents(Tangents, TangentFlags->Array1(), myTolerance))
    Standard_ConstructionError::Raise("");
  myTangents                 = new TColgp_HArray1OfVec2d(Tangents.Lower(), Tangents.Upper());
  myTangents->ChangeArray1() = Tangents;
  scaleTangents(myPoints->Array1(), myTangents->ChangeArray1(), myTangentFlags->Array1(), myParameters->Array1());
}

void Geom2dAPI_Interpolate::Perform()
{
  myIsDone = Standard_False;
  myCurve.Nullify();
  if (myPeriodic)
    performPeriodic();
  else
    performNonPeriodic();
}

const Handle(Geom2d_BSplineCurve)& Geom2dAPI_Interpolate::Curve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise(" ");
  return myCurve;
}

void Geom2dAPI_Interpolate::estimateEndTangents(const Standard_Boolean theStartOnly)
{
  const TColgp_Array1OfPnt2d& aP     = myPoints->Array1();
  const TColStd_Array1OfReal& aU     = myParameters->Array1();
  const Standard_Integer      n      = aP.Length();
  const Standard_Integer      aDeg   = std::min(n - 1, 3);
  TColStd_Array1OfBoolean&    aFlags = myTangentFlags->ChangeArray1();
  if (!aFlags(1))
  {
    aFlags(1) = Standard_True;
    myTangents->SetValue(1, lagrangeDerivative(aP, aU, 1, aDeg, aU(1)));
  }
  if (!theStartOnly && !aFlags(n))
  {
    aFlags(n) = Standard_True;
    myTangents->SetValue(n, lagrangeDerivative(aP, aU, n - aDeg, aDeg, aU(n)));
  }
}

void Geom2dAPI_Interpolate::performNonPeriodic()
{
  const TColgp_Array1OfPnt2d& aP = myPoints->Array1();
  const TColStd_Array1OfReal& aU = myParameters->Array1();
  const Standard_Integer      n  = aP.Length();

  if (n == 2 && !myTangentRequest)
  {
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    myCurve  = new Geom2d_BSplineCurve(aP, aU, aMults, 1);
    myIsDone = Standard_True;
    return;
  }
  if (n == 3 && !myTangentRequest)
  {
    TColStd_Array1OfReal aFlat(1, 6), aKnots(1, 2);
    aFlat(1) = aFlat(2) = aFlat(3) = aKnots(1) = aU(1);
    aFlat(4) = aFlat(5) = aFlat(6) = aKnots(2) = aU(3);
    TColStd_Array1OfInteger aOrders(1, 3), aMults(1, 2);
    aOrders.Init(0);
    aMults.Init(3);
    TColgp_Array1OfPnt2d aPoles(1, 3);
    aPoles                       = aP;
    Standard_Integer anInversion = 0;
    BSplCLib::Interpolate(2, aFlat, aU, aOrders, aPoles, anInversion);
    if (anInversion == 0)
    {
      myCurve  = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
      myIsDone = Standard_True;
    }
    return;
  }

  // Cubic: the end tangents are always imposed, estimated when missing.
  estimateEndTangents(Standard_False);
  const TColgp_Array1OfVec2d& aT = myTangents->Array1();
  CubicRows aSys(aP, aU, aT, myTangentRequest ? &myTangentFlags->Array1() : nullptr, n - 1, n, aU(n), aT(n), aP(n));
  const Standard_Integer aNbPoles = aSys.myRows.Length();
  aSys.myMults(1) = aSys.myMults(n) = 4;
  for (Standard_Integer k = 1; k <= 4; ++k)
  {
    aSys.myFlat(k)            = aU(1);
    aSys.myFlat(aNbPoles + k) = aU(n);
  }
  if (aSys.Solve())
  {
    myCurve  = new Geom2d_BSplineCurve(aSys.myRows, aU, aSys.myMults, 3);
    myIsDone = Standard_True;
  }
}

void Geom2dAPI_Interpolate::performPeriodic()
{
  const TColgp_Array1OfPnt2d& aP = myPoints->Array1();
  const TColStd_Array1OfReal& aU = myParameters->Array1();
  const Standard_Integer      n  = aP.Length();

  if (n == 2 && !myTangentRequest)
  {
    TColStd_Array1OfInteger aMults(1, 3);
    aMults.Init(1);
    myCurve  = new Geom2d_BSplineCurve(aP, aU, aMults, 1, Standard_True);
    myIsDone = Standard_True;
    return;
  }

  // Cubic closing with the start tangent, estimated when missing.
  estimateEndTangents(Standard_True);
  const TColgp_Array1OfVec2d& aT      = myTangents->Array1();
  const Standard_Real         aPeriod = aU(n + 1) - aU(1);
  CubicRows aSys(aP, aU, aT, myTangentRequest ? &myTangentFlags->Array1() : nullptr, n, n + 1, aU(n + 1), aT(1),
                 aP(1));
  const Standard_Integer aNbPoles = aSys.myRows.Length();
  aSys.myMults(1) = aSys.myMults(n + 1) = 2;
  aSys.myFlat(1) = aSys.myFlat(2) = aU(n) - aPeriod;
  aSys.myFlat(3) = aSys.myFlat(4) = aU(1);
  aSys.myFlat(aNbPoles + 1) = aSys.myFlat(aNbPoles + 2) = aU(n + 1);
  aSys.myFlat(aNbPoles + 3) = aSys.myFlat(aNbPoles + 4) = aU(2) + aPeriod;
  if (aSys.Solve())
  {
    // The last two rows repeat the first two one period on.
    TColgp_Array1OfPnt2d aPoles(1, aNbPoles - 2);
    for (Standard_Integer i = 1; i <= aNbPoles - 2; ++i)
      aPoles(i) = aSys.myRows(i);
    myCurve  = new Geom2d_BSplineCurve(aPoles, aU, aSys.myMults, 3, Standard_True);
    myIsDone = Standard_True;
  }
}
