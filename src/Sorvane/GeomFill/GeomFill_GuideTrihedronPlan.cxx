/*
 * Builds a moving frame whose normal points to where the plane perpendicular to the path cuts the
 * guide. SetCurve runs Init, which intersects that plane with the guide at sample parameters and
 * stores the pairs (path parameter, guide parameter) in Pole. D0 and D1 take the tangent from a
 * Frenet law, interpolate a starting value in Pole and refine it by root finding in
 * findGuidePoint. A missed intersection is recorded in myStatus, which Init resets.
 */
#include <GeomFill_GuideTrihedronPlan.hxx>

#include <ElCLib.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomFill_PlanFunc.hxx>
#include <Geom_Plane.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <gp.hxx>
#include <math_FunctionRoot.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_GuideTrihedronPlan, GeomFill_TrihedronWithGuide)

namespace
{
// v brought within half a period T of r.
void alignOnPeriod(const Standard_Real r, const Standard_Real T, Standard_Real& v)
{
  // Truncation leaves a gap smaller than one period, so a single further shift is enough. With r =
  // 6, T = 6.28 and v = 0.1, k is 0, the gap -5.9 is below -3.14, and v becomes 6.38.
  const Standard_Real k = std::trunc((v - r) / T);
  v -= k * T;
  if (v - r > T / 2.0)
    v -= T;
  else if (v - r < -T / 2.0)
    v += T;
}

// The frame is built on the path's tangent, which is one order less smooth than the path, so a
// frame of class C1 needs the path's C2 intervals. Shapes not listed fall back to CN.
GeomAbs_Shape oneOrderUp(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_C0:
      return GeomAbs_C1;
    case GeomAbs_C1:
      return GeomAbs_C2;
    case GeomAbs_C2:
      return GeomAbs_C3;
    default:
      return GeomAbs_CN;
  }
}
} // namespace

GeomFill_GuideTrihedronPlan::GeomFill_GuideTrihedronPlan(const Handle(Adaptor3d_HCurve)& theGuide)
    : X(1, 1, 0.0),
      XTol(1, 1, 0.0),
      Inf(1, 1, 0.0),
      Sup(1, 1, 0.0),
      frenet(new GeomFill_Frenet()),
      myNbPts(20),
      myStatus(GeomFill_LawOk)
{
  myGuide = theGuide;
  myTrimG = theGuide;
  Pole    = new TColgp_HArray2OfPnt2d(1, 1, 1, myNbPts);
  // The parameter step on the guide that corresponds to a distance of 1e-6 in space, used as the
  // root tolerance.
  XTol(1) = theGuide->Resolution(1.0e-6);
}

void GeomFill_GuideTrihedronPlan::SetCurve(const Handle(Adaptor3d_HCurve)& thePath)
{
  myCurve = thePath;
  if (!thePath.IsNull())
    Init();
}

Handle(GeomFill_TrihedronLaw) GeomFill_GuideTrihedronPlan::Copy() const
{
  Handle(GeomFill_GuideTrihedronPlan) aCopy = new GeomFill_GuideTrihedronPlan(myGuide);
  aCopy->SetCurve(myCurve);
  return aCopy;
}

Handle(Adaptor3d_HCurve) GeomFill_GuideTrihedronPlan::Guide() const
{
  return myGuide;
}

void GeomFill_GuideTrihedronPlan::Init()
{
  myStatus              = GeomFill_LawOk;
  const Standard_Real f = myCurve->FirstParameter(), l = myCurve->LastParameter();
  frenet->SetCurve(myCurve);

  const Standard_Real gF = myGuide->FirstParameter(), gL = myGuide->LastParameter();
  // For a guide on [0, 10], aDelta is 5: the root search may range over [-5, 15], and a
  // non-periodic guide is cut at -0.05 and 10.05 so that planes passing just at its ends still
  // meet it.
  const Standard_Real aDelta = (gL - gF) / 2.0;
  Inf(1)                     = gF - aDelta;
  Sup(1)                     = gL + aDelta;
  const Standard_Boolean isPeriodic = myGuide->IsPeriodic();
  myTrimG = isPeriodic ? myGuide : myGuide->Trim(gF - aDelta / 100.0, gL + aDelta / 100.0, aDelta * 1.0e-7);

  const Standard_Real    aJump = aDelta / 3.0;
  Standard_Real          w     = 0.0;
  IntCurveSurface_HInter anInter;
  gp_Vec                 T, N, B;
  for (Standard_Integer i = 1; i <= myNbPts; ++i)
  {
    const Standard_Real t = ((myNbPts - i) * f + (i - 1) * l) / (myNbPts - 1);
    const gp_Pnt        P = myCurve->Value(t);
    frenet->D0(t, T, N, B);
    Handle(GeomAdaptor_HSurface) aPlane = new GeomAdaptor_HSurface(new Geom_Plane(P, gp_Dir(T)));
    anInter.Perform(myTrimG, aPlane);
    if (!anInter.IsDone() || anInter.NbPoints() == 0)
    {
      // When the plane misses, the guide end nearer to the previous w is taken, so the table stays
      // filled and the loop goes on. With ends 0 and 10 and w = 8, the result is 10.
      w        = std::abs(gL - w) > std::abs(gF - w) ? gF : gL;
      myStatus = GeomFill_PlaneMissesGuide;
    }
    else
    {
      // Of several intersections, the one closest to the path point is kept.
      Standard_Integer aBest = 1;
      Standard_Real    aDist = P.Distance(anInter.Point(1).Pnt());
      for (Standard_Integer j = 2; j <= anInter.NbPoints(); ++j)
      {
        const Standard_Real aD = P.Distance(anInter.Point(j).Pnt());
        if (aD < aDist)
        {
          aDist = aD;
          aBest = j;
        }
      }
      w = anInter.Point(aBest).W();
    }
    // On a closed guide, w can jump by a period between neighbouring samples, and interpolating
    // across that jump would give a meaningless start. The previous pole must already be stored,
    // hence i > 1; w may then leave the guide's own range.
    if (i > 1 && isPeriodic && std::abs(w - Pole->Value(1, i - 1).Y()) > aJump)
      alignOnPeriod(Pole->Value(1, i - 1).Y(), myGuide->Period(), w);
    Pole->SetValue(1, i, gp_Pnt2d(t, w));
  }
}

// Finds by bisection the two neighbouring samples around Param and interpolates w between them. A
// Param outside the table ends up in the first or last segment and is extrapolated from it.
void GeomFill_GuideTrihedronPlan::InitX(const Standard_Real Param)
{
  const Standard_Integer n  = Pole->RowLength();
  Standard_Integer       lo = 1, hi = n;
  if (Param == Pole->Value(1, 1).X())
    hi = 2;
  if (Param == Pole->Value(1, hi).X())
    lo = hi - 1;
  while (lo + 1 != hi)
  {
    const Standard_Integer mid = (lo + hi) / 2;
    const Standard_Real    x   = Pole->Value(1, mid).X();
    if (Param > x)
      lo = mid;
    else if (Param < x)
      hi = mid;
    else
    {
      lo = mid;
      hi = mid + 1;
    }
  }
  const gp_Pnt2d&     aLo = Pole->Value(1, lo);
  const gp_Pnt2d&     aHi = Pole->Value(1, hi);
  const Standard_Real d   = aHi.X() - aLo.X();
  // Between samples (2, 5) and (4, 9), Param 2.5 gives 5 * 1.5 / 2 + 9 * 0.5 / 2 = 6. Samples
  // closer than 1e-7 would make the division unstable, so their mean is used.
  X(1) = d > 1.0e-7 ? aLo.Y() * (aHi.X() - Param) / d + aHi.Y() * (Param - aLo.X()) / d : 0.5 * (aLo.Y() + aHi.Y());
  // Poles aligned by Init can lie outside the guide's range, so the interpolated value is brought
  // back into one period.
  if (myGuide->IsPeriodic())
    X(1) = ElCLib::InPeriod(X(1), myGuide->FirstParameter(), myGuide->LastParameter());
}

Standard_Boolean GeomFill_GuideTrihedronPlan::findGuidePoint(const Standard_Real Param, const gp_Pnt& P,
                                                             const gp_Vec& Tangent, Standard_Real& theW)
{
  // Sets X(1), the starting value of the root search, so it has to precede it.
  InitX(Param);
  GeomFill_PlanFunc aFunc(P, Tangent, myGuide);
  math_FunctionRoot aRoot(aFunc, X(1), XTol(1), Inf(1), Sup(1), 50);
  if (!aRoot.IsDone())
  {
    // The status outlasts this call: a later success leaves it as it is, and only a new Init sets
    // it back to GeomFill_LawOk.
    myStatus = GeomFill_PlaneMissesGuide;
    return Standard_False;
  }
  theW = aRoot.Root();
  return Standard_True;
}

Standard_Boolean GeomFill_GuideTrihedronPlan::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                                 gp_Vec& BiNormal)
{
  const gp_Pnt P = myCurve->Value(Param);
  // Only the Frenet tangent is kept; the normal and binormal are replaced once the guide point is
  // known, and not at all when the search fails.
  frenet->D0(Param, Tangent, Normal, BiNormal);
  Standard_Real w;
  if (!findGuidePoint(Param, P, Tangent, w))
    return Standard_False;
  const gp_Pnt G    = myTrimG->Value(w);
  myCurPointOnGuide = G;
  Normal            = gp_Vec(P, G).Normalized();
  BiNormal          = Tangent.Crossed(Normal).Normalized();
  return Standard_True;
}

Standard_Boolean GeomFill_GuideTrihedronPlan::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                                 gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                                 gp_Vec& DBiNormal)
{
  gp_Pnt P;
  gp_Vec aTo;
  myCurve->D1(Param, P, aTo);
  frenet->D1(Param, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal);
  Standard_Real w;
  if (!findGuidePoint(Param, P, Tangent, w))
    return Standard_False;
  gp_Pnt G;
  gp_Vec aTG;
  myTrimG->D1(w, G, aTG);
  myCurPointOnGuide = G;

  GeomFill_PlanFunc aFunc(P, Tangent, myGuide);
  Standard_Real     Ew, Et;
  aFunc.Derivative(w, Ew);
  // Ew is the divisor of w' below; where it vanishes the root has no defined rate along the path,
  // so the method gives up.
  if (std::abs(Ew) <= gp::Resolution())
  {
    myStatus = GeomFill_PlaneMissesGuide;
    return Standard_False;
  }
  aFunc.DEDT(w, aTo, DTangent, Et);
  // The root keeps E(w, t) = 0 along the path, so Ew w' + Et = 0. With Ew = 2 and Et = -1, w' is
  // 0.5.
  const Standard_Real aWPrime = -Et / Ew;

  gp_Vec        n(P, G);
  Standard_Real d = n.Magnitude();
  // Keeps the divisions by d defined when the path and guide points coincide; n is then left
  // almost null instead of unit.
  if (d < 1.0e-12)
    d = 1.0;
  n /= d;
  Normal          = n;
  BiNormal        = Tangent.Crossed(Normal);
  const gp_Vec dn = aWPrime * aTG - aTo;
  // Dropping the component along n leaves the turning of the unit normal; dividing by d scales it,
  // so the same guide motion turns a distant normal less.
  DNormal         = (dn - (n * dn) * n) / d;
  DBiNormal       = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  return Standard_True;
}

Standard_Boolean GeomFill_GuideTrihedronPlan::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                                 gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                                 gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                                 gp_Vec& D2BiNormal)
{
  // These values describe the Frenet frame, not the guided one of D0 and D1, and the answer is
  // false on each call.
  frenet->D2(Param, Tangent, DTangent, D2Tangent, Normal, DNormal, D2Normal, BiNormal, DBiNormal, D2BiNormal);
  return Standard_False;
}

Standard_Integer GeomFill_GuideTrihedronPlan::NbIntervals(const GeomAbs_Shape S) const
{
  // Must use the same shifted order as Intervals, or the array sized from this count would not
  // fit. Only the path's breaks are counted.
  return myCurve->NbIntervals(oneOrderUp(S));
}

void GeomFill_GuideTrihedronPlan::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myCurve->Intervals(T, oneOrderUp(S));
}

void GeomFill_GuideTrihedronPlan::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  sampledMean(myCurve->FirstParameter(), myCurve->LastParameter(), ATangent, ANormal, ABiNormal);
}

Standard_Boolean GeomFill_GuideTrihedronPlan::IsConstant() const
{
  if (myCurve->GetType() != GeomAbs_Line || myGuide->GetType() != GeomAbs_Line)
    return Standard_False;
  // Two lines with the same direction keep the guide point at a fixed offset from the path point,
  // so the frame does not turn. Lines running in opposite directions have an angle of pi and
  // answer false.
  return myCurve->Line().Direction().Angle(myGuide->Line().Direction()) < 1.0e-12;
}
