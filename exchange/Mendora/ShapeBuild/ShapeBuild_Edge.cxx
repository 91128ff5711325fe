#include <ShapeBuild_Edge.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace
{
Standard_Boolean validRange(const Standard_Real theFirst, const Standard_Real theLast)
{
  return !Precision::IsInfinite(theFirst) && !Precision::IsInfinite(theLast) && theFirst < theLast;
}

// A new edge over [theFirst, theLast] whose curve theGive sets, with
// vertices at theP1 and theP2 (one when they coincide).
template <class Give>
TopoDS_Edge newEdge(Give theGive, const Standard_Real theFirst, const Standard_Real theLast, const gp_Pnt& theP1,
                    const gp_Pnt& theP2)
{
  const Standard_Real aTol = Precision::Confusion();
  BRep_Builder        aB;
  TopoDS_Edge         anEdge;
  aB.MakeEdge(anEdge);
  theGive(aB, anEdge, aTol);
  aB.Range(anEdge, theFirst, theLast);
  TopoDS_Vertex aV1, aV2;
  aB.MakeVertex(aV1, theP1, aTol);
  if (theP1.Distance(theP2) <= aTol)
    aV2 = aV1;
  else
    aB.MakeVertex(aV2, theP2, aTol);
  aB.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
  return anEdge;
}

// Multiplies the u coordinate of the poles of a B-spline or Bezier curve.
template <class Curve>
void scalePolesU(Curve& theC, const Standard_Real theFactor)
{
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
  {
    const gp_Pnt2d& aP = theC.Pole(i);
    theC.SetPole(i, gp_Pnt2d(aP.X() * theFactor, aP.Y()));
  }
}

// theC (a copy, changed in place or replaced) with its u coordinate
// multiplied by theFactor; theParams are moved to stay on their points.
Handle(Geom2d_Curve) scaleU(const Handle(Geom2d_Curve)& theC, const Standard_Real theFactor,
                            Standard_Real* theParams, const Standard_Integer theNbParams)
{
  if (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(theC))
  {
    Standard_Real aTrim[2] = {aT->FirstParameter(), aT->LastParameter()};
    Standard_Real aAll[8];
    const Standard_Integer aNb = std::min(theNbParams, 6);
    for (Standard_Integer i = 0; i < aNb; ++i)
      aAll[i] = theParams[i];
    aAll[aNb] = aTrim[0];
    aAll[aNb + 1] = aTrim[1];
    const Handle(Geom2d_Curve) aBasis = scaleU(Handle(Geom2d_Curve)::DownCast(aT->BasisCurve()->Copy()), theFactor,
                                               aAll, aNb + 2);
    for (Standard_Integer i = 0; i < aNb; ++i)
      theParams[i] = aAll[i];
    return new Geom2d_TrimmedCurve(aBasis, aAll[aNb], aAll[aNb + 1]);
  }
  if (Handle(Geom2d_Line) aL = Handle(Geom2d_Line)::DownCast(theC))
  {
    const gp_Vec2d aDir(aL->Direction().X() * theFactor, aL->Direction().Y());
    const Standard_Real aSpeed = aDir.Magnitude();
    for (Standard_Integer i = 0; i < theNbParams; ++i)
      theParams[i] *= aSpeed;
    return new Geom2d_Line(gp_Pnt2d(aL->Location().X() * theFactor, aL->Location().Y()), gp_Dir2d(aDir));
  }
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(theC))
  {
    scalePolesU(*aB, theFactor);
    return aB;
  }
  if (Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(theC))
  {
    scalePolesU(*aB, theFactor);
    return aB;
  }
  throw Standard_DomainError("ShapeBuild_Edge::TransformPCurve: u factor on a curve of this kind");
}

// True when scaleU takes theC as it is: a line, a B-spline or a Bezier
// curve, trimmed or not.
Standard_Boolean isScalableU(const Handle(Geom2d_Curve)& theC)
{
  Handle(Geom2d_Curve) aC = theC;
  while (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(aC))
    aC = aT->BasisCurve();
  return aC->IsKind(STANDARD_TYPE(Geom2d_Line)) || aC->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve))
      || aC->IsKind(STANDARD_TYPE(Geom2d_BezierCurve));
}
} // namespace

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve,
                               const TopoDS_Face& theFace) const
{
  if (thePCurve.IsNull())
  {
    theEdge.Nullify();
    return;
  }
  MakeEdge(theEdge, thePCurve, theFace, thePCurve->FirstParameter(), thePCurve->LastParameter());
}

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve, const TopoDS_Face& theFace,
                               const Standard_Real theFirst, const Standard_Real theLast) const
{
  theEdge.Nullify();
  if (thePCurve.IsNull() || theFace.IsNull() || !validRange(theFirst, theLast))
    return;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return;
  const gp_Pnt2d aUV1 = thePCurve->Value(theFirst), aUV2 = thePCurve->Value(theLast);
  theEdge = newEdge([&](const BRep_Builder& theB, const TopoDS_Edge& theE,
                        const Standard_Real theTol) { theB.UpdateEdge(theE, thePCurve, theFace, theTol); },
                    theFirst, theLast, aS->Value(aUV1.X(), aUV1.Y()), aS->Value(aUV2.X(), aUV2.Y()));
}

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom_Curve)& theCurve,
                               const TopLoc_Location& theLocation, const Standard_Real theFirst,
                               const Standard_Real theLast) const
{
  theEdge.Nullify();
  if (theCurve.IsNull() || !validRange(theFirst, theLast))
    return;
  const gp_Trsf& aT = theLocation.Transformation();
  theEdge = newEdge([&](const BRep_Builder& theB, const TopoDS_Edge& theE,
                        const Standard_Real theTol) { theB.UpdateEdge(theE, theCurve, theLocation, theTol); },
                    theFirst, theLast, theCurve->Value(theFirst).Transformed(aT),
                    theCurve->Value(theLast).Transformed(aT));
}

Handle(Geom2d_Curve) ShapeBuild_Edge::TransformPCurve(const Handle(Geom2d_Curve)& thePCurve, const gp_Trsf2d& theTrsf,
                                                      const Standard_Real theUFactor, Standard_Real& theFirst,
                                                      Standard_Real& theLast) const
{
  if (thePCurve.IsNull())
    return thePCurve;
  Handle(Geom2d_Curve) aC = Handle(Geom2d_Curve)::DownCast(thePCurve->Copy());
  if (theTrsf.Form() != gp_Identity)
  {
    theFirst = aC->TransformedParameter(theFirst, theTrsf);
    theLast  = aC->TransformedParameter(theLast, theTrsf);
    aC->Transform(theTrsf);
  }
  if (theUFactor != 1.0)
  {
    // Scaled in u alone, a conic is no conic: its arc over the range is
    // made a B-spline first (exact for conics, rational), whose range is
    // the arc's.  The quasi-angular form is one smooth piece: a reader
    // that cuts curves at their C0 knots keeps it whole.
    if (!isScalableU(aC))
    {
      aC = Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(aC, theFirst, theLast),
                                              Convert_QuasiAngular);
      theFirst = aC->FirstParameter();
      theLast  = aC->LastParameter();
    }
    Standard_Real aParams[2] = {theFirst, theLast};
    aC                       = scaleU(aC, theUFactor, aParams, 2);
    theFirst                 = aParams[0];
    theLast                  = aParams[1];
  }
  return aC;
}

void ShapeBuild_Edge::RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace) const
{
  BRep_Builder().UpdateEdge(theEdge, Handle(Geom2d_Curve)(), theFace, 0.0);
}

void ShapeBuild_Edge::RemoveCurve3d(const TopoDS_Edge& theEdge) const
{
  BRep_Builder().UpdateEdge(theEdge, Handle(Geom_Curve)(), 0.0);
}

// ---- 3D curves from parameter curves

namespace
{
// The surface along a parameter curve, as the approximation evaluates it.
class CurveOnSurfaceFunction : public AdvApprox_EvaluatorFunction
{
public:
  CurveOnSurfaceFunction(const Geom2d_Curve& theC, const Geom_Surface& theS) : myC(theC), myS(theS) {}

  void Evaluate(Standard_Integer* /*theDimension*/, Standard_Real /*theStartEnd*/[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    gp_Pnt2d aUV;
    gp_Vec2d aD1, aD2;
    gp_Pnt   aP;
    gp_Vec   aSu, aSv, aSuu, aSvv, aSuv, aV;
    switch (*theDerivativeRequest)
    {
      case 0:
        myC.D0(*theParameter, aUV);
        myS.D0(aUV.X(), aUV.Y(), aP);
        aV = gp_Vec(aP.XYZ());
        break;
      case 1:
        myC.D1(*theParameter, aUV, aD1);
        myS.D1(aUV.X(), aUV.Y(), aP, aSu, aSv);
        aV = aSu * aD1.X() + aSv * aD1.Y();
        break;
      default:
        myC.D2(*theParameter, aUV, aD1, aD2);
        myS.D2(aUV.X(), aUV.Y(), aP, aSu, aSv, aSuu, aSvv, aSuv);
        aV = aSuu * (aD1.X() * aD1.X()) + aSuv * (2.0 * aD1.X() * aD1.Y()) + aSvv * (aD1.Y() * aD1.Y())
           + aSu * aD2.X() + aSv * aD2.Y();
        break;
    }
    theResult[0]  = aV.X();
    theResult[1]  = aV.Y();
    theResult[2]  = aV.Z();
    *theErrorCode = std::isfinite(aV.X()) && std::isfinite(aV.Y()) && std::isfinite(aV.Z()) ? 0 : 1;
  }

private:
  const Geom2d_Curve& myC;
  const Geom_Surface& myS;
};

gp_Pnt onPlane(const gp_Ax3& thePos, const gp_Pnt2d& theUV)
{
  return gp_Pnt(thePos.Location().XYZ() + thePos.XDirection().XYZ() * theUV.X()
                + thePos.YDirection().XYZ() * theUV.Y());
}

gp_Dir onPlane(const gp_Ax3& thePos, const gp_Dir2d& theD)
{
  return gp_Dir(thePos.XDirection().XYZ() * theD.X() + thePos.YDirection().XYZ() * theD.Y());
}

template <class Curve2d, class Curve3d>
Handle(Geom_Curve) mappedPoles(const Curve2d& theC, const gp_Ax3& thePos)
{
  TColgp_Array1OfPnt   aPoles(1, theC.NbPoles());
  TColStd_Array1OfReal aWeights(1, theC.NbPoles());
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
  {
    aPoles(i)   = onPlane(thePos, theC.Pole(i));
    aWeights(i) = theC.Weight(i);
  }
  if constexpr (std::is_same_v<Curve3d, Geom_BSplineCurve>)
  {
    if (theC.IsRational())
      return new Geom_BSplineCurve(aPoles, aWeights, theC.Knots(), theC.Multiplicities(), theC.Degree(),
                                   theC.IsPeriodic());
    return new Geom_BSplineCurve(aPoles, theC.Knots(), theC.Multiplicities(), theC.Degree(), theC.IsPeriodic());
  }
  else
  {
    if (theC.IsRational())
      return new Geom_BezierCurve(aPoles, aWeights);
    return new Geom_BezierCurve(aPoles);
  }
}

// The exact image of a parameter curve on a plane, parameterised as the
// parameter curve; null for curves of other kinds.
Handle(Geom_Curve) imageOnPlane(const Handle(Geom2d_Curve)& theC, const gp_Ax3& thePos)
{
  if (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(theC))
  {
    const Handle(Geom_Curve) aBasis = imageOnPlane(aT->BasisCurve(), thePos);
    if (aBasis.IsNull())
      return aBasis;
    return new Geom_TrimmedCurve(aBasis, aT->FirstParameter(), aT->LastParameter());
  }
  if (Handle(Geom2d_Line) aL = Handle(Geom2d_Line)::DownCast(theC))
    return new Geom_Line(onPlane(thePos, aL->Location()), onPlane(thePos, aL->Direction()));
  if (Handle(Geom2d_Circle) aC = Handle(Geom2d_Circle)::DownCast(theC))
  {
    const gp_Ax22d anAx = aC->Circ2d().Axis();
    const gp_Dir    aX   = onPlane(thePos, anAx.XDirection());
    const gp_Dir    aY   = onPlane(thePos, anAx.YDirection());
    return new Geom_Circle(gp_Ax2(onPlane(thePos, anAx.Location()), aX.Crossed(aY), aX), aC->Radius());
  }
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(theC))
    return mappedPoles<Geom2d_BSplineCurve, Geom_BSplineCurve>(*aB, thePos);
  if (Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(theC))
    return mappedPoles<Geom2d_BezierCurve, Geom_BezierCurve>(*aB, thePos);
  return Handle(Geom_Curve)();
}

// The knots of a B-spline parameter curve (trimmed or not) inside
// (theFirst, theLast), where the surface along it may be less regular.
TColStd_Array1OfReal cutsOf(const Handle(Geom2d_Curve)& theC, const Standard_Real theFirst,
                            const Standard_Real theLast)
{
  Handle(Geom2d_Curve) aC = theC;
  while (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(aC))
    aC = aT->BasisCurve();
  std::vector<Standard_Real> aCuts;
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(aC))
    for (Standard_Integer i = 1; i <= aB->NbKnots(); ++i)
      if (aB->Knot(i) > theFirst + Precision::PConfusion() && aB->Knot(i) < theLast - Precision::PConfusion())
        aCuts.push_back(aB->Knot(i));
  if (aCuts.empty())
    aCuts.push_back(0.5 * (theFirst + theLast));
  TColStd_Array1OfReal anArray(1, static_cast<Standard_Integer>(aCuts.size()));
  for (std::size_t i = 0; i < aCuts.size(); ++i)
    anArray(static_cast<Standard_Integer>(i) + 1) = aCuts[i];
  return anArray;
}
} // namespace

namespace
{
constexpr Standard_Real    THE_SAMPLED_MARGIN = 1.05;
constexpr Standard_Integer THE_NB_SAMPLES     = 200;

// The largest distance between theCurve and theFunc's curve at the same
// parameter, on THE_NB_SAMPLES + 1 parameters over [theFirst, theLast].
Standard_Real sampledDistance(const Geom_Curve& theCurve, CurveOnSurfaceFunction& theFunc, const Standard_Real theFirst,
                              const Standard_Real theLast)
{
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i <= THE_NB_SAMPLES; ++i)
  {
    Standard_Real    t = i == THE_NB_SAMPLES ? theLast : theFirst + (theLast - theFirst) * i / THE_NB_SAMPLES;
    Standard_Integer aDim = 3, anOrder = 0, anError = 0;
    Standard_Real    aRange[2] = {theFirst, theLast}, aP[3] = {0.0, 0.0, 0.0};
    theFunc.Evaluate(&aDim, aRange, &t, &anOrder, aP, &anError);
    aMax = std::max(aMax, theCurve.Value(t).Distance(gp_Pnt(aP[0], aP[1], aP[2])));
  }
  return aMax;
}
} // namespace

Standard_Boolean ShapeBuild_Edge::BuildCurve3d(const TopoDS_Edge& theEdge, const Standard_Real theTol) const
{
  BRep_TEdge* anE = BRep_Tool::TShapeOf<BRep_TEdge>(theEdge, TopAbs_EDGE, "ShapeBuild_Edge::BuildCurve3d");
  if (anE->Degenerated() || !anE->Curve().IsNull() || anE->CurvesOnSurface().empty())
    return Standard_False;
  const BRep_TEdge::CurveOnSurface& aCS    = anE->CurvesOnSurface().front();
  const Standard_Real               aFirst = aCS.First, aLast = aCS.Last;
  if (aCS.PCurve.IsNull() || aCS.Surface.IsNull() || !validRange(aFirst, aLast))
    return Standard_False;

  Handle(Geom_Curve) aCurve;
  Standard_Real      anError = 0.0;
  Handle(Geom_Surface) aBasis = aCS.Surface;
  while (Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(aBasis))
    aBasis = aT->BasisSurface();
  if (Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(aBasis))
    aCurve = imageOnPlane(aCS.PCurve, aPlane->Position());
  if (aCurve.IsNull())
  {
    const Standard_Real           aTol = std::max(theTol, Precision::Confusion());
    Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, aTol);
    Handle(TColStd_HArray1OfReal) aNone;
    const GeomAbs_Shape aCont = aCS.PCurve->Continuity() == GeomAbs_C0 || aCS.Surface->Continuity() == GeomAbs_C0
                                  ? GeomAbs_C0
                                  : GeomAbs_C1;
    const TColStd_Array1OfReal aCuts = cutsOf(aCS.PCurve, aFirst, aLast);
    const AdvApprox_PrefAndRec aCutTool(aCuts, aCuts, 5.0);
    CurveOnSurfaceFunction     aFunc(*aCS.PCurve, *aCS.Surface);
    try
    {
      const AdvApprox_ApproxAFunction anApprox(0, 0, 1, aNone, aNone, aTol3d, aFirst, aLast, aCont, 11, 200, aFunc,
                                               aCutTool);
      if (!anApprox.HasResult())
        return Standard_False;
      TColgp_Array1OfPnt aPoles(1, anApprox.NbPoles());
      anApprox.Poles(1, aPoles);
      aCurve  = new Geom_BSplineCurve(aPoles, anApprox.Knots()->Array1(), anApprox.Multiplicities()->Array1(),
                                      anApprox.Degree());
      // The bound of the approximation carries the rounding of the
      // coordinates it sums (large far from the origin): a bound above the
      // distance measured on dense samples, with a margin for the points
      // between them, gives way to that.
      anError = std::min(anApprox.MaxError(3, 1), THE_SAMPLED_MARGIN * sampledDistance(*aCurve, aFunc, aFirst, aLast));
    }
    catch (const Standard_Failure&)
    {
      return Standard_False;
    }
  }
  anE->Curve(aCurve, aCS.Location);
  anE->Range(aFirst, aLast);
  anE->UpdateTolerance(anError);
  return Standard_True;
}
