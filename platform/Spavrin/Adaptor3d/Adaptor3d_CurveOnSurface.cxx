#include <Adaptor3d_CurveOnSurface.hxx>

#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax22d.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The affine map of the parameter plane of a plane onto the plane.
struct PlaneLift
{
  gp_XYZ O, X, Y;
  explicit PlaneLift(const gp_Pln& thePl)
      : O(thePl.Location().XYZ()), X(thePl.Position().XDirection().XYZ()), Y(thePl.Position().YDirection().XYZ())
  {
  }
  gp_Pnt point(const gp_Pnt2d& theP) const { return gp_Pnt(O + X * theP.X() + Y * theP.Y()); }
  gp_Dir dir(const gp_Dir2d& theD) const { return gp_Dir(X * theD.X() + Y * theD.Y()); }
  // The frame of a 2D conic: its X direction lifted, the normal such that
  // its Y direction lifts to the frame's Y.
  gp_Ax2 frame(const gp_Ax22d& theA) const
  {
    const gp_Dir aX = dir(theA.XDirection()), aY = dir(theA.YDirection());
    return gp_Ax2(point(theA.Location()), aX.Crossed(aY), aX);
  }
};

// Roots of f(t) = c(t) - theK in [theA, theB], c the U (theIndex 1) or V
// (2) coordinate of the 2D curve, by sampling and bisection.
void crossings(const Adaptor2d_Curve2d& theC, const Standard_Integer theIndex, const Standard_Real theK,
               const Standard_Real theA, const Standard_Real theB, std::vector<Standard_Real>& theRoots)
{
  if (theB <= theA)
    return;
  auto f = [&](const Standard_Real t) { return theC.Value(t).Coord(theIndex) - theK; };
  if (theC.GetType() == GeomAbs_Line)
  {
    const gp_Lin2d      aL = theC.Line();
    const Standard_Real aD = aL.Direction().Coord(theIndex);
    if (std::abs(aD) > gp::Resolution())
    {
      const Standard_Real t = (theK - aL.Location().Coord(theIndex)) / aD;
      if (t > theA && t < theB)
        theRoots.push_back(t);
    }
    return;
  }
  if (Precision::IsInfinite(theA) || Precision::IsInfinite(theB))
    return;
  const Standard_Integer aNb = 32;
  Standard_Real          t0 = theA, f0 = f(t0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real t1 = theA + (theB - theA) * i / aNb, f1 = f(t1);
    if (f0 == 0.0)
      theRoots.push_back(t0);
    else if (f0 * f1 < 0.0)
    {
      Standard_Real a = t0, b = t1, fa = f0;
      for (Standard_Integer k = 0; k < 200 && b - a > Precision::PConfusion() * 1e-3; ++k)
      {
        const Standard_Real m = 0.5 * (a + b), fm = f(m);
        if (fm == 0.0)
          a = b = m;
        else if (fa * fm < 0.0)
          b = m;
        else
        {
          a  = m;
          fa = fm;
        }
      }
      theRoots.push_back(0.5 * (a + b));
    }
    t0 = t1;
    f0 = f1;
  }
}
} // namespace

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface() : myType(GeomAbs_OtherCurve) {}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const Handle(Adaptor3d_HSurface)& theS)
    : myType(GeomAbs_OtherCurve)
{
  Load(theS);
}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const Handle(Adaptor2d_HCurve2d)& theC,
                                                   const Handle(Adaptor3d_HSurface)& theS)
    : myType(GeomAbs_OtherCurve)
{
  Load(theC, theS);
}

void Adaptor3d_CurveOnSurface::Load(const Handle(Adaptor3d_HSurface)& theS)
{
  mySurface = theS;
  evalKind();
}

void Adaptor3d_CurveOnSurface::Load(const Handle(Adaptor2d_HCurve2d)& theC)
{
  myCurve = theC;
  evalKind();
}

void Adaptor3d_CurveOnSurface::Load(const Handle(Adaptor2d_HCurve2d)& theC, const Handle(Adaptor3d_HSurface)& theS)
{
  myCurve   = theC;
  mySurface = theS;
  evalKind();
}

void Adaptor3d_CurveOnSurface::evalKind()
{
  myType = GeomAbs_OtherCurve;
  myBezier.Nullify();
  myBSpline.Nullify();
  if (myCurve.IsNull() || mySurface.IsNull() || mySurface->GetType() != GeomAbs_Plane)
    return;
  const PlaneLift aLift(mySurface->Plane());
  switch (myCurve->GetType())
  {
    case GeomAbs_Line: {
      const gp_Lin2d aL = myCurve->Line();
      myLin             = gp_Lin(aLift.point(aL.Location()), aLift.dir(aL.Direction()));
      myType            = GeomAbs_Line;
      break;
    }
    case GeomAbs_Circle: {
      const gp_Circ2d aC = myCurve->Circle();
      myCirc             = gp_Circ(aLift.frame(aC.Axis()), aC.Radius());
      myType             = GeomAbs_Circle;
      break;
    }
    case GeomAbs_Ellipse: {
      const gp_Elips2d aE = myCurve->Ellipse();
      myElips             = gp_Elips(aLift.frame(aE.Axis()), aE.MajorRadius(), aE.MinorRadius());
      myType              = GeomAbs_Ellipse;
      break;
    }
    case GeomAbs_Hyperbola: {
      const gp_Hypr2d aH = myCurve->Hyperbola();
      myHypr             = gp_Hypr(aLift.frame(aH.Axis()), aH.MajorRadius(), aH.MinorRadius());
      myType             = GeomAbs_Hyperbola;
      break;
    }
    case GeomAbs_Parabola: {
      const gp_Parab2d aP = myCurve->Parabola();
      myParab             = gp_Parab(aLift.frame(aP.Axis()), aP.Focal());
      myType              = GeomAbs_Parabola;
      break;
    }
    case GeomAbs_BezierCurve: {
      const Handle(Geom2d_BezierCurve) aB  = myCurve->Bezier();
      const TColgp_Array1OfPnt2d&      aP2 = aB->Poles();
      TColgp_Array1OfPnt               aP3(1, aP2.Length());
      for (Standard_Integer i = 1; i <= aP2.Length(); ++i)
        aP3(i) = aLift.point(aP2(aP2.Lower() + i - 1));
      if (aB->IsRational())
      {
        TColStd_Array1OfReal aW(1, aP2.Length());
        aB->Weights(aW);
        myBezier = new Geom_BezierCurve(aP3, aW);
      }
      else
        myBezier = new Geom_BezierCurve(aP3);
      myType = GeomAbs_BezierCurve;
      break;
    }
    case GeomAbs_BSplineCurve: {
      const Handle(Geom2d_BSplineCurve) aB  = myCurve->BSpline();
      const TColgp_Array1OfPnt2d&       aP2 = aB->Poles();
      TColgp_Array1OfPnt                aP3(1, aP2.Length());
      for (Standard_Integer i = 1; i <= aP2.Length(); ++i)
        aP3(i) = aLift.point(aP2(aP2.Lower() + i - 1));
      if (aB->IsRational())
      {
        TColStd_Array1OfReal aW(1, aP2.Length());
        aB->Weights(aW);
        myBSpline = new Geom_BSplineCurve(aP3, aW, aB->Knots(), aB->Multiplicities(), aB->Degree(),
                                          aB->IsPeriodic(), Standard_False);
      }
      else
        myBSpline = new Geom_BSplineCurve(aP3, aB->Knots(), aB->Multiplicities(), aB->Degree(), aB->IsPeriodic());
      myType = GeomAbs_BSplineCurve;
      break;
    }
    default:
      break;
  }
}

void Adaptor3d_CurveOnSurface::check() const
{
  if (myCurve.IsNull() || mySurface.IsNull())
    Standard_NullObject::Raise("Adaptor3d_CurveOnSurface: curve or surface not loaded");
}

Standard_Real Adaptor3d_CurveOnSurface::FirstParameter() const
{
  if (myCurve.IsNull())
    Standard_NullObject::Raise("Adaptor3d_CurveOnSurface: no curve");
  return myCurve->FirstParameter();
}

Standard_Real Adaptor3d_CurveOnSurface::LastParameter() const
{
  if (myCurve.IsNull())
    Standard_NullObject::Raise("Adaptor3d_CurveOnSurface: no curve");
  return myCurve->LastParameter();
}

GeomAbs_Shape Adaptor3d_CurveOnSurface::Continuity() const
{
  check();
  return std::min({myCurve->Continuity(), mySurface->UContinuity(), mySurface->VContinuity()});
}

void Adaptor3d_CurveOnSurface::breaks(const GeomAbs_Shape S, std::vector<Standard_Real>& theBreaks) const
{
  check();
  theBreaks.clear();
  const Adaptor2d_Curve2d& aC = myCurve->Curve2d();
  const Standard_Integer   aNbC = aC.NbIntervals(S);
  TColStd_Array1OfReal     aTC(1, aNbC + 1);
  aC.Intervals(aTC, S);
  for (Standard_Integer i = 2; i <= aNbC; ++i)
    theBreaks.push_back(aTC(i));
  // The surface's interval bounds inside its box, crossed by the 2D curve.
  for (Standard_Integer aDir = 1; aDir <= 2; ++aDir)
  {
    const Standard_Integer aNbS = aDir == 1 ? mySurface->NbUIntervals(S) : mySurface->NbVIntervals(S);
    if (aNbS < 2)
      continue;
    TColStd_Array1OfReal aTS(1, aNbS + 1);
    if (aDir == 1)
      mySurface->UIntervals(aTS, S);
    else
      mySurface->VIntervals(aTS, S);
    for (Standard_Integer k = 2; k <= aNbS; ++k)
      for (Standard_Integer i = 1; i <= aNbC; ++i)
        crossings(aC, aDir, aTS(k), aTC(i), aTC(i + 1), theBreaks);
  }
  std::sort(theBreaks.begin(), theBreaks.end());
  // Merge close values and drop those at the ends.
  const Standard_Real        aTol = Precision::PConfusion();
  const Standard_Real        aF = aTC(1), aL = aTC(aNbC + 1);
  std::vector<Standard_Real> aKept;
  for (const Standard_Real t : theBreaks)
    if (t > aF + aTol && t < aL - aTol && (aKept.empty() || t - aKept.back() > aTol))
      aKept.push_back(t);
  theBreaks.swap(aKept);
}

Standard_Integer Adaptor3d_CurveOnSurface::NbIntervals(const GeomAbs_Shape S) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(S, aBreaks);
  return static_cast<Standard_Integer>(aBreaks.size()) + 1;
}

void Adaptor3d_CurveOnSurface::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  std::vector<Standard_Real> aBreaks;
  breaks(S, aBreaks);
  if (T.Length() < static_cast<Standard_Integer>(aBreaks.size()) + 2)
    Standard_OutOfRange::Raise("Adaptor3d_CurveOnSurface::Intervals: array too short");
  Standard_Integer i = T.Lower();
  T(i++)             = FirstParameter();
  for (const Standard_Real aB : aBreaks)
    T(i++) = aB;
  T(i) = LastParameter();
}

Handle(Adaptor3d_HCurve) Adaptor3d_CurveOnSurface::Trim(const Standard_Real First, const Standard_Real Last,
                                                         const Standard_Real Tol) const
{
  check();
  return new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(myCurve->Trim(First, Last, Tol), mySurface));
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsClosed() const
{
  check();
  const Standard_Real aF = FirstParameter(), aL = LastParameter();
  if (Precision::IsInfinite(aF) || Precision::IsInfinite(aL))
    return Standard_False;
  return Value(aF).Distance(Value(aL)) <= Precision::Confusion();
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsPeriodic() const
{
  check();
  return myCurve->IsPeriodic();
}

Standard_Real Adaptor3d_CurveOnSurface::Period() const
{
  check();
  return myCurve->Period();
}

gp_Pnt Adaptor3d_CurveOnSurface::Value(const Standard_Real U) const
{
  gp_Pnt aP;
  D0(U, aP);
  return aP;
}

void Adaptor3d_CurveOnSurface::D0(const Standard_Real U, gp_Pnt& P) const
{
  check();
  const gp_Pnt2d aUV = myCurve->Value(U);
  mySurface->D0(aUV.X(), aUV.Y(), P);
}

void Adaptor3d_CurveOnSurface::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  check();
  gp_Pnt2d aUV;
  gp_Vec2d aT;
  myCurve->D1(U, aUV, aT);
  gp_Vec aSu, aSv;
  mySurface->D1(aUV.X(), aUV.Y(), P, aSu, aSv);
  V.SetLinearForm(aT.X(), aSu, aT.Y(), aSv);
}

void Adaptor3d_CurveOnSurface::D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const
{
  check();
  gp_Pnt2d aUV;
  gp_Vec2d aT1, aT2;
  myCurve->D2(U, aUV, aT1, aT2);
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
  mySurface->D2(aUV.X(), aUV.Y(), P, aSu, aSv, aSuu, aSvv, aSuv);
  const Standard_Real du = aT1.X(), dv = aT1.Y();
  V1.SetLinearForm(du, aSu, dv, aSv);
  V2.SetXYZ(aSuu.XYZ() * (du * du) + aSuv.XYZ() * (2.0 * du * dv) + aSvv.XYZ() * (dv * dv)
            + aSu.XYZ() * aT2.X() + aSv.XYZ() * aT2.Y());
}

void Adaptor3d_CurveOnSurface::D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const
{
  check();
  gp_Pnt2d aUV;
  gp_Vec2d aT1, aT2, aT3;
  myCurve->D3(U, aUV, aT1, aT2, aT3);
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv;
  mySurface->D3(aUV.X(), aUV.Y(), P, aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv);
  const Standard_Real u1 = aT1.X(), v1 = aT1.Y(), u2 = aT2.X(), v2 = aT2.Y();
  V1.SetLinearForm(u1, aSu, v1, aSv);
  V2.SetXYZ(aSuu.XYZ() * (u1 * u1) + aSuv.XYZ() * (2.0 * u1 * v1) + aSvv.XYZ() * (v1 * v1) + aSu.XYZ() * u2
            + aSv.XYZ() * v2);
  V3.SetXYZ(aSuuu.XYZ() * (u1 * u1 * u1) + aSuuv.XYZ() * (3.0 * u1 * u1 * v1) + aSuvv.XYZ() * (3.0 * u1 * v1 * v1)
            + aSvvv.XYZ() * (v1 * v1 * v1) + aSuu.XYZ() * (3.0 * u1 * u2) + aSuv.XYZ() * (3.0 * (u1 * v2 + u2 * v1))
            + aSvv.XYZ() * (3.0 * v1 * v2) + aSu.XYZ() * aT3.X() + aSv.XYZ() * aT3.Y());
}

gp_Vec Adaptor3d_CurveOnSurface::DN(const Standard_Real U, const Standard_Integer N) const
{
  gp_Pnt aP;
  gp_Vec aV1, aV2, aV3;
  switch (N)
  {
    case 1:
      D1(U, aP, aV1);
      return aV1;
    case 2:
      D2(U, aP, aV1, aV2);
      return aV2;
    case 3:
      D3(U, aP, aV1, aV2, aV3);
      return aV3;
    default:
      Standard_OutOfRange::Raise("Adaptor3d_CurveOnSurface::DN: order outside 1..3");
  }
}

Standard_Real Adaptor3d_CurveOnSurface::Resolution(const Standard_Real R3d) const
{
  check();
  const Standard_Real aR2d = std::min(mySurface->UResolution(R3d), mySurface->VResolution(R3d));
  return myCurve->Resolution(aR2d);
}

gp_Lin Adaptor3d_CurveOnSurface::Line() const
{
  if (myType != GeomAbs_Line)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Line");
  return myLin;
}

gp_Circ Adaptor3d_CurveOnSurface::Circle() const
{
  if (myType != GeomAbs_Circle)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Circle");
  return myCirc;
}

gp_Elips Adaptor3d_CurveOnSurface::Ellipse() const
{
  if (myType != GeomAbs_Ellipse)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Ellipse");
  return myElips;
}

gp_Hypr Adaptor3d_CurveOnSurface::Hyperbola() const
{
  if (myType != GeomAbs_Hyperbola)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Hyperbola");
  return myHypr;
}

gp_Parab Adaptor3d_CurveOnSurface::Parabola() const
{
  if (myType != GeomAbs_Parabola)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Parabola");
  return myParab;
}

Standard_Integer Adaptor3d_CurveOnSurface::Degree() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->Degree();
  if (myType == GeomAbs_BezierCurve)
    return myBezier->Degree();
  Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Degree");
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsRational() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->IsRational();
  if (myType == GeomAbs_BezierCurve)
    return myBezier->IsRational();
  return Standard_False;
}

Standard_Integer Adaptor3d_CurveOnSurface::NbPoles() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->NbPoles();
  if (myType == GeomAbs_BezierCurve)
    return myBezier->NbPoles();
  Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::NbPoles");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbKnots() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::NbKnots");
  return myBSpline->NbKnots();
}

Handle(Geom_BezierCurve) Adaptor3d_CurveOnSurface::Bezier() const
{
  if (myType != GeomAbs_BezierCurve)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::Bezier");
  return myBezier;
}

Handle(Geom_BSplineCurve) Adaptor3d_CurveOnSurface::BSpline() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("Adaptor3d_CurveOnSurface::BSpline");
  return myBSpline;
}
