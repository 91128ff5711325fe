#include <GeomLib.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BSplCLib.hxx>
#include <CSLib.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <ElCLib.hxx>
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
#include <GeomLib_MakeCurvefromApprox.hxx>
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
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>

namespace
{
template <class T>
Standard_Boolean isExactly(const Handle(Standard_Transient)& theObj)
{
  return theObj->DynamicType() == T::get_type_descriptor();
}

// Poles of a 2D pole-based curve lifted onto Position.
template <class Curve2d>
TColgp_Array1OfPnt liftedPoles(const gp_Ax2& thePos, const Curve2d& theC)
{
  TColgp_Array1OfPnt aPoles(1, theC.NbPoles());
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
    aPoles(i) = ElCLib::To3d(thePos, theC.Pole(i));
  return aPoles;
}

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
  Standard_Handle<Curve2d> aCopy = Standard_Handle<Curve2d>::DownCast(theC->Copy());
  for (Standard_Integer i = 1; i <= aCopy->NbPoles(); ++i)
  {
    gp_XY aXY = aCopy->Pole(i).XY();
    theT.Transforms(aXY);
    aCopy->SetPole(i, gp_Pnt2d(aXY));
  }
  return aCopy;
}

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
  GeomLib_CurveOnSurfaceEvaluator(Adaptor3d_CurveOnSurface& theC, const Standard_Real theFirst,
                                  const Standard_Real theLast)
      : myCurve(theC), myFirst(theFirst), myLast(theLast)
  {
  }

  void Evaluate(Standard_Integer* /*theDimension*/, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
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
  if (std::abs(theLast - theReqLast) <= theTol && std::abs(theFirst - theReqFirst) <= theTol)
  {
    theNewCurve = theCurve;
    return Standard_True;
  }
  if (std::abs(theLast - theFirst - theReqLast + theReqFirst) <= theTol)
  {
    if (theCurve->IsKind(STANDARD_TYPE(Geom2d_Line)))
    {
      Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast(theCurve->Copy());
      aLine->Translate(gp_Vec2d(aLine->Direction()) * (theFirst - theReqFirst));
      theNewCurve = aLine;
      return Standard_True;
    }
    if (theCurve->IsKind(STANDARD_TYPE(Geom2d_Circle)))
    {
      Handle(Geom2d_Circle) aCirc = Handle(Geom2d_Circle)::DownCast(theCurve->Copy());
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
      if (!sameRange(theTol, aBasis, theFirst, theLast, theReqFirst, theReqLast, aNew))
      {
        theNewCurve = theCurve;
        return Standard_False;
      }
      theNewCurve = new Geom2d_TrimmedCurve(aNew, theReqFirst, theReqLast, Standard_True, Standard_True);
      return Standard_True;
    }
    if (std::abs(theLast - theFirst) <= Precision::PConfusion())
    {
      theNewCurve = theCurve;
      return Standard_False;
    }
  }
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
  if (Curve2d.IsNull())
    Standard_NotImplemented::Raise("");
  if (isExactly<Geom2d_TrimmedCurve>(Curve2d))
  {
    const Handle(Geom2d_TrimmedCurve) aT     = Handle(Geom2d_TrimmedCurve)::DownCast(Curve2d);
    const Handle(Geom_Curve)          aBasis = To3d(Position, aT->BasisCurve());
    return new Geom_TrimmedCurve(aBasis, aT->FirstParameter(), aT->LastParameter(), Standard_True, Standard_True);
  }
  if (isExactly<Geom2d_OffsetCurve>(Curve2d))
  {
    const Handle(Geom2d_OffsetCurve) aO     = Handle(Geom2d_OffsetCurve)::DownCast(Curve2d);
    const Handle(Geom_Curve)         aBasis = To3d(Position, aO->BasisCurve());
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
  if (Curve.IsNull())
    return Handle(Geom2d_Curve)();
  if (GTrsf.Form() != gp_Other)
    return Handle(Geom2d_Curve)::DownCast(Curve->Transformed(GTrsf.Trsf2d()));

  if (isExactly<Geom2d_TrimmedCurve>(Curve))
  {
    const Handle(Geom2d_TrimmedCurve) aCopy  = Handle(Geom2d_TrimmedCurve)::DownCast(Curve->Copy());
    const Handle(Geom2d_Curve)&       aBasis = aCopy->BasisCurve();
    if (isExactly<Geom2d_BSplineCurve>(aBasis) || isExactly<Geom2d_BezierCurve>(aBasis))
      return new Geom2d_TrimmedCurve(GTransform(aBasis, GTrsf), aCopy->FirstParameter(), aCopy->LastParameter(),
                                     Standard_True, Standard_True);
    if (isExactly<Geom2d_Line>(aBasis))
    {
      const Handle(Geom2d_Line) aL  = Handle(Geom2d_Line)::DownCast(GTransform(aBasis, GTrsf));
      const gp_Lin2d            aLin = aL->Lin2d();
      const Standard_Real       aU1  = ElCLib::Parameter(aLin, transformed(aCopy->StartPoint(), GTrsf));
      const Standard_Real       aU2  = ElCLib::Parameter(aLin, transformed(aCopy->EndPoint(), GTrsf));
      return new Geom2d_TrimmedCurve(aL, aU1, aU2, Standard_True, Standard_True);
    }
    if (isExactly<Geom2d_Circle>(aBasis) || isExactly<Geom2d_Ellipse>(aBasis) || isExactly<Geom2d_Parabola>(aBasis)
        || isExactly<Geom2d_Hyperbola>(aBasis))
      return GTransform(Geom2dConvert::CurveToBSplineCurve(aCopy, Convert_TgtThetaOver2), GTrsf);
    return Handle(Geom2d_Curve)();
  }
  if (isExactly<Geom2d_Line>(Curve))
  {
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
  MaxDeviation     = 0.0;
  AverageDeviation = 0.0;

  const Handle(GeomAdaptor_HSurface) aHS  = Handle(GeomAdaptor_HSurface)::DownCast(CurveOnSurface.GetSurface());
  const Handle(Geom2dAdaptor_HCurve) aHC  = Handle(Geom2dAdaptor_HCurve)::DownCast(CurveOnSurface.GetCurve());
  if (!aHS.IsNull() && !aHC.IsNull())
  {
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

  const Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, Tolerance);
  const Handle(TColStd_HArray1OfReal) aNoTol;

  const Standard_Integer aN2 = CurveOnSurface.NbIntervals(GeomAbs_C2);
  TColStd_Array1OfReal   aCut2(1, aN2 + 1);
  CurveOnSurface.Intervals(aCut2, GeomAbs_C2);
  const Standard_Integer aN3 = CurveOnSurface.NbIntervals(GeomAbs_C3);
  TColStd_Array1OfReal   aCut3(1, aN3 + 1);
  CurveOnSurface.Intervals(aCut3, GeomAbs_C3);
  const AdvApprox_PrefAndRec aCutTool(aCut2, aCut3, 5.0);

  GeomLib_CurveOnSurfaceEvaluator aEval(CurveOnSurface, FirstParameter - 1.0, LastParameter + 1.0);
  const AdvApprox_ApproxAFunction aApprox(0, 0, 1, aNoTol, aNoTol, aTol3d, FirstParameter, LastParameter, Continuity,
                                          MaxDegree, MaxSegment, aEval, aCutTool);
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
  for (Standard_Integer r = 1; r <= 3; ++r)
    for (Standard_Integer c = r; c <= 3; ++c)
      M(r, c) /= n;
  M(2, 1) = M(1, 2);
  M(3, 1) = M(1, 3);
  M(3, 2) = M(2, 3);

  const math_Jacobi J(M);
  const Standard_Real l[4] = {0.0, J.Value(1), J.Value(2), J.Value(3)};
  // m1 the smallest eigenvalue, m2 the middle one, m3 the largest; ties go
  // to the lower index.
  const Standard_Real r1 = std::min(l[1], std::min(l[2], l[3]));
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
  IsSingular = Tol >= aYgap * Points.Length();
  if (IsSingular)
    aOY = gp_Ax2(aG, aOX).XDirection();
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
  Standard_Real          c      = theIn(theIn.Lower()) + theDelta / 2.0;
  Standard_Integer       i      = theIn.Lower() + 1;
  Standard_Integer       aNb    = 0;
  for (Standard_Integer aStep = 0; aStep < theNbSteps && i < aUpper; ++aStep, c += theDelta)
  {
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
  const Standard_Real aDelta = (aLast - aFirst) / (MinNumPoints - InParameters.Length() + 1);
  OutParameters              = new TColStd_HArray1OfReal(1, MinNumPoints);
  TColStd_Array1OfReal& aOut = OutParameters->ChangeArray1();
  aOut(1)                    = aFirst;
  Standard_Real    c         = aFirst + aDelta;
  Standard_Integer j         = 2;
  for (Standard_Integer i = aLower + 1; i <= aUpper && j <= MinNumPoints; ++i)
  {
    for (; c < InParameters(i) && j <= MinNumPoints; c += aDelta)
      aOut(j++) = c;
    if (j <= MinNumPoints)
      aOut(j) = InParameters(i);
    ++j;
  }
  aOut(MinNumPoints) = aLast;
}

//=================================================================================================

void GeomLib::EvalMaxParametricDistance(const Adaptor3d_Curve& Curve, const Adaptor3d_Curve& ReferenceCurve,
                                        const Standard_Real /*Tolerance*/, const TColStd_Array1OfReal& Parameters,
                                        Standard_Real& MaxDistance)
{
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
  const Standard_Real aTol2 = Tolerance * Tolerance;
  const Standard_Real aPTol = ReferenceCurve.Resolution(Tolerance);
  Standard_Real       w     = Parameters(Parameters.Lower());
  Extrema_LocateExtPC aProj(Curve.Value(w), ReferenceCurve, w, aPTol);
  Standard_Real       aMax = 0.0;
  for (Standard_Integer i = Parameters.Lower(); i <= Parameters.Upper(); ++i)
  {
    const Standard_Real u  = Parameters(i);
    const gp_Pnt        aP = Curve.Value(u);
    Standard_Real       d2 = aP.SquareDistance(ReferenceCurve.Value(u));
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
  MaxDistance = aMax > aTol2 ? std::sqrt(aMax) : Tolerance;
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

Standard_Integer GeomLib::NormEstim(const Handle(Geom_Surface)& S, const gp_Pnt2d& UV, const Standard_Real Tol,
                                    gp_Dir& N)
{
  const Standard_Real u = UV.X(), v = UV.Y();
  const Standard_Real aTol2 = Tol * Tol;
  gp_Pnt              aP;
  gp_Vec              aDU, aDV, aD2U, aD2V, aD2UV;
  S->D1(u, v, aP, aDU, aDV);
  const Standard_Real aDU2 = aDU.SquareMagnitude(), aDV2 = aDV.SquareMagnitude();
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

  const Standard_Boolean isNullU = aDU2 < aTol2, isNullV = aDV2 < aTol2;
  if (isNullU != isNullV)
  {
    gp_Vec aNear;
    if (isNullU)
    {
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
