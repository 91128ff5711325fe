/*
 * Presents the projection of a curve onto a plane, along a fixed direction, as a curve of its own.
 * Load picks a method by the type of the source: it builds an exact line, conic, Bezier or
 * B-spline when the image has that form with the required parametrization, and otherwise fits a
 * B-spline. The outcome is kept as myResult with its type in myType, and the evaluators and typed
 * accessors answer from these two. Range, continuity, intervals and periodicity come mainly from
 * the source curve, so Load must come before such queries.
 */
#include <ProjLib_ProjectOnPlane.hxx>

#include <Approx_FitAndDivide.hxx>
#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ProjLib_FitPieces.hxx>
#include <ProjLib_OnPlane.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace
{
// Whether two vectors make a right angle within Precision::Angular().
Standard_Boolean isPerpendicular(const gp_Vec& theA, const gp_Vec& theB)
{
  // gp_Vec::Angle raises on a null vector, so callers look at the lengths before asking for the
  // angle.
  return std::fabs(M_PI / 2.0 - theA.Angle(theB)) <= Precision::Angular();
}
} // namespace

// GeomAbs_OtherCurve marks an object without a result; the typed accessors raise in this state
// instead of reaching the null myResult.
ProjLib_ProjectOnPlane::ProjLib_ProjectOnPlane()
    : myKeepParam(Standard_False),
      myFirstPar(0.0),
      myLastPar(0.0),
      myTolerance(0.0),
      myType(GeomAbs_OtherCurve),
      myIsApprox(Standard_False)
{
}

// Without a direction the projection is orthogonal, along the normal of the plane.
ProjLib_ProjectOnPlane::ProjLib_ProjectOnPlane(const gp_Ax3& Pl) : ProjLib_ProjectOnPlane()
{
  myPlane     = Pl;
  myDirection = Pl.Direction();
}

// D must not be parallel to the plane, as no projection along it would exist.
ProjLib_ProjectOnPlane::ProjLib_ProjectOnPlane(const gp_Ax3& Pl, const gp_Dir& D) : ProjLib_ProjectOnPlane()
{
  myPlane     = Pl;
  myDirection = D;
}

// The adaptor spans the full natural range of theC, even when the source is an arc; the bounds of
// the arc are still reported by FirstParameter and LastParameter, from the source.
void ProjLib_ProjectOnPlane::setResult(const Handle(Geom_Curve)& theC, const GeomAbs_CurveType theType)
{
  myResult = new GeomAdaptor_HCurve(theC);
  myType   = theType;
}

// Used for lines, whose natural range is infinite and has to be cut to the projected segment.
void ProjLib_ProjectOnPlane::setResult(const Handle(Geom_Curve)& theC, const GeomAbs_CurveType theType,
                                       const Standard_Real theFirst, const Standard_Real theLast)
{
  myResult = new GeomAdaptor_HCurve(theC, theFirst, theLast);
  myType   = theType;
}

// Can be called again for another curve: type and approximation flag are reset before the new
// projection. Tolerance is used only to detect a collapsed axis of a circle or ellipse.
void ProjLib_ProjectOnPlane::Load(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tolerance,
                                  const Standard_Boolean KeepParametrization)
{
  myCurve     = C;
  myTolerance = Tolerance;
  myType      = GeomAbs_OtherCurve;
  myIsApprox  = Standard_False;

  const GeomAbs_CurveType aType = myCurve->GetType();
  // Only a line can give up its parametrization. For the other types the image is built so that a
  // parameter of the source names the projected point, whatever the caller asked for.
  myKeepParam                   = aType == GeomAbs_Line ? KeepParametrization : Standard_True;
  switch (aType)
  {
    case GeomAbs_Line:
      projectLine();
      break;
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
      projectCircleOrEllipse();
      break;
    case GeomAbs_Hyperbola:
      projectHyperbola();
      break;
    case GeomAbs_Parabola:
      projectParabola();
      break;
    case GeomAbs_BezierCurve: {
      const Handle(Geom_BezierCurve) aSource = myCurve->Bezier();
      Handle(Geom_BezierCurve)       aCopy   = Handle(Geom_BezierCurve)::DownCast(aSource->Copy());
      // A parallel projection is affine, so moving the poles moves the whole curve exactly, and
      // the weights stay as they are. The work is done on a copy to leave the source curve
      // unchanged.
      for (Standard_Integer i = 1; i <= aSource->NbPoles(); ++i)
        aCopy->SetPole(i, ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aSource->Pole(i)));
      setResult(aCopy, GeomAbs_BezierCurve);
      break;
    }
    case GeomAbs_BSplineCurve: {
      const Handle(Geom_BSplineCurve) aSource = myCurve->BSpline();
      Handle(Geom_BSplineCurve)       aCopy   = Handle(Geom_BSplineCurve)::DownCast(aSource->Copy());
      // As for Bezier curves; knots and multiplicities are kept too, so the parameter does not
      // change.
      for (Standard_Integer i = 1; i <= aSource->NbPoles(); ++i)
        aCopy->SetPole(i, ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aSource->Pole(i)));
      setResult(aCopy, GeomAbs_BSplineCurve);
      break;
    }
    default:
      approximate();
      break;
  }
}

// aSpeed is the length of the image of the unit direction, that is, how far the projected point
// moves per unit of the source parameter. It separates three cases: collapse to a point, same
// parameter, and a scaled parameter.
void ProjLib_ProjectOnPlane::projectLine()
{
  const gp_Lin        aLin = myCurve->Line();
  const gp_Vec        aXc  = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aLin.Direction()));
  const gp_Pnt        anA  = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aLin.Location());
  const Standard_Real aF = myCurve->FirstParameter(), aL = myCurve->LastParameter();
  const Standard_Real aSpeed = aXc.Magnitude();
  if (aSpeed < Precision::Confusion())
  {
    // Along the direction: the whole line goes to one point.
    TColgp_Array1OfPnt      aPoles(1, 2);
    // A line needs a direction and there is none here, so the point is expressed as a degree 1
    // B-spline with two equal poles. Two knots of multiplicity 2 match exactly two poles (4 - 1 -
    // 1 = 2), and the source range is preserved.
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aPoles.Init(anA);
    aKnots(1) = aF;
    aKnots(2) = aL;
    aMults.Init(2);
    myFirstPar = aF;
    myLastPar  = aL;
    setResult(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1, Standard_False), GeomAbs_BSplineCurve);
    return;
  }
  if (std::fabs(aSpeed - 1.0) < Precision::Confusion())
  {
    // Parallel to the plane: the parameter is the source's.
    myFirstPar = aF;
    myLastPar  = aL;
    setResult(new Geom_Line(anA, gp_Dir(aXc)), GeomAbs_Line, aF, aL);
    return;
  }
  const gp_Dir       aDir(aXc);
  Handle(Geom_Line) aLine = new Geom_Line(anA, aDir);
  const gp_Pnt aP1 = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, myCurve->Value(aF));
  const gp_Pnt aP2 = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, myCurve->Value(aL));
  // These are arc lengths along the image, measured from the projected origin. With aSpeed 0.5, a
  // source range of [2, 10] becomes [1, 5].
  myFirstPar       = gp_Vec(aDir).Dot(gp_Vec(anA, aP1));
  myLastPar        = gp_Vec(aDir).Dot(gp_Vec(anA, aP2));
  if (!myKeepParam)
  {
    setResult(aLine, GeomAbs_Line, myFirstPar, myLastPar);
    return;
  }
  // A Geom_Line always advances by one unit per parameter, so it cannot carry the source
  // parametrization at another speed. The segment is turned into a B-spline and its knots are
  // mapped linearly onto [aF, aL]: in the example above, knots 1 and 5 become 2 and 10, and the
  // points stay in place. GetType then answers B-spline, not line.
  Handle(Geom_TrimmedCurve) aTrimmed = new Geom_TrimmedCurve(aLine, myFirstPar, myLastPar);
  Handle(Geom_BSplineCurve) aBS      = GeomConvert::CurveToBSplineCurve(aTrimmed, Convert_TgtThetaOver2);
  TColStd_Array1OfReal      aKnots(1, aBS->NbKnots());
  aBS->Knots(aKnots);
  BSplCLib::Reparametrize(aF, aL, aKnots);
  aBS->SetKnots(aKnots);
  setResult(aBS, GeomAbs_BSplineCurve);
}

// The source is C + R1 cos(u) X + R2 sin(u) Y, so its image has the same form with X and Y
// projected. It is in standard position, with the same u, only if the two images are perpendicular
// and neither has collapsed.
void ProjLib_ProjectOnPlane::projectCircleOrEllipse()
{
  gp_Ax2        aPos;
  Standard_Real aR1, aR2;
  if (myCurve->GetType() == GeomAbs_Circle)
  {
    const gp_Circ aC = myCurve->Circle();
    aPos             = aC.Position();
    aR1 = aR2 = aC.Radius();
  }
  else
  {
    const gp_Elips anE = myCurve->Ellipse();
    aPos               = anE.Position();
    aR1                = anE.MajorRadius();
    aR2                = anE.MinorRadius();
  }
  const gp_Vec aXc = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.XDirection()));
  const gp_Vec aYc = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.YDirection()));
  const Standard_Real aT2 = myTolerance * myTolerance;
  if (aXc.SquareMagnitude() < aT2 || aYc.SquareMagnitude() < aT2 || !isPerpendicular(aXc, aYc))
  {
    approximate();
    return;
  }
  const gp_Pnt        aC = aPos.Location();
  const gp_Pnt        aP0 = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aC);
  // The new radii are measured between projected points, one radius away from the centre along
  // each axis.
  const Standard_Real anA =
    aP0.Distance(ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aC.Translated(aR1 * gp_Vec(aPos.XDirection()))));
  const Standard_Real aB =
    aP0.Distance(ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aC.Translated(aR2 * gp_Vec(aPos.YDirection()))));
  const gp_Dir aXn(aXc), aYn(aYc);
  // Taking the normal from the two images, not from the plane, makes the Y axis of the frame
  // follow aYc. The plane's normal could point the other way and reverse the sense of u.
  const gp_Ax2 aFrame(aP0, aXn.Crossed(aYn), aXn);
  // For a circle of radius 2 with Y tilted 60 degrees to the plane and projected orthogonally, the
  // radii are 2 and 1 and an ellipse results. With X tilted instead they are 1 and 2; an ellipse
  // needs its major axis first, and exchanging the axes would shift u by a quarter turn, so that
  // image is approximated.
  if (std::fabs(anA - aB) < Precision::Confusion())
    setResult(new Geom_Circle(aFrame, anA), GeomAbs_Circle);
  else if (anA > aB)
    setResult(new Geom_Ellipse(aFrame, anA, aB), GeomAbs_Ellipse);
  else
    approximate();
}

// The source is C + R1 cosh(u) X + R2 sinh(u) Y. The radii are scaled by the lengths of the
// projected axes and, unlike those of an ellipse, may come in either order.
void ProjLib_ProjectOnPlane::projectHyperbola()
{
  const gp_Hypr       aH   = myCurve->Hyperbola();
  const gp_Ax2&       aPos = aH.Position();
  const gp_Vec        aXc  = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.XDirection()));
  const gp_Vec        aYc  = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.YDirection()));
  const gp_Pnt        aP0  = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aPos.Location());
  const gp_Dir&       aN   = myPlane.Direction();
  const Standard_Real aR1 = aH.MajorRadius(), aR2 = aH.MinorRadius();
  // X and Y are perpendicular, so at most one of them can vanish under the projection. The image
  // is then straight, yet it stays a hyperbola with one zero radius, because a line would not
  // follow cosh(u) or sinh(u).
  if (aXc.Magnitude() < Precision::Confusion())
  {
    // With this X axis, the Y axis of the frame, aN crossed with aX, comes out along aYc, which
    // keeps the sign of sinh(u).
    const gp_Dir aX = gp_Dir(aYc).Crossed(aN);
    setResult(new Geom_Hyperbola(gp_Ax2(aP0, aN, aX), 0.0, aR2 * aYc.Magnitude()), GeomAbs_Hyperbola);
  }
  else if (aYc.Magnitude() < Precision::Confusion())
    setResult(new Geom_Hyperbola(gp_Ax2(aP0, aN, gp_Dir(aXc)), aR1 * aXc.Magnitude(), 0.0), GeomAbs_Hyperbola);
  else if (isPerpendicular(aXc, aYc))
    setResult(new Geom_Hyperbola(gp_Ax2(aP0, gp_Dir(aXc.Crossed(aYc)), gp_Dir(aXc)), aR1 * aXc.Magnitude(),
                                 aR2 * aYc.Magnitude()),
              GeomAbs_Hyperbola);
  else
    approximate();
}

// The source is C + u*u/(4F) X + u Y. The term in Y has no factor that could absorb a change of
// length, so the image is a parabola in the same u only if aYc keeps length 1.
void ProjLib_ProjectOnPlane::projectParabola()
{
  const gp_Parab aP   = myCurve->Parabola();
  const gp_Ax2&  aPos = aP.Position();
  const gp_Vec   aXc  = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.XDirection()));
  const gp_Vec   aYc  = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, gp_Vec(aPos.YDirection()));
  if (std::fabs(aYc.Magnitude() - 1.0) < Precision::Confusion())
  {
    const gp_Pnt aP0 = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, aPos.Location());
    // With X collapsed only u Y remains, which is a line with the source's parameter.
    if (aXc.Magnitude() < Precision::Confusion())
    {
      setResult(new Geom_Line(aP0, gp_Dir(aYc)), GeomAbs_Line);
      return;
    }
    if (isPerpendicular(aXc, aYc))
    {
      // The squared term is multiplied by the length of aXc, which is the same as dividing the
      // focal length by it: F = 2 and length 0.5 give 4, as 0.5 u*u/8 = u*u/16.
      setResult(new Geom_Parabola(gp_Ax2(aP0, gp_Dir(aXc.Crossed(aYc)), gp_Dir(aXc)), aP.Focal() / aXc.Magnitude()),
                GeomAbs_Parabola);
      return;
    }
  }
  approximate();
}

// The last resort for images without an exact form here. The fit works on the projected points
// over the source's parameter, with degree 8, cutting the range into pieces where needed and
// holding the tangents at the ends; the pieces are then joined into one B-spline.
void ProjLib_ProjectOnPlane::approximate()
{
  myIsApprox = Standard_True;
  const ProjLib_OnPlane     aF(myCurve, myPlane, myDirection);
  const Approx_FitAndDivide aFit(aF, 8, 8, Precision::Approximation(),
                                 Precision::Parametric(Precision::Approximation()), Standard_True,
                                 AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency);
  setResult(ProjLib_FitPieces::ToBSpline<TColgp_Array1OfPnt, Geom_BSplineCurve>(aFit), GeomAbs_BSplineCurve);
}

// myFirstPar counts only for a line loaded without KeepParametrization; elsewhere the source's
// bound is valid for the result.
Standard_Real ProjLib_ProjectOnPlane::FirstParameter() const
{
  return myKeepParam || myIsApprox ? myCurve->FirstParameter() : myFirstPar;
}

Standard_Real ProjLib_ProjectOnPlane::LastParameter() const
{
  return myKeepParam || myIsApprox ? myCurve->LastParameter() : myLastPar;
}

GeomAbs_Shape ProjLib_ProjectOnPlane::Continuity() const
{
  return myCurve->Continuity();
}

Standard_Integer ProjLib_ProjectOnPlane::NbIntervals(const GeomAbs_Shape S) const
{
  return myCurve->NbIntervals(S);
}

void ProjLib_ProjectOnPlane::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myCurve->Intervals(T, S);
}

// First and Last are parameters of the result, and what is returned is a trimmed piece of that
// curve, not another projection object.
Handle(Adaptor3d_HCurve) ProjLib_ProjectOnPlane::Trim(const Standard_Real First, const Standard_Real Last,
                                                      const Standard_Real Tol) const
{
  if (myType == GeomAbs_OtherCurve)
    throw Standard_NotImplemented("");
  return myResult->Trim(First, Last, Tol);
}

Standard_Boolean ProjLib_ProjectOnPlane::IsClosed() const
{
  return myCurve->IsClosed();
}

// An approximated circle or ellipse is reported as not periodic although its source is, so Period
// raises for it.
Standard_Boolean ProjLib_ProjectOnPlane::IsPeriodic() const
{
  return myIsApprox ? Standard_False : myCurve->IsPeriodic();
}

Standard_Real ProjLib_ProjectOnPlane::Period() const
{
  if (!IsPeriodic())
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane::Period");
  return myIsApprox ? 0.0 : myCurve->Period();
}

gp_Pnt ProjLib_ProjectOnPlane::Value(const Standard_Real U) const
{
  gp_Pnt aP;
  D0(U, aP);
  return aP;
}

// The result is evaluated once Load has set it; before that, the source point is projected
// directly.
void ProjLib_ProjectOnPlane::D0(const Standard_Real U, gp_Pnt& P) const
{
  if (myType != GeomAbs_OtherCurve)
  {
    myResult->D0(U, P);
    return;
  }
  P = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, myCurve->Value(U));
}

// In the direct branch the derivative needs only the linear part of the projection, because plane
// and direction do not depend on U. The same holds for the higher orders in D2, D3 and DN.
void ProjLib_ProjectOnPlane::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  if (myType != GeomAbs_OtherCurve)
  {
    myResult->D1(U, P, V);
    return;
  }
  myCurve->D1(U, P, V);
  P = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, P);
  V = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V);
}

void ProjLib_ProjectOnPlane::D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const
{
  if (myType != GeomAbs_OtherCurve)
  {
    myResult->D2(U, P, V1, V2);
    return;
  }
  myCurve->D2(U, P, V1, V2);
  P  = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, P);
  V1 = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V1);
  V2 = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V2);
}

void ProjLib_ProjectOnPlane::D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const
{
  if (myType != GeomAbs_OtherCurve)
  {
    myResult->D3(U, P, V1, V2, V3);
    return;
  }
  myCurve->D3(U, P, V1, V2, V3);
  P  = ProjLib_OnPlane::ProjectPoint(myPlane, myDirection, P);
  V1 = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V1);
  V2 = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V2);
  V3 = ProjLib_OnPlane::ProjectVector(myPlane, myDirection, V3);
}

gp_Vec ProjLib_ProjectOnPlane::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (myType != GeomAbs_OtherCurve)
    return myResult->DN(U, N);
  return ProjLib_OnPlane::ProjectVector(myPlane, myDirection, myCurve->DN(U, N));
}

// Zero means that there is no result to measure yet.
Standard_Real ProjLib_ProjectOnPlane::Resolution(const Standard_Real R3d) const
{
  return myType == GeomAbs_OtherCurve ? 0.0 : myResult->Resolution(R3d);
}

// This is the type of the image, which can differ from the source's: an ellipse may give a circle,
// a parabola a line. Callers should choose the typed accessor by this value.
GeomAbs_CurveType ProjLib_ProjectOnPlane::GetType() const
{
  return myType;
}

// Raises even for a projected line if it was stored as a B-spline, either collapsed to a point or
// reparametrized.
gp_Lin ProjLib_ProjectOnPlane::Line() const
{
  if (myType != GeomAbs_Line)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Line");
  return myResult->Line();
}

gp_Circ ProjLib_ProjectOnPlane::Circle() const
{
  if (myType != GeomAbs_Circle)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Circle");
  return myResult->Circle();
}

gp_Elips ProjLib_ProjectOnPlane::Ellipse() const
{
  if (myType != GeomAbs_Ellipse)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Ellipse");
  return myResult->Ellipse();
}

gp_Hypr ProjLib_ProjectOnPlane::Hyperbola() const
{
  if (myType != GeomAbs_Hyperbola)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Hyperbola");
  return myResult->Hyperbola();
}

gp_Parab ProjLib_ProjectOnPlane::Parabola() const
{
  if (myType != GeomAbs_Parabola)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Parabola");
  return myResult->Parabola();
}

// Approximated curves answer here too, since they are stored as B-splines. The type test comes
// first and also protects the null myResult before Load.
Standard_Integer ProjLib_ProjectOnPlane::Degree() const
{
  const GeomAbs_CurveType aType = GetType();
  if (aType != GeomAbs_BSplineCurve && aType != GeomAbs_BezierCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Degree");
  return myResult->Degree();
}

Standard_Boolean ProjLib_ProjectOnPlane::IsRational() const
{
  const GeomAbs_CurveType aType = GetType();
  if (aType != GeomAbs_BSplineCurve && aType != GeomAbs_BezierCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:IsRational");
  return myResult->IsRational();
}

Standard_Integer ProjLib_ProjectOnPlane::NbPoles() const
{
  const GeomAbs_CurveType aType = GetType();
  if (aType != GeomAbs_BSplineCurve && aType != GeomAbs_BezierCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:NbPoles");
  return myResult->NbPoles();
}

// A Bezier curve has poles but no knots here, so it is refused, unlike in NbPoles.
Standard_Integer ProjLib_ProjectOnPlane::NbKnots() const
{
  if (GetType() != GeomAbs_BSplineCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:NbKnots");
  return myResult->NbKnots();
}

Handle(Geom_BezierCurve) ProjLib_ProjectOnPlane::Bezier() const
{
  if (myType != GeomAbs_BezierCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:Bezier");
  return myResult->Bezier();
}

// Also gives access to the fitted curve after an approximation, and to the degree 1 forms of a
// line.
Handle(Geom_BSplineCurve) ProjLib_ProjectOnPlane::BSpline() const
{
  if (myType != GeomAbs_BSplineCurve)
    throw Standard_NoSuchObject("ProjLib_ProjectOnPlane:BSpline");
  return myResult->BSpline();
}
