/*
 * Finds the poles of a B-spline function that takes the given values at given or derived
 * parameters. A constructor stores the data, Load may add tangents, and Perform checks the
 * parameters and picks the open or the periodic solver. For a cubic, the solver first fills in
 * missing end tangents, then gathers one condition per unknown pole with matching flat knots and
 * solves the linear system through BSplCLib. Computed tangents and their flags are written back to
 * the members, so a later Perform takes them as imposed.
 */
#include <Law_Interpolate.hxx>

#include <BSplCLib.hxx>
#include <PLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <vector>

namespace
{
// Smallest step between two parameters that parametersIncrease accepts.
constexpr Standard_Real THE_TINY = 2.2250738585072014e-308;

// Derivative at theU of the polynomial of degree theDegree through the
// values and parameters from theFirst on (positions from 1).
Standard_Real lagrangeSlope(const Standard_Real theU, const Standard_Integer theDegree,
                            const TColStd_Array1OfReal& theValues, const TColStd_Array1OfReal& theParams,
                            const Standard_Integer theFirst)
{
  // EvalLagrange writes the value and then the first derivative, hence two entries. It reads
  // theDegree + 1 consecutive values and parameters from the references passed.
  Standard_Real aRes[2] = {0.0, 0.0};
  PLib::EvalLagrange(theU, 1, theDegree, 1, theValues(theValues.Lower() + theFirst - 1),
                     theParams(theParams.Lower() + theFirst - 1), aRes[0]);
  return aRes[1];
}

// Collocation rows of an interpolation: parameter, contact order, value.
struct Conditions
{
  // The three vectors grow together through Add; entry i of each belongs to the same row.
  std::vector<Standard_Real>    myParams;
  std::vector<Standard_Integer> myOrders;
  std::vector<Standard_Real>    myValues;

  void Add(const Standard_Real theU, const Standard_Integer theOrder, const Standard_Real theValue)
  {
    myParams.push_back(theU);
    myOrders.push_back(theOrder);
    myValues.push_back(theValue);
  }

  Standard_Integer Size() const { return static_cast<Standard_Integer>(myParams.size()); }

  // Solves on the flat knots; the poles, or none when the system is singular.
  Standard_Boolean Solve(const Standard_Integer theDegree, const std::vector<Standard_Real>& theFlat,
                         TColStd_Array1OfReal& thePoles) const
  {
    const Standard_Integer  n = Size();
    TColStd_Array1OfReal    aFlat(1, static_cast<Standard_Integer>(theFlat.size()));
    TColStd_Array1OfReal    aParams(1, n);
    TColStd_Array1OfInteger anOrders(1, n);
    for (Standard_Integer i = 1; i <= aFlat.Length(); ++i)
      aFlat(i) = theFlat[i - 1];
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      aParams(i)  = myParams[i - 1];
      anOrders(i) = myOrders[i - 1];
      // thePoles is both input and output: it carries the right-hand side in and the poles out, so
      // it must be indexed from 1 to n.
      thePoles(i) = myValues[i - 1];
    }
    Standard_Integer anInversion = 0;
    // The system is square only if the number of flat knots is n + theDegree + 1; the callers add
    // a knot for each extra condition to keep this true.
    BSplCLib::Interpolate(theDegree, aFlat, aParams, anOrders, 1, thePoles, anInversion);
    return anInversion == 0;
  }
};
} // namespace

Law_Interpolate::Law_Interpolate(const Handle(TColStd_HArray1OfReal)& Points, const Standard_Boolean PeriodicFlag,
                                 const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False)
{
  const Standard_Integer n = Points->Length();
  myTangents               = new TColStd_HArray1OfReal(1, n, 0.0);
  myTangentFlags           = new TColStd_HArray1OfBoolean(1, n, Standard_False);
  myParameters             = new TColStd_HArray1OfReal(1, PeriodicFlag ? n + 1 : n);
  const TColStd_Array1OfReal& aV = Points->Array1();
  const Standard_Integer      l  = aV.Lower();
  if (n < 1)
    return;
  myParameters->ChangeValue(1) = 0.0;
  // Values 2, 5, 4 give the parameters 0, 3, 4. Two equal neighbours give equal parameters, which
  // Perform rejects.
  for (Standard_Integer k = 1; k < n; ++k)
    myParameters->ChangeValue(k + 1) = myParameters->Value(k) + std::fabs(aV(l + k) - aV(l + k - 1));
  // The closing step goes from the last value back to the first: with 2, 5, 4 it adds |2 - 4| = 2,
  // so the period ends at 6.
  if (PeriodicFlag)
    myParameters->ChangeValue(n + 1) = myParameters->Value(n) + std::fabs(aV(l) - aV(l + n - 1));
}

Law_Interpolate::Law_Interpolate(const Handle(TColStd_HArray1OfReal)& Points,
                                 const Handle(TColStd_HArray1OfReal)& Parameters,
                                 const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myParameters(Parameters),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False)
{
  const Standard_Integer n = Points->Length();
  if (Parameters->Length() != (PeriodicFlag ? n + 1 : n))
    Standard_ConstructionError::Raise("");
  myTangents     = new TColStd_HArray1OfReal(1, n, 0.0);
  myTangentFlags = new TColStd_HArray1OfBoolean(1, n, Standard_False);
  // Must follow the length check and the setting of myParameters, which it reads.
  if (!parametersIncrease())
    Standard_ConstructionError::Raise("");
}

Standard_Boolean Law_Interpolate::parametersIncrease() const
{
  const TColStd_Array1OfReal& aP = myParameters->Array1();
  for (Standard_Integer i = aP.Lower(); i < aP.Upper(); ++i)
    if (aP(i + 1) - aP(i) < THE_TINY)
      return Standard_False;
  return Standard_True;
}

void Law_Interpolate::Load(const Standard_Real InitialTangent, const Standard_Real FinalTangent)
{
  // Position n is the last value; in a periodic interpolation that lies before the closing
  // parameter, not on it.
  const Standard_Integer n = myPoints->Length();
  myTangentRequest         = Standard_True;
  myTangents->ChangeValue(1)     = InitialTangent;
  myTangents->ChangeValue(n)     = FinalTangent;
  myTangentFlags->ChangeValue(1) = Standard_True;
  myTangentFlags->ChangeValue(n) = Standard_True;
}

void Law_Interpolate::Load(const TColStd_Array1OfReal& Tangents, const Handle(TColStd_HArray1OfBoolean)& TangentFlags)
{
  const Standard_Integer n = myPoints->Length();
  // Checked before any member changes, so a refused call leaves the former tangents in place.
  if (Tangents.Length() != n || TangentFlags.IsNull() || TangentFlags->Length() != n)
    Standard_ConstructionError::Raise("");
  myTangentRequest = Standard_True;
  myTangentFlags   = TangentFlags;
  // The tangents are copied, unlike the flags, and keep the caller's bounds; this is why the
  // solvers go through Data, which reads by position.
  myTangents       = new TColStd_HArray1OfReal(Tangents.Lower(), Tangents.Upper());
  myTangents->ChangeArray1() = Tangents;
}

void Law_Interpolate::Perform()
{
  // Arrays are read by position from 1 whatever their bounds.  A single
  // value is a constant periodic function, but no open one.
  const Standard_Integer aMin = myPeriodic ? 1 : 2;
  // Tested again here because the first constructor does not test the parameters it derives, and
  // the arrays are held by handle and may have changed since construction.
  if (myPoints->Length() < aMin || !parametersIncrease())
    return;
  if (myPeriodic)
    performPeriodic();
  else
    performNonPeriodic();
}

const Handle(Law_BSpline)& Law_Interpolate::Curve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise(" ");
  return myCurve;
}

// The data of the interpolation read by position from 1.
struct Law_Interpolate::Data
{
  // Binds references to the arrays behind the members' handles, so those handles must not be
  // replaced while a Data is in use. What is written through t and fl lands in the members.
  explicit Data(Law_Interpolate& theI)
      : myV(theI.myPoints->Array1()),
        myP(theI.myParameters->Array1()),
        myT(theI.myTangents->ChangeArray1()),
        myF(theI.myTangentFlags->ChangeArray1())
  {
  }
  Standard_Real     v(const Standard_Integer i) const { return myV(myV.Lower() + i - 1); }
  Standard_Real     p(const Standard_Integer i) const { return myP(myP.Lower() + i - 1); }
  Standard_Real&    t(const Standard_Integer i) { return myT(myT.Lower() + i - 1); }
  Standard_Boolean& fl(const Standard_Integer i) { return myF(myF.Lower() + i - 1); }

  const TColStd_Array1OfReal& myV;
  const TColStd_Array1OfReal& myP;
  TColStd_Array1OfReal&       myT;
  TColStd_Array1OfBoolean&    myF;
};

void Law_Interpolate::performNonPeriodic()
{
  Data                        aD(*this);
  const TColStd_Array1OfReal& aV = myPoints->Array1();
  const TColStd_Array1OfReal& aP = myParameters->Array1();
  const Standard_Integer      n  = aV.Length();

  // Without tangents, two values determine a line and three a parabola; a cubic would need further
  // conditions. Once Load has been called, the degree is 3 even for two values.
  Standard_Integer aDeg = 3;
  if (!myTangentRequest && n == 2)
    aDeg = 1;
  else if (!myTangentRequest && n == 3)
    aDeg = 2;

  if (aDeg == 1)
  {
    TColStd_Array1OfReal    aPoles(1, 2), aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aPoles(1) = aD.v(1);
    aPoles(2) = aD.v(2);
    aKnots(1) = aD.p(1);
    aKnots(2) = aD.p(2);
    // Two poles of degree 1 need 2 + 1 + 1 = 4 flat knots, thus each end counts twice.
    aMults(1) = aMults(2) = 2;
    myCurve               = new Law_BSpline(aPoles, aKnots, aMults, 1);
    myIsDone              = Standard_True;
    return;
  }

  if (aDeg == 2)
  {
    Conditions aC;
    for (Standard_Integer i = 1; i <= 3; ++i)
      aC.Add(aD.p(i), 0, aD.v(i));
    TColStd_Array1OfReal aPoles(1, 3);
    // The middle parameter is a condition but not a knot: the parabola is one span from the first
    // to the third parameter, with 3 + 2 + 1 = 6 flat knots.
    if (!aC.Solve(2, {aD.p(1), aD.p(1), aD.p(1), aD.p(3), aD.p(3), aD.p(3)}, aPoles))
      return;
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots(1) = aD.p(1);
    aKnots(2) = aD.p(3);
    aMults(1) = aMults(2) = 3;
    myCurve               = new Law_BSpline(aPoles, aKnots, aMults, 2);
    myIsDone              = Standard_True;
    return;
  }

  if (n >= 3)
  {
    // The end slopes come from a cubic through the four nearest values, or a parabola when there
    // are only three.
    const Standard_Integer d = n == 3 ? 2 : 3;
    if (!aD.fl(1))
    {
      aD.t(1)  = lagrangeSlope(aD.p(1), d, aV, aP, 1);
      aD.fl(1) = Standard_True;
    }
    if (!aD.fl(n))
    {
      // The d + 1 last values start at n - d: for n = 5 and d = 3 they are the values 2 to 5.
      aD.t(n)  = lagrangeSlope(aD.p(n), d, aV, aP, n - d);
      aD.fl(n) = Standard_True;
    }
  }

  Conditions               aC;
  std::vector<Standard_Real> aFlat(4, aD.p(1));
  TColStd_Array1OfInteger  aMults(1, n);
  aMults.Init(1);
  // Multiplicity 4 makes the cubic start at its first pole and end at its last. For n = 4 without
  // inner tangents, 4 + 1 + 1 + 4 = 10 matches 6 poles + degree 3 + 1.
  aMults(1) = aMults(n) = 4;
  aC.Add(aD.p(1), 0, aD.v(1));
  aC.Add(aD.p(1), 1, aD.t(1));
  for (Standard_Integer i = 2; i < n; ++i)
  {
    aC.Add(aD.p(i), 0, aD.v(i));
    aFlat.push_back(aD.p(i));
    // An inner tangent is one more condition, so the knot is doubled to gain one more pole. The
    // cubic is then only C1 there instead of C2.
    if (aD.fl(i))
    {
      aC.Add(aD.p(i), 1, aD.t(i));
      aFlat.push_back(aD.p(i));
      ++aMults(i);
    }
  }
  // At the end the slope comes before the value, mirroring the start: the value involves the last
  // pole alone and the slope the last two, which keeps the diagonal of the system non-zero.
  aC.Add(aD.p(n), 1, aD.t(n));
  aC.Add(aD.p(n), 0, aD.v(n));
  aFlat.insert(aFlat.end(), 4, aD.p(n));

  TColStd_Array1OfReal aPoles(1, aC.Size());
  if (!aC.Solve(3, aFlat, aPoles))
    return;
  TColStd_Array1OfReal aKnots(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
    aKnots(i) = aD.p(i);
  myCurve  = new Law_BSpline(aPoles, aKnots, aMults, 3);
  myIsDone = Standard_True;
}

void Law_Interpolate::performPeriodic()
{
  Data                        aD(*this);
  const Standard_Integer      n  = myPoints->Length();
  const Standard_Real aPeriod = aD.p(n + 1) - aD.p(1);

  // A single value repeated over the period is taken as constant, so the slope is zero even after
  // a Load.
  if (n < 2)
  {
    aD.fl(1) = Standard_True;
    aD.t(1)  = 0.0;
  }
  else if (!aD.fl(1))
  {
    // The neighbours of the first value are taken across the seam, with the last one moved back a
    // period. For parameters 0, 1, 3 and closing 4, the parabola uses -1, 0 and 1.
    const Standard_Real aVals[3]   = {aD.v(n), aD.v(1), aD.v(2)};
    const Standard_Real aParams[3] = {aD.p(n) - aPeriod, aD.p(1), aD.p(2)};
    Standard_Real       aRes[2]    = {0.0, 0.0};
    PLib::EvalLagrange(aD.p(1), 1, 2, 1, aVals[0], aParams[0], aRes[0]);
    aD.t(1)  = aRes[1];
    aD.fl(1) = Standard_True;
  }

  Conditions                 aC;
  // The range is not clamped: the knots before it are those of its end moved back a period, and
  // the ones added last are those after its start moved forward. Both ends thus see the same knot
  // pattern.
  std::vector<Standard_Real> aFlat{aD.p(n) - aPeriod, aD.p(n) - aPeriod, aD.p(1), aD.p(1)};
  TColStd_Array1OfInteger    aMults(1, n + 1);
  aMults.Init(1);
  aMults(1) = aMults(n + 1) = 2;
  aC.Add(aD.p(1), 0, aD.v(1));
  aC.Add(aD.p(1), 1, aD.t(1));
  for (Standard_Integer i = 2; i <= n; ++i)
  {
    aC.Add(aD.p(i), 0, aD.v(i));
    aFlat.push_back(aD.p(i));
    if (aD.fl(i))
    {
      aC.Add(aD.p(i), 1, aD.t(i));
      aFlat.push_back(aD.p(i));
      ++aMults(i);
    }
  }
  // Repeating the first slope and value at the closing parameter makes the curve join itself with
  // C1 continuity.
  aC.Add(aD.p(n + 1), 1, aD.t(1));
  aC.Add(aD.p(n + 1), 0, aD.v(1));
  aFlat.insert(aFlat.end(), 2, aD.p(n + 1));
  aFlat.insert(aFlat.end(), 2, aD.p(2) + aPeriod);

  TColStd_Array1OfReal aPoles(1, aC.Size());
  if (!aC.Solve(3, aFlat, aPoles))
    return;
  // With equal end conditions and knot patterns, the last two poles repeat the first two and are
  // left out, as a periodic curve wraps around. For n = 3 without inner tangents, 6 solved poles
  // leave 4, which is 2 + 1 + 1, the multiplicities without the closing knot.
  TColStd_Array1OfReal aPeriodicPoles(1, aC.Size() - 2);
  for (Standard_Integer i = 1; i <= aPeriodicPoles.Length(); ++i)
    aPeriodicPoles(i) = aPoles(i);
  TColStd_Array1OfReal aKnots(1, n + 1);
  for (Standard_Integer i = 1; i <= n + 1; ++i)
    aKnots(i) = aD.p(i);
  myCurve  = new Law_BSpline(aPeriodicPoles, aKnots, aMults, 3, Standard_True);
  myIsDone = Standard_True;
}
