#include <ShapeBuild_Edge.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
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
// The surface along a parameter curve, as the approximation evaluates it:
// through adaptors, whose span caches serve the approximation's points
// that fall in one span.
class CurveOnSurfaceFunction : public AdvApprox_EvaluatorFunction
{
public:
  CurveOnSurfaceFunction(const Handle(Geom2d_Curve)& theC, const Handle(Geom_Surface)& theS) : myC(theC), myS(theS)
  {
  }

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
  const Geom2dAdaptor_Curve myC;
  const GeomAdaptor_Surface myS;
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

// The breaks of the surface in u (theDir 1) or v (2) where it is less
// than C3, inside its parameter range, in increasing order; none for a
// surface smooth all over.
std::vector<Standard_Real> surfaceBreaks(const GeomAdaptor_Surface& theS, const Standard_Integer theDir)
{
  std::vector<Standard_Real> aBreaks;
  const Standard_Integer     aNb = theDir == 1 ? theS.NbUIntervals(GeomAbs_C3) : theS.NbVIntervals(GeomAbs_C3);
  if (aNb < 2)
    return aBreaks;
  TColStd_Array1OfReal anIntervals(1, aNb + 1);
  if (theDir == 1)
    theS.UIntervals(anIntervals, GeomAbs_C3);
  else
    theS.VIntervals(anIntervals, GeomAbs_C3);
  for (Standard_Integer i = 2; i <= aNb; ++i)
    aBreaks.push_back(anIntervals(i));
  return aBreaks;
}

// Samples of the parameter curve per span of its own, and at least in all,
// to find where it crosses the surface's breaks.
constexpr Standard_Integer THE_CROSSING_SAMPLES     = 4;
constexpr Standard_Integer THE_MIN_CROSSING_SAMPLES = 16;

// The parameters in (theFirst, theLast) where the surface along the
// parameter curve may be less regular, where pieces of its approximation
// should meet: the knots of a B-spline parameter curve (trimmed or not),
// and where the curve crosses the surface's breaks in u or v (found between
// samples of the curve and refined by bisection).  A polynomial piece
// across such a break converges slowly: the bisection of the
// approximation would cut its way down to it in many pieces.  The middle
// when there are none.
TColStd_Array1OfReal cutsOf(const Handle(Geom2d_Curve)& theC, const Handle(Geom_Surface)& theS,
                            const Standard_Real theFirst, const Standard_Real theLast)
{
  Handle(Geom2d_Curve) aC = theC;
  while (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(aC))
    aC = aT->BasisCurve();
  std::vector<Standard_Real> aCuts;
  Standard_Integer           aNbSpans = 1;
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(aC))
    for (Standard_Integer i = 1; i <= aB->NbKnots(); ++i)
      if (aB->Knot(i) > theFirst + Precision::PConfusion() && aB->Knot(i) < theLast - Precision::PConfusion())
      {
        aCuts.push_back(aB->Knot(i));
        ++aNbSpans;
      }
  const GeomAdaptor_Surface        aS(theS);
  const std::vector<Standard_Real> aBreaks[2] = {surfaceBreaks(aS, 1), surfaceBreaks(aS, 2)};
  if (!aBreaks[0].empty() || !aBreaks[1].empty())
  {
    const Geom2dAdaptor_Curve aPC(theC);
    const Standard_Integer    aNb = std::max(THE_MIN_CROSSING_SAMPLES, THE_CROSSING_SAMPLES * aNbSpans);
    Standard_Real             t0 = theFirst;
    gp_Pnt2d                  aP0 = aPC.Value(t0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Real t1  = i == aNb ? theLast : theFirst + (theLast - theFirst) * i / aNb;
      const gp_Pnt2d      aP1 = aPC.Value(t1);
      for (Standard_Integer aDir = 1; aDir <= 2; ++aDir)
      {
        const std::vector<Standard_Real>& aB  = aBreaks[aDir - 1];
        const Standard_Real               aC0 = aP0.Coord(aDir), aC1 = aP1.Coord(aDir);
        for (auto anIt = std::upper_bound(aB.begin(), aB.end(), std::min(aC0, aC1));
             anIt != aB.end() && *anIt < std::max(aC0, aC1); ++anIt)
        {
          // The coordinate runs from below the break to above it (or the
          // other way) over [t0, t1].
          Standard_Real a = t0, b = t1;
          const bool    isRising = aC0 < aC1;
          for (Standard_Integer k = 0; k < 60 && b - a > Precision::PConfusion(); ++k)
          {
            const Standard_Real m = 0.5 * (a + b);
            if ((aPC.Value(m).Coord(aDir) < *anIt) == isRising)
              a = m;
            else
              b = m;
          }
          aCuts.push_back(0.5 * (a + b));
        }
      }
      t0  = t1;
      aP0 = aP1;
    }
    std::sort(aCuts.begin(), aCuts.end());
    std::vector<Standard_Real> aKept;
    for (const Standard_Real t : aCuts)
      if (t > theFirst + Precision::PConfusion() && t < theLast - Precision::PConfusion()
          && (aKept.empty() || t - aKept.back() > Precision::PConfusion()))
        aKept.push_back(t);
    aCuts.swap(aKept);
  }
  if (aCuts.empty())
    aCuts.push_back(0.5 * (theFirst + theLast));
  TColStd_Array1OfReal anArray(1, static_cast<Standard_Integer>(aCuts.size()));
  for (std::size_t i = 0; i < aCuts.size(); ++i)
    anArray(static_cast<Standard_Integer>(i) + 1) = aCuts[i];
  return anArray;
}
} // namespace

// ---- exact images along iso lines

namespace
{
// A parameter curve along an iso line of its surface: the other parameter
// holds Fixed, and the iso line's own parameter runs as Start + Speed * t.
struct IsoRun
{
  Standard_Boolean IsU   = Standard_False; // u = Fixed, the run along v
  Standard_Real    Fixed = 0.0, Start = 0.0, Speed = 0.0;
};

// Relative departure from a straight run that still counts as none.
constexpr Standard_Real THE_RUN_EPS = 1.0e-12;

Standard_Boolean isNear(const Standard_Real theA, const Standard_Real theB)
{
  return std::abs(theA - theB) <= THE_RUN_EPS * (1.0 + std::abs(theA) + std::abs(theB));
}

// Whether the points theP(i) reached at parameters theT(i), i in [0, theNb),
// lie on an iso line at a constant speed of the parameter.
template <class Point>
Standard_Boolean straightIsoRun(const Standard_Integer theNb, Point thePoint, IsoRun& theRun)
{
  Standard_Real  t0 = 0.0, tn = 0.0;
  const gp_Pnt2d aP0 = thePoint(0, t0), aPn = thePoint(theNb - 1, tn);
  if (!(tn - t0 != 0.0))
    return Standard_False;
  const gp_XY aSpeed = (aPn.XY() - aP0.XY()) / (tn - t0);
  for (Standard_Integer i = 1; i + 1 < theNb; ++i)
  {
    Standard_Real  t  = 0.0;
    const gp_Pnt2d aP = thePoint(i, t);
    const gp_XY    aOn = aP0.XY() + aSpeed * (t - t0);
    if (!isNear(aP.X(), aOn.X()) || !isNear(aP.Y(), aOn.Y()))
      return Standard_False;
  }
  theRun.IsU = isNear(aP0.X(), aPn.X());
  if (theRun.IsU == isNear(aP0.Y(), aPn.Y()))
    return Standard_False; // along neither, or a point
  theRun.Fixed = theRun.IsU ? aP0.X() : aP0.Y();
  theRun.Speed = theRun.IsU ? aSpeed.Y() : aSpeed.X();
  theRun.Start = (theRun.IsU ? aP0.Y() : aP0.X()) - theRun.Speed * t0;
  return Standard_True;
}

// Whether a line, or a polynomial B-spline or Bezier curve whose poles lie
// evenly on one (by their Greville abscissae, where such a curve runs at a
// constant speed), follows an iso line.
Standard_Boolean isoRunOf(const Handle(Geom2d_Curve)& theC, IsoRun& theRun)
{
  Handle(Geom2d_Curve) aC = theC;
  while (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(aC))
    aC = aT->BasisCurve();
  if (Handle(Geom2d_Line) aL = Handle(Geom2d_Line)::DownCast(aC))
    return straightIsoRun(2,
                          [&](const Standard_Integer i, Standard_Real& t) {
                            t = i;
                            return aL->Value(t);
                          },
                          theRun);
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(aC))
  {
    if (aB->IsRational() || aB->IsPeriodic())
      return Standard_False;
    const Standard_Integer aDeg = aB->Degree();
    TColStd_Array1OfReal   aFlat(1, aB->NbPoles() + aDeg + 1);
    aB->KnotSequence(aFlat);
    return straightIsoRun(aB->NbPoles(),
                          [&](const Standard_Integer i, Standard_Real& t) {
                            t = 0.0;
                            for (Standard_Integer j = i + 2; j <= i + aDeg + 1; ++j)
                              t += aFlat(j);
                            t /= aDeg;
                            return aB->Pole(i + 1);
                          },
                          theRun);
  }
  if (Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(aC))
  {
    if (aB->IsRational())
      return Standard_False;
    return straightIsoRun(aB->NbPoles(),
                          [&](const Standard_Integer i, Standard_Real& t) {
                            t = Standard_Real(i) / aB->Degree();
                            return aB->Pole(i + 1);
                          },
                          theRun);
  }
  return Standard_False;
}

// theB's copy with its parameter s replaced by t where s = theStart +
// theSpeed * t, cut to [theFirst, theLast] when that lies inside.
Handle(Geom_Curve) reparameterised(const Handle(Geom_BSplineCurve)& theB, const Standard_Real theStart,
                                   const Standard_Real theSpeed, const Standard_Real theFirst,
                                   const Standard_Real theLast)
{
  Handle(Geom_BSplineCurve) aB    = Handle(Geom_BSplineCurve)::DownCast(theB->Copy());
  Standard_Real             aStart = theStart, aSpeed = theSpeed;
  if (aSpeed < 0.0)
  {
    // C(s) = R(first + last - s) on the reversed curve R.
    aStart = aB->FirstParameter() + aB->LastParameter() - aStart;
    aSpeed = -aSpeed;
    aB->Reverse();
  }
  TColStd_Array1OfReal aKnots(1, aB->NbKnots());
  for (Standard_Integer i = 1; i <= aB->NbKnots(); ++i)
    aKnots(i) = (aB->Knot(i) - aStart) / aSpeed;
  aB->SetKnots(aKnots);
  const Standard_Real aTol = Precision::PConfusion();
  if (aB->IsPeriodic() ? theLast - theFirst < aB->LastParameter() - aB->FirstParameter() - aTol
                       : theFirst > aB->FirstParameter() + aTol || theLast < aB->LastParameter() - aTol)
    aB->Segment(theFirst, theLast);
  return aB;
}

// The curve theC(theStart + theSpeed * t) of parameter t: exact for lines,
// circles (at a speed of 1 or -1), B-spline and Bezier curves and trimmed
// forms of them; null for others.
Handle(Geom_Curve) reparameterised(const Handle(Geom_Curve)& theC, const Standard_Real theStart,
                                   const Standard_Real theSpeed, const Standard_Real theFirst,
                                   const Standard_Real theLast)
{
  const Standard_Boolean isUnit = isNear(std::abs(theSpeed), 1.0);
  if (Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(theC))
  {
    const Handle(Geom_Curve) aBasis = reparameterised(aT->BasisCurve(), theStart, theSpeed, theFirst, theLast);
    if (aBasis.IsNull())
      return aBasis;
    const Standard_Real t1 = (aT->FirstParameter() - theStart) / theSpeed;
    const Standard_Real t2 = (aT->LastParameter() - theStart) / theSpeed;
    return new Geom_TrimmedCurve(aBasis, std::min(t1, t2), std::max(t1, t2));
  }
  if (Handle(Geom_Line) aL = Handle(Geom_Line)::DownCast(theC))
  {
    if (isUnit)
      return new Geom_Line(aL->Value(theStart), theSpeed > 0.0 ? aL->Position().Direction()
                                                               : aL->Position().Direction().Reversed());
    TColgp_Array1OfPnt      aPoles(1, 2);
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    aPoles(1) = aL->Value(theStart + theSpeed * theFirst);
    aPoles(2) = aL->Value(theStart + theSpeed * theLast);
    aKnots(1) = theFirst;
    aKnots(2) = theLast;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  }
  if (Handle(Geom_Circle) aC = Handle(Geom_Circle)::DownCast(theC))
  {
    if (!isUnit)
      return Handle(Geom_Curve)();
    // C(a + b t) for b = +-1 is the circle whose x axis points at C(a) and
    // whose axis is b times C's.
    const gp_Ax2& anAx = aC->Position();
    const gp_XYZ  aX   = anAx.XDirection().XYZ() * std::cos(theStart) + anAx.YDirection().XYZ() * std::sin(theStart);
    const gp_Dir  aN   = theSpeed > 0.0 ? anAx.Direction() : anAx.Direction().Reversed();
    return new Geom_Circle(gp_Ax2(anAx.Location(), aN, gp_Dir(aX)), aC->Radius());
  }
  if (Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(theC))
    return reparameterised(aB, theStart, theSpeed, theFirst, theLast);
  if (Handle(Geom_BezierCurve) aB = Handle(Geom_BezierCurve)::DownCast(theC))
  {
    TColgp_Array1OfPnt      aPoles(1, aB->NbPoles());
    TColStd_Array1OfReal    aWeights(1, aB->NbPoles());
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(aB->Degree() + 1);
    aB->Poles(aPoles);
    aB->Weights(aWeights);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    const Handle(Geom_BSplineCurve) aAsB = aB->IsRational()
                                             ? new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aB->Degree())
                                             : new Geom_BSplineCurve(aPoles, aKnots, aMults, aB->Degree());
    return reparameterised(aAsB, theStart, theSpeed, theFirst, theLast);
  }
  return Handle(Geom_Curve)();
}

// Whether [theA, theB] lies within [theLow, theHigh] (up to the parametric
// confusion) of a direction that is not periodic.
Standard_Boolean isInside(const Standard_Real theA, const Standard_Real theB, const Standard_Real theLow,
                          const Standard_Real theHigh, const Standard_Boolean isPeriodic)
{
  const Standard_Real aTol = Precision::PConfusion();
  return isPeriodic || (std::min(theA, theB) >= theLow - aTol && std::max(theA, theB) <= theHigh + aTol);
}

// The image of a parameter curve running along an iso line of theBasis over
// [theFirst, theLast]: the iso curve, given the parameter curve's parameter;
// null where the surface gives no iso curve of a kind that takes it, or
// the run leaves the surface's bounds.
Handle(Geom_Curve) isoImage(const Geom_Surface& theBasis, const IsoRun& theRun, const Standard_Real theFirst,
                            const Standard_Real theLast)
{
  Standard_Real u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  theBasis.Bounds(u1, u2, v1, v2);
  const Standard_Real s1 = theRun.Start + theRun.Speed * theFirst, s2 = theRun.Start + theRun.Speed * theLast;
  const Standard_Boolean isInBounds =
    theRun.IsU ? isInside(theRun.Fixed, theRun.Fixed, u1, u2, theBasis.IsUPeriodic())
                   && isInside(s1, s2, v1, v2, theBasis.IsVPeriodic())
               : isInside(theRun.Fixed, theRun.Fixed, v1, v2, theBasis.IsVPeriodic())
                   && isInside(s1, s2, u1, u2, theBasis.IsUPeriodic());
  if (!isInBounds)
    return Handle(Geom_Curve)();
  const Handle(Geom_Curve) anIso = theRun.IsU ? theBasis.UIso(theRun.Fixed) : theBasis.VIso(theRun.Fixed);
  if (anIso.IsNull())
    return anIso;
  return reparameterised(anIso, theRun.Start, theRun.Speed, theFirst, theLast);
}

// The largest distance between theCurve and the surface along the parameter
// curve at a few parameters: an exact image shows no more than rounding.
Standard_Real distanceAt(const Geom_Curve& theCurve, const Geom2d_Curve& thePC, const Geom_Surface& theS,
                         const Standard_Real theFirst, const Standard_Real theLast, Standard_Real& theSize)
{
  constexpr Standard_Integer aNb  = 8;
  Standard_Real              aMax = 0.0;
  theSize                         = 0.0;
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Real t   = i == aNb ? theLast : theFirst + (theLast - theFirst) * i / aNb;
    const gp_Pnt2d      aUV = thePC.Value(t);
    const gp_Pnt        aP  = theS.Value(aUV.X(), aUV.Y());
    aMax                    = std::max(aMax, theCurve.Value(t).Distance(aP));
    theSize                 = std::max({theSize, std::abs(aP.X()), std::abs(aP.Y()), std::abs(aP.Z())});
  }
  return aMax;
}
} // namespace

namespace
{
constexpr Standard_Real    THE_SAMPLED_MARGIN = 1.05;
constexpr Standard_Integer THE_NB_SAMPLES     = 200;

// Degree 8 gives as few poles as 11 for the same bound on the curves of
// real models (a few more on some, fewer on others) at four fifths of the
// work; the segments stay as many.
constexpr Standard_Integer THE_MAX_DEGREE   = 8;
constexpr Standard_Integer THE_MAX_SEGMENTS = 200;

// The bound the approximation certifies carries the rounding of the sums it
// makes, about this fraction of the largest coordinate of the curve: asked
// finer, it cuts to its last segment without reaching it.
constexpr Standard_Real THE_ROUNDING = 2.0e-12;

// What an exact image may differ from the surface by: rounding.
constexpr Standard_Real THE_EXACT_DISTANCE = 1.0e-10;
constexpr Standard_Real THE_EXACT_ROUNDING = 1.0e-14;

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

// The largest coordinate of the surface along the parameter curve, at its
// ends and middle.
Standard_Real sizeAlong(const Geom2d_Curve& theC, const Geom_Surface& theS, const Standard_Real theFirst,
                        const Standard_Real theLast)
{
  Standard_Real aSize = 0.0;
  for (const Standard_Real t : {theFirst, 0.5 * (theFirst + theLast), theLast})
  {
    const gp_Pnt2d aUV = theC.Value(t);
    const gp_Pnt   aP  = theS.Value(aUV.X(), aUV.Y());
    aSize              = std::max({aSize, std::abs(aP.X()), std::abs(aP.Y()), std::abs(aP.Z())});
  }
  return aSize;
}

// A B-spline approximation of the surface along theCS within theTol (at
// least what the rounding lets the approximation certify); theError gets
// the distance the edge must cover where it exceeds theEdgeTol.  Null on
// failure.
Handle(Geom_Curve) approximated(const BRep_TEdge::CurveOnSurface& theCS, const Standard_Real theTol,
                                const Standard_Real theEdgeTol, Standard_Real& theError)
{
  const Standard_Real aFirst = theCS.First, aLast = theCS.Last;
  try
  {
    CurveOnSurfaceFunction aFunc(theCS.PCurve, theCS.Surface);
    const Standard_Real aTol =
      std::max({theTol, Precision::Confusion(), THE_ROUNDING * sizeAlong(*theCS.PCurve, *theCS.Surface, aFirst, aLast)});
    Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, aTol);
    Handle(TColStd_HArray1OfReal) aNone;
    const GeomAbs_Shape aCont = theCS.PCurve->Continuity() == GeomAbs_C0 || theCS.Surface->Continuity() == GeomAbs_C0
                                  ? GeomAbs_C0
                                  : GeomAbs_C1;
    const TColStd_Array1OfReal aCuts = cutsOf(theCS.PCurve, theCS.Surface, aFirst, aLast);
    const AdvApprox_PrefAndRec aCutTool(aCuts, aCuts, 5.0);
    const AdvApprox_ApproxAFunction anApprox(0, 0, 1, aNone, aNone, aTol3d, aFirst, aLast, aCont, THE_MAX_DEGREE,
                                             THE_MAX_SEGMENTS, aFunc, aCutTool);
    if (!anApprox.HasResult())
      return Handle(Geom_Curve)();
    TColgp_Array1OfPnt aPoles(1, anApprox.NbPoles());
    anApprox.Poles(1, aPoles);
    // The fit's knots join its pieces with the continuity it imposes only:
    // what the fit left of the tolerance goes to lowering them.
    Standard_Real            aMove = 0.0;
    const Handle(Geom_Curve) aCurve =
      ShapeConstruct_Curve::RemoveKnots(aPoles, anApprox.Knots()->Array1(), anApprox.Multiplicities()->Array1(),
                                        anApprox.Degree(), aTol - anApprox.MaxError(3, 1), aMove);
    // The bound carries the rounding of the coordinates it sums (large far
    // from the origin): a bound above the edge's tolerance gives way to the
    // distance measured on dense samples, with a margin for the points
    // between them, where that is the smaller.  Below, the edge keeps its
    // tolerance whatever the samples say.
    theError = anApprox.MaxError(3, 1) + aMove;
    if (theError > theEdgeTol)
      theError = std::min(theError, THE_SAMPLED_MARGIN * sampledDistance(*aCurve, aFunc, aFirst, aLast));
    return aCurve;
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return Handle(Geom_Curve)();
  }
}
} // namespace

Standard_Boolean ShapeBuild_Edge::BuildCurve3d(const TopoDS_Edge& theEdge, const Standard_Real theTol,
                                               Standard_Real* theError) const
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
  IsoRun anIso;
  if (aCurve.IsNull() && isoRunOf(aCS.PCurve, anIso))
  {
    try
    {
      aCurve = isoImage(*aBasis, anIso, aFirst, aLast);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      aCurve.Nullify();
    }
    // Checked at a few points, against a construction that might not give
    // the surface's parameterisation.
    Standard_Real aSize = 0.0;
    if (!aCurve.IsNull()
        && !(distanceAt(*aCurve, *aCS.PCurve, *aCS.Surface, aFirst, aLast, aSize)
             <= std::max(THE_EXACT_DISTANCE, THE_EXACT_ROUNDING * aSize)))
      aCurve.Nullify();
  }
  if (aCurve.IsNull())
    aCurve = approximated(aCS, theTol, anE->Tolerance(), anError);
  if (aCurve.IsNull())
    return Standard_False;
  anE->Curve(aCurve, aCS.Location);
  anE->Range(aFirst, aLast);
  anE->UpdateTolerance(anError);
  if (theError != nullptr)
    *theError = anError;
  return Standard_True;
}
