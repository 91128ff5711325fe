/*
 * Turns a crossing seen on two polygons into a parameter pair (u, v) on the curves themselves, by
 * solving C1(u) - C2(v) = 0 inside a box. Each public entry clears the flags and fills the start
 * point and the bounds, which the solving methods then read as shared state. Plain Newton steps
 * come first, and the bounded solver follows when they give up, except through PerformNewton. The
 * polygon entry also retries over wider boxes, from the same start point. Check NbRoots before
 * using Roots, because Root can hold an older or a rejected pair.
 */
#include <Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter.hxx>

#include <cmath>

namespace
{
const Standard_Integer THE_NB_ITERATIONS = 60;

// Newton steps tried before the bounded solver, and the sine of the angle
// between the tangents below which the curves count as parallel there.
const Standard_Integer THE_NB_NEWTON_STEPS = 12;
const Standard_Real    THE_MIN_SINE        = 1e-9;

// A section point at the start of the last segment is the end of the one
// before it; a segment number of 0 or less is the start of the polygon.
inline void clampOnPolygon(const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly,
                           Standard_Integer& theSeg, Standard_Real& theParam)
{
  // The order of the two tests matters for a polygon of one segment: (1, 0.0) becomes (0, 1.0)
  // here, and the next test turns that back into (1, 0.0). With 10 segments, (10, 0.0) becomes (9,
  // 1.0), which is the same point.
  if (theSeg >= thePoly.NbSegments() && theParam == 0.0)
  {
    theSeg   = theSeg - 1;
    theParam = 1.0;
  }
  if (theSeg <= 0)
  {
    theSeg   = 1;
    theParam = 0.0;
  }
}

// The first search box of one variable: the segment and one segment on
// each side, or the polygon end when that is nearer.
inline void firstBox(const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly,
                     const Standard_Integer theSeg, Standard_Real& theInf, Standard_Real& theSup)
{
  // For segment 5 of 10 the box runs from the start of segment 4 to the start of segment 7, which
  // is the end of segment 6. Segment 8 already takes the last kept parameter.
  theInf = theSeg <= 2 ? thePoly.FirstKeptParameter() : thePoly.ApproxParamOnCurve(theSeg - 1, 0.0);
  theSup = theSeg >= thePoly.NbSegments() - 2 ? thePoly.LastKeptParameter()
                                                : thePoly.ApproxParamOnCurve(theSeg + 2, 0.0);
}
} // namespace

// The tolerance is stored squared, so that it compares directly with a squared distance. The
// curves are kept by address and must outlive this object.
Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter(
    const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2, const Standard_Real Tol)
    : myC1(&C1),
      myC2(&C2),
      nbroots(0),
      myTol(Tol * Tol),
      FctDist(C1, C2),
      ToleranceVector(1, 2),
      BInfVector(1, 2),
      BSupVector(1, 2),
      StartingPoint(1, 2),
      Root(1, 2),
      myResidual(1, 2),
      anErrorOccurred(Standard_False),
      aSolveFailed(Standard_False)
{
  ToleranceVector(1) = Geom2dInt_Geom2dCurveTool::EpsX(C1);
  ToleranceVector(2) = Geom2dInt_Geom2dCurveTool::EpsX(C2);
  Root.Init(0.0);
}

void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::Perform(
    const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& Poly1,
    const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& Poly2, Standard_Integer& NumSegOn1,
    Standard_Integer& NumSegOn2, Standard_Real& ParamOnSeg1, Standard_Real& ParamOnSeg2)
{
  anErrorOccurred = Standard_False;
  aSolveFailed    = Standard_False;

  clampOnPolygon(Poly1, NumSegOn1, ParamOnSeg1);
  clampOnPolygon(Poly2, NumSegOn2, ParamOnSeg2);

  StartingPoint(1) = Poly1.ApproxParamOnCurve(NumSegOn1, ParamOnSeg1);
  StartingPoint(2) = Poly2.ApproxParamOnCurve(NumSegOn2, ParamOnSeg2);
  firstBox(Poly1, NumSegOn1, BInfVector(1), BSupVector(1));
  firstBox(Poly2, NumSegOn2, BInfVector(2), BSupVector(2));

  MathPerform();
  // Curve 2 is widened only after curve 1 has failed over its whole polygon and has its first box
  // back.
  if (nbroots == 0)
    Widen(Poly1, 1, NumSegOn1);
  if (nbroots == 0)
    Widen(Poly2, 2, NumSegOn2);

  anErrorOccurred = nbroots == 0 && aSolveFailed;
}

// The lower side is tried up to its end before the upper side. k is the distance in segments from
// theSeg; it is set to 0 at the polygon end, which makes that solve the last one of its loop.
void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::Widen(
    const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly, const Standard_Integer theVar,
    const Standard_Integer theSeg)
{
  const Standard_Integer aNbSeg = thePoly.NbSegments();
  const Standard_Real    aInf   = BInfVector(theVar);
  const Standard_Real    aSup   = BSupVector(theVar);

  Standard_Integer k = 1;
  do
  {
    k++;
    if (theSeg - k > 1)
      BInfVector(theVar) = thePoly.ApproxParamOnCurve(theSeg - k, 0.0);
    else
    {
      BInfVector(theVar) = thePoly.FirstKeptParameter();
      k                  = 0;
    }
    MathPerform();
    // After three single steps the distance jumps by half the segment number. From segment 10 the
    // lower bound takes the starts of segments 8, 7 and 6, then goes straight to the polygon
    // start.
    if (k > 3)
      k += theSeg / 2;
  } while (nbroots == 0 && k != 0);
  if (nbroots != 0)
    return;
  // The lower side found nothing, so its bound goes back before the upper side grows; the two
  // sides are not widened together.
  BInfVector(theVar) = aInf;

  k = 1;
  do
  {
    k++;
    if (theSeg + k >= aNbSeg - 1)
    {
      BSupVector(theVar) = thePoly.LastKeptParameter();
      k                  = 0;
    }
    else
      BSupVector(theVar) = thePoly.ApproxParamOnCurve(theSeg + k + 1, 0.0);
    MathPerform();
    // With 40 segments and theSeg at 10, the upper bound takes the starts of segments 13, 14, 15
    // and 32, then the polygon end.
    if (k > 3)
      k += (aNbSeg - theSeg) / 2 + 1;
  } while (nbroots == 0 && k != 0);
  BSupVector(theVar) = aSup;
}

void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::Perform(
    const Standard_Real Uo, const Standard_Real Vo, const Standard_Real UInf, const Standard_Real VInf,
    const Standard_Real USup, const Standard_Real VSup)
{
  start(Uo, Vo, UInf, VInf, USup, VSup);
  MathPerform();
  anErrorOccurred = nbroots == 0 && aSolveFailed;
}

void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::PerformNewton(
    const Standard_Real Uo, const Standard_Real Vo, const Standard_Real UInf, const Standard_Real VInf,
    const Standard_Real USup, const Standard_Real VSup)
{
  start(Uo, Vo, UInf, VInf, USup, VSup);
  nbroots = newtonInBox() ? 1 : 0;
}

void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::start(const Standard_Real Uo,
                                                                         const Standard_Real Vo,
                                                                         const Standard_Real UInf,
                                                                         const Standard_Real VInf,
                                                                         const Standard_Real USup,
                                                                         const Standard_Real VSup)
{
  anErrorOccurred  = Standard_False;
  aSolveFailed     = Standard_False;
  StartingPoint(1) = Uo;
  StartingPoint(2) = Vo;
  BInfVector(1)    = UInf;
  BInfVector(2)    = VInf;
  BSupVector(1)    = USup;
  BSupVector(2)    = VSup;
}

Standard_Boolean Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::newtonInBox()
{
  const Standard_Real u0 = BInfVector(1), u1 = BSupVector(1);
  const Standard_Real v0 = BInfVector(2), v1 = BSupVector(2);
  const Standard_Real aTolU = ToleranceVector(1), aTolV = ToleranceVector(2);
  Standard_Real       u = StartingPoint(1), v = StartingPoint(2);
  if (!(u0 <= u && u <= u1 && v0 <= v && v <= v1))
    return Standard_False;
  for (Standard_Integer k = 0; k < THE_NB_NEWTON_STEPS; k++)
  {
    gp_Pnt2d P1, P2;
    gp_Vec2d T1, T2;
    Geom2dInt_Geom2dCurveTool::D1(*myC1, u, P1, T1);
    Geom2dInt_Geom2dCurveTool::D1(*myC2, v, P2, T2);
    const Standard_Real fx = P1.X() - P2.X(), fy = P1.Y() - P2.Y();
    // T1 du - T2 dv = -F by Cramer's rule.
    const Standard_Real aDet = T2.X() * T1.Y() - T1.X() * T2.Y();
    // A zero tangent gives 0 > 0, which is false, so the negated test also prevents a division by
    // zero; a NaN is stopped the same way.
    if (!(std::abs(aDet) > THE_MIN_SINE * T1.Magnitude() * T2.Magnitude()))
      return Standard_False;
    const Standard_Real du = (fx * T2.Y() - T2.X() * fy) / aDet;
    const Standard_Real dv = (fx * T1.Y() - T1.X() * fy) / aDet;
    u += du;
    v += dv;
    if (!(u0 <= u && u <= u1 && v0 <= v && v <= v1))
      return Standard_False;
    // Small steps alone are not enough: the two curve points must also be close, compared as
    // squares. Root is overwritten even when that last check rejects the pair.
    if (std::abs(du) <= aTolU && std::abs(dv) <= aTolV)
    {
      Root(1) = u;
      Root(2) = v;
      FctDist.Value(Root, myResidual);
      return myResidual(1) * myResidual(1) + myResidual(2) * myResidual(2) <= myTol;
    }
  }
  return Standard_False;
}

void Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter::MathPerform()
{
  if (newtonInBox())
  {
    nbroots = 1;
    return;
  }
  if (!mySolver)
  {
    mySolver.emplace(FctDist, THE_NB_ITERATIONS);
    mySolver->SetTolerance(ToleranceVector);
  }
  // The Newton steps moved only local copies of the parameters, so this solver still begins at the
  // original start point.
  mySolver->Perform(FctDist, StartingPoint, BInfVector, BSupVector, Standard_False);
  // A solve that does not converge is remembered over all the boxes of one refinement. A converged
  // solve whose points lie too far apart gives no root but does not count as a failure.
  if (!mySolver->IsDone())
  {
    aSolveFailed = Standard_True;
    nbroots      = 0;
    return;
  }
  mySolver->Root(Root);
  nbroots = 1;
  FctDist.Value(Root, myResidual);
  if (myResidual(1) * myResidual(1) + myResidual(2) * myResidual(2) > myTol)
    nbroots = 0;
}
