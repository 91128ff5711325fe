#include <GeomInt_IntSS_CurveDeviation.hxx>

#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The widening of the largest sampled deviation that covers the stretches
// between samples.
constexpr Standard_Real THE_MARGIN = 1.25;

// Samples per knot span of the curve and per unit of its order: the
// deviation of a fitted span swings about as often as its order, and twice
// that many samples see its largest swing to within a few percent.
constexpr Standard_Integer THE_PER_ORDER = 2;

// Points of a curve read, for a non-rational, non-periodic B-spline, from
// the polynomial of the knot span that holds the parameter, built when the
// parameter leaves the span last used (once per span for parameters that
// go up); from the curve itself otherwise.
template <class CurveT, class BSplineT, class PoleT>
class SpanPoints
{
public:
  explicit SpanPoints(const Standard_Handle<CurveT>& theC)
      : myC(theC), myBS(cached(theC)), myCache(myPoles[0], 1, myBS != nullptr ? myBS->Degree() + 1 : 1)
  {
  }

  SpanPoints(const SpanPoints&)            = delete;
  SpanPoints& operator=(const SpanPoints&) = delete;

  PoleT Value(const Standard_Real theT)
  {
    if (myBS == nullptr)
      return myC->Value(theT);
    if (!(theT >= myLo && theT <= myHi))
      locate(theT);
    PoleT aP;
    BSplCLib::CacheD0(theT, myBS->Degree(), myMid, myLen, myCache, nullptr, aP);
    return aP;
  }

private:
  static constexpr Standard_Integer THE_MAX_ORDER = 26;

  static const BSplineT* cached(const Standard_Handle<CurveT>& theC)
  {
    const BSplineT* aBS = dynamic_cast<const BSplineT*>(theC.get());
    if (aBS == nullptr || aBS->IsRational() || aBS->IsPeriodic() || aBS->Degree() >= THE_MAX_ORDER)
      return nullptr;
    return aBS;
  }

  void locate(const Standard_Real theT)
  {
    const TColStd_Array1OfReal& aK = myBS->KnotSequence();
    const Standard_Integer      p  = myBS->Degree();
    // The span between the largest knot at most theT and the next one, the
    // end spans answering beyond the curve's range.
    const Standard_Real* aFirst = aK.begin() + p;
    const Standard_Real* aLast  = aK.end() - p - 1;
    const Standard_Real* anUp   = std::upper_bound(aFirst + 1, aLast, theT);
    myHi                        = *anUp;
    myLo                        = *(anUp - 1);
    myLen                       = myHi - myLo;
    myMid                       = 0.5 * (myLo + myHi);
    BSplCLib::BuildCache(myMid, myLen, Standard_False, p, aK, myBS->Poles(), nullptr, myCache, nullptr);
  }

  const Standard_Handle<CurveT>& myC;
  const BSplineT*                myBS;
  PoleT                          myPoles[THE_MAX_ORDER];
  TCollection_Array1<PoleT>      myCache; // the polynomial, held in myPoles
  Standard_Real                  myLo = 1.0, myHi = 0.0, myMid = 0.0, myLen = 1.0;
};

// Foot of a point on one surface by Gauss-Newton steps on the squared
// distance, the parameters kept inside the bounds of a non-periodic
// direction.
class LocalFoot
{
public:
  explicit LocalFoot(const Adaptor3d_Surface& theS)
      : myS(theS), myUPer(theS.IsUPeriodic()), myVPer(theS.IsVPeriodic()), myU1(theS.FirstUParameter()),
        myU2(theS.LastUParameter()), myV1(theS.FirstVParameter()), myV2(theS.LastVParameter())
  {
  }

  // Moves (theU, theV) to the foot of theP and returns the distance of theP
  // to the nearest surface point met on the way.
  Standard_Real Perform(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const
  {
    clamp(theU, theV);
    Standard_Real aBest = DBL_MAX, aBestU = theU, aBestV = theV;
    auto          aKeep = [&](const Standard_Real theD) {
      if (theD < aBest)
      {
        aBest  = theD;
        aBestU = theU;
        aBestV = theV;
      }
    };
    gp_Pnt aQ;
    gp_Vec aSu, aSv;
    for (int anIter = 0; anIter < 16; ++anIter)
    {
      myS.D1(theU, theV, aQ, aSu, aSv);
      const gp_XYZ        aR    = theP.XYZ() - aQ.XYZ();
      const Standard_Real aDist = std::sqrt(aR.SquareModulus());
      aKeep(aDist);
      const Standard_Real a = aSu.SquareMagnitude(), b = aSu.Dot(aSv), c = aSv.SquareMagnitude();
      const Standard_Real aDet = a * c - b * b;
      if (!(aDet > 1e-24 * a * c) || aDist == 0.0)
        break;
      const Standard_Real f = aSu.XYZ().Dot(aR), g = aSv.XYZ().Dot(aR);
      Standard_Real       aU = theU + (c * f - b * g) / aDet, aV = theV + (a * g - b * f) / aDet;
      clamp(aU, aV);
      // The step along the surface: once it is small against the distance,
      // the point reached is the foot to far below the distance's own size.
      const gp_XYZ        aW    = aSu.XYZ() * (aU - theU) + aSv.XYZ() * (aV - theV);
      const Standard_Real aStep = std::sqrt(aW.SquareModulus());
      if (aStep <= 1e-3 * aDist || aStep < 1e-15)
        break;
      theU = aU;
      theV = aV;
      // The point reached against its linear model: their gap, of second
      // order in the step, bounds what the next step would move along the
      // surface; small against the distance, it leaves the distance
      // settled to a small fraction of a percent.
      const gp_XYZ aModel = aQ.XYZ() + aW;
      myS.D0(theU, theV, aQ);
      const Standard_Real aNew = theP.Distance(aQ);
      aKeep(aNew);
      if (std::sqrt((aQ.XYZ() - aModel).SquareModulus()) <= 0.05 * aNew)
        break;
    }
    theU = aBestU;
    theV = aBestV;
    return aBest;
  }

private:
  void clamp(Standard_Real& theU, Standard_Real& theV) const
  {
    if (!myUPer)
      theU = std::min(std::max(theU, myU1), myU2);
    if (!myVPer)
      theV = std::min(std::max(theV, myV1), myV2);
  }

  const Adaptor3d_Surface& myS;
  Standard_Boolean         myUPer, myVPer;
  Standard_Real            myU1, myU2, myV1, myV2;
};
} // namespace

void GeomInt_IntSS_CurveDeviation::Perform(const Adaptor3d_Surface& theS1, const Adaptor3d_Surface& theS2,
                                           const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                           const Handle(Geom2d_Curve)& theC2d2, const Handle(IntPatch_WLine)& theWL,
                                           const Standard_Integer theI1, const Standard_Integer theI2,
                                           Standard_Real& theDev3d, Standard_Real& theDev2d)
{
  theDev3d = theDev2d = 0.0;
  if (theC3d.IsNull())
    return;
  const LocalFoot            aFoot[2]  = {LocalFoot(theS1), LocalFoot(theS2)};
  const Handle(Geom2d_Curve) aC2d[2]   = {theC2d1, theC2d2};
  Standard_Real              aUV[2][2] = {{0.0, 0.0}, {0.0, 0.0}}, aPrev[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  if (!theWL.IsNull() && theI1 >= 1 && theI1 <= theWL->PointCount())
  {
    theWL->PointAt(theI1).ParametersOnS1(aUV[0][0], aUV[0][1]);
    theWL->PointAt(theI1).ParametersOnS2(aUV[1][0], aUV[1][1]);
  }
  for (int s = 0; s < 2; ++s)
  {
    aPrev[s][0] = aUV[s][0];
    aPrev[s][1] = aUV[s][1];
  }

  SpanPoints<Geom_Curve, Geom_BSplineCurve, gp_Pnt>         aOn3d(theC3d);
  SpanPoints<Geom2d_Curve, Geom2d_BSplineCurve, gp_Pnt2d> aOn2d[2] = {
      SpanPoints<Geom2d_Curve, Geom2d_BSplineCurve, gp_Pnt2d>(aC2d[0]),
      SpanPoints<Geom2d_Curve, Geom2d_BSplineCurve, gp_Pnt2d>(aC2d[1])};
  Standard_Real aMax3d = 0.0, aMax2d = 0.0;
  auto          aMeasure = [&](const Standard_Real theT) {
    const gp_Pnt aP = aOn3d.Value(theT);
    for (int s = 0; s < 2; ++s)
    {
      Standard_Real aU = 0.0, aV = 0.0;
      gp_Pnt2d      aOnC2d;
      if (!aC2d[s].IsNull())
      {
        aOnC2d = aOn2d[s].Value(theT);
        aU     = aOnC2d.X();
        aV     = aOnC2d.Y();
      }
      else
      {
        // The previous foot moved on by the last step.
        aU = 2.0 * aUV[s][0] - aPrev[s][0];
        aV = 2.0 * aUV[s][1] - aPrev[s][1];
      }
      aMax3d = std::max(aMax3d, aFoot[s].Perform(aP, aU, aV));
      if (!aC2d[s].IsNull())
        aMax2d = std::max(aMax2d, aOnC2d.Distance(gp_Pnt2d(aU, aV)));
      aPrev[s][0] = aUV[s][0];
      aPrev[s][1] = aUV[s][1];
      aUV[s][0]   = aU;
      aUV[s][1]   = aV;
    }
  };

  // The spans of the curve, each sampled evenly.
  const Standard_Real aF = theC3d->FirstParameter(), aL = theC3d->LastParameter();
  const Geom_BSplineCurve* aBS = dynamic_cast<const Geom_BSplineCurve*>(theC3d.get());
  const Standard_Integer   aNbSpans = aBS != nullptr ? std::max(1, aBS->NbKnots() - 1) : 1;
  const Standard_Integer   aNbPerSpan =
      aBS != nullptr ? THE_PER_ORDER * (aBS->Degree() + 1) : std::max(16, 4 * (theI2 - theI1));
  Standard_Boolean isFirst = Standard_True;
  for (Standard_Integer i = 1; i <= aNbSpans; ++i)
  {
    const Standard_Real aT1 = aBS != nullptr ? std::max(aF, aBS->Knot(i)) : aF;
    const Standard_Real aT2 = aBS != nullptr ? std::min(aL, aBS->Knot(i + 1)) : aL;
    if (!(aT2 > aT1))
      continue;
    for (Standard_Integer k = isFirst ? 0 : 1; k <= aNbPerSpan; ++k)
      aMeasure(k == aNbPerSpan ? aT2 : aT1 + (aT2 - aT1) * k / aNbPerSpan);
    isFirst = Standard_False;
  }
  theDev3d = THE_MARGIN * aMax3d;
  theDev2d = THE_MARGIN * aMax2d;
}
