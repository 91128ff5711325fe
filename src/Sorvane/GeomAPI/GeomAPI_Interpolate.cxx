#include <GeomAPI_Interpolate.hxx>

#include <BSplCLib.hxx>
#include <Standard_BlockDeleter.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

namespace
{
// The smallest positive normal double: the least spacing of parameters.
constexpr Standard_Real THE_TINY = 2.2250738585072014e-308;

// Consecutive points at least theTol apart (equality passes); the closing
// pair (last, first) too when theClosed.
Standard_Boolean spacingOk(const TColgp_Array1OfPnt& thePoints, const Standard_Real theTol,
                           const Standard_Boolean theClosed)
{
  const Standard_Real    aTol2 = theTol * theTol;
  const gp_Pnt* const    aP    = thePoints.begin();
  const Standard_Integer aNb   = thePoints.Length();
  Standard_Boolean       anOk  = Standard_True;
  auto                   aStep = [&](const Standard_Integer i, const Standard_Integer j) {
    anOk &= aP[i].SquareDistance(aP[j]) >= aTol2;
  };
  for (Standard_Integer i = 0; i + 1 < aNb; ++i)
    aStep(i, i + 1);
  if (theClosed)
    aStep(aNb - 1, 0);
  return anOk;
}

Standard_Boolean parametersOk(const TColStd_Array1OfReal& theParams)
{
  for (Standard_Integer i = theParams.Lower(); i < theParams.Upper(); ++i)
    if (!(theParams(i + 1) - theParams(i) >= THE_TINY))
      return Standard_False;
  return Standard_True;
}

// Every tangent whose flag is true at least theTol long; the two arrays
// walked in step from their first indices.
Standard_Boolean tangentsOk(const TColgp_Array1OfVec& theTangents, const TColStd_Array1OfBoolean& theFlags,
                            const Standard_Real theTol)
{
  const Standard_Real aTol2 = theTol * theTol;
  for (Standard_Integer k = 0; k < theTangents.Length(); ++k)
    if (theFlags(theFlags.Lower() + k) && !(theTangents(theTangents.Lower() + k).SquareMagnitude() >= aTol2))
      return Standard_False;
  return Standard_True;
}

Standard_Real sumOfAbs(const gp_Vec& theV)
{
  return std::abs(theV.X()) + std::abs(theV.Y()) + std::abs(theV.Z());
}

// The derivative at theU of the polynomial of degree D through theP[0 .. D]
// at the parameters theT[0 .. D]: the Newton form of the divided
// differences, nested from its last term with its first derivative beside
// it.  Parameters not all distinct give a zero vector.
template <int D>
gp_Vec newtonSlope(const Standard_Real theU, const gp_Pnt* theP, const Standard_Real* theT)
{
  for (Standard_Integer i = 0; i <= D; ++i)
    for (Standard_Integer j = i + 1; j <= D; ++j)
      if (theT[i] == theT[j])
        return gp_Vec(0.0, 0.0, 0.0);
  Standard_Real aDiff[D + 1][3];
  for (Standard_Integer i = 0; i <= D; ++i)
  {
    aDiff[i][0] = theP[i].X();
    aDiff[i][1] = theP[i].Y();
    aDiff[i][2] = theP[i].Z();
  }
  for (Standard_Integer aLevel = 1; aLevel <= D; ++aLevel)
    for (Standard_Integer i = D; i >= aLevel; --i)
    {
      const Standard_Real aDen = theT[i] - theT[i - aLevel];
      for (Standard_Integer d = 0; d < 3; ++d)
        aDiff[i][d] = (aDiff[i][d] - aDiff[i - 1][d]) / aDen;
    }
  Standard_Real aValue[3] = {aDiff[D][0], aDiff[D][1], aDiff[D][2]}, aSlope[3] = {0.0, 0.0, 0.0};
  for (Standard_Integer k = D - 1; k >= 0; --k)
  {
    const Standard_Real aH = theU - theT[k];
    for (Standard_Integer d = 0; d < 3; ++d)
      aSlope[d] = aValue[d] + aH * aSlope[d];
    for (Standard_Integer d = 0; d < 3; ++d)
      aValue[d] = aDiff[k][d] + aH * aValue[d];
  }
  return gp_Vec(aSlope[0], aSlope[1], aSlope[2]);
}

// The collocation system of one call: its rows (value, parameter and
// derivative order) and its knots (with their multiplicities, and the flat
// sequence).  The arrays lie in one block of the kernel's allocator, which
// keeps its memory warm from call to call, so that a call through many
// points faults in no fresh pages.
class Collocation
{
public:
  Collocation(const Standard_Integer theNbRows, const Standard_Integer theNbKnots, const Standard_Integer theNbFlat)
      : myBlock(Standard_BlockDeleter::Make<char>(bytes(theNbRows, theNbKnots, theNbFlat))),
        myValues(*pnts(theNbRows), 1, theNbRows),
        myParams(*reals(theNbRows, 0), 1, theNbRows),
        myKnots(*reals(theNbRows, theNbRows), 1, theNbKnots),
        myFlat(*reals(theNbRows, theNbRows + theNbKnots), 1, theNbFlat),
        myOrders(*ints(theNbRows, theNbKnots, theNbFlat, 0), 1, theNbRows),
        myMults(*ints(theNbRows, theNbKnots, theNbFlat, theNbRows), 1, theNbKnots)
  {
  }

  Collocation(const Collocation&)            = delete;
  Collocation& operator=(const Collocation&) = delete;

  // The rows, knots and flat knots are added in their order, as many as
  // the block was made for.
  void add(const gp_XYZ& theValue, const Standard_Real theU, const Standard_Integer theOrder)
  {
    myValues.begin()[myNbRows].SetXYZ(theValue);
    myParams.begin()[myNbRows] = theU;
    myOrders.begin()[myNbRows] = theOrder;
    ++myNbRows;
  }

  void knot(const Standard_Real theU, const Standard_Integer theMult)
  {
    myKnots.begin()[myNbKnots] = theU;
    myMults.begin()[myNbKnots] = theMult;
    ++myNbKnots;
  }

  void flat(const Standard_Real theU, const Standard_Integer theTimes)
  {
    for (Standard_Integer i = 0; i < theTimes; ++i)
      myFlat.begin()[myNbFlat++] = theU;
  }

  // theNb points at their parameters, each a row of order 0 and a simple
  // knot: the inner points of a curve without tangents, copied as blocks
  // (added one at a time, the counts would be stored and read again at
  // every point, since the arrays might hold them).
  void inner(const gp_Pnt* thePoints, const Standard_Real* theU, const Standard_Integer theNb)
  {
    const std::size_t aNb = static_cast<std::size_t>(theNb);
    std::memcpy(static_cast<void*>(myValues.begin() + myNbRows), thePoints, sizeof(gp_Pnt) * aNb);
    std::memcpy(myParams.begin() + myNbRows, theU, sizeof(Standard_Real) * aNb);
    std::fill_n(myOrders.begin() + myNbRows, aNb, 0);
    std::memcpy(myKnots.begin() + myNbKnots, theU, sizeof(Standard_Real) * aNb);
    std::fill_n(myMults.begin() + myNbKnots, aNb, 1);
    std::memcpy(myFlat.begin() + myNbFlat, theU, sizeof(Standard_Real) * aNb);
    myNbRows += theNb;
    myNbKnots += theNb;
    myNbFlat += theNb;
  }

private:
  // The block: the points, then the reals (parameters, knots, flat knots),
  // then the integers (orders, multiplicities).
  static Standard_Size bytes(const Standard_Integer theNbRows, const Standard_Integer theNbKnots,
                             const Standard_Integer theNbFlat)
  {
    return sizeof(gp_Pnt) * theNbRows + sizeof(Standard_Real) * (theNbRows + theNbKnots + theNbFlat)
           + sizeof(Standard_Integer) * (theNbRows + theNbKnots);
  }

  gp_Pnt* pnts(const Standard_Integer theNbRows)
  {
    // gp_Pnt is trivially copyable and destructible: its items are made in
    // place and need no destruction.
    gp_Pnt* aPnts = reinterpret_cast<gp_Pnt*>(myBlock.get());
    for (Standard_Integer i = 0; i < theNbRows; ++i)
      new (aPnts + i) gp_Pnt();
    return aPnts;
  }

  Standard_Real* reals(const Standard_Integer theNbRows, const Standard_Integer theOffset) const
  {
    return reinterpret_cast<Standard_Real*>(myBlock.get() + sizeof(gp_Pnt) * theNbRows) + theOffset;
  }

  Standard_Integer* ints(const Standard_Integer theNbRows, const Standard_Integer theNbKnots,
                         const Standard_Integer theNbFlat, const Standard_Integer theOffset) const
  {
    return reinterpret_cast<Standard_Integer*>(reals(theNbRows, theNbRows + theNbKnots + theNbFlat)) + theOffset;
  }

  Standard_BlockDeleter::Block<char> myBlock;

public:
  TColgp_Array1OfPnt      myValues;
  TColStd_Array1OfReal    myParams;
  TColStd_Array1OfReal    myKnots;
  TColStd_Array1OfReal    myFlat;
  TColStd_Array1OfInteger myOrders;
  TColStd_Array1OfInteger myMults;
  Standard_Integer        myNbRows  = 0;
  Standard_Integer        myNbKnots = 0;
  Standard_Integer        myNbFlat  = 0;
};
} // namespace

GeomAPI_Interpolate::GeomAPI_Interpolate(const Handle(TColgp_HArray1OfPnt)& Points,
                                         const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False),
      myNb(0)
{
  if (Points.IsNull() || Points->Length() < 2)
    Standard_ConstructionError::Raise("");
  const Standard_Integer aNb = Points->Length();
  myNb                       = aNb;
  myParameters               = new TColStd_HArray1OfReal(1, myPeriodic ? aNb + 1 : aNb);
  Standard_Real* const aU    = myParameters->ChangeArray1().begin();
  // The chords with the spacing test, their roots summed in the order of
  // the points in the same pass.  A square beyond the normal doubles (seen
  // by the least and largest squares) takes the distance that scales its
  // coordinates: the sums are then made again, the same way but for those.
  const gp_Pnt* const    aP    = Points->Array1().begin();
  const Standard_Integer aNbU  = myParameters->Length();
  const Standard_Real    aTol2 = Tolerance * Tolerance;
  Standard_Boolean       anOk  = Standard_True;
  Standard_Real          aLeast = DBL_MAX, aLargest = 0.0, aSum = 0.0;
#if defined(__SSE2__)
  // x and y in the two lanes of the vector unit, z beside them: the same
  // squares summed in the same order, and the root without the library's
  // error path (a negative square cannot come).  The spacing test is that
  // of the least square, and of the sum of the roots, which a square that
  // is not a number leaves not a number (the least passes such squares
  // over; the roots of the others are never negative).
  static_assert(sizeof(gp_Pnt) == 3 * sizeof(Standard_Real), "points of three packed coordinates");
  const Standard_Real* const aC = reinterpret_cast<const Standard_Real*>(aP);
  __m128d aLeastV = _mm_set_sd(std::numeric_limits<Standard_Real>::infinity()), aLargestV = _mm_setzero_pd();
  __m128d aSumV   = _mm_setzero_pd();
  auto    aChord  = [&](const __m128d theXY, const __m128d theZ, const __m128d theXY2, const __m128d theZ2,
                    const Standard_Integer k) {
    const __m128d aDXY = _mm_sub_pd(theXY, theXY2), aDZ = _mm_sub_sd(theZ, theZ2);
    const __m128d aSq  = _mm_mul_pd(aDXY, aDXY);
    const __m128d aD2  = _mm_add_sd(_mm_add_sd(aSq, _mm_unpackhi_pd(aSq, aSq)), _mm_mul_sd(aDZ, aDZ));
    aLeastV            = _mm_min_sd(aD2, aLeastV);
    aLargestV          = _mm_max_sd(aD2, aLargestV);
    aSumV              = _mm_add_sd(aSumV, _mm_sqrt_sd(aD2, aD2));
    _mm_store_sd(aU + k, aSumV);
  };
  __m128d aPrevXY = _mm_loadu_pd(aC), aPrevZ = _mm_load_sd(aC + 2);
  for (Standard_Integer k = 1; k < aNb; ++k)
  {
    const __m128d aXY = _mm_loadu_pd(aC + 3 * k), aZ = _mm_load_sd(aC + 3 * k + 2);
    aChord(aPrevXY, aPrevZ, aXY, aZ, k);
    aPrevXY = aXY;
    aPrevZ  = aZ;
  }
  if (aNbU > aNb)
    aChord(aPrevXY, aPrevZ, _mm_loadu_pd(aC), _mm_load_sd(aC + 2), aNb);
  aLeast       = _mm_cvtsd_f64(aLeastV);
  aLargest     = _mm_cvtsd_f64(aLargestV);
  aSum         = _mm_cvtsd_f64(aSumV);
  anOk         = aLeast >= aTol2 && aSum == aSum;
#else
  auto aChord = [&](const gp_Pnt& theA, const gp_Pnt& theB, const Standard_Integer k) {
    const Standard_Real aD2 = theA.SquareDistance(theB);
    anOk &= aD2 >= aTol2;
    aLeast   = std::min(aLeast, aD2);
    aLargest = std::max(aLargest, aD2);
    aSum += std::sqrt(aD2);
    aU[k] = aSum;
  };
  // The points read once each, into locals that the stores leave alone.
  gp_Pnt aPrev = aP[0];
  for (Standard_Integer k = 1; k < aNb; ++k)
  {
    const gp_Pnt aCur = aP[k];
    aChord(aPrev, aCur, k);
    aPrev = aCur;
  }
  if (aNbU > aNb)
    aChord(aPrev, aP[0], aNb);
#endif
  // A square that is not a number fails the spacing test.
  if (!anOk)
    Standard_ConstructionError::Raise("");
  aU[0] = 0.0;
  if (!(aLeast >= DBL_MIN && aLargest <= DBL_MAX))
  {
    aSum = 0.0;
    for (Standard_Integer k = 1; k < aNbU; ++k)
    {
      const gp_Pnt&       aA  = aP[k - 1];
      const gp_Pnt&       aB  = aP[k < aNb ? k : 0];
      const Standard_Real aD2 = aA.SquareDistance(aB);
      aSum += aD2 >= DBL_MIN && aD2 <= DBL_MAX ? std::sqrt(aD2) : aA.Distance(aB);
      aU[k] = aSum;
    }
  }
}

GeomAPI_Interpolate::GeomAPI_Interpolate(const Handle(TColgp_HArray1OfPnt)&   Points,
                                         const Handle(TColStd_HArray1OfReal)& Parameters,
                                         const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance)
    : myTolerance(Tolerance),
      myPoints(Points),
      myIsDone(Standard_False),
      myParameters(Parameters),
      myPeriodic(PeriodicFlag),
      myTangentRequest(Standard_False),
      myNb(0)
{
  if (Points.IsNull() || Points->Length() < 2)
    Standard_ConstructionError::Raise("");
  myNb                      = Points->Length();
  const Standard_Boolean aOk = spacingOk(Points->Array1(), Tolerance, PeriodicFlag);
  if (Parameters.IsNull() || Parameters->Length() != (myPeriodic ? myNb + 1 : myNb))
    Standard_ConstructionError::Raise("");
  if (!aOk)
    Standard_ConstructionError::Raise("");
  if (!parametersOk(Parameters->Array1()))
    Standard_ConstructionError::Raise("");
}

void GeomAPI_Interpolate::Load(const gp_Vec& InitialTangent, const gp_Vec& FinalTangent, const Standard_Boolean Scale)
{
  myTangentRequest = Standard_True;
  tangentArrays();
  setFlag(1);
  setFlag(myNb);
  myTangents->SetValue(1, InitialTangent);
  myTangents->SetValue(myNb, FinalTangent);
  if (!tangentsOk(myTangents->Array1(), myFlags->Array1(), myTolerance))
    Standard_ConstructionError::Raise("");
  if (Scale)
    scaleTangents();
}

void GeomAPI_Interpolate::Load(const TColgp_Array1OfVec&               Tangents,
                               const Handle(TColStd_HArray1OfBoolean)& TangentFlags, const Standard_Boolean Scale)
{
  if (TangentFlags.IsNull())
    Standard_ConstructionError::Raise("");
  myTangentRequest = Standard_True;
  // Refused, the flags are still taken, beside the tangents there were.
  if (Tangents.Length() != myNb || TangentFlags->Length() != myNb
      || !tangentsOk(Tangents, TangentFlags->Array1(), myTolerance))
  {
    tangentArrays();
    myFlags = TangentFlags;
    Standard_ConstructionError::Raise("");
  }
  myFlags    = TangentFlags;
  myTangents = new TColgp_HArray1OfVec(1, myNb);
  for (Standard_Integer k = 1; k <= myNb; ++k)
    myTangents->SetValue(k, Tangents(Tangents.Lower() + k - 1));
  if (Scale)
    scaleTangents();
}

gp_Vec GeomAPI_Interpolate::lagrangeDerivative(const Standard_Real theU, const Standard_Integer theDegree,
                                               const Standard_Integer theFirst) const
{
  const gp_Pnt* const       aP = myPoints->Array1().begin() + (theFirst - 1);
  const Standard_Real* const aT = myParameters->Array1().begin() + (theFirst - 1);
  switch (theDegree)
  {
    case 1:
      return newtonSlope<1>(theU, aP, aT);
    case 2:
      return newtonSlope<2>(theU, aP, aT);
    default:
      return newtonSlope<3>(theU, aP, aT);
  }
}

void GeomAPI_Interpolate::tangentArrays()
{
  if (!myFlags.IsNull())
    return;
  myTangents = new TColgp_HArray1OfVec(1, myNb);
  myTangents->Init(gp_Vec(0.0, 0.0, 0.0));
  myFlags = new TColStd_HArray1OfBoolean(1, myNb);
  myFlags->Init(Standard_False);
}

Standard_Boolean GeomAPI_Interpolate::isFree(const Standard_Integer k) const
{
  return myFlags.IsNull() || !flag(k);
}

gp_Vec GeomAPI_Interpolate::estimated(const Standard_Integer k, const gp_Vec& theTangent)
{
  if (!myFlags.IsNull())
  {
    setFlag(k);
    myTangents->SetValue(k, theTangent);
  }
  return theTangent;
}

// Each flagged tangent takes the size, in the sum of absolute coordinates,
// of the derivative of the polynomial through the points around it: the
// window of degree + 1 points starts one point before the tangent's, held
// inside the point range.
void GeomAPI_Interpolate::scaleTangents()
{
  const Standard_Integer aDegree = myNb == 2 ? 1 : 2;
  for (Standard_Integer k = 1; k <= myNb; ++k)
  {
    if (!flag(k))
      continue;
    const Standard_Integer aFirst = std::clamp(k - 1, 1, myNb - aDegree);
    const gp_Vec           aD     = lagrangeDerivative(param(k), aDegree, aFirst);
    const gp_Vec&          aT     = myTangents->Value(k);
    const Standard_Real    aST    = sumOfAbs(aT);
    // A zero tangent (accepted by a tolerance of zero) has no direction to
    // keep.
    if (aST > 0.0)
      myTangents->SetValue(k, aT * (sumOfAbs(aD) / aST));
  }
}

void GeomAPI_Interpolate::Perform()
{
  if (myPeriodic)
    performPeriodic();
  else
    performNonPeriodic();
}

void GeomAPI_Interpolate::solve(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                                const TColStd_Array1OfReal& theParams, const TColStd_Array1OfInteger& theOrders,
                                TColgp_Array1OfPnt& theValues, const TColStd_Array1OfReal& theKnots,
                                const TColStd_Array1OfInteger& theMults, const Standard_Integer theNbPoles)
{
  Standard_Integer anInversion = 0;
  BSplCLib::Interpolate(theDegree, theFlatKnots, theParams, theOrders, theValues, anInversion);
  if (anInversion != 0)
    return;
  // The first theNbPoles solved rows are the poles, read where they lie.
  const TColgp_Array1OfPnt aPoles(theValues(theValues.Lower()), 1, theNbPoles);
  myCurve  = new Geom_BSplineCurve(aPoles, theKnots, theMults, theDegree, myPeriodic);
  myIsDone = Standard_True;
}

// Two points without tangents: the segment between them, or when periodic
// the closed polygon there and back (knots p1, p2, p3).
void GeomAPI_Interpolate::polygon()
{
  const Standard_Integer  aNbKnots = myPeriodic ? 3 : 2;
  TColgp_Array1OfPnt      aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  aPoles(1) = point(1);
  aPoles(2) = point(2);
  for (Standard_Integer k = 1; k <= aNbKnots; ++k)
    aKnots(k) = param(k);
  aMults.Init(myPeriodic ? 1 : 2);
  myCurve  = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1, myPeriodic);
  myIsDone = Standard_True;
}

void GeomAPI_Interpolate::performNonPeriodic()
{
  const Standard_Integer N = myNb;
  if (!myTangentRequest && N == 2)
  {
    polygon();
    return;
  }
  if (!myTangentRequest && N == 3)
  {
    Collocation aS(3, 2, 6);
    for (Standard_Integer k = 1; k <= 3; ++k)
      aS.add(point(k).XYZ(), param(k), 0);
    aS.knot(param(1), 3);
    aS.knot(param(3), 3);
    aS.flat(param(1), 3);
    aS.flat(param(3), 3);
    solve(2, aS.myFlat, aS.myParams, aS.myOrders, aS.myValues, aS.myKnots, aS.myMults, 3);
    return;
  }

  // Cubic.  The free end tangents are estimated from the points at that
  // end; with two points the chord gives them.
  gp_Vec aT1, aTN;
  if (N >= 3)
  {
    const Standard_Integer aDegree = N == 3 ? 2 : 3;
    aT1 = isFree(1) ? estimated(1, lagrangeDerivative(param(1), aDegree, 1)) : myTangents->Value(1);
    aTN = isFree(N) ? estimated(N, lagrangeDerivative(param(N), aDegree, N - aDegree)) : myTangents->Value(N);
  }
  else
  {
    const gp_Vec aChord = gp_Vec(point(1), point(2)) / (param(2) - param(1));
    aT1                 = isFree(1) ? aChord : myTangents->Value(1);
    aTN                 = isFree(2) ? aChord : myTangents->Value(2);
  }

  Standard_Integer aNbInner = 0;
  if (myTangentRequest)
    for (Standard_Integer k = 2; k < N; ++k)
      aNbInner += flag(k) ? 1 : 0;
  const Standard_Integer M = N + 2 + aNbInner;
  Collocation            aS(M, N, M + 4);
  aS.add(point(1).XYZ(), param(1), 0);
  aS.add(aT1.XYZ(), param(1), 1);
  aS.knot(param(1), 4);
  aS.flat(param(1), 4);
  if (myTangentRequest)
    for (Standard_Integer k = 2; k < N; ++k)
    {
      const Standard_Boolean aTangent = flag(k);
      aS.add(point(k).XYZ(), param(k), 0);
      if (aTangent)
        aS.add(myTangents->Value(k).XYZ(), param(k), 1);
      aS.knot(param(k), aTangent ? 2 : 1);
      aS.flat(param(k), aTangent ? 2 : 1);
    }
  else
  {
    // The common case: one row and one simple knot per inner point.
    aS.inner(myPoints->Array1().begin() + 1, myParameters->Array1().begin() + 1, N - 2);
  }
  aS.add(aTN.XYZ(), param(N), 1);
  aS.add(point(N).XYZ(), param(N), 0);
  aS.knot(param(N), 4);
  aS.flat(param(N), 4);
  solve(3, aS.myFlat, aS.myParams, aS.myOrders, aS.myValues, aS.myKnots, aS.myMults, M);
}

void GeomAPI_Interpolate::performPeriodic()
{
  const Standard_Integer N = myNb;
  if (!myTangentRequest && N == 2)
  {
    polygon();
    return;
  }

  // The seam tangent, when free, is estimated from the first points.
  const gp_Vec aT1 = N >= 3 && isFree(1) ? estimated(1, lagrangeDerivative(param(1), N == 3 ? 2 : 3, 1))
                                         : myTangents->Value(1);
  const Standard_Real    aPeriod = param(N + 1) - param(1);
  Standard_Integer       aNbTgt = 0;
  if (myTangentRequest)
    for (Standard_Integer k = 2; k <= N; ++k)
      aNbTgt += flag(k) ? 1 : 0;
  const Standard_Integer M = N + 3 + aNbTgt;
  Collocation            aS(M, N + 1, M + 4);
  aS.add(point(1).XYZ(), param(1), 0);
  aS.add(aT1.XYZ(), param(1), 1);
  aS.flat(param(N) - aPeriod, 2);
  aS.flat(param(1), 2);
  aS.knot(param(1), 2);
  for (Standard_Integer k = 2; k <= N; ++k)
  {
    const Standard_Boolean aTangent = myTangentRequest && flag(k);
    aS.add(point(k).XYZ(), param(k), 0);
    if (aTangent)
      aS.add(myTangents->Value(k).XYZ(), param(k), 1);
    aS.knot(param(k), aTangent ? 2 : 1);
    aS.flat(param(k), aTangent ? 2 : 1);
  }
  aS.add(aT1.XYZ(), param(N + 1), 1);
  aS.add(point(1).XYZ(), param(N + 1), 0);
  aS.knot(param(N + 1), 2);
  aS.flat(param(N + 1), 2);
  aS.flat(param(2) + aPeriod, 2);
  solve(3, aS.myFlat, aS.myParams, aS.myOrders, aS.myValues, aS.myKnots, aS.myMults, M - 2);
}

const Handle(Geom_BSplineCurve)& GeomAPI_Interpolate::Curve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise(" ");
  return myCurve;
}
