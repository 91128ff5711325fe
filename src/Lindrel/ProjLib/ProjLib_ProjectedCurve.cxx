/*
 * Turns a 3D curve into its 2D image on a surface by choosing one of three routes from the
 * surface's type, then shifts the image where the surface is periodic. The surface must be loaded
 * before the curve, because loading the curve does the whole computation. Where the curve ends on
 * a singular point of the surface, that end is cut off, the rest is fitted, and the image is
 * prolonged and brought back to the original parameter range. The read methods pass on what the
 * stored projector holds.
 */
#include <ProjLib_ProjectedCurve.hxx>

#include <Approx_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomLib.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <ProjLib_CompProjectedCurve.hxx>
#include <ProjLib_ComputeApprox.hxx>
#include <ProjLib_ComputeApproxOnPolarSurface.hxx>
#include <ProjLib_Cone.hxx>
#include <ProjLib_Cylinder.hxx>
#include <ProjLib_HCompProjectedCurve.hxx>
#include <ProjLib_Plane.hxx>
#include <ProjLib_Sphere.hxx>
#include <ProjLib_Torus.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The result of a Load that found no image.
ProjLib_Projector emptyResult()
{
  ProjLib_Projector aResult;
  aResult.SetType(GeomAbs_OtherCurve);
  return aResult;
}

// Calls the Project overload of the curve's kind through the base class, so the surface's own
// projector takes part by virtual dispatch.
void projectByCurveType(ProjLib_Projector& theP, const Handle(Adaptor3d_HCurve)& theC)
{
  switch (theC->GetType())
  {
    case GeomAbs_Line:
      theP.Project(theC->Line());
      break;
    case GeomAbs_Circle:
      theP.Project(theC->Circle());
      break;
    case GeomAbs_Ellipse:
      theP.Project(theC->Ellipse());
      break;
    case GeomAbs_Hyperbola:
      theP.Project(theC->Hyperbola());
      break;
    case GeomAbs_Parabola:
      theP.Project(theC->Parabola());
      break;
    // Project is not called for these kinds: the projector stays not done, and Load goes on to the
    // fit.
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
    case GeomAbs_OtherCurve:
      break;
    default:
      throw Standard_NoSuchObject(" ");
  }
}

// The closed-form image on an elementary surface; the projector stays not
// done when it does not take the curve.
ProjLib_Projector projectAnalytic(const Handle(Adaptor3d_HSurface)& theS, const Handle(Adaptor3d_HCurve)& theC)
{
  // Each return converts the surface's projector to its ProjLib_Projector base, so what Load reads
  // later must be held in that base part.
  switch (theS->GetType())
  {
    case GeomAbs_Plane: {
      ProjLib_Plane aP(theS->Plane());
      projectByCurveType(aP, theC);
      return aP;
    }
    case GeomAbs_Cylinder: {
      ProjLib_Cylinder aP(theS->Cylinder());
      projectByCurveType(aP, theC);
      return aP;
    }
    case GeomAbs_Cone: {
      ProjLib_Cone aP(theS->Cone());
      projectByCurveType(aP, theC);
      return aP;
    }
    case GeomAbs_Sphere: {
      // The sphere alone gets a second step here: once the image is done, SetInBounds adjusts it
      // from the curve's start parameter.
      ProjLib_Sphere aP(theS->Sphere());
      projectByCurveType(aP, theC);
      if (aP.IsDone())
        aP.SetInBounds(theC->FirstParameter());
      return aP;
    }
    // Load sends just the five elementary types here, so what is left is the torus. A type added
    // to that case list in Load needs its own case above this one.
    default: {
      ProjLib_Torus aP(theS->Torus());
      projectByCurveType(aP, theC);
      return aP;
    }
  }
}

// Whether the boundary iso-line of S at theIso (u = theIso when theIsUIso,
// else v = theIso) collapses: its derivative along the line, sampled 11
// times, never exceeds theMax (and is not below theMin).
Standard_Boolean isDegenerateIso(const Handle(Adaptor3d_HSurface)& theS, const Standard_Real theIso,
                                 const Standard_Boolean theIsUIso, const Standard_Real theMin,
                                 const Standard_Real theMax)
{
  // Along a line u = theIso the running parameter is v, and the other way round.
  const Standard_Real    aT1 = theIsUIso ? theS->FirstVParameter() : theS->FirstUParameter();
  const Standard_Real    aT2 = theIsUIso ? theS->LastVParameter() : theS->LastUParameter();
  const Standard_Real    aStep = (aT2 - aT1) / 10.0;
  // A range of zero or negative length gives a single sample, at its start. Otherwise [0, 5] gives
  // the step 0.5 and the samples 0, 0.5, 1 and so on up to 5.
  const Standard_Integer aNb   = aStep > 0.0 ? 10 : 0;
  Standard_Real          aMax  = 0.0;
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    // The last sample takes aT2 itself rather than a sum of steps, so rounding cannot carry it
    // past the surface's bound.
    const Standard_Real t = i == aNb ? (aNb == 0 ? aT1 : aT2) : aT1 + i * aStep;
    gp_Pnt              aP;
    gp_Vec              aDU, aDV;
    if (theIsUIso)
      theS->D1(theIso, t, aP, aDU, aDV);
    else
      theS->D1(t, theIso, aP, aDU, aDV);
    aMax = std::max(aMax, theIsUIso ? aDV.Magnitude() : aDU.Magnitude());
  }
  // One large derivative is enough to rule the collapse out: with theMax = 0.001, a greatest value
  // of 0.0002 passes and a single 0.5 fails. The callers here pass 0 for theMin, which aMax meets
  // because it starts from 0.
  return !(aMax > theMax) && !(aMax < theMin);
}

// Which end of a curve was cut off, and the bound line it is to reach.
struct EndCut
{
  Standard_Boolean isCut = Standard_False;
  // Numbered as in extendToBound; 0 while the end is not cut, and then it is not read.
  Standard_Integer myCase = 0;
};

// Cuts theDt off each end of theC lying on thePole.
void trimAtPole(Handle(Adaptor3d_HCurve)& theC, EndCut& theStart, EndCut& theEnd, const Standard_Real theDt,
                const gp_Pnt& thePole, const Standard_Integer theCase)
{
  // Both ends are tested, so a curve that starts and ends on the pole is cut twice: [0, 10] with
  // theDt = 0.1 becomes [0.1, 9.9]. theC is replaced by the trimmed curve, so the next call, for
  // another bound line, tests the new ends.
  Standard_Real aF = theC->FirstParameter(), aL = theC->LastParameter();
  if (theC->Value(aF).Distance(thePole) < Precision::Confusion())
  {
    theStart.isCut  = Standard_True;
    theStart.myCase = theCase;
    // aF moves with the cut because the trim at the other end uses it again; the old value would
    // bring the pole back.
    aF += theDt;
    theC = theC->Trim(aF, aL, Precision::Confusion());
  }
  if (theC->Value(aL).Distance(thePole) < Precision::Confusion())
  {
    theEnd.isCut  = Standard_True;
    theEnd.myCase = theCase;
    aL -= theDt;
    theC = theC->Trim(aF, aL, Precision::Confusion());
  }
}

// Prolongs theR at one end along its end tangent to the bound line of the
// case: 1 u = theU1, 2 u = theU2, 3 v = theV1, 4 v = theV2.  An end whose
// tangent runs along the bound line, or that meets it only backwards, is
// left as it is: no segment joins it to the line.
void extendToBound(Handle(Geom2d_BSplineCurve)& theR, const Standard_Real theU1, const Standard_Real theU2,
                   const Standard_Real theV1, const Standard_Real theV2, const Standard_Boolean theAtStart,
                   const Standard_Integer theCase)
{
  const Standard_Real aT = theAtStart ? theR->FirstParameter() : theR->LastParameter();
  gp_Pnt2d            aP;
  gp_Vec2d            aV;
  theR->D1(aT, aP, aV);
  // gp_Dir2d normalises the tangent, which must not be null, so aS below is a length in the (u, v)
  // plane and not a curve parameter.
  const gp_Dir2d aL(aV);

  // These values already describe case 1, the vertical line u = theU1. Case 3 keeps the origin and
  // turns the direction, case 2 moves the origin, and case 4 changes both.
  gp_Pnt2d aBOrigin(theU1, theV1);
  gp_Dir2d aB(0.0, 1.0);
  if (theCase == 2)
    aBOrigin = gp_Pnt2d(theU2, theV1);
  else if (theCase == 3)
    aB = gp_Dir2d(1.0, 0.0);
  else if (theCase == 4)
  {
    aBOrigin = gp_Pnt2d(theU1, theV2);
    aB       = gp_Dir2d(1.0, 0.0);
  }

  // The cross product of two unit vectors is the sine of the angle between them. Near 0 the
  // tangent and the bound line are parallel, and the division below would have no usable result.
  const Standard_Real aD = aB.Y() * aL.X() - aB.X() * aL.Y();
  if (std::fabs(aD) <= Precision::Angular())
    return;
  const gp_XY         anO = aP.XY() - aBOrigin.XY();
  // Signed distance along the tangent from aP to the bound line. For a start at (0.1, 0.5) with
  // tangent (1, 0) and the line u = 0 from origin (0, 0), aD is 1 and aS is -0.1, which leads to
  // (0, 0.5).
  const Standard_Real aS  = (anO.Y() * aB.X() - anO.X() * aB.Y()) / aD;
  // A start is prolonged against the tangent, so aS must be negative there, and an end along it,
  // so aS must be positive. Zero is turned away too: the end is already on the line, and the
  // segment would have no length.
  if (theAtStart ? !(aS < 0.0) : !(aS > 0.0))
    return;

  // Parameter 0 of this line is the fitted end itself. The range [aS, 0] therefore leads into the
  // start and [0, aS] leads away from the end, so the joined curve keeps its direction.
  Handle(Geom2d_Line)         aLine = new Geom2d_Line(aP, aL);
  Handle(Geom2d_TrimmedCurve) aSegment =
    theAtStart ? new Geom2d_TrimmedCurve(aLine, aS, 0.0) : new Geom2d_TrimmedCurve(aLine, 0.0, aS);
  // The joined curve has a parameter range of its own, which is why the callers run reRange after
  // prolonging.
  Geom2dConvert_CompCurveToBSplineCurve aComp(theR, Convert_RationalC1);
  aComp.Add(aSegment, Precision::Confusion(), Standard_False);
  theR = aComp.BSplineCurve();
}

// Maps the whole range of theR onto [theFirst, theLast].
void reRange(Handle(Geom2d_BSplineCurve)& theR, const Standard_Real theFirst, const Standard_Real theLast)
{
  // Gives the image the range of the curve as it was before cutting. If [0, 10] was cut to [0.1,
  // 9.9], the image runs over [0, 10] again, whatever length the added segments have.
  Handle(Geom2d_Curve) aNew;
  GeomLib::SameRange(Precision::PConfusion(), theR, theR->FirstParameter(), theR->LastParameter(), theFirst,
                     theLast, aNew);
  // SameRange hands back a general Geom2d_Curve, so the B-spline type has to be recovered by a
  // cast.
  theR = Handle(Geom2d_BSplineCurve)::DownCast(aNew);
}

// The parameter on the meridian of a surface of revolution nearest to P.
Standard_Real meridianParameter(const Handle(Adaptor3d_HSurface)& theS, const gp_Lin& theAxis, const gp_Pnt& theP,
                                const Standard_Real theTol)
{
  // The v parameter of a surface of revolution is the parameter of its meridian, so the answer can
  // serve as a v value in the image.
  const Extrema_ExtPC anExt(theP, theS->BasisCurve()->Curve(), theTol);
  // When the search fails, the position of P along the axis stands in for the meridian parameter.
  if (!anExt.IsDone())
    return ElCLib::Parameter(theAxis, theP);
  // Maxima are passed over and the smallest distance wins; between equal minima the first one is
  // kept. A search that ends without a minimum answers 0.
  Standard_Real aParam = 0.0, aBest = DBL_MAX;
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
  {
    if (anExt.IsMin(i) && anExt.SquareDistance(i) < aBest)
    {
      aBest  = anExt.SquareDistance(i);
      aParam = anExt.Point(i).Parameter();
    }
  }
  return aParam;
}

// theAsk of the result's B-spline or Bezier curve; Standard_NoSuchObject
// with theMessage for a result of another kind.
template <class F>
auto askBezierOrBSpline(const ProjLib_Projector& theResult, const F& theAsk, const char* theMessage)
{
  // The type and the handle are both tested before the handle is dereferenced. theAsk is a generic
  // function called on two curve classes, and it must return the same type for both, since the
  // return type is deduced.
  if (theResult.GetType() == GeomAbs_BSplineCurve && !theResult.BSpline().IsNull())
    return theAsk(*theResult.BSpline());
  if (theResult.GetType() == GeomAbs_BezierCurve && !theResult.Bezier().IsNull())
    return theAsk(*theResult.Bezier());
  throw Standard_NoSuchObject(theMessage);
}

// The period cell of c: the whole number of periods from theFirst down to c.
Standard_Integer periodCell(const Standard_Real c, const Standard_Real theFirst, const Standard_Real thePeriod)
{
  // Rounding down matters below theFirst: with theFirst = 0 and a period of 6, c = -1 gives cell
  // -1, where a plain cast would give 0. c = 13 gives cell 2.
  return static_cast<Standard_Integer>(std::floor((c - theFirst) / thePeriod));
}
} // namespace

// Leaves the surface null, so Load of a surface has to come before Load of a curve.
ProjLib_ProjectedCurve::ProjLib_ProjectedCurve() : myTolerance(Precision::Confusion()) {}

ProjLib_ProjectedCurve::ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S)
    : myTolerance(Precision::Confusion())
{
  Load(S);
}

ProjLib_ProjectedCurve::ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S,
                                               const Handle(Adaptor3d_HCurve)&   C)
    : myTolerance(Precision::Confusion())
{
  // The order is fixed: loading the curve reads mySurface at once.
  Load(S);
  Load(C);
}

ProjLib_ProjectedCurve::ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S,
                                               const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tol)
    : myTolerance(std::max(Tol, Precision::Confusion()))
{
  Load(S);
  Load(C);
}

void ProjLib_ProjectedCurve::Load(const Handle(Adaptor3d_HSurface)& S)
{
  // An image computed earlier stays in myResult and still belongs to the previous surface until a
  // curve is loaded again.
  mySurface = S;
}

void ProjLib_ProjectedCurve::Load(const Handle(Adaptor3d_HCurve)& C)
{
  // Repeated here because a fit in an earlier Load may have stored its own, smaller tolerance.
  myTolerance = std::max(myTolerance, Precision::Confusion());
  myCurve     = C;
  // Cleared before any work, so an exception or an early return in the routes below does not leave
  // the image of the previous curve behind.
  myResult    = emptyResult();

  const GeomAbs_SurfaceType aSType = mySurface->GetType();
  const GeomAbs_CurveType   aCType = myCurve->GetType();
  switch (aSType)
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus: {
      // The closed form is tried first; a fit is made only when the projector does not take the
      // curve.
      myResult = projectAnalytic(mySurface, myCurve);
      if (myResult.IsDone())
        break;
      // A result only when the fit built a curve.
      myResult = emptyResult();
      // The type and the handle are set together, and Done comes last. If the fit yields no curve,
      // the result stays empty and not done, which also skips the period adjustment.
      const ProjLib_ComputeApprox anApprox(myCurve, mySurface, myTolerance);
      if (aSType == GeomAbs_Plane && aCType == GeomAbs_BezierCurve)
      {
        if (!anApprox.Bezier().IsNull())
        {
          myResult.SetType(GeomAbs_BezierCurve);
          myResult.SetBezier(anApprox.Bezier());
          myResult.Done();
        }
      }
      else if (!anApprox.BSpline().IsNull())
      {
        myResult.SetType(GeomAbs_BSplineCurve);
        myResult.SetBSpline(anApprox.BSpline());
        myResult.Done();
        // On a plane the image of a periodic B-spline is periodic as well; the flag set here is
        // what IsPeriodic answers.
        if (aSType == GeomAbs_Plane && aCType == GeomAbs_BSplineCurve && myCurve->IsPeriodic())
          myResult.SetPeriodic();
      }
      // Taken over even when no curve was built, and used as the starting tolerance of the next
      // Load.
      myTolerance = anApprox.Tolerance();
      break;
    }
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface:
      projectOnPolarSurface();
      break;
    default:
      projectOnOtherSurface();
      break;
  }

  // Has to come last, as it moves a finished image; an empty result has nothing to move.
  if (myResult.IsDone() && (mySurface->IsUPeriodic() || mySurface->IsVPeriodic()))
    adjustPeriods();
}

void ProjLib_ProjectedCurve::projectOnPolarSurface()
{
  const Standard_Real aFirstPar = myCurve->FirstParameter(), aLastPar = myCurve->LastParameter();
  // 1% of the range as it was at entry, so the cut at each end has the same size although myCurve
  // gets shorter in between.
  const Standard_Real aDt = (aLastPar - aFirstPar) * 0.01;
  const Standard_Real aU1 = mySurface->FirstUParameter(), aU2 = mySurface->LastUParameter();
  const Standard_Real aV1 = mySurface->FirstVParameter(), aV2 = mySurface->LastVParameter();

  EndCut aStart, anEnd;
  // On a collapsed line all points coincide up to the tolerance, so one corner of the bounds gives
  // the pole. For u = aU1 that is the point at (aU1, aV1).
  if (isDegenerateIso(mySurface, aU1, Standard_True, 0.0, myTolerance))
    trimAtPole(myCurve, aStart, anEnd, aDt, mySurface->Value(aU1, aV1), 1);
  if (isDegenerateIso(mySurface, aU2, Standard_True, 0.0, myTolerance))
    trimAtPole(myCurve, aStart, anEnd, aDt, mySurface->Value(aU2, aV1), 2);
  if (isDegenerateIso(mySurface, aV1, Standard_False, 0.0, myTolerance))
    trimAtPole(myCurve, aStart, anEnd, aDt, mySurface->Value(aU1, aV1), 3);
  if (isDegenerateIso(mySurface, aV2, Standard_False, 0.0, myTolerance))
    trimAtPole(myCurve, aStart, anEnd, aDt, mySurface->Value(aU1, aV2), 4);

  // The fit sees the trimmed curve. At a pole itself a whole bound line of (u, v) pairs maps to
  // the same point, so the image there is not unique.
  const ProjLib_ComputeApproxOnPolarSurface aPolar(myCurve, mySurface, myTolerance);
  Handle(Geom2d_BSplineCurve)               aR = aPolar.BSpline();
  // The result is still the empty one set by Load, while myCurve keeps its cuts.
  if (aR.IsNull())
    return;
  if (aStart.isCut || anEnd.isCut)
  {
    if (aStart.isCut)
      extendToBound(aR, aU1, aU2, aV1, aV2, Standard_True, aStart.myCase);
    if (anEnd.isCut)
      extendToBound(aR, aU1, aU2, aV1, aV2, Standard_False, anEnd.myCase);
    // Runs when at least one end was cut, even if extendToBound left that end as it was; the image
    // is then stretched over the original range.
    reRange(aR, aFirstPar, aLastPar);
  }
  myResult.SetBSpline(aR);
  myResult.SetType(GeomAbs_BSplineCurve);
  myResult.Done();
}

void ProjLib_ProjectedCurve::projectOnOtherSurface()
{
  const Standard_Real aFirstPar = myCurve->FirstParameter(), aLastPar = myCurve->LastParameter();
  EndCut              aStart, anEnd;
  Standard_Real       aSingular1 = 0.0, aSingular2 = 0.0;
  if (mySurface->GetType() == GeomAbs_SurfaceOfRevolution)
  {
    // Where the curve meets the axis, the angle u is undefined, since the point stays in place
    // under rotation. Such ends are cut before projecting, and the v value of the axis point is
    // kept as the target for prolonging.
    const gp_Ax1        anAxe = mySurface->AxeOfRevolution();
    const gp_Lin        anAxis(anAxe.Location(), anAxe.Direction());
    Standard_Real       aF = aFirstPar, aL = aLastPar;
    const Standard_Real aDt = (aL - aF) * 0.01;
    gp_Pnt              aP  = myCurve->Value(aF);
    if (anAxis.Distance(aP) < Precision::Confusion())
    {
      aStart.isCut = Standard_True;
      aF += aDt;
      myCurve    = myCurve->Trim(aF, aL, Precision::Confusion());
      // aP was taken before the trim and is still the point on the axis; the start of the trimmed
      // curve would give another v.
      aSingular1 = meridianParameter(mySurface, anAxis, aP, myTolerance);
    }
    // Evaluated on the curve as it is now, after a possible cut at the start. That cut leaves aL
    // unchanged.
    aP = myCurve->Value(aL);
    if (anAxis.Distance(aP) < Precision::Confusion())
    {
      anEnd.isCut = Standard_True;
      aL -= aDt;
      myCurve    = myCurve->Trim(aF, aL, Precision::Confusion());
      aSingular2 = meridianParameter(mySurface, anAxis, aP, myTolerance);
    }
  }

  const ProjLib_CompProjectedCurve    aComp(mySurface, myCurve, myTolerance, myTolerance, 100.0 * myTolerance);
  Handle(ProjLib_HCompProjectedCurve) aHComp = new ProjLib_HCompProjectedCurve();
  aHComp->Set(aComp);
  // The composite projection can have several parts or none. With none the result stays empty;
  // otherwise part 1 alone is used, over its own bounds, which may be shorter than the curve's
  // range.
  if (aComp.NbCurves() < 1)
    return;
  Standard_Real aUdeb, aUfin;
  aComp.Bounds(1, aUdeb, aUfin);
  // Asks for a C1 curve of degree at most 14 with at most 16 segments; the last two flags restrict
  // the work to the 2D curve.
  const Approx_CurveOnSurface anApprox(aHComp, mySurface, aUdeb, aUfin, myTolerance, GeomAbs_C1, 14, 16,
                                       Standard_False, Standard_True);
  Handle(Geom2d_BSplineCurve) aR = anApprox.Curve2d();
  if (aR.IsNull())
    return;
  if (aStart.isCut || anEnd.isCut)
  {
    const Standard_Real aU1 = mySurface->FirstUParameter(), aU2 = mySurface->LastUParameter();
    const Standard_Real aV1 = mySurface->FirstVParameter(), aV2 = mySurface->LastVParameter();
    // Cases 3 and 4 here only select which argument holds the target v. For a start on the axis at
    // v = 5, aSingular1 = 5 is passed in place of aV1, so case 3 prolongs to the line v = 5,
    // whether or not that is a bound of the surface.
    if (aStart.isCut)
      extendToBound(aR, aU1, aU2, aSingular1, aV2, Standard_True, 3);
    if (anEnd.isCut)
      extendToBound(aR, aU1, aU2, aV1, aSingular2, Standard_False, 4);
    reRange(aR, aFirstPar, aLastPar);
  }
  myResult.SetBSpline(aR);
  myResult.SetType(GeomAbs_BSplineCurve);
  myResult.Done();
}

void ProjLib_ProjectedCurve::adjustPeriods()
{
  // Index 0 stands for u and 1 for v. A period of 0 marks a direction that is not periodic and is
  // skipped in the loop.
  const Standard_Real aFirst[2]  = {mySurface->FirstUParameter(), mySurface->FirstVParameter()};
  const Standard_Real aPeriod[2] = {mySurface->IsUPeriodic() ? mySurface->UPeriod() : 0.0,
                                    mySurface->IsVPeriodic() ? mySurface->VPeriod() : 0.0};
  for (Standard_Integer k = 0; k < 2; ++k)
  {
    if (!(aPeriod[k] > 0.0))
      continue;
    if (myResult.GetType() == GeomAbs_BSplineCurve)
    {
      const Handle(Geom2d_BSplineCurve)&             aB   = myResult.BSpline();
      const Standard_Integer                         aDeg = aB->Degree();
      NCollection_DataMap<Standard_Integer, Standard_Integer> aCounts(1);
      // Samples the curve span by span and counts in which period cell each sample falls. The cell
      // with the most samples decides the shift, so a curve crossing the seam is moved as a whole
      // and not split.
      for (Standard_Integer i = aB->FirstUKnotIndex(); i < aB->LastUKnotIndex(); ++i)
      {
        const Standard_Real aK0 = aB->Knot(i), aK1 = aB->Knot(i + 1);
        for (Standard_Integer j = 0; j <= aDeg; ++j)
        {
          // For degree 3 on the span [0, 1] this gives 0, 0.25, 0.5 and 0.75. The end knot is left
          // to the next span, so inner knots are not counted twice. The product is formed in reals
          // before dividing, so no integer division takes place.
          const Standard_Real    t     = aK0 + (aK1 - aK0) * j / (aDeg + 1);
          const Standard_Integer aCell = periodCell(aB->Value(t).Coord(k + 1), aFirst[k], aPeriod[k]);
          if (Standard_Integer* aCount = aCounts.ChangeSeek(aCell))
            ++*aCount;
          else
            aCounts.Bind(aCell, 1);
        }
      }
      // A later cell must have strictly more samples to win, so a tie goes to the cell the map
      // visits first.
      Standard_Integer aBestCell = 0, aBestCount = 0;
      for (NCollection_DataMap<Standard_Integer, Standard_Integer>::Iterator anIt(aCounts); anIt.More(); anIt.Next())
      {
        if (anIt.Value() > aBestCount)
        {
          aBestCount = anIt.Value();
          aBestCell  = anIt.Key();
        }
      }
      if (aBestCell != 0)
      {
        gp_Vec2d aShift(0.0, 0.0);
        // With a first parameter of 0, a period of 6 and most samples near 13, the best cell is 2
        // and the shift is -12, which brings them near 1. A whole number of periods keeps the same
        // points on the surface.
        aShift.SetCoord(k + 1, -aBestCell * aPeriod[k]);
        // Moves the curve object behind the handle, so myResult holds the shifted image without
        // being set again, and the pass for v starts from the curve already moved in u.
        aB->Translate(aShift);
      }
    }
    else if (myResult.GetType() == GeomAbs_Line)
    {
      // A line needs no sampling: the projector frames it from the curve's range and the period.
      // Images of other kinds, such as circles, are left where they are.
      const Standard_Real aF = myCurve->FirstParameter(), aL = myCurve->LastParameter();
      if (k == 0)
        myResult.UFrame(aF, aL, aFirst[0], aPeriod[0]);
      else
        myResult.VFrame(aF, aL, aFirst[1], aPeriod[1]);
    }
  }
}

Standard_Real ProjLib_ProjectedCurve::FirstParameter() const
{
  return myCurve->FirstParameter();
}

Standard_Real ProjLib_ProjectedCurve::LastParameter() const
{
  return myCurve->LastParameter();
}

GeomAbs_Shape ProjLib_ProjectedCurve::Continuity() const
{
  throw Standard_NotImplemented("");
}

Standard_Integer ProjLib_ProjectedCurve::NbIntervals(const GeomAbs_Shape) const
{
  throw Standard_NotImplemented("");
}

void ProjLib_ProjectedCurve::Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const
{
  throw Standard_NotImplemented("");
}

Handle(Adaptor2d_HCurve2d) ProjLib_ProjectedCurve::Trim(const Standard_Real, const Standard_Real,
                                                        const Standard_Real) const
{
  throw Standard_NotImplemented("");
}

Standard_Boolean ProjLib_ProjectedCurve::IsClosed() const
{
  throw Standard_NotImplemented("");
}

Standard_Boolean ProjLib_ProjectedCurve::IsPeriodic() const
{
  // Tells whether the image was marked periodic during Load; it does not ask myCurve.
  return myResult.IsPeriodic();
}

Standard_Real ProjLib_ProjectedCurve::Period() const
{
  throw Standard_NotImplemented("");
}

gp_Pnt2d ProjLib_ProjectedCurve::Value(const Standard_Real) const
{
  throw Standard_NotImplemented("");
}

void ProjLib_ProjectedCurve::D0(const Standard_Real, gp_Pnt2d&) const
{
  throw Standard_NotImplemented("");
}

void ProjLib_ProjectedCurve::D1(const Standard_Real, gp_Pnt2d&, gp_Vec2d&) const
{
  throw Standard_NotImplemented("");
}

void ProjLib_ProjectedCurve::D2(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&) const
{
  throw Standard_NotImplemented("");
}

void ProjLib_ProjectedCurve::D3(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&, gp_Vec2d&) const
{
  throw Standard_NotImplemented("");
}

gp_Vec2d ProjLib_ProjectedCurve::DN(const Standard_Real, const Standard_Integer) const
{
  throw Standard_NotImplemented("");
}

Standard_Real ProjLib_ProjectedCurve::Resolution(const Standard_Real) const
{
  throw Standard_NotImplemented("");
}

GeomAbs_CurveType ProjLib_ProjectedCurve::GetType() const
{
  return myResult.GetType();
}

gp_Lin2d ProjLib_ProjectedCurve::Line() const
{
  return myResult.Line();
}

gp_Circ2d ProjLib_ProjectedCurve::Circle() const
{
  return myResult.Circle();
}

gp_Elips2d ProjLib_ProjectedCurve::Ellipse() const
{
  return myResult.Ellipse();
}

gp_Hypr2d ProjLib_ProjectedCurve::Hyperbola() const
{
  return myResult.Hyperbola();
}

gp_Parab2d ProjLib_ProjectedCurve::Parabola() const
{
  return myResult.Parabola();
}

Standard_Integer ProjLib_ProjectedCurve::Degree() const
{
  return askBezierOrBSpline(myResult, [](const auto& theC) { return theC.Degree(); }, "ProjLib_ProjectedCurve:Degree");
}

Standard_Boolean ProjLib_ProjectedCurve::IsRational() const
{
  return askBezierOrBSpline(myResult, [](const auto& theC) { return theC.IsRational(); },
                            "ProjLib_ProjectedCurve:IsRational");
}

Standard_Integer ProjLib_ProjectedCurve::NbPoles() const
{
  return askBezierOrBSpline(myResult, [](const auto& theC) { return theC.NbPoles(); },
                            "ProjLib_ProjectedCurve:NbPoles");
}

Standard_Integer ProjLib_ProjectedCurve::NbKnots() const
{
  // Kept apart from askBezierOrBSpline because a Bezier curve has no knots to count.
  if (myResult.GetType() == GeomAbs_BSplineCurve && !myResult.BSpline().IsNull())
    return myResult.BSpline()->NbKnots();
  throw Standard_NoSuchObject("ProjLib_ProjectedCurve:NbKnots");
}

Handle(Geom2d_BezierCurve) ProjLib_ProjectedCurve::Bezier() const
{
  return myResult.Bezier();
}

Handle(Geom2d_BSplineCurve) ProjLib_ProjectedCurve::BSpline() const
{
  return myResult.BSpline();
}
