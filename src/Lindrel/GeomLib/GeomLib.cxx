/*
 * Collects stand-alone geometric operations on curves and surfaces: lifting 2D curves into space,
 * affine transformation, change of parameter range, 3D approximation, work on parameter arrays,
 * inertia axes, distances, normals, extension of curves and surfaces, and rework of rational
 * surfaces. The public functions keep no state between calls and lean on helpers in unnamed
 * namespaces, several of which choose a branch by the exact type of the curve. Results leave
 * through reference arguments or returned handles, often as newly built objects that replace the
 * caller's handle. The two largest paths run in stages: surface extension goes from flattened
 * poles to a constrained extension and back to a pole grid, and denominator rework goes from a
 * weight test to knot search, product and knot remapping. What happens on null or unsupported
 * input differs by function, from raising to leaving the argument as it was.
 */
#include <GeomLib.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <BSplSLib_EvaluatorFunction.hxx>
#include <CSLib.hxx>
#include <ElCLib.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomLib_DenominatorMultiplier.hxx>
#include <GeomLib_LogSample.hxx>
#include <GeomLib_MakeCurvefromApprox.hxx>
#include <GeomLib_PolyFunc.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Hermit.hxx>
#include <PLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Dir.hxx>
#include <math.hxx>
#include <math_FunctionAllRoots.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Compares type descriptors for identity, so an instance of a class derived from T does not match,
// unlike with DownCast or IsKind. The object is dereferenced, so callers must rule out a null
// handle first.
template <class T>
Standard_Boolean isExactly(const Handle(Standard_Transient)& theObj)
{
  return theObj->DynamicType() == T::get_type_descriptor();
}

// Poles of a 2D pole-based curve lifted onto Position.
template <class Curve2d>
TColgp_Array1OfPnt liftedPoles(const gp_Ax2& thePos, const Curve2d& theC)
{
  // Lifting the poles lifts the whole curve, because a point of the curve is a weighted mean of
  // its poles and the map from the plane into space keeps such means. Weights and knots therefore
  // need no change.
  TColgp_Array1OfPnt aPoles(1, theC.NbPoles());
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
    aPoles(i) = ElCLib::To3d(thePos, theC.Pole(i));
  return aPoles;
}

// To3d asks for the weights only after IsRational, so that a polynomial curve is rebuilt through
// the constructor without weights.
template <class Curve2d>
TColStd_Array1OfReal curveWeights(const Curve2d& theC)
{
  TColStd_Array1OfReal aW(1, theC.NbPoles());
  theC.Weights(aW);
  return aW;
}

// The poles of a copied pole-based curve moved by the transformation.
template <class Curve2d>
Handle(Geom2d_Curve) transformPoles(const Handle(Geom2d_Curve)& theC, const gp_GTrsf2d& theT)
{
  // Curve2d must be the real type of theC, which GTransform checks before the call. Working on a
  // copy leaves the argument alone and carries weights, knots and multiplicities over unchanged;
  // moving the poles is enough because an affine map commutes with weighted means.
  Standard_Handle<Curve2d> aCopy = Standard_Handle<Curve2d>::DownCast(theC->Copy());
  for (Standard_Integer i = 1; i <= aCopy->NbPoles(); ++i)
  {
    gp_XY aXY = aCopy->Pole(i).XY();
    theT.Transforms(aXY);
    aCopy->SetPole(i, gp_Pnt2d(aXY));
  }
  return aCopy;
}

// Transforms works in place on a coordinate pair, hence the local copy of the point's coordinates.
gp_Pnt2d transformed(const gp_Pnt2d& theP, const gp_GTrsf2d& theT)
{
  gp_XY aXY = theP.XY();
  theT.Transforms(aXY);
  return gp_Pnt2d(aXY);
}

// The 3D curve of a curve on a surface, evaluated on the interval the
// approximation works on; the curve on surface is trimmed again only when
// that interval changes.
class GeomLib_CurveOnSurfaceEvaluator : public AdvApprox_EvaluatorFunction
{
public:
  // Keeps a reference to the curve on surface, which must outlive the evaluator. The range given
  // here has no trimmed curve behind it yet: myTrimmed starts null, so the first Evaluate trims
  // whatever range it gets.
  GeomLib_CurveOnSurfaceEvaluator(Adaptor3d_CurveOnSurface& theC, const Standard_Real theFirst,
                                  const Standard_Real theLast)
      : myCurve(theC), myFirst(theFirst), myLast(theLast)
  {
  }

  void Evaluate(Standard_Integer* /*theDimension*/, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    // The bounds are compared exactly on purpose: the trimmed curve must belong to the very
    // interval being approximated, so that at a break the derivatives come from the proper side.
    // While the interval stays the same, the trimmed curve is reused for every parameter.
    if (myTrimmed.IsNull() || theStartEnd[0] != myFirst || theStartEnd[1] != myLast)
    {
      myTrimmed = myCurve.Trim(theStartEnd[0], theStartEnd[1], Precision::PConfusion());
      myFirst   = theStartEnd[0];
      myLast    = theStartEnd[1];
    }
    const Adaptor3d_Curve& aC = myTrimmed->Curve();
    gp_Pnt                 aP;
    gp_Vec                 aV1, aV2;
    gp_XYZ                 aRes;
    Standard_Boolean       aWrite = Standard_True;
    // Only the derivative asked for is returned, as three reals; the point and the lower
    // derivatives that D1 and D2 also deliver are dropped.
    switch (*theDerivativeRequest)
    {
      case 0: aRes = aC.Value(*theParameter).XYZ(); break;
      case 1:
        aC.D1(*theParameter, aP, aV1);
        aRes = aV1.XYZ();
        break;
      case 2:
        aC.D2(*theParameter, aP, aV1, aV2);
        aRes = aV2.XYZ();
        break;
      default: aWrite = Standard_False;
    }
    if (aWrite)
    {
      theResult[0] = aRes.X();
      theResult[1] = aRes.Y();
      theResult[2] = aRes.Z();
    }
    *theErrorCode = 0;
  }

private:
  Adaptor3d_CurveOnSurface& myCurve;
  Standard_Real             myFirst;
  Standard_Real             myLast;
  Handle(Adaptor3d_HCurve)  myTrimmed;
};

// SameRange without the null check; false when nothing better than the
// input could be made (a degenerate used range), NewCurve being the input.
Standard_Boolean sameRange(const Standard_Real theTol, const Handle(Geom2d_Curve)& theCurve,
                           const Standard_Real theFirst, const Standard_Real theLast,
                           const Standard_Real theReqFirst, const Standard_Real theReqLast,
                           Handle(Geom2d_Curve)& theNewCurve)
{
  // The range already fits at both ends, so the new handle shares the input curve instead of
  // copying it. A later change through one handle shows through the other.
  if (std::abs(theLast - theReqLast) <= theTol && std::abs(theFirst - theReqFirst) <= theTol)
  {
    theNewCurve = theCurve;
    return Standard_True;
  }
  // Both ranges have the same length, so a shift of the parameter is enough: new(t) = old(t +
  // First - RequestedFirst). Lines and circles can absorb the shift in their position and keep
  // their type.
  if (std::abs(theLast - theFirst - theReqLast + theReqFirst) <= theTol)
  {
    if (theCurve->IsKind(STANDARD_TYPE(Geom2d_Line)))
    {
      Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast(theCurve->Copy());
      // The direction has unit length, so a parameter is a distance along the line. For a used
      // range [2, 5] and a requested range [0, 3] the line moves by 2 along itself, and its point
      // at 0 is the old point at 2.
      aLine->Translate(gp_Vec2d(aLine->Direction()) * (theFirst - theReqFirst));
      theNewCurve = aLine;
      return Standard_True;
    }
    if (theCurve->IsKind(STANDARD_TYPE(Geom2d_Circle)))
    {
      Handle(Geom2d_Circle) aCirc = Handle(Geom2d_Circle)::DownCast(theCurve->Copy());
      // On a circle the parameter is an angle, so the shift becomes a rotation about the centre.
      // With an indirect position the parameter runs the other way round, hence the opposite sign.
      const Standard_Real   aAngle =
        aCirc->Circ2d().Position().IsDirect() ? theFirst - theReqFirst : theReqFirst - theFirst;
      aCirc->Rotate(aCirc->Location(), aAngle);
      theNewCurve = aCirc;
      return Standard_True;
    }
    if (theCurve->IsKind(STANDARD_TYPE(Geom2d_TrimmedCurve)))
    {
      const Handle(Geom2d_Curve) aBasis = Handle(Geom2d_TrimmedCurve)::DownCast(theCurve)->BasisCurve();
      Handle(Geom2d_Curve)       aNew;
      // The shift is applied to the basis curve by recursion, and the result is then trimmed to
      // the requested range. If the basis cannot be treated, the whole trimmed curve is handed
      // back as it came, with false.
      if (!sameRange(theTol, aBasis, theFirst, theLast, theReqFirst, theReqLast, aNew))
      {
        theNewCurve = theCurve;
        return Standard_False;
      }
      theNewCurve = new Geom2d_TrimmedCurve(aNew, theReqFirst, theReqLast, Standard_True, Standard_True);
      return Standard_True;
    }
    // The other curve types need a real interval for the trimming below. A used range no longer
    // than the parametric confusion cannot be cut out and stretched, so the input is returned.
    if (std::abs(theLast - theFirst) <= Precision::PConfusion())
    {
      theNewCurve = theCurve;
      return Standard_False;
    }
  }
  // General case, also for lines and circles whose range changes length, since their parameter
  // speed is fixed by their type. The used piece becomes a B-spline whose knots are mapped
  // linearly onto the requested range: from [0, 2] to [10, 14] the knot 1 becomes 12. Poles stay,
  // so the shape does too.
  const Handle(Geom2d_TrimmedCurve) aPiece =
    new Geom2d_TrimmedCurve(theCurve, theFirst, theLast, Standard_True, Standard_True);
  Handle(Geom2d_BSplineCurve) aBS = Geom2dConvert::CurveToBSplineCurve(aPiece, Convert_TgtThetaOver2);
  TColStd_Array1OfReal        aKnots(1, aBS->NbKnots());
  aBS->Knots(aKnots);
  BSplCLib::Reparametrize(theReqFirst, theReqLast, aKnots);
  aBS->SetKnots(aKnots);
  theNewCurve = aBS;
  return Standard_True;
}
} // namespace

//=================================================================================================

Handle(Geom_Curve) GeomLib::To3d(const gp_Ax2& Position, const Handle(Geom2d_Curve)& Curve2d)
{
  // The curve is chosen by exact type, and both null and a type outside the list raise
  // Standard_NotImplemented, so a normal return carries a curve. Trimmed and offset curves recurse
  // into their basis curve. Parameters keep their meaning, which BuildCurve3d relies on.
  if (Curve2d.IsNull())
    Standard_NotImplemented::Raise("");
  if (isExactly<Geom2d_TrimmedCurve>(Curve2d))
  {
    const Handle(Geom2d_TrimmedCurve) aT     = Handle(Geom2d_TrimmedCurve)::DownCast(Curve2d);
    const Handle(Geom_Curve)          aBasis = To3d(Position, aT->BasisCurve());
    // The lifted basis has the same parametrization as the 2D one, so the 2D bounds can be used
    // unchanged.
    return new Geom_TrimmedCurve(aBasis, aT->FirstParameter(), aT->LastParameter(), Standard_True, Standard_True);
  }
  if (isExactly<Geom2d_OffsetCurve>(Curve2d))
  {
    const Handle(Geom2d_OffsetCurve) aO     = Handle(Geom2d_OffsetCurve)::DownCast(Curve2d);
    const Handle(Geom_Curve)         aBasis = To3d(Position, aO->BasisCurve());
    // A 3D offset goes along the tangent crossed with a reference direction. Taking the normal of
    // the plane for it keeps the offset in the plane and on the same side as in 2D.
    return new Geom_OffsetCurve(aBasis, aO->Offset(), Position.Direction(), Standard_False);
  }
  if (isExactly<Geom2d_BezierCurve>(Curve2d))
  {
    const Handle(Geom2d_BezierCurve) aB     = Handle(Geom2d_BezierCurve)::DownCast(Curve2d);
    const TColgp_Array1OfPnt         aPoles = liftedPoles(Position, *aB);
    if (aB->IsRational())
      return new Geom_BezierCurve(aPoles, curveWeights(*aB));
    return new Geom_BezierCurve(aPoles);
  }
  if (isExactly<Geom2d_BSplineCurve>(Curve2d))
  {
    // Only the poles change. Knots, multiplicities, degree and the periodic flag have to be passed
    // on together, since the number of poles must agree with all of them.
    const Handle(Geom2d_BSplineCurve) aB     = Handle(Geom2d_BSplineCurve)::DownCast(Curve2d);
    const TColgp_Array1OfPnt          aPoles = liftedPoles(Position, *aB);
    TColStd_Array1OfReal              aKnots(1, aB->NbKnots());
    TColStd_Array1OfInteger           aMults(1, aB->NbKnots());
    aB->Knots(aKnots);
    aB->Multiplicities(aMults);
    if (aB->IsRational())
      return new Geom_BSplineCurve(aPoles, curveWeights(*aB), aKnots, aMults, aB->Degree(), aB->IsPeriodic(),
                                   Standard_True);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, aB->Degree(), aB->IsPeriodic());
  }
  if (isExactly<Geom2d_Line>(Curve2d))
    return new Geom_Line(ElCLib::To3d(Position, Handle(Geom2d_Line)::DownCast(Curve2d)->Lin2d()));
  if (isExactly<Geom2d_Circle>(Curve2d))
    return new Geom_Circle(ElCLib::To3d(Position, Handle(Geom2d_Circle)::DownCast(Curve2d)->Circ2d()));
  if (isExactly<Geom2d_Ellipse>(Curve2d))
    return new Geom_Ellipse(ElCLib::To3d(Position, Handle(Geom2d_Ellipse)::DownCast(Curve2d)->Elips2d()));
  if (isExactly<Geom2d_Parabola>(Curve2d))
    return new Geom_Parabola(ElCLib::To3d(Position, Handle(Geom2d_Parabola)::DownCast(Curve2d)->Parab2d()));
  if (isExactly<Geom2d_Hyperbola>(Curve2d))
    return new Geom_Hyperbola(ElCLib::To3d(Position, Handle(Geom2d_Hyperbola)::DownCast(Curve2d)->Hypr2d()));
  Standard_NotImplemented::Raise("");
}

//=================================================================================================

Handle(Geom2d_Curve) GeomLib::GTransform(const Handle(Geom2d_Curve)& Curve, const gp_GTrsf2d& GTrsf)
{
  // Null in gives null out, while To3d raises. A null result also stands for a curve type that
  // cannot be transformed here, so the caller has to test it.
  if (Curve.IsNull())
    return Handle(Geom2d_Curve)();
  // Any form but gp_Other is a similarity, under which each curve keeps its type and Transformed
  // does the work. What follows handles maps that deform, such as a scaling by 2 in X alone, which
  // turns a circle into an ellipse.
  if (GTrsf.Form() != gp_Other)
    return Handle(Geom2d_Curve)::DownCast(Curve->Transformed(GTrsf.Trsf2d()));

  if (isExactly<Geom2d_TrimmedCurve>(Curve))
  {
    const Handle(Geom2d_TrimmedCurve) aCopy  = Handle(Geom2d_TrimmedCurve)::DownCast(Curve->Copy());
    const Handle(Geom2d_Curve)&       aBasis = aCopy->BasisCurve();
    // Moving poles does not change the parametrization, so the old trimming bounds stay valid on
    // the transformed basis.
    if (isExactly<Geom2d_BSplineCurve>(aBasis) || isExactly<Geom2d_BezierCurve>(aBasis))
      return new Geom2d_TrimmedCurve(GTransform(aBasis, GTrsf), aCopy->FirstParameter(), aCopy->LastParameter(),
                                     Standard_True, Standard_True);
    // A line's parameter is a length, which a deforming map changes, so the bounds are found again
    // from the transformed end points. A line from the origin along X, trimmed to [0, 3] and
    // stretched by 2 in X, gets the bounds [0, 6].
    if (isExactly<Geom2d_Line>(aBasis))
    {
      const Handle(Geom2d_Line) aL  = Handle(Geom2d_Line)::DownCast(GTransform(aBasis, GTrsf));
      const gp_Lin2d            aLin = aL->Lin2d();
      const Standard_Real       aU1  = ElCLib::Parameter(aLin, transformed(aCopy->StartPoint(), GTrsf));
      const Standard_Real       aU2  = ElCLib::Parameter(aLin, transformed(aCopy->EndPoint(), GTrsf));
      return new Geom2d_TrimmedCurve(aL, aU1, aU2, Standard_True, Standard_True);
    }
    // The trimmed arc is finite, so any conic can be written as a rational B-spline, whose poles
    // are then transformed. The copy is converted with its bounds, not its basis, because a whole
    // parabola or hyperbola has no such form.
    if (isExactly<Geom2d_Circle>(aBasis) || isExactly<Geom2d_Ellipse>(aBasis) || isExactly<Geom2d_Parabola>(aBasis)
        || isExactly<Geom2d_Hyperbola>(aBasis))
      return GTransform(Geom2dConvert::CurveToBSplineCurve(aCopy, Convert_TgtThetaOver2), GTrsf);
    return Handle(Geom2d_Curve)();
  }
  if (isExactly<Geom2d_Line>(Curve))
  {
    // The image of a line is the line through the images of two of its points; 10 is just a second
    // parameter away from the origin point. The new direction is made a unit vector, so equal
    // parameters on the old and new line need not correspond. A map that brings both points
    // together makes gp_Dir2d raise.
    const Handle(Geom2d_Line) aCopy = Handle(Geom2d_Line)::DownCast(Curve->Copy());
    const gp_Pnt2d            aP    = transformed(aCopy->Location(), GTrsf);
    const gp_Pnt2d            aPP   = transformed(aCopy->Value(10.0), GTrsf);
    aCopy->SetLocation(aP);
    aCopy->SetDirection(gp_Dir2d(gp_Vec2d(aP, aPP)));
    return aCopy;
  }
  if (isExactly<Geom2d_BezierCurve>(Curve))
    return transformPoles<Geom2d_BezierCurve>(Curve, GTrsf);
  if (isExactly<Geom2d_BSplineCurve>(Curve))
    return transformPoles<Geom2d_BSplineCurve>(Curve, GTrsf);
  if (isExactly<Geom2d_Circle>(Curve) || isExactly<Geom2d_Ellipse>(Curve))
    return GTransform(Geom2dConvert::CurveToBSplineCurve(Curve, Convert_TgtThetaOver2), GTrsf);
  // Reached by untrimmed parabolas and hyperbolas, by offset curves and by any other type not
  // handled above.
  return Handle(Geom2d_Curve)();
}

//=================================================================================================

void GeomLib::SameRange(const Standard_Real Tolerance, const Handle(Geom2d_Curve)& Curve,
                        const Standard_Real First, const Standard_Real Last, const Standard_Real RequestedFirst,
                        const Standard_Real RequestedLast, Handle(Geom2d_Curve)& NewCurve)
{
  // A copy of the handle: NewCurve may designate the same handle as Curve.
  const Handle(Geom2d_Curve) aCurve = Curve;
  if (aCurve.IsNull())
    Standard_Failure::Raise("");
  // The helper's false is not passed on: for a degenerate used range NewCurve becomes the input
  // curve, so a caller who must be sure of the new range has to check it. Writing to a local
  // handle first keeps the output untouched until the work is over.
  Handle(Geom2d_Curve) aNew;
  sameRange(Tolerance, aCurve, First, Last, RequestedFirst, RequestedLast, aNew);
  NewCurve = aNew;
}

//=================================================================================================

void GeomLib::BuildCurve3d(const Standard_Real Tolerance, Adaptor3d_CurveOnSurface& CurveOnSurface,
                           const Standard_Real FirstParameter, const Standard_Real LastParameter,
                           Handle(Geom_Curve)& NewCurve, Standard_Real& MaxDeviation,
                           Standard_Real& AverageDeviation, const GeomAbs_Shape Continuity,
                           const Standard_Integer MaxDegree, const Standard_Integer MaxSegment)
{
  // Both deviations stay zero on the exact path for planes and when the approximation has no
  // result. In the latter case NewCurve is not assigned and keeps what the caller had in it.
  MaxDeviation     = 0.0;
  AverageDeviation = 0.0;

  const Handle(GeomAdaptor_HSurface) aHS  = Handle(GeomAdaptor_HSurface)::DownCast(CurveOnSurface.GetSurface());
  const Handle(Geom2dAdaptor_HCurve) aHC  = Handle(Geom2dAdaptor_HCurve)::DownCast(CurveOnSurface.GetCurve());
  if (!aHS.IsNull() && !aHC.IsNull())
  {
    // On a plane the surface point is linear in u and v, so the 2D curve lifted into the plane's
    // frame is the exact answer. A rectangular trim is removed first because it only limits the
    // plane. The whole 2D curve is lifted; FirstParameter and LastParameter are not applied here.
    Handle(Geom_Surface) aS = aHS->ChangeSurface().Surface();
    const Handle(Geom_RectangularTrimmedSurface) aRT = Handle(Geom_RectangularTrimmedSurface)::DownCast(aS);
    if (!aRT.IsNull())
      aS = aRT->BasisSurface();
    const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(aS);
    const Handle(Geom2d_Curve)& aC2d = aHC->ChangeCurve2d().Curve();
    if (!aPlane.IsNull() && !aC2d.IsNull())
    {
      NewCurve = To3d(aPlane->Position().Ax2(), aC2d);
      return;
    }
  }

  // The approximation works on a single 3D subspace, so one tolerance is given for it and null
  // arrays for the 1D and 2D subspaces, whose number is 0.
  const Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, Tolerance);
  const Handle(TColStd_HArray1OfReal) aNoTol;

  // N intervals have N + 1 bounds, hence the array sizes. The C2 breaks are passed as recommended
  // cuts and the C3 breaks as preferred ones, so the order of the two arrays in the cutting tool
  // matters.
  const Standard_Integer aN2 = CurveOnSurface.NbIntervals(GeomAbs_C2);
  TColStd_Array1OfReal   aCut2(1, aN2 + 1);
  CurveOnSurface.Intervals(aCut2, GeomAbs_C2);
  const Standard_Integer aN3 = CurveOnSurface.NbIntervals(GeomAbs_C3);
  TColStd_Array1OfReal   aCut3(1, aN3 + 1);
  CurveOnSurface.Intervals(aCut3, GeomAbs_C3);
  const AdvApprox_PrefAndRec aCutTool(aCut2, aCut3, 5.0);

  // The range is widened by 1 on both sides so that it cannot equal an interval inside
  // [FirstParameter, LastParameter]; the first evaluation then has to trim.
  GeomLib_CurveOnSurfaceEvaluator aEval(CurveOnSurface, FirstParameter - 1.0, LastParameter + 1.0);
  const AdvApprox_ApproxAFunction aApprox(0, 0, 1, aNoTol, aNoTol, aTol3d, FirstParameter, LastParameter, Continuity,
                                          MaxDegree, MaxSegment, aEval, aCutTool);
  // A curve that misses the tolerance is still handed over, since HasResult is tested and not
  // IsDone. MaxDeviation is what tells the caller how good it is.
  if (aApprox.HasResult())
  {
    const GeomLib_MakeCurvefromApprox aMake(aApprox);
    NewCurve         = aMake.Curve(1);
    MaxDeviation     = aApprox.MaxError(3, 1);
    AverageDeviation = aApprox.AverageError(3, 1);
  }
}

//=================================================================================================

void GeomLib::FuseIntervals(const TColStd_Array1OfReal& I1, const TColStd_Array1OfReal& I2,
                            TColStd_SequenceOfReal& Seq, const Standard_Real Epspar)
{
  // A merge of two ascending arrays; unsorted input gives an unsorted result. Values of I1 and I2
  // within Epspar become their mean, while close values inside one array stay apart. {0, 1, 2} and
  // {0, 1.5, 2} with Epspar 0.01 give 0, 1, 1.5, 2. Seq is appended to, not cleared.
  Standard_Integer       i = I1.Lower(), j = I2.Lower();
  const Standard_Integer n1 = I1.Upper(), n2 = I2.Upper();
  while (i <= n1 && j <= n2)
  {
    const Standard_Real a = I1(i), b = I2(j);
    if (std::abs(a - b) <= Epspar)
    {
      Seq.Append((a + b) / 2.0);
      ++i;
      ++j;
    }
    else if (b > a)
    {
      Seq.Append(a);
      ++i;
    }
    else
    {
      Seq.Append(b);
      ++j;
    }
  }
  for (; i <= n1; ++i)
    Seq.Append(I1(i));
  for (; j <= n2; ++j)
    Seq.Append(I2(j));
}

//=================================================================================================

void GeomLib::Inertia(const TColgp_Array1OfPnt& Points, gp_Pnt& Bary, gp_Dir& XDir, gp_Dir& YDir,
                      Standard_Real& Xgap, Standard_Real& Ygap, Standard_Real& Zgap)
{
  // The axes are the eigenvectors of the covariance matrix of the points about their mean. XDir is
  // the direction of largest spread and YDir that of the middle one; the smallest is left to the
  // cross product of the two.
  const Standard_Real n = Points.Length();
  gp_XYZ              aG(0.0, 0.0, 0.0);
  for (Standard_Integer i = Points.Lower(); i <= Points.Upper(); ++i)
    aG += Points(i).XYZ();
  aG /= n;

  math_Matrix M(1, 3, 1, 3, 0.0);
  for (Standard_Integer i = Points.Lower(); i <= Points.Upper(); ++i)
  {
    const gp_XYZ d = aG - Points(i).XYZ();
    M(1, 1) += d.X() * d.X();
    M(2, 2) += d.Y() * d.Y();
    M(3, 3) += d.Z() * d.Z();
    M(1, 2) += d.X() * d.Y();
    M(1, 3) += d.X() * d.Z();
    M(2, 3) += d.Y() * d.Z();
  }
  // The upper triangle is averaged first and mirrored afterwards. Mirroring earlier would leave
  // the lower half undivided and the matrix no longer symmetric, which the Jacobi method requires.
  for (Standard_Integer r = 1; r <= 3; ++r)
    for (Standard_Integer c = r; c <= 3; ++c)
      M(r, c) /= n;
  M(2, 1) = M(1, 2);
  M(3, 1) = M(1, 3);
  M(3, 2) = M(2, 3);

  const math_Jacobi J(M);
  // The leading 0 is padding, so that the eigenvalues have the same indices 1 to 3 as in the
  // solver.
  const Standard_Real l[4] = {0.0, J.Value(1), J.Value(2), J.Value(3)};
  // m1 the smallest eigenvalue, m2 the middle one, m3 the largest; ties go
  // to the lower index.
  const Standard_Real r1 = std::min(l[1], std::min(l[2], l[3]));
  // p and q are the two indices other than m1, and m3 follows from the index sum 1 + 2 + 3 = 6.
  // With the eigenvalues 4, 1, 9: m1 = 2, p = 1, q = 3, m2 = 1 and m3 = 3.
  const Standard_Integer m1 = r1 == l[1] ? 1 : (r1 == l[2] ? 2 : 3);
  const Standard_Integer p  = m1 == 1 ? 2 : 1;
  const Standard_Integer q  = m1 == 3 ? 2 : 3;
  const Standard_Real    r2 = std::min(l[p], l[q]);
  const Standard_Integer m2 = r2 == l[p] ? p : q;
  const Standard_Integer m3 = 6 - m1 - m2;

  math_Vector V(1, 3);
  Bary = gp_Pnt(aG);
  J.Vector(m3, V);
  XDir = gp_Dir(V(1), V(2), V(3));
  J.Vector(m2, V);
  YDir = gp_Dir(V(1), V(2), V(3));
  // An eigenvalue is the mean squared distance from the centre along its axis, so the root is a
  // length. The absolute value guards against a tiny negative eigenvalue from rounding when the
  // points are flat or aligned.
  Xgap = std::sqrt(std::abs(l[m3]));
  Ygap = std::sqrt(std::abs(l[m2]));
  Zgap = std::sqrt(std::abs(l[m1]));
}

//=================================================================================================

void GeomLib::AxeOfInertia(const TColgp_Array1OfPnt& Points, gp_Ax2& Axe, Standard_Boolean& IsSingular,
                           const Standard_Real Tol)
{
  gp_Pnt        aG;
  gp_Dir        aOX, aOY;
  Standard_Real aXgap, aYgap, aZgap;
  Inertia(Points, aG, aOX, aOY, aXgap, aYgap, aZgap);
  // The points count as aligned when the spread across the main axis, times their number, is
  // within Tol: ten points with a Y gap of 0.001 are singular for Tol 0.02. The second axis then
  // has no meaning, and any direction perpendicular to the first is taken. Coinciding points end
  // up here too.
  IsSingular = Tol >= aYgap * Points.Length();
  if (IsSingular)
    aOY = gp_Ax2(aG, aOX).XDirection();
  // The main direction of the frame is the normal of the best plane through the points, and its X
  // axis is the direction of largest spread.
  Axe = gp_Ax2(aG, aOX.Crossed(aOY), aOX);
}

//=================================================================================================

namespace
{
// One scan of the thinning: the values taken, written into theOut from
// index 2 when given; returns their number.
Standard_Integer thinningScan(const Standard_Integer theNbSteps, const TColStd_Array1OfReal& theIn,
                              const Standard_Real theDelta, TColStd_Array1OfReal* theOut)
{
  const Standard_Integer aUpper = theIn.Upper();
  // The first threshold lies half a step after the first value, so each window is centred on a
  // multiple of theDelta. The last input value is kept out of the scan because the caller places
  // it itself.
  Standard_Real          c      = theIn(theIn.Lower()) + theDelta / 2.0;
  Standard_Integer       i      = theIn.Lower() + 1;
  Standard_Integer       aNb    = 0;
  for (Standard_Integer aStep = 0; aStep < theNbSteps && i < aUpper; ++aStep, c += theDelta)
  {
    // A window that holds no value is passed over. Without this test the value before it would be
    // taken a second time.
    const Standard_Integer aStart = i;
    while (i < aUpper && theIn(i) < c)
      ++i;
    if (i == aStart)
      continue;
    ++aNb;
    if (theOut != nullptr && aNb + 1 <= theOut->Upper())
      (*theOut)(aNb + 1) = theIn(i - 1);
  }
  return aNb;
}
} // namespace

// Thins an ascending array to at most NumPoints values, keeping both ends. The values 0, 1, ...,
// 10 with NumPoints 6 give a step of 2 and thresholds 1, 3, 5, 7, 9; the scan takes 2, 4, 6, 8,
// the 8 is then replaced by the last value, and the result is 0, 2, 4, 6, 10.
void GeomLib::RemovePointsFromArray(const Standard_Integer NumPoints, const TColStd_Array1OfReal& InParameters,
                                    Handle(TColStd_HArray1OfReal)& OutParameters)
{
  const Standard_Real    aFirst = InParameters(InParameters.Lower());
  const Standard_Real    aLast  = InParameters(InParameters.Upper());
  const Standard_Integer k      = std::max(0, NumPoints - 2);
  const Standard_Real    aDelta = (aLast - aFirst) / (k + 1);
  // At most NumPoints - 1 steps: with the first value, at most NumPoints
  // values, the last step's value giving way to the last one.
  const Standard_Integer aNbSteps = NumPoints - 1;
  // The first scan only counts, the second writes, so both need the same arguments for the size to
  // fit. At least two elements are made, so the ends are present even for a NumPoints of 1 or
  // less.
  const Standard_Integer aCount   = std::max(2, 1 + thinningScan(aNbSteps, InParameters, aDelta, nullptr));
  OutParameters                   = new TColStd_HArray1OfReal(1, aCount);
  TColStd_Array1OfReal& aOut      = OutParameters->ChangeArray1();
  aOut(1)                         = aFirst;
  thinningScan(aNbSteps, InParameters, aDelta, &aOut);
  aOut(aCount) = aLast;
}

//=================================================================================================

void GeomLib::DensifyArray1OfReal(const Standard_Integer MinNumPoints, const TColStd_Array1OfReal& InParameters,
                                  Handle(TColStd_HArray1OfReal)& OutParameters)
{
  const Standard_Integer aLower = InParameters.Lower(), aUpper = InParameters.Upper();
  // Equal neighbours pass as increasing; only a real descent fails the test. An array that
  // descends somewhere, or that is already long enough, is copied as it stands, with its lower
  // bound moved to 1.
  Standard_Boolean       isIncreasing = Standard_True;
  for (Standard_Integer i = aLower; i < aUpper && isIncreasing; ++i)
    isIncreasing = !(InParameters(i) > InParameters(i + 1));
  if (MinNumPoints <= InParameters.Length() || !isIncreasing)
  {
    OutParameters = new TColStd_HArray1OfReal(1, InParameters.Length());
    for (Standard_Integer i = aLower; i <= aUpper; ++i)
      OutParameters->SetValue(i - aLower + 1, InParameters(i));
    return;
  }
  const Standard_Real aFirst = InParameters(aLower), aLast = InParameters(aUpper);
  // The step divides the whole range by the number of values to add, plus one. For {0, 1, 10} and
  // 6 values it is 10 / (6 - 3 + 1) = 2.5, and merging the steps with the input gives 0, 1, 2.5,
  // 5, 7.5, 10.
  const Standard_Real aDelta = (aLast - aFirst) / (MinNumPoints - InParameters.Length() + 1);
  OutParameters              = new TColStd_HArray1OfReal(1, MinNumPoints);
  TColStd_Array1OfReal& aOut = OutParameters->ChangeArray1();
  aOut(1)                    = aFirst;
  Standard_Real    c         = aFirst + aDelta;
  Standard_Integer j         = 2;
  for (Standard_Integer i = aLower + 1; i <= aUpper && j <= MinNumPoints; ++i)
  {
    // Writes the steps that come before the next input value, then the input value itself. The
    // tests on j are needed because rounding in the repeated addition can yield one step more than
    // planned, which would run past the array.
    for (; c < InParameters(i) && j <= MinNumPoints; c += aDelta)
      aOut(j++) = c;
    if (j <= MinNumPoints)
      aOut(j) = InParameters(i);
    ++j;
  }
  // Set once more so that the last input value is exact, whatever rounding did to the number of
  // steps.
  aOut(MinNumPoints) = aLast;
}

//=================================================================================================

void GeomLib::EvalMaxParametricDistance(const Adaptor3d_Curve& Curve, const Adaptor3d_Curve& ReferenceCurve,
                                        const Standard_Real /*Tolerance*/, const TColStd_Array1OfReal& Parameters,
                                        Standard_Real& MaxDistance)
{
  // Compares points at equal parameters, so two curves of the same shape but with different speeds
  // come out as distant. Squares are compared in the loop and one root is taken at the end.
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = Parameters.Lower(); i <= Parameters.Upper(); ++i)
    aMax = std::max(aMax, Curve.Value(Parameters(i)).SquareDistance(ReferenceCurve.Value(Parameters(i))));
  MaxDistance = aMax > 0.0 ? std::sqrt(aMax) : 0.0;
}

//=================================================================================================

void GeomLib::EvalMaxDistanceAlongParameter(const Adaptor3d_Curve& Curve, const Adaptor3d_Curve& ReferenceCurve,
                                            const Standard_Real Tolerance, const TColStd_Array1OfReal& Parameters,
                                            Standard_Real& MaxDistance)
{
  // A distance tolerance counts by its size: the result is a distance.
  const Standard_Real aTol  = std::abs(Tolerance);
  const Standard_Real aTol2 = aTol * aTol;
  // The distance tolerance is turned into a parameter tolerance on the reference curve, the unit
  // in which the projection works.
  const Standard_Real aPTol = ReferenceCurve.Resolution(aTol);
  // w is the start for the next projection and follows the parameters along the reference curve.
  // The search is local, so Parameters should run along the curve in order; otherwise the start
  // may be far from the nearest point.
  Standard_Real       w     = Parameters(Parameters.Lower());
  Extrema_LocateExtPC aProj(Curve.Value(w), ReferenceCurve, w, aPTol);
  Standard_Real       aMax = 0.0;
  for (Standard_Integer i = Parameters.Lower(); i <= Parameters.Upper(); ++i)
  {
    const Standard_Real u  = Parameters(i);
    const gp_Pnt        aP = Curve.Value(u);
    Standard_Real       d2 = aP.SquareDistance(ReferenceCurve.Value(u));
    // Projecting is costly, so it is done only where the points at equal parameters are further
    // apart than the tolerance. Elsewhere that distance already settles the matter.
    if (d2 > aTol2)
    {
      aProj.Perform(aP, w);
      if (aProj.IsDone())
      {
        w  = aProj.Point().Parameter();
        d2 = aP.SquareDistance(ReferenceCurve.Value(w));
      }
      else
        // Nothing found near w: the same-parameter distance is an upper bound.
        w = u;
    }
    else
      w = u;
    aMax = std::max(aMax, d2);
  }
  // The result is never below the tolerance, even for identical curves, because smaller distances
  // were not measured exactly.
  MaxDistance = aMax > aTol2 ? std::sqrt(aMax) : aTol;
}

//=================================================================================================

namespace
{
// DU ^ DV at (u, v) when both derivatives there are longer than theE
// (squared); else a null vector.
gp_Vec crossAt(const Handle(Geom_Surface)& theS, const Standard_Real u, const Standard_Real v,
               const Standard_Real theE)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS->D1(u, v, aP, aDU, aDV);
  if (aDU.SquareMagnitude() > theE && aDV.SquareMagnitude() > theE)
    return aDU.Crossed(aDV);
  return gp_Vec(0.0, 0.0, 0.0);
}

// The normal at (u, v) or, when too short, at (u2, v2), without the length
// test on the derivatives; used to orient the solver's normal.
gp_Vec orientingNormal(const Handle(Geom_Surface)& theS, const Standard_Real u, const Standard_Real v,
                       const Standard_Real u2, const Standard_Real v2, const Standard_Real theE)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS->D1(u, v, aP, aDU, aDV);
  gp_Vec aN = aDU.Crossed(aDV);
  if (aN.SquareMagnitude() < theE)
  {
    theS->D1(u2, v2, aP, aDU, aDV);
    aN = aDU.Crossed(aDV);
  }
  return aN;
}
} // namespace

// Returns 0 for a normal at a regular point, 1 for one found although a first derivative vanishes,
// 2 where the directions are parallel or no single normal exists, as at an apex, and 3 for the
// remaining failures. N is written only with 0 and 1.
Standard_Integer GeomLib::NormEstim(const Handle(Geom_Surface)& S, const gp_Pnt2d& UV, const Standard_Real Tol,
                                    gp_Dir& N)
{
  const Standard_Real u = UV.X(), v = UV.Y();
  const Standard_Real aTol2 = Tol * Tol;
  gp_Pnt              aP;
  gp_Vec              aDU, aDV, aD2U, aD2V, aD2UV;
  S->D1(u, v, aP, aDU, aDV);
  const Standard_Real aDU2 = aDU.SquareMagnitude(), aDV2 = aDV.SquareMagnitude();
  // The ordinary case: both derivatives and their cross product are long enough, and the second
  // derivatives are not needed. Squared lengths are compared with the squared tolerance.
  if (aDU2 >= aTol2 && aDV2 >= aTol2)
  {
    const gp_Vec aCross = aDU.Crossed(aDV);
    if (aCross.SquareMagnitude() >= aTol2)
    {
      N = gp_Dir(aCross);
      return 0;
    }
    // Parallel first derivatives: the second derivatives may still tell.
  }

  S->D2(u, v, aP, aDU, aDV, aD2U, aD2V, aD2UV);
  Standard_Boolean   isDone = Standard_False;
  CSLib_NormalStatus aStatus;
  gp_Dir             aNormal;
  CSLib::Normal(aDU, aDV, aD2U, aD2V, aD2UV, Tol, isDone, aStatus, aNormal);
  if (!isDone)
    return aStatus == CSLib_D1NuIsParallelD1Nv ? 2 : 3;

  // h is a step in the parameters towards neighbouring points; e is compared with squared lengths,
  // so it corresponds to a length of 1e-8.
  const Standard_Real h = 1.0e-5, e = 1.0e-16;
  Standard_Real       aUmin, aUmax, aVmin, aVmax;
  S->Bounds(aUmin, aUmax, aVmin, aVmax);

  // Apex: the normals just above and below are opposite.  Neighbours whose
  // normal is too short to have a direction tell nothing.
  if (aVmin + h < v && v < aVmax - h)
  {
    const gp_Vec aN1 = crossAt(S, u, v + h, e), aN2 = crossAt(S, u, v - h, e);
    if (aN1.SquareMagnitude() > e && aN2.SquareMagnitude() > e && M_PI - gp_Dir(aN1).Angle(gp_Dir(aN2)) <= 1.0e-4)
      return 2;
  }

  // With exactly one null derivative the solver gives the line of the normal but perhaps the wrong
  // sense, so it is compared with the normal at a nearby regular point. If that one is too short,
  // the solver's sense stays.
  const Standard_Boolean isNullU = aDU2 < aTol2, isNullV = aDV2 < aTol2;
  if (isNullU != isNullV)
  {
    gp_Vec aNear;
    if (isNullU)
    {
      // The step goes towards the farther bound so that it stays on the surface. At the upper pole
      // of a sphere v equals aVmax, so s is -1 and the neighbour lies just below the pole. The
      // second sign serves the fallback point, which is moved in the other parameter as well.
      const Standard_Real s  = aVmax - v > v - aVmin ? 1.0 : -1.0;
      const Standard_Real s2 = aUmax - u > u - aUmin ? 1.0 : -1.0;
      aNear                  = orientingNormal(S, u, v + s * h, u + s2 * h, v + s * h, e);
    }
    else
    {
      const Standard_Real s  = aUmax - u > u - aUmin ? 1.0 : -1.0;
      const Standard_Real s2 = aVmax - v > v - aVmin ? 1.0 : -1.0;
      aNear                  = orientingNormal(S, u + s * h, v, u + s * h, v + s2 * h, e);
    }
    if (aNear.SquareMagnitude() >= e && aNear.Dot(gp_Vec(aNormal)) < 0.0)
      aNormal.Reverse();
  }

  switch (aStatus)
  {
    case CSLib_D1NuIsNull:
    case CSLib_D1NvIsNull:
    case CSLib_D1NuIsNullAndD1NvIsNull: N = aNormal; return 1;
    case CSLib_InfinityOfSolutions: return 2;
    case CSLib_Defined:
      // The solver found the first derivatives regular after all.
      N = aNormal;
      return 0;
    default: return 3;
  }
}

// ---- ends and extensions, rational rework ---------------------------------

namespace
{
// ---------------------------------------------------------------- curve ends

// The polynomial sum over i of M(i, j) C(i) of the Hermite conditions C, as
// Bezier poles on [0, 1].
void hermitePoles(const math_Matrix& M, const std::vector<gp_XYZ>& C, TColgp_Array1OfPnt& thePoles)
{
  // Row i of M holds the power coefficients of the Hermite polynomial for condition i, so summing
  // over the rows gives the curve's own power coefficients, which are then converted to the
  // Bernstein basis. n conditions give degree n - 1, and thePoles must have room for n poles.
  const Standard_Integer n = static_cast<Standard_Integer>(C.size());
  TColgp_Array1OfPnt     aCoeffs(1, n);
  for (Standard_Integer j = 1; j <= n; ++j)
  {
    gp_XYZ aC(0.0, 0.0, 0.0);
    for (Standard_Integer i = 1; i <= n; ++i)
      aC += M(M.LowerRow() + i - 1, M.LowerCol() + j - 1) * C[i - 1];
    aCoeffs(j) = gp_Pnt(aC);
  }
  PLib::CoefficientsPoles(aCoeffs, nullptr, thePoles, nullptr);
}

// Horner's scheme with the constant term first in theC: {1, 2, 3} at t = 2 goes 3, 8, 17. An empty
// vector gives 0.
Standard_Real evalPolynomial(const std::vector<Standard_Real>& theC, const Standard_Real t)
{
  Standard_Real aV = 0.0;
  for (auto it = theC.rbegin(); it != theC.rend(); ++it)
    aV = aV * t + *it;
  return aV;
}

// The lambda of the arc p0, lambda d1, lambda^2 d2, lambda^3 d3, Point that
// makes the arc's squared speed vary least from the squared end speed
// (lambda |d1|)^2, in the mean of squares over [0, 1].  theCols holds the
// constraints p0, d1, [d2, [d3,]] Point.  Only roots inside the searched
// range [lambda / 1000, 50 lambda] are taken.
void optimizeLambda(const std::vector<gp_XYZ>& theCols, const math_Matrix& M, const Standard_Real L,
                    Standard_Real& theLambda)
{
  const Standard_Integer n = static_cast<Standard_Integer>(theCols.size());
  // k is the number of derivative constraints, 1 to 3. The arc's velocity is W1 + lambda W2 +
  // lambda^2 W3 + lambda^3 W4, cut off after k, so its square has degree 2k in lambda and the
  // square of the deviation degree 4k. This sets the sizes of q and E.
  const Standard_Integer k = n - 2;
  // Power coefficients of the derivatives of the n Hermite polynomials.
  std::vector<std::vector<Standard_Real>> aDer(n, std::vector<Standard_Real>(n - 1, 0.0));
  for (Standard_Integer j = 1; j <= n; ++j)
    for (Standard_Integer i = 1; i <= n - 1; ++i)
      aDer[j - 1][i - 1] = i * M(M.LowerRow() + j - 1, M.LowerCol() + i);
  // Lengths are divided by L here and in the loop below, so the criterion does not depend on the
  // size of the model.
  const Standard_Real s1 = (theCols[1] / L).SquareModulus();

  // The squared deviation has degree 4k in t, and 4 + 4k Gauss points integrate up to degree 8k +
  // 7, so the integral is exact but for rounding. The weights add up to 2 and not 1, which scales
  // the criterion without moving its minimum.
  const Standard_Integer aNbGauss = 4 + 4 * k;
  math_Vector            aPts(1, aNbGauss), aWts(1, aNbGauss);
  math::GaussPoints(aNbGauss, aPts);
  math::GaussWeights(aNbGauss, aWts);
  std::vector<Standard_Real> E(4 * k + 1, 0.0), q(2 * k + 1, 0.0), v(n, 0.0);
  for (Standard_Integer g = 1; g <= aNbGauss; ++g)
  {
    const Standard_Real t = (aPts(g) + 1.0) / 2.0, w = aWts(g);
    for (Standard_Integer j = 0; j < n; ++j)
      v[j] = evalPolynomial(aDer[j], t) / L;
    // The two end points take no factor lambda, so their terms go together into the constant part
    // of the velocity.
    const gp_XYZ W1 = v[0] * theCols[0] + v[n - 1] * theCols[n - 1];
    const gp_XYZ W2 = v[1] * theCols[1];
    std::fill(q.begin(), q.end(), 0.0);
    q[0] = W1.SquareModulus();
    q[1] = 2.0 * W1.Dot(W2);
    // The squared end speed is lambda^2 s1, so it is subtracted from the coefficient of lambda^2
    // alone.
    q[2] = W2.SquareModulus() - s1;
    if (k > 1)
    {
      const gp_XYZ W3 = v[2] * theCols[2];
      q[2] += 2.0 * W1.Dot(W3);
      q[3] = 2.0 * W2.Dot(W3);
      q[4] = W3.SquareModulus();
      if (k > 2)
      {
        const gp_XYZ W4 = v[3] * theCols[3];
        q[3] += 2.0 * W1.Dot(W4);
        q[4] += 2.0 * W2.Dot(W4);
        q[5] = 2.0 * W3.Dot(W4);
        q[6] = W4.SquareModulus();
      }
    }
    // Adds w times the square of the polynomial q to E. Mixed products occur twice, hence the
    // factor 2: q = {1, 2} with w = 1 adds 1, 4, 4.
    for (std::size_t i = 0; i < q.size(); ++i)
    {
      for (std::size_t j = 0; j < i; ++j)
        E[i + j] += 2.0 * w * q[i] * q[j];
      E[2 * i] += w * q[i] * q[i];
    }
  }

  // If the first estimate already makes the criterion negligible, it is kept. If the root search
  // fails, theLambda is likewise left at the estimate, so the caller has a usable value either
  // way.
  Standard_Real aEmin = evalPolynomial(E, theLambda);
  if (aEmin <= Precision::Confusion())
    return;
  math_Vector aCoeffs(1, static_cast<Standard_Integer>(E.size()));
  for (std::size_t i = 0; i < E.size(); ++i)
    aCoeffs(static_cast<Standard_Integer>(i) + 1) = E[i];
  GeomLib_PolyFunc      aFunc(aCoeffs);
  const Standard_Real   A = theLambda / 1000.0, B = 50.0 * theLambda;
  GeomLib_LogSample     aSample(A, B, 100);
  math_FunctionAllRoots aRoots(aFunc, aSample, 1e-7, 1e-7 * (L + 1.0), 1e-15);
  if (!aRoots.IsDone())
    return;
  for (Standard_Integer i = 1; i <= aRoots.NbPoints(); ++i)
  {
    const Standard_Real t = aRoots.GetPoint(i);
    if (t < A || t > B)
      continue;
    // A root is just a candidate; it replaces the current lambda when the criterion itself is
    // smaller there, so the result is never worse than the estimate.
    const Standard_Real aE = evalPolynomial(E, t);
    if (aE < aEmin)
    {
      theLambda = t;
      aEmin     = aE;
    }
  }
}

// ---------------------------------------------------------- rational rework

// Merging and inserting knot values (the rules of the denominator rework).
struct KnotVector
{
  // K is ascending and M holds the multiplicity of the knot at the same index; both must grow
  // together.
  std::vector<Standard_Real>    K;
  std::vector<Standard_Integer> M;
};

Standard_Boolean isPresent(const KnotVector& V, const Standard_Real x)
{
  for (const Standard_Real k : V.K)
    if (k - 1e-7 <= x && x <= k + 1e-7)
      return Standard_True;
  return Standard_False;
}

// x with theNew, every other knot with its multiplicity plus theInc.
KnotVector insertKnot(const KnotVector& V, const Standard_Real x, const Standard_Integer theInc,
                      const Standard_Integer theNew)
{
  // x goes before the first knot not below it, or to the end. Inserting 0.3 into {0, 1} with
  // multiplicities {4, 4}, theInc 0 and theNew 1 gives {0, 0.3, 1} and {4, 1, 4}. The caller makes
  // sure that x is not present yet, or it would be listed twice.
  KnotVector       R;
  Standard_Boolean aDone = Standard_False;
  for (std::size_t i = 0; i < V.K.size(); ++i)
  {
    if (!aDone && x <= V.K[i])
    {
      R.K.push_back(x);
      R.M.push_back(theNew);
      aDone = Standard_True;
    }
    R.K.push_back(V.K[i]);
    R.M.push_back(V.M[i] + theInc);
  }
  if (!aDone)
  {
    R.K.push_back(x);
    R.M.push_back(theNew);
  }
  return R;
}

// k1 and k2 merged into V: every old knot gets theInc once; a value not
// present is inserted with theNew, a present one gets at least theNew (the
// product with a function that has a simple knot there needs it).
KnotVector mergeKnots(const KnotVector& V, const Standard_Real k1, const Standard_Real k2,
                      const Standard_Integer theInc, const Standard_Integer theNew)
{
  const Standard_Boolean aP1 = isPresent(V, k1), aP2 = isPresent(V, k2);
  KnotVector             R;
  if (aP1 && aP2)
  {
    R = V;
    for (Standard_Integer& m : R.M)
      m += theInc;
  }
  else if (aP1)
    R = insertKnot(V, k2, theInc, theNew);
  else if (aP2)
    R = insertKnot(V, k1, theInc, theNew);
  else if (k1 != k2)
    R = insertKnot(insertKnot(V, k1, theInc, theNew), k2, 0, theNew);
  else
    R = insertKnot(V, k1, theInc, theNew);
  for (std::size_t i = 0; i < R.K.size(); ++i)
    if ((aP1 && std::abs(R.K[i] - k1) <= 1e-7) || (aP2 && std::abs(R.K[i] - k2) <= 1e-7))
      R.M[i] = std::max(R.M[i], theNew);
  return R;
}

template <class Array>
Array toArray(const std::vector<typename Array::value_type>& V)
{
  Array A(1, static_cast<Standard_Integer>(V.size()));
  for (std::size_t i = 0; i < V.size(); ++i)
    A(static_cast<Standard_Integer>(i) + 1) = V[i];
  return A;
}

// Repeats each knot by its multiplicity, so the length is the sum of the multiplicities: {0, 1}
// with {4, 4} gives eight values.
TColStd_Array1OfReal flatKnots(const TColStd_Array1OfReal& K, const TColStd_Array1OfInteger& M)
{
  Standard_Integer aLen = 0;
  for (Standard_Integer i = M.Lower(); i <= M.Upper(); ++i)
    aLen += M(i);
  TColStd_Array1OfReal aFlat(1, aLen);
  BSplCLib::KnotSequence(K, M, aFlat);
  return aFlat;
}

// The multiplier as a function for the surface product.
class law_evaluator : public BSplSLib_EvaluatorFunction
{
public:
  // Only the pointer is kept, so the multiplier must live as long as the evaluator; in multiply
  // both are locals of the same call. Only values are served: a request for a derivative returns
  // error 1 and leaves theResult unset.
  explicit law_evaluator(const GeomLib_DenominatorMultiplier* theDenominator) : myDenominator(theDenominator) {}

  void Evaluate(const Standard_Integer theDerivativeRequest, const Standard_Real theU, const Standard_Real theV,
                Standard_Real& theResult, Standard_Integer& theErrorCode) const override
  {
    if (myDenominator == nullptr || theDerivativeRequest != 0)
    {
      theErrorCode = 1;
      return;
    }
    theResult    = myDenominator->Value(theU, theV);
    theErrorCode = 0;
  }

private:
  const GeomLib_DenominatorMultiplier* myDenominator;
};

void mapUKnots(const Handle(Geom_BSplineSurface)& S, const Standard_Real a, const Standard_Real b)
{
  // A linear change of the knots alone: poles and weights stay, so the shape does not change, only
  // the U parameter.
  TColStd_Array1OfReal aK(1, S->NbUKnots());
  S->UKnots(aK);
  BSplCLib::Reparametrize(a, b, aK);
  S->SetUKnots(aK);
}

Standard_Boolean withinRatio(const Standard_Real theRatio)
{
  return theRatio >= 1.0 - 1e-7 && theRatio <= 1.0 + 1e-7;
}

Standard_Boolean canTreatU(const Geom_BSplineSurface& S)
{
  if (!S.IsURational() || S.IsUPeriodic())
    return Standard_False;
  const Standard_Integer n = S.NbUPoles(), nV = S.NbVPoles();
  // The ratio between the weights of the first and last rows must be the same in every column, or
  // the same multiplier could not serve the whole surface. If in every column the first two and
  // the last two weights agree, the denominator's derivative at both ends is already zero and
  // there is nothing to do. Weights 1, 0.7, 1 along U do need treatment.
  const Standard_Real    r = S.Weight(1, 1) / S.Weight(n, 1);
  Standard_Boolean       aTreated = Standard_True;
  for (Standard_Integer j = 1; j <= nV; ++j)
  {
    if (!withinRatio(S.Weight(1, j) / (r * S.Weight(n, j))))
      return Standard_False;
    if (!withinRatio(S.Weight(1, j) / S.Weight(2, j)) || !withinRatio(S.Weight(n - 1, j) / S.Weight(n, j)))
      aTreated = Standard_False;
  }
  return !aTreated;
}

// S (its U knots on [0, 1]) times the multiplier with the knots k1, k2.
Handle(Geom_BSplineSurface) multiply(const Handle(Geom_BSplineSurface)& S, const Standard_Real k1,
                                     const Standard_Real k2)
{
  // Multiplying numerator and denominator by the same function leaves the points of the surface
  // where they are and changes only the weights. The multiplier is cubic in U, with knots 0 and 1
  // of multiplicity 4 and simple knots at k1 and k2.
  const Standard_Integer UD = S->UDegree(), VD = S->VDegree();
  const KnotVector       aLawKnots = mergeKnots(KnotVector{{0.0, 1.0}, {4, 4}}, k1, k2, 0, 1);
  const TColStd_Array1OfReal aLawFlat =
    flatKnots(toArray<TColStd_Array1OfReal>(aLawKnots.K), toArray<TColStd_Array1OfInteger>(aLawKnots.M));
  const GeomLib_DenominatorMultiplier aLaw(S, aLawFlat);

  KnotVector aU, aV;
  aU.K.assign(S->UKnots().begin(), S->UKnots().end());
  aU.M.assign(S->UMultiplicities().begin(), S->UMultiplicities().end());
  // The product has U degree UD + 3, so old knots gain 3 to keep their continuity. At a simple
  // knot the cubic multiplier is C2, and UD + 3 - (UD + 1) = 2, hence UD + 1 for the new knots. In
  // V the degree doubles, so the multiplicities there gain VD.
  aU = mergeKnots(aU, k1, k2, 3, UD + 1);
  aV.K.assign(S->VKnots().begin(), S->VKnots().end());
  for (const Standard_Integer m : S->VMultiplicities())
    aV.M.push_back(m + VD);
  const TColStd_Array1OfReal    aUK = toArray<TColStd_Array1OfReal>(aU.K), aVK = toArray<TColStd_Array1OfReal>(aV.K);
  const TColStd_Array1OfInteger aUM = toArray<TColStd_Array1OfInteger>(aU.M),
                                aVM = toArray<TColStd_Array1OfInteger>(aV.M);
  const TColStd_Array1OfReal    aUFlat = flatKnots(aUK, aUM), aVFlat = flatKnots(aVK, aVM);
  // The pole count is the number of flat knots less the degree less one. For UD = 2 and U
  // multiplicities 6, 3, 3, 6 that is 18 - 6 = 12.
  const Standard_Integer        aNbU = aUFlat.Length() - (UD + 4), aNbV = aVFlat.Length() - (2 * VD + 1);

  TColgp_Array2OfPnt   aNum(1, aNbU, 1, aNbV);
  TColStd_Array2OfReal aDen(1, aNbU, 1, aNbV);
  Standard_Integer     aStatus = 0;
  const law_evaluator  anEval(&aLaw);
  BSplSLib::FunctionMultiply(anEval, UD, VD, S->UKnots(), S->VKnots(), &S->UMultiplicities(),
                             &S->VMultiplicities(), S->Poles(), S->Weights(), aUFlat, aVFlat, UD + 3, 2 * VD, aNum,
                             aDen, aStatus);
  if (aStatus != 0)
    throw Standard_ConstructionError("GeomLib Multiplication Error");
  // The product delivers poles already multiplied by their weights, while Geom_BSplineSurface
  // expects plain points and separate weights. The division must come after the status check,
  // since the arrays mean nothing on failure.
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
      aNum(i, j).SetXYZ(aNum(i, j).XYZ() / aDen(i, j));
  return new Geom_BSplineSurface(aNum, aDen, aUK, aVK, aUM, aVM, UD + 3, 2 * VD, Standard_False, Standard_False);
}

// Treats the U direction of S, which belongs to the caller of this file
// (a private copy); true when S was replaced.
Standard_Boolean treatU(Handle(Geom_BSplineSurface)& S)
{
  // The multiplier is defined on [0, 1], so the U range is moved there first and brought back on
  // both ways out. Skipping the return when nothing is done would change the parameters for the
  // later treatment in V.
  const Standard_Real a = S->UKnot(1), b = S->UKnot(S->NbUKnots());
  mapUKnots(S, 0.0, 1.0);
  if (!canTreatU(*S))
  {
    mapUKnots(S, a, b);
    return Standard_False;
  }
  Standard_Real          kmin = 1.0, kmax = 0.0;
  const Standard_Integer n = S->NbUPoles();
  TColgp_Array1OfPnt     aP(1, n);
  TColStd_Array1OfReal   aW(1, n);
  for (Standard_Integer j = 1; j <= S->NbVPoles(); ++j)
  {
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      aP(i) = S->Pole(i, j);
      aW(i) = S->Weight(i, j);
    }
    const Handle(Geom_BSplineCurve) aRow =
      new Geom_BSplineCurve(aP, aW, S->UKnots(), S->UMultiplicities(), S->UDegree(), Standard_False);
    // x = 1 and y = 0 mean that the row needs no inner knot, so such values are left out of the
    // extremes. Rows giving (0.25, 0) and (1, 0.6) yield kmin 0.25 and kmax 0.6. If no row gives a
    // knot, kmin 1 and kmax 0 remain, which mergeKnots finds present as the end knots.
    Standard_Real x = 1.0, y = 0.0;
    Hermit::Solutionbis(aRow, x, y, Precision::Confusion(), Precision::Confusion());
    if (x < kmin)
      kmin = x;
    if (x != 1.0 && x > kmax)
      kmax = x;
    if (y != 0.0 && y < kmin)
      kmin = y;
    if (y > kmax)
      kmax = y;
  }
  Handle(Geom_BSplineSurface) aNew = multiply(S, kmin, kmax);
  mapUKnots(aNew, a, b);
  S = aNew;
  return Standard_True;
}

Standard_Boolean treatV(Handle(Geom_BSplineSurface)& S)
{
  // Exchanges U and V so that the U treatment serves for V. The second exchange is needed whether
  // or not anything was done, and it acts on the new surface when treatU replaced the handle.
  S->ExchangeUV();
  const Standard_Boolean aDone = treatU(S);
  S->ExchangeUV();
  return aDone;
}

// ---------------------------------------------------------- surface extension

// The poles of S as a curve across the extension direction: row r (index
// along the extension) holds the poles of the other direction, g reals each.
void flattenPoles(const Geom_BSplineSurface& S, const Standard_Boolean InU, const Standard_Integer g,
                  std::vector<Standard_Real>& thePoles)
{
  // Each row is one control point of a curve of dimension nOther * g. With nOther = 3 and g = 4,
  // row 2 starts at index 12. Coordinates are stored without their weight; ExtendSurfByLength
  // multiplies them later, after it has computed the tangents.
  const Standard_Integer nU = S.NbUPoles(), nV = S.NbVPoles();
  const Standard_Integer nRows = InU ? nU : nV, nOther = InU ? nV : nU;
  thePoles.assign(static_cast<std::size_t>(nRows) * nOther * g, 0.0);
  for (Standard_Integer r = 1; r <= nRows; ++r)
    for (Standard_Integer o = 1; o <= nOther; ++o)
    {
      const Standard_Integer i = InU ? r : o, j = InU ? o : r;
      const gp_Pnt&          P = S.Pole(i, j);
      Standard_Real*         aV = &thePoles[(static_cast<std::size_t>(r - 1) * nOther + (o - 1)) * g];
      aV[0] = P.X();
      aV[1] = P.Y();
      aV[2] = P.Z();
      if (g == 4)
        aV[3] = S.Weight(i, j);
    }
}

// The simple cases: re-trimming a plane, or a cylinder or an extrusion along
// its straight direction.
Standard_Boolean retrim(Handle(Geom_BoundedSurface)& Surface, const Standard_Real Length,
                        const Standard_Boolean InU, const Standard_Boolean After)
{
  const Handle(Geom_RectangularTrimmedSurface) aTS = Handle(Geom_RectangularTrimmedSurface)::DownCast(Surface);
  if (aTS.IsNull())
    return Standard_False;
  Standard_Real U1, U2, V1, V2;
  aTS->Bounds(U1, U2, V1, V2);
  const GeomAbs_SurfaceType aType = GeomAdaptor_Surface(aTS).GetType();
  // In these directions the parameter is a length along a straight line, so moving a bound by
  // Length extends the surface by exactly that much, with perfect continuity. A cylinder's U is an
  // angle and an extrusion's U follows its basis curve, so both are excluded there.
  const Standard_Boolean    aSimple =
    aType == GeomAbs_Plane
    || (!InU && (aType == GeomAbs_Cylinder || aType == GeomAbs_SurfaceOfExtrusion));
  if (!aSimple)
    return Standard_False;
  // A reference to one of the four local bounds, so the change reaches the constructor below. With
  // V2 = 5 and Length 2 the bound becomes 7; at the other end V1 = 0 becomes -2.
  Standard_Real& aBound = InU ? (After ? U2 : U1) : (After ? V2 : V1);
  aBound += After ? Length : -Length;
  Surface = new Geom_RectangularTrimmedSurface(aTS->BasisSurface(), U1, U2, V1, V2, Standard_True, Standard_True);
  return Standard_True;
}
} // namespace

void GeomLib::AdjustExtremity(Handle(Geom_BoundedCurve)& Curve, const gp_Pnt& P1, const gp_Pnt& P2,
                              const gp_Vec& T1, const gp_Vec& T2)
{
  if (Curve.IsNull())
    return;
  Handle(Geom_BSplineCurve) B = GeomConvert::CurveToBSplineCurve(Curve, Convert_QuasiAngular);
  const Standard_Real       a = B->FirstParameter(), b = B->LastParameter();
  // Gives the changes needed at one end: the shift to the target point, and the change that leaves
  // only the derivative's part along T. V = (3, 4, 0) with T along X must become (3, 0, 0), a
  // change of (0, -4, 0). The sense of T does not matter, but a null T makes gp_Dir raise. The
  // factor b - a converts to a derivative on [0, 1].
  const auto                endConditions = [&](const Standard_Real u, const gp_Pnt& theTarget, const gp_Vec& T,
                                 gp_XYZ& theMove, gp_XYZ& theTurn) {
    gp_Pnt P;
    gp_Vec V;
    B->D1(u, P, V);
    const gp_Dir D(T);
    theMove = theTarget.XYZ() - P.XYZ();
    theTurn = (b - a) * (D.XYZ() * D.XYZ().Dot(V.XYZ()) - V.XYZ());
  };
  // The order start point, start derivative, end point, end derivative must match the rows of the
  // Hermite matrix built below.
  std::vector<gp_XYZ> C(4);
  endConditions(a, P1, T1, C[0], C[1]);
  endConditions(b, P2, T2, C[2], C[3]);

  math_Matrix M(1, 4, 1, 4);
  if (!PLib::HermiteCoefficients(0.0, 1.0, 1, 1, M))
    throw Standard_ConstructionError();
  TColgp_Array1OfPnt aPoles(1, 4);
  hermitePoles(M, C, aPoles);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = a;
  aK(2) = b;
  aM(1) = aM(2) = 4;
  const Handle(Geom_BSplineCurve) aDef = new Geom_BSplineCurve(aPoles, aK, aM, 3);
  // The correction is brought to the degree, knots and multiplicities of B, so that pole i belongs
  // to the same basis function in both and the poles can be added one by one. The degree must be
  // settled first, since raising that of B changes the multiplicities the loop reads.
  if (B->Degree() < 3)
    B->IncreaseDegree(3);
  else
    aDef->IncreaseDegree(B->Degree());
  for (Standard_Integer i = 2; i <= B->NbKnots() - 1; ++i)
    aDef->InsertKnot(B->Knot(i), B->Multiplicity(i), 0.0, Standard_True);
  if (aDef->NbPoles() != B->NbPoles())
    throw Standard_ConstructionError("Inconsistent poles's number");
  for (Standard_Integer i = 1; i <= B->NbPoles(); ++i)
    B->SetPole(i, gp_Pnt(B->Pole(i).XYZ() + aDef->Pole(i).XYZ()));
  Curve = B;
}

void GeomLib::ExtendCurveToPoint(Handle(Geom_BoundedCurve)& Curve, const gp_Pnt& Point,
                                 const Standard_Integer Continuity, const Standard_Boolean After)
{
  if (Curve.IsNull() || Continuity < 1 || Continuity > 3)
    return;
  // One condition for the end point, one for each derivative and one for the target: continuity 2
  // gives four conditions and a cubic arc.
  const Standard_Integer n   = Continuity + 2;
  const Standard_Real    Tol = 1e-6;
  const Standard_Real    U   = After ? Curve->LastParameter() : Curve->FirstParameter();
  gp_Pnt                 p0;
  gp_Vec                 d1, d2, d3;
  Curve->D3(U, p0, d1, d2, d3);
  // The arc is built from the curve's end outwards to Point. At the start of the curve this runs
  // against its parameter, so the odd derivatives change sign and the second one does not.
  if (!After)
  {
    d1.Reverse();
    d3.Reverse();
  }
  const Standard_Real L = p0.Distance(Point);
  if (L <= Tol)
    return;
  GeomConvert_CompCurveToBSplineCurve aConcat(Curve, Convert_QuasiAngular);
  math_Matrix                         M(1, n, 1, n);
  PLib::HermiteCoefficients(0.0, 1.0, Continuity, 0, M);

  // First estimate: the end speed, or the mean speed when the end is unusual.
  const Standard_Real f = Curve->FirstParameter(), l = Curve->LastParameter(), h = (l - f) / 9.0;
  Standard_Real       aMean = d1.Magnitude();
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    gp_Pnt P;
    gp_Vec V;
    Curve->D1(f + i * h, P, V);
    aMean += V.Magnitude();
  }
  aMean /= 9.0;
  const Standard_Real r = d1.Magnitude() / aMean;
  const Standard_Real s = (r > 0.75 && r < 1.5) ? d1.Magnitude() : aMean;
  // The parameter length needed to cover the distance L at speed s: L = 6 and s = 2 give 3. The
  // lower limit Tol keeps the division finite when the speed is almost zero.
  Standard_Real       aLambda = 1.0 / std::max(s / L, Tol);

  std::vector<gp_XYZ> aCols{p0.XYZ(), d1.XYZ()};
  if (Continuity >= 2)
    aCols.push_back(d2.XYZ());
  if (Continuity == 3)
    aCols.push_back(d3.XYZ());
  aCols.push_back(Point.XYZ());
  optimizeLambda(aCols, M, L, aLambda);

  // On [0, 1] the i-th derivative of the arc carries lambda^i, by the chain rule. The powers are
  // applied only now because optimizeLambda takes the constraints without them.
  std::vector<gp_XYZ> C{p0.XYZ(), aLambda * d1.XYZ()};
  if (Continuity >= 2)
    C.push_back(aLambda * aLambda * d2.XYZ());
  if (Continuity == 3)
    C.push_back(aLambda * aLambda * aLambda * d3.XYZ());
  C.push_back(Point.XYZ());
  TColgp_Array1OfPnt aPoles(1, n);
  hermitePoles(M, C, aPoles);
  const Handle(Geom_BezierCurve) anArc = new Geom_BezierCurve(aPoles);
  // Any small gap between the arc's start and the curve's end is added to the tolerance, so that
  // rounding cannot make the joining fail. If it fails all the same, the exception leaves Curve as
  // it was, since the handle is assigned last.
  const Standard_Real            aTol  = Tol + anArc->StartPoint().Distance(p0);
  if (!aConcat.Add(anArc, aTol, After, Standard_True, 0))
    throw Standard_ConstructionError("ExtendCurveToPoint");
  Curve = aConcat.BSplineCurve();
}

void GeomLib::ExtendSurfByLength(Handle(Geom_BoundedSurface)& Surface, const Standard_Real Length,
                                 const Standard_Integer Continuity, const Standard_Boolean InU,
                                 const Standard_Boolean After)
{
  if (Surface.IsNull() || Continuity < 0 || Continuity > 3)
    return;
  if (retrim(Surface, Length, InU, After))
    return;

  // A B-spline form of our own: the given surface is never changed.
  Handle(Geom_BSplineSurface) S = Handle(Geom_BSplineSurface)::DownCast(Surface);
  if (!S.IsNull())
    S = Handle(Geom_BSplineSurface)::DownCast(S->Copy());
  else
  {
    GeomConvert_ApproxSurface anApprox(Surface, Precision::Confusion(), GeomAbs_C1, GeomAbs_C1, 14, 14, 16, 1);
    S = anApprox.HasResult() ? anApprox.Surface() : GeomConvert::SurfaceToBSplineSurface(Surface);
  }
  // S is read at each call, so the value follows the degree elevations below.
  const auto degree = [&]() { return InU ? S->UDegree() : S->VDegree(); };
  if (degree() < Continuity + 1)
    S->IncreaseDegree(InU ? Continuity + 1 : S->UDegree(), InU ? S->VDegree() : Continuity + 1);
  // A periodic direction has no end to extend from, so it is opened over its full range first. The
  // other direction may stay periodic, and its flag is passed on to the result.
  if (InU ? S->IsUPeriodic() : S->IsVPeriodic())
  {
    Standard_Real U1, U2, V1, V2;
    S->Bounds(U1, U2, V1, V2);
    S->Segment(U1, U2, V1, V2);
  }
  const Standard_Boolean aRational = S->IsURational() || S->IsVRational();
  const Standard_Real    EpsW      = 10.0 * Precision::PConfusion();
  const Standard_Integer g         = aRational ? 4 : 3;
  Standard_Real          aLambdaMin = Length;

  Standard_Integer           Cdeg = 0, NbP = 0, Cdim = 0;
  std::vector<Standard_Real> aPoles, aLambda;
  std::vector<Standard_Real> aValues, aFlatKnots;
  // Neighbouring end tangents more than 2 radians apart mean that the extension would fold, so the
  // degree across is raised by 2, which gives more poles, and the tangents are computed again. The
  // third try is used whatever it gives. No degree is raised after it, so the flat poles still
  // match S.
  for (Standard_Integer aTry = 0; aTry < 3; ++aTry)
  {
    Cdeg                          = degree();
    NbP                           = InU ? S->NbUPoles() : S->NbVPoles();
    const Standard_Integer nOther = InU ? S->NbVPoles() : S->NbUPoles();
    Cdim                          = nOther * g;
    const TColStd_Array1OfReal& aSeq = InU ? S->UKnotSequence() : S->VKnotSequence();
    aFlatKnots.assign(aSeq.begin(), aSeq.end());
    // This array is a view on the vector's memory, so the vector must not be resized while the
    // view is in use.
    const TColStd_Array1OfReal aFlat(aFlatKnots[0], 1, static_cast<Standard_Integer>(aFlatKnots.size()));
    // The end of the valid range in the flat knots: for a cubic with 0, 0, 0, 0, 1, 1, 1, 1 it is
    // element 5 at the end and element 4 at the start.
    const Standard_Real        T = After ? aFlat(aFlat.Upper() - Cdeg) : aFlat(aFlat.Lower() + Cdeg);
    flattenPoles(*S, InU, g, aPoles);
    // The first derivative is needed for the direction of extension even when only C0 continuity
    // is asked for.
    const Standard_Integer aNbDer = std::max(Continuity, 1);
    aValues.assign(static_cast<std::size_t>(aNbDer + 1) * Cdim, 0.0);
    Standard_Integer anExtrap[2] = {Cdeg, Cdeg};
    BSplCLib::Eval(T, Standard_False, aNbDer, anExtrap[0], Cdeg, aFlat, Cdim, aPoles[0], aValues[0]);

    Standard_Boolean aAccepted = Standard_True;
    Standard_Real*   aTan      = &aValues[Cdim];
    aLambda.assign(Cdim, 0.0);
    gp_XYZ        aPrev;
    Standard_Real aPrevN = 0.0;
    for (Standard_Integer o = 0; o < nOther; ++o)
    {
      // One tangent for each pole across. Length / N is the parameter step that covers Length at
      // speed N, so N = 4 and Length 2 give 0.5. A null tangent keeps the step 0 and its end point
      // in place. The derivative of the weight is cleared so that the end weight is carried on.
      Standard_Real* aT = aTan + o * g;
      if (aRational)
        aT[3] = 0.0;
      const gp_XYZ        V(aT[0], aT[1], aT[2]);
      const Standard_Real N = V.Modulus();
      if (N > 1e-12)
      {
        const Standard_Real l = Length / N;
        aLambda[o * g] = aLambda[o * g + 1] = aLambda[o * g + 2] = l;
        aLambdaMin = std::min(aLambdaMin, l);
        if (aPrevN > 1e-12 && gp_Vec(V).Angle(gp_Vec(aPrev)) > 2.0)
          aAccepted = Standard_False;
      }
      aPrev  = V;
      aPrevN = N;
    }
    if (aAccepted)
      break;
    if (aTry < 2)
      S->IncreaseDegree(InU ? S->UDegree() : S->UDegree() + 2, InU ? S->VDegree() + 2 : S->VDegree());
  }

  // The constraint point, in homogeneous form when rational.
  TColStd_Array1OfReal aPoint(1, Cdim);
  for (Standard_Integer c = 0; c < Cdim; ++c)
    aPoint(c + 1) = aValues[c] + (After ? 1.0 : -1.0) * aLambda[c] * aValues[Cdim + c];
  // The target is worked out from plain coordinates first; only then are poles and target both
  // multiplied by their weights. Converting the poles before the evaluation would give the
  // tangents of the homogeneous curve instead.
  if (aRational)
  {
    const auto toHomogeneous = [](Standard_Real* theV) {
      theV[0] *= theV[3];
      theV[1] *= theV[3];
      theV[2] *= theV[3];
    };
    for (std::size_t c = 0; c < aPoles.size(); c += 4)
      toHomogeneous(&aPoles[c]);
    for (Standard_Integer c = 1; c <= Cdim; c += 4)
      toHomogeneous(&aPoint(c));
  }

  const Standard_Integer aNbU0 = S->NbUPoles(), aNbV0 = S->NbVPoles();
  // The largest sizes the extension can need: Cdeg poles more than before, and as many flat knots
  // as poles plus degree plus one. The counts really used come back in aNbPRes and aNbKRes.
  std::vector<Standard_Real> aResKnots(static_cast<std::size_t>(Cdeg + NbP + Cdeg + 1));
  std::vector<Standard_Real> aResPoles(static_cast<std::size_t>(NbP + Cdeg) * Cdim);
  Standard_Integer           aNbPRes = 0, aNbKRes = 0;
  Standard_Boolean           aFound  = Standard_False;
  std::vector<gp_Pnt>        aGridPoles;
  std::vector<Standard_Real> aGridWeights;
  Standard_Integer           aNbU = 0, aNbV = 0;
  const TColStd_Array1OfReal aFlat(aFlatKnots[0], 1, static_cast<Standard_Integer>(aFlatKnots.size()));
  // The extension can drive weights to zero or below. Each failed attempt divides the parameter
  // step by 3 and starts again from the same poles, five attempts at most.
  for (Standard_Integer anAttempt = 0; anAttempt < 5 && !aFound; ++anAttempt)
  {
    BSplCLib::TangExtendToConstraint(aFlat, aLambdaMin, NbP, aPoles[0], Cdim, Cdeg, aPoint, Continuity, After,
                                     aNbPRes, aNbKRes, aResKnots[0], aResPoles[0]);
    aNbU = InU ? aNbPRes : aNbU0;
    aNbV = InU ? aNbV0 : aNbPRes;
    aGridPoles.assign(static_cast<std::size_t>(aNbU) * aNbV, gp_Pnt());
    aGridWeights.assign(static_cast<std::size_t>(aNbU) * aNbV, 1.0);
    aFound = Standard_True;
    for (Standard_Integer i = 1; i <= aNbU && aFound; ++i)
      for (Standard_Integer j = 1; j <= aNbV && aFound; ++j)
      {
        // Undoes the layout of flattenPoles: the row follows the U index when extending in U and
        // the V index otherwise. The grid itself is stored by U, then V, in both cases.
        const std::size_t k = InU ? static_cast<std::size_t>(i - 1) * Cdim + (j - 1) * g
                                  : static_cast<std::size_t>(i - 1) * g + (j - 1) * Cdim;
        gp_XYZ aXYZ(aResPoles[k], aResPoles[k + 1], aResPoles[k + 2]);
        const std::size_t anIdx = static_cast<std::size_t>(i - 1) * aNbV + (j - 1);
        if (aRational)
        {
          Standard_Real w = aResPoles[k + 3];
          // A weight that is 1 but for rounding is set to exactly 1. The test for too small a
          // weight must come before the division, which turns homogeneous poles back into points.
          if (std::abs(w - 1.0) < EpsW)
            w = 1.0;
          if (w < EpsW)
          {
            aFound = Standard_False;
            break;
          }
          aGridWeights[anIdx] = w;
          aXYZ /= w;
        }
        aGridPoles[anIdx] = gp_Pnt(aXYZ);
      }
    if (!aFound)
      aLambdaMin /= 3.0;
  }
  if (!aFound)
    return; // no extension with positive weights: the surface stays as it was

  TColgp_Array2OfPnt   aNewPoles(1, aNbU, 1, aNbV);
  TColStd_Array2OfReal aNewWeights(1, aNbU, 1, aNbV);
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      const std::size_t anIdx = static_cast<std::size_t>(i - 1) * aNbV + (j - 1);
      aNewPoles(i, j)         = aGridPoles[anIdx];
      aNewWeights(i, j)       = aGridWeights[anIdx];
    }

  // The extension direction gets one knot more.
  const TColStd_Array1OfReal aResFlat(aResKnots[0], 1, aNbKRes);
  const Standard_Integer     aNbK = BSplCLib::KnotsLength(aResFlat);
  TColStd_Array1OfReal       aExtK(1, aNbK);
  TColStd_Array1OfInteger    aExtM(1, aNbK);
  BSplCLib::Knots(aResFlat, aExtK, aExtM);
  // The last knot gets the full multiplicity Cdeg + 1, so that the surface ends on its last row of
  // poles in the extension direction.
  aExtM(aNbK) = Cdeg + 1;

  const TColStd_Array1OfReal&    aUK = InU ? aExtK : S->UKnots();
  const TColStd_Array1OfReal&    aVK = InU ? S->VKnots() : aExtK;
  const TColStd_Array1OfInteger& aUM = InU ? aExtM : S->UMultiplicities();
  const TColStd_Array1OfInteger& aVM = InU ? S->VMultiplicities() : aExtM;
  Surface = new Geom_BSplineSurface(aNewPoles, aNewWeights, aUK, aVK, aUM, aVM, InU ? Cdeg : S->UDegree(),
                                    InU ? S->VDegree() : Cdeg, S->IsUPeriodic(), S->IsVPeriodic());
}

void GeomLib::CancelDenominatorDerivative(Handle(Geom_BSplineSurface)& Surface, const Standard_Boolean UDirection,
                                          const Standard_Boolean VDirection)
{
  if (Surface.IsNull() || (!UDirection && !VDirection))
    return;
  // Work on a private copy: the given surface is never changed.
  Handle(Geom_BSplineSurface) S        = Handle(Geom_BSplineSurface)::DownCast(Surface->Copy());
  Standard_Boolean            aChanged = Standard_False;
  // With both directions asked for, the one of lower degree goes first. The order matters because
  // treating one direction adds 3 to its own degree and doubles the degree of the other.
  if (UDirection && !VDirection)
    aChanged = treatU(S);
  else if (VDirection && !UDirection)
    aChanged = treatV(S);
  else if (S->UDegree() <= S->VDegree())
  {
    aChanged = treatU(S);
    // The call stands to the left of the operator so that it runs even when the first direction
    // has already changed; the other way round it would be skipped.
    aChanged = treatV(S) || aChanged;
  }
  else
  {
    aChanged = treatV(S);
    aChanged = treatU(S) || aChanged;
  }
  // The caller's handle is replaced only when a direction was really treated; otherwise it still
  // points to the original object.
  if (aChanged)
    Surface = S;
}
