#include <IntCurveSurface_HInter.hxx>

#include <Adaptor3d_HSurfaceTool.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <Bnd_BoundSortBox.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <IntAna_IntConicQuad.hxx>
#include <IntAna_IntLinTorus.hxx>
#include <IntAna_Quadric.hxx>
#include <IntCurveSurface_TheCSFunctionOfHInter.hxx>
#include <IntCurveSurface_TheExactHInter.hxx>
#include <IntCurveSurface_TheHCurveTool.hxx>
#include <IntCurveSurface_TheInterferenceOfHInter.hxx>
#include <IntCurveSurface_ThePolygonOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>
#include <IntCurveSurface_SurfaceGrid.hxx>
#include <IntCurveSurface_TheQuadCurvExactHInter.hxx>
#include <Intf_SectionPoint.hxx>
#include <Intf_TangentZone.hxx>
#include <Intf_Tool.hxx>
#include <Precision.hxx>
#include <ProjLib_Plane.hxx>
#include <Standard_StdAllocator.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>
#include <math_FunctionSetRoot.hxx>

#include <algorithm>
#include <deque>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace
{
// Tolerance of the domain filter and of the start point sort.
const Standard_Real THE_DOMAIN_TOL = 1e-8;
// Transition: normals and projections not above this count as null.
const Standard_Real THE_TANGENT_TOL = 1e-12;
// Bounds of the surface after an estimate of infinite bounds.
const Standard_Real THE_BIG_BOUND = 1e10;
// Sample counts of a built polyhedron are capped here.
const Standard_Integer THE_MAX_SAMPLES = 40;
const Standard_Integer THE_GRID         = 50;
const size_t           THE_KEPT_STARTS  = 16384; // start points an intersector keeps room for
const size_t           THE_KEPT_POLES   = 65536; // poles of a surface whose polyhedron is kept

typedef Adaptor3d_HSurfaceTool        SurfTool;
typedef IntCurveSurface_TheHCurveTool CurveTool;

Standard_Boolean isQuadric(const GeomAbs_SurfaceType theType)
{
  return theType == GeomAbs_Plane || theType == GeomAbs_Cylinder || theType == GeomAbs_Cone
         || theType == GeomAbs_Sphere;
}

// Lines and conics: the intersection takes them through their closed forms
// against the surface first (PerformConicSurf), not through the polygons
// of a curve.
Standard_Boolean isConic(const GeomAbs_CurveType theType)
{
  return theType == GeomAbs_Line || theType == GeomAbs_Circle || theType == GeomAbs_Ellipse
         || theType == GeomAbs_Parabola || theType == GeomAbs_Hyperbola;
}

// Whether the intersection of a surface of this type with a curve goes
// through polygons and polyhedra (not through a closed form alone).
Standard_Boolean usesPolygons(const Handle(Adaptor3d_HSurface)& theS)
{
  const GeomAbs_SurfaceType aType = SurfTool::GetType(theS);
  return !isQuadric(aType) && aType != GeomAbs_Torus;
}

Standard_Boolean isOutside(const Standard_Real theW, const Standard_Real theFirst, const Standard_Real theLast)
{
  return theFirst - theW >= THE_DOMAIN_TOL || theW - theLast >= THE_DOMAIN_TOL;
}

// A periodic parameter brought into the period from First, or into
// [First - tol, First - tol + Period) when that one ends past Last: a
// solution a little below First stays there instead of being moved a whole
// period up, past Last.
Standard_Real wrapIntoDomain(const Standard_Real theW, const Standard_Real theFirst, const Standard_Real theLast,
                             const Standard_Real thePeriod)
{
  Standard_Real aW = ElCLib::InPeriod(theW, theFirst, theFirst + thePeriod);
  if (aW > theLast + THE_DOMAIN_TOL)
  {
    // Kept as given when it was within tolerance of the domain (a period
    // there and back would round it).
    if (!isOutside(theW, theFirst, theLast))
      return theW;
    if (aW - thePeriod >= theFirst - THE_DOMAIN_TOL)
      aW -= thePeriod;
  }
  return aW;
}


// (U, V) of a point on a plane, cylinder, cone or sphere; unchanged for any
// other surface.
void quadricParameters(const Handle(Adaptor3d_HSurface)& theS, const gp_Pnt& theP, Standard_Real& theU,
                       Standard_Real& theV)
{
  switch (SurfTool::GetType(theS))
  {
    case GeomAbs_Plane:
      ElSLib::Parameters(SurfTool::Plane(theS), theP, theU, theV);
      break;
    case GeomAbs_Cylinder:
      ElSLib::Parameters(SurfTool::Cylinder(theS), theP, theU, theV);
      break;
    case GeomAbs_Cone:
      ElSLib::Parameters(SurfTool::Cone(theS), theP, theU, theV);
      break;
    case GeomAbs_Sphere:
      ElSLib::Parameters(SurfTool::Sphere(theS), theP, theU, theV);
      break;
    default:
      break;
  }
}

// A line along the cylinder's axis at its radius (within the confusion
// distance and the angular precision): a ruling, which the implicit
// equation only finds when its coefficients vanish exactly.
Standard_Boolean isRuling(const gp_Lin& theL, const gp_Cylinder& theC)
{
  const gp_Lin anAxis(theC.Axis());
  return theL.Direction().IsParallel(anAxis.Direction(), Precision::Angular())
         && std::abs(anAxis.Distance(theL.Location()) - theC.Radius()) <= Precision::Confusion();
}

// A line through the cone's apex at its semi-angle to the axis: a
// generatrix.
Standard_Boolean isGeneratrix(const gp_Lin& theL, const gp_Cone& theC)
{
  const Standard_Real anAngle = theL.Direction().Angle(theC.Axis().Direction());
  return theL.Distance(theC.Apex()) <= Precision::Confusion()
         && std::abs(std::min(anAngle, M_PI - anAngle) - std::abs(theC.SemiAngle())) <= Precision::Angular();
}

// A conic other than a line on the plane, cylinder, cone or sphere: nine
// points of its range (of [-1, 1] where it is infinite) within the confusion
// distance of the surface.  A conic that is not on a quadric meets it in
// at most four points.
Standard_Boolean conicOnQuadric(const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)& theS)
{
  const Standard_Real aF = CurveTool::FirstParameter(theC), aL = CurveTool::LastParameter(theC);
  const Standard_Boolean isInfF = Precision::IsInfinite(aF), isInfL = Precision::IsInfinite(aL);
  const Standard_Real    a = isInfF ? (isInfL ? -1.0 : aL - 2.0) : aF;
  const Standard_Real    b = isInfL ? a + 2.0 : aL;
  if (!(a < b))
    return Standard_False;
  for (Standard_Integer i = 0; i <= 8; ++i)
  {
    const gp_Pnt  aP = CurveTool::Value(theC, a + (b - a) * i / 8.0);
    Standard_Real u = 0.0, v = 0.0;
    quadricParameters(theS, aP, u, v);
    if (!(aP.Distance(SurfTool::Value(theS, u, v)) <= Precision::Confusion()))
      return Standard_False;
  }
  return Standard_True;
}

void clampInfiniteBounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2)
{
  theU1 = std::max(theU1, -THE_BIG_BOUND);
  theU2 = std::min(theU2, THE_BIG_BOUND);
  theV1 = std::max(theV1, -THE_BIG_BOUND);
  theV2 = std::min(theV2, THE_BIG_BOUND);
}

Standard_Boolean anyInfinite(const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                             const Standard_Real theV2)
{
  return Precision::IsInfinite(theU1) || Precision::IsInfinite(theU2) || Precision::IsInfinite(theV1)
         || Precision::IsInfinite(theV2);
}

// Parameter range [tmin, tmax] of sample solutions.
struct ParamRange
{
  Standard_Real Min = DBL_MAX;
  Standard_Real Max = -DBL_MAX;

  void          Add(const Standard_Real theT)
  {
    Min = std::min(Min, theT);
    Max = std::max(Max, theT);
  }
  Standard_Real WideMin() const { return Min - std::abs(Min) - 10.0; }
  Standard_Real WideMax() const { return Max + std::abs(Max) + 10.0; }
};

Standard_Boolean isParallel(const gp_Dir& theD1, const gp_Dir& theD2, const Standard_Real theTol)
{
  const Standard_Real anAngle = theD1.Angle(theD2);
  return anAngle <= theTol || M_PI - anAngle <= theTol;
}

// 2D coordinates of a 3D point and of a 3D vector in a plane's frame.
gp_XY planeCoords(const gp_Pln& thePlane, const gp_Pnt& theP)
{
  const gp_Vec aV(thePlane.Location(), theP);
  return gp_XY(aV.Dot(gp_Vec(thePlane.XAxis().Direction())), aV.Dot(gp_Vec(thePlane.YAxis().Direction())));
}

gp_XY planeCoords(const gp_Pln& thePlane, const gp_Dir& theD)
{
  return gp_XY(theD.Dot(thePlane.XAxis().Direction()), theD.Dot(thePlane.YAxis().Direction()));
}

// The parameter on the conic B of the point of B whose orthogonal image in
// the plane is Q.  B(u) = O + f(u) X + g(u) Y in its own frame, so the image
// is O' + f(u) X' + g(u) Y', an affine relation solved for g(u) (u itself
// for a line and a parabola, sinh u for a hyperbola).  False when the
// images of X and Y are dependent.
Standard_Boolean parameterOnBasis(const Handle(Adaptor3d_HCurve)& theB, const gp_Pln& thePlane, const gp_Pnt2d& theQ,
                                  Standard_Real& theU)
{
  const GeomAbs_CurveType aType = theB->GetType();
  if (aType == GeomAbs_Line)
  {
    const gp_Lin        aL  = theB->Line();
    const gp_XY         aB  = planeCoords(thePlane, aL.Direction());
    const Standard_Real aN2 = aB.SquareModulus();
    if (aN2 <= gp::Resolution())
      return Standard_False;
    theU = (theQ.XY() - planeCoords(thePlane, aL.Location())).Dot(aB) / aN2;
    return Standard_True;
  }
  gp_Ax2 aPos;
  if (aType == GeomAbs_Parabola)
    aPos = theB->Parabola().Position();
  else if (aType == GeomAbs_Hyperbola)
    aPos = theB->Hyperbola().Position();
  else
    return Standard_False;
  const gp_XY         aX   = planeCoords(thePlane, aPos.XDirection());
  const gp_XY         aY   = planeCoords(thePlane, aPos.YDirection());
  const gp_XY         aD   = theQ.XY() - planeCoords(thePlane, aPos.Location());
  const Standard_Real aDet = aX.Crossed(aY);
  if (std::abs(aDet) <= gp::Resolution())
    return Standard_False;
  // g(u) is the Y coordinate of B(u) in its frame: u for a parabola,
  // MinorRadius sinh u for a hyperbola.
  const Standard_Real aG = aX.Crossed(aD) / aDet;
  if (aType == GeomAbs_Parabola)
    theU = aG;
  else
  {
    const Standard_Real aMinor = theB->Hyperbola().MinorRadius();
    if (aMinor <= gp::Resolution())
      return Standard_False;
    theU = std::asinh(aG / aMinor);
  }
  return Standard_True;
}

// U runs along the basis curve B of the extrusion, V along its direction D.
void boundsForInfiniteExtrusion(const gp_Lin& theLine, const Handle(Adaptor3d_HSurface)& theS,
                                const Standard_Boolean theIsOffset, const Standard_Integer theNU,
                                Standard_Boolean theU1Inf, Standard_Boolean theU2Inf, Standard_Boolean theV1Inf,
                                Standard_Boolean theV2Inf, Standard_Real& theU1, Standard_Real& theU2,
                                Standard_Real& theV1, Standard_Real& theV2, Standard_Boolean& theNoIntersection)
{
  theNoIntersection                          = Standard_False;
  const Handle(Adaptor3d_HSurface) anExtr    = theIsOffset ? SurfTool::BasisSurface(theS) : theS;
  const gp_Dir                     aDirOfExt = SurfTool::Direction(anExtr);
  if (isParallel(aDirOfExt, theLine.Direction(), Precision::Angular()))
  {
    theNoIntersection = Standard_True;
    return;
  }
  if ((theV1Inf || theV2Inf) && !(theU1Inf || theU2Inf))
  {
    ParamRange     aRange;
    const Standard_Integer aNU = std::max(theNU, 1);
    const Standard_Real    aDU = (theU2 - theU1) / aNU;
    for (Standard_Integer i = 0; i <= aNU; i++)
    {
      const Standard_Real u = theU1 + i * aDU;
      const gp_Pnt        aP = SurfTool::Value(theS, u, 0.0);
      const Extrema_ExtElC anExt(gp_Lin(aP, aDirOfExt), theLine, Precision::Angular());
      if (!anExt.IsDone())
        return;
      if (anExt.IsParallel())
      {
        theNoIntersection = Standard_True;
        return;
      }
      Extrema_POnCurv aP1, aP2;
      anExt.Points(1, aP1, aP2);
      aRange.Add(aP1.Parameter());
    }
    theV1 = std::max(theV1, aRange.WideMin());
    theV2 = std::min(theV2, aRange.WideMax());
    return;
  }
  if (!(theU1Inf || theU2Inf))
    return;

  const Standard_Real aUs = std::min(std::max(0.0, theU1), theU2);
  const Standard_Real aVs = std::min(std::max(0.0, theV1), theV2);
  const gp_Pln        aPlane(SurfTool::Value(theS, aUs, aVs), aDirOfExt);
  ProjLib_Plane       aProjLin(aPlane, theLine);
  if (!aProjLin.IsDone() || aProjLin.GetType() != GeomAbs_Line)
    return;
  const gp_Lin2d                 aLin2d = aProjLin.Line();
  const Handle(Adaptor3d_HCurve) aBasis = SurfTool::BasisCurve(anExtr);
  ParamRange                     aRange;
  IntAna2d_AnaIntersection       anInter;
  switch (aBasis->GetType())
  {
    case GeomAbs_Line: {
      ProjLib_Plane aProjB(aPlane, aBasis->Line());
      if (!aProjB.IsDone() || aProjB.GetType() != GeomAbs_Line)
        return;
      anInter.Perform(aProjB.Line(), aLin2d);
      if (!anInter.IsDone())
        return;
      if (anInter.IsEmpty() || anInter.IsParallel() || anInter.IsIdentical() || anInter.NbPoints() == 0)
      {
        theNoIntersection = Standard_True;
        return;
      }
      break;
    }
    case GeomAbs_Parabola:
    case GeomAbs_Hyperbola: {
      const Standard_Boolean isParab = aBasis->GetType() == GeomAbs_Parabola;
      ProjLib_Plane          aProjB(aPlane);
      if (isParab)
        aProjB.Project(aBasis->Parabola());
      else
        aProjB.Project(aBasis->Hyperbola());
      if (!aProjB.IsDone() || aProjB.GetType() != aBasis->GetType())
        return;
      if (isParab)
        anInter.Perform(aProjB.Parabola(), IntAna2d_Conic(aLin2d));
      else
        anInter.Perform(aProjB.Hyperbola(), IntAna2d_Conic(aLin2d));
      if (!anInter.IsDone())
        return;
      if (anInter.IsEmpty() || anInter.NbPoints() == 0)
      {
        theNoIntersection = Standard_True;
        return;
      }
      break;
    }
    default:
      return;
  }
  // The 2D points are taken back onto B itself: a parameter on the
  // projected curve is not one on B.
  for (Standard_Integer i = 1; i <= anInter.NbPoints(); i++)
  {
    Standard_Real u;
    if (!parameterOnBasis(aBasis, aPlane, anInter.Point(i).Value(), u))
      return;
    aRange.Add(u);
  }
  theU1 = std::max(theU1, aRange.WideMin());
  theU2 = std::min(theU2, aRange.WideMax());
  if (theV1Inf || theV2Inf)
  {
    theU1Inf = theU2Inf = Standard_False;
    boundsForInfiniteExtrusion(theLine, theS, theIsOffset, theNU, theU1Inf, theU2Inf, theV1Inf, theV2Inf, theU1,
                               theU2, theV1, theV2, theNoIntersection);
  }
}

// The parameters on the projected meridian of its crossings with the line
// projected on M and with that projection's mirror image across the axis.
void boundsFromMeridianPlane(const gp_Lin& theLine, const gp_Pln& theM, const ProjLib_Plane& theMeridian,
                             ParamRange& theRange, Standard_Boolean& theNoIntersection)
{
  theNoIntersection = Standard_False;
  const ProjLib_Plane aProj(theM, theLine);
  if (!aProj.IsDone() || aProj.GetType() != GeomAbs_Line)
    return;
  const gp_Lin2d aL = aProj.Line();
  const gp_Pnt2d aP0(aL.Location().X(), -aL.Location().Y());
  const gp_Pnt2d aP1(aL.Location().X() + aL.Direction().X(), -(aL.Location().Y() + aL.Direction().Y()));
  const gp_Lin2d aMirror(aP0, gp_Dir2d(gp_Vec2d(aP0, aP1)));

  IntAna2d_AnaIntersection anInter1, anInter2;
  switch (theMeridian.GetType())
  {
    case GeomAbs_Line:
      anInter1.Perform(theMeridian.Line(), IntAna2d_Conic(aMirror));
      anInter2.Perform(theMeridian.Line(), IntAna2d_Conic(aL));
      break;
    case GeomAbs_Hyperbola:
      anInter1.Perform(theMeridian.Hyperbola(), IntAna2d_Conic(aMirror));
      anInter2.Perform(theMeridian.Hyperbola(), IntAna2d_Conic(aL));
      break;
    case GeomAbs_Parabola:
      anInter1.Perform(theMeridian.Parabola(), IntAna2d_Conic(aMirror));
      anInter2.Perform(theMeridian.Parabola(), IntAna2d_Conic(aL));
      break;
    default:
      return;
  }
  const Standard_Integer aNb1 = anInter1.IsDone() ? anInter1.NbPoints() : 0;
  const Standard_Integer aNb2 = anInter2.IsDone() ? anInter2.NbPoints() : 0;
  if (aNb1 == 0 && aNb2 == 0)
  {
    theNoIntersection = Standard_True;
    return;
  }
  for (Standard_Integer i = 1; i <= aNb1; i++)
    theRange.Add(anInter1.Point(i).ParameterOnFirst());
  for (Standard_Integer i = 1; i <= aNb2; i++)
    theRange.Add(anInter2.Point(i).ParameterOnFirst());
}

// U is the angle of rotation, V runs along the meridian B.
void boundsForInfiniteRevolution(const gp_Lin& theLine, const Handle(Adaptor3d_HSurface)& theS,
                                 const Standard_Boolean theU1Inf, const Standard_Boolean theU2Inf,
                                 const Standard_Boolean theV1Inf, const Standard_Boolean theV2Inf,
                                 Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                 Standard_Real& theV2, Standard_Boolean& theNoIntersection)
{
  theNoIntersection = Standard_False;
  if (theU1Inf && theU2Inf)
  {
    theU1 = 0.0;
    theU2 = 2.0 * M_PI;
  }
  else if (theU1Inf)
    theU1 = std::max(0.0, theU1);
  else if (theU2Inf)
    theU2 = std::min(2.0 * M_PI, theU2);
  if (!theV1Inf && !theV2Inf)
    return;

  const gp_Ax1                   anAxis = SurfTool::AxeOfRevolution(theS);
  const gp_Pnt                   anO    = anAxis.Location();
  const gp_Dir                   anA    = anAxis.Direction();
  const Handle(Adaptor3d_HCurve) aBasis = SurfTool::BasisCurve(theS);

  // A point of the meridian off the axis.
  Standard_Real t  = 0.0;
  gp_Pnt        aP = aBasis->Value(t);
  auto onAxis = [&](const gp_Pnt& theQ) {
    return anO.Distance(theQ) <= Precision::PConfusion()
           || gp_Vec(anO, theQ).IsParallel(gp_Vec(anA), Precision::Angular());
  };
  while (onAxis(aP))
  {
    t += 1.0;
    aP = t > 3.0 ? gp_Pnt(t, t + 1.0, t + 2.0) : aBasis->Value(t);
  }
  const gp_Dir  aMerNormal = anA.Crossed(gp_Dir(gp_Vec(anO, aP)));
  const gp_Pln  aMerPlane(gp_Ax3(anO, aMerNormal, anA));
  ProjLib_Plane aMeridian(aMerPlane);
  switch (aBasis->GetType())
  {
    case GeomAbs_Line:
      aMeridian.Project(aBasis->Line());
      break;
    case GeomAbs_Hyperbola:
      aMeridian.Project(aBasis->Hyperbola());
      break;
    case GeomAbs_Parabola:
      aMeridian.Project(aBasis->Parabola());
      break;
    default:
      return;
  }
  if (!aMeridian.IsDone())
    return;

  // A plane through the axis: through the line when the line is parallel
  // to the axis, and any one (that of the meridian point) when the line is
  // the axis itself.
  gp_Dir aN;
  if (isParallel(theLine.Direction(), anA, Precision::Angular()))
  {
    const gp_Pnt aQ = theLine.Location();
    aN              = onAxis(aQ) ? aMerNormal : anA.Crossed(gp_Dir(gp_Vec(anO, aQ)));
  }
  else
    aN = anA.Crossed(theLine.Direction());
  const gp_Pln aM1(gp_Ax3(anO, aN, anA));
  const gp_Pln aM2 = aM1.Rotated(anAxis, M_PI / 2.0);

  ParamRange       aRange;
  Standard_Boolean aNoInt1, aNoInt2;
  boundsFromMeridianPlane(theLine, aM1, aMeridian, aRange, aNoInt1);
  boundsFromMeridianPlane(theLine, aM2, aMeridian, aRange, aNoInt2);
  if (aNoInt1 && aNoInt2)
  {
    theNoIntersection = Standard_True;
    return;
  }
  // With no sample at all the widened range is [-10, 10].
  const Standard_Real aMin = aRange.Min <= aRange.Max ? aRange.WideMin() : -10.0;
  const Standard_Real aMax = aRange.Min <= aRange.Max ? aRange.WideMax() : 10.0;
  if (theV1Inf)
    theV1 = aMin;
  if (theV2Inf)
    theV2 = aMax;
}

// Half width of the U range kept on a surface built on a conic basis.
Standard_Real basisBound(const Handle(Adaptor3d_HCurve)& theBasis)
{
  switch (theBasis->GetType())
  {
    case GeomAbs_Parabola:
      return 2e5 * std::sqrt(theBasis->Parabola().Focal());
    case GeomAbs_Hyperbola:
      return 30.0;
    default:
      return THE_BIG_BOUND;
  }
}

void boundsForInfiniteOffset(const gp_Lin& theLine, const Handle(Adaptor3d_HSurface)& theS,
                             const Standard_Integer theNU, const Standard_Boolean theU1Inf,
                             const Standard_Boolean theU2Inf, const Standard_Boolean theV1Inf,
                             const Standard_Boolean theV2Inf, Standard_Real& theU1, Standard_Real& theU2,
                             Standard_Real& theV1, Standard_Real& theV2, Standard_Boolean& theNoIntersection)
{
  theNoIntersection                      = Standard_False;
  const Handle(Adaptor3d_HSurface) aBasS = SurfTool::BasisSurface(theS);
  const Standard_Real              anOff = SurfTool::OffsetValue(theS);
  switch (SurfTool::GetType(aBasS))
  {
    case GeomAbs_Plane: {
      gp_Pln       aPln = SurfTool::Plane(aBasS);
      const gp_Ax3 aPos = aPln.Position();
      aPln.Translate(gp_Vec(aPos.XDirection().Crossed(aPos.YDirection())) * anOff);
      const IntAna_IntConicQuad anInt(theLine, aPln, Precision::Angular(), 0.0, 0.0);
      if (!anInt.IsDone())
        return;
      if (anInt.IsParallel() || anInt.LiesInQuadric() || anInt.NbPoints() == 0)
      {
        theNoIntersection = Standard_True;
        return;
      }
      Standard_Real u, v;
      ElSLib::Parameters(aPln, anInt.Point(1), u, v);
      theU1 = std::max(theU1, u - 10.0);
      theU2 = std::min(theU2, u + 10.0);
      theV1 = std::max(theV1, v - 10.0);
      theV2 = std::min(theV2, v + 10.0);
      return;
    }
    case GeomAbs_Cylinder:
    case GeomAbs_Cone: {
      IntAna_Quadric aQuad;
      gp_Cylinder    aCyl;
      gp_Cone        aCone;
      const Standard_Boolean isCyl = SurfTool::GetType(aBasS) == GeomAbs_Cylinder;
      if (isCyl)
      {
        aCyl                   = SurfTool::Cylinder(aBasS);
        const Standard_Real aR = aCyl.Position().Direct() ? aCyl.Radius() + anOff : aCyl.Radius() - anOff;
        if (aR >= 1e-8)
          aCyl.SetRadius(aR);
        else if (aR <= -1e-8)
        {
          aCyl.Rotate(aCyl.Axis(), M_PI);
          aCyl.SetRadius(-aR);
        }
        else
        {
          theNoIntersection = Standard_True;
          return;
        }
        aQuad = IntAna_Quadric(aCyl);
      }
      else
      {
        aCone                  = SurfTool::Cone(aBasS);
        const Standard_Real anA = aCone.SemiAngle();
        const Standard_Real aR  = aCone.RefRadius() + anOff * std::cos(anA);
        if (aR < 0.0)
          return;
        aCone.Translate(gp_Vec(aCone.Axis().Direction()) * (-anOff * std::sin(anA)));
        aCone.SetRadius(aR);
        aQuad = IntAna_Quadric(aCone);
      }
      const IntAna_IntConicQuad anInt(theLine, aQuad);
      if (!anInt.IsDone())
        return;
      if (anInt.IsParallel() || anInt.LiesInQuadric())
      {
        theNoIntersection = Standard_True;
        return;
      }
      ParamRange aRange;
      for (Standard_Integer i = 1; i <= anInt.NbPoints(); i++)
      {
        Standard_Real u, v;
        if (isCyl)
          ElSLib::Parameters(aCyl, anInt.Point(i), u, v);
        else
          ElSLib::Parameters(aCone, anInt.Point(i), u, v);
        aRange.Add(v);
      }
      if (aRange.Min > aRange.Max)
      {
        theNoIntersection = Standard_True;
        return;
      }
      theV1 = std::max(theV1, aRange.WideMin());
      theV2 = std::min(theV2, aRange.WideMax());
      return;
    }
    case GeomAbs_SurfaceOfExtrusion: {
      const Standard_Real aU1 = theU1, aU2 = theU2;
      boundsForInfiniteExtrusion(theLine, theS, Standard_True, theNU, theU1Inf, theU2Inf, theV1Inf, theV2Inf,
                                 theU1, theU2, theV1, theV2, theNoIntersection);
      if (theNoIntersection)
        return;
      if (theU1Inf || theU2Inf)
      {
        const Standard_Real aB = basisBound(SurfTool::BasisCurve(aBasS));
        theU1                  = std::max(aU1, -aB);
        theU2                  = std::min(aU2, aB);
      }
      return;
    }
    case GeomAbs_SurfaceOfRevolution: {
      const Standard_Real aB = basisBound(SurfTool::BasisCurve(aBasS));
      theV1                  = std::max(theV1, -aB);
      theV2                  = std::min(theV2, aB);
      return;
    }
    default:
      theV1 = std::max(theV1, -THE_BIG_BOUND);
      theV2 = std::min(theV2, THE_BIG_BOUND);
      return;
  }
}

// The sine of the angle of the curve with the surface's tangent plane
// (times that of the angle between the surface's derivatives) above which a
// root is a plain crossing.
const Standard_Real THE_TRANSVERSAL = 0.1;
// The linear model of the distance at a plain crossing predicts its value
// at a start point within this fraction of the predicted value: the
// refinement from there leads back to that crossing.
const Standard_Real THE_LINEAR_FIT = 0.5;
// A start whose residual the linear model of a crossing found predicts,
// the model's value within this fraction of the reach, is taken for that
// crossing as it stands; one farther away needs the Newton step's
// confirmation.
const Standard_Real THE_NEAR_REACH = 0.25;
// The iterations of a full search again from a start near the surface
// whose local search found nothing: it is to find the crossing the start
// stood close to, not to wander over the region.
const Standard_Integer THE_NB_SHORT_ITERATIONS = 10;
// The starts spread along a stretch of the curve suspected of a crossing
// left out, when those of the polygon and polyhedron found none there.
const Standard_Integer THE_NB_STRETCH_STARTS = 7;
// The checks beyond the first crossing (or the last) as the crossings found
// there take its place.
const Standard_Integer THE_NB_END_CHECKS = 8;

// A plain crossing the refinement found, with the columns of the Jacobian
// of S(u, v) - C(w) there (dS/du, dS/dv, -dC/dw).  At a tangent crossing or
// on a stretch of the curve lying in the surface the linear model tells
// nothing of where a search leads: no such root is kept.
struct FoundRoot
{
  Standard_Real U, V, W;
  gp_XYZ        Col[3];
  // The third row of the inverse Jacobian bounds the model's step in w:
  // |w - W| <= WPerLin |J (u - U, v - V, w - W)|.  A start farther in w
  // than WPerLin times the largest model value tested is out of reach
  // without computing the model.
  Standard_Real WPerLin;

  // The way the curve passes the surface, after Init: 1 along the
  // surface's normal, -1 against it, 0 tangent.
  Standard_Integer Sense() const
  {
    const gp_XYZ        aN = Col[0].Crossed(Col[1]);
    const Standard_Real aD = -aN.Dot(Col[2]), aScale = aN.Modulus() * Col[2].Modulus();
    return aD > THE_TANGENT_TOL * aScale ? 1 : aD < -THE_TANGENT_TOL * aScale ? -1 : 0;
  }

  // False when the root is not a plain crossing.
  Standard_Boolean Init(const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)& theS,
                        const Standard_Real theU, const Standard_Real theV, const Standard_Real theW)
  {
    U = theU;
    V = theV;
    W = theW;
    gp_Pnt aP;
    gp_Vec aDU, aDV, aDW;
    SurfTool::D1(theS, theU, theV, aP, aDU, aDV);
    CurveTool::D1(theC, theW, aP, aDW);
    Col[0]                  = aDU.XYZ();
    Col[1]                  = aDV.XYZ();
    Col[2]                  = -aDW.XYZ();
    const gp_XYZ        aN   = Col[0].Crossed(Col[1]);
    const Standard_Real aDet = std::abs(aN.Dot(Col[2]));
    if (!(aDet >= THE_TRANSVERSAL * Col[0].Modulus() * Col[1].Modulus() * Col[2].Modulus() && aDet > 0.0))
      return Standard_False;
    // A margin far above the rounding of the model's value.
    WPerLin = (1.0 + 1e-6) * aN.Modulus() / aDet;
    return Standard_True;
  }
};

// A root found and the way the curve passes the surface there.
struct Crossing
{
  Standard_Real    U, V, W;
  Standard_Integer Sense;
  gp_XYZ           Normal;
};

// The bits of theX, which tell parameters apart exactly.
inline uint64_t bitsOf(const Standard_Real theX) noexcept
{
  uint64_t aBits;
  std::memcpy(&aBits, &theX, sizeof(aBits));
  return aBits;
}

// A slot of SurfacePoints' table.
struct SurfacePointSlot
{
  uint64_t         U = 0, V = 0;
  gp_XYZ           P;
  Standard_Boolean IsUsed = Standard_False;
};

// The points of a surface at the parameters asked, each pair evaluated
// once: the start points around one crossing share few pairs (grid points
// and edges met from several segments).  Pairs are told apart by their
// bits.  The table, in the slots given (their room kept by the caller),
// grows with the pairs asked, which are fewer than the start points (most
// are passed by before their point is asked); it starts at the size the
// slots' room holds or, where that is more, at a power of two above half
// the number of starts, which the pairs of most intersections leave at
// most half full.
class SurfacePoints
{
public:
  SurfacePoints(const Handle(Adaptor3d_HSurface)& theS, Standard_Vector<SurfacePointSlot>& theSlots,
                const size_t theNbStarts)
      : mySurface(theS),
        mySlots(theSlots)
  {
    size_t aSize = THE_FIRST_SIZE;
    while (2 * aSize <= std::max(mySlots.capacity(), theNbStarts))
      aSize *= 2;
    mySlots.assign(aSize, SurfacePointSlot());
    setSize(aSize);
  }

  gp_XYZ Value(const Standard_Real theU, const Standard_Real theV)
  {
    const uint64_t aU = bitsOf(theU), aV = bitsOf(theV);
    size_t i = slotOf(aU, aV);
    for (; mySlots[i].IsUsed; i = (i + 1) & myMask)
      if (mySlots[i].U == aU && mySlots[i].V == aV)
        return mySlots[i].P;
    return add(i, theU, theV);
  }

private:
  static constexpr size_t THE_FIRST_SIZE = 64;

  // The point of a pair not in the table, evaluated into free slot theI
  // (another one when the table grows first); out of line, the look-up
  // being most calls.
  [[gnu::noinline]] gp_XYZ add(size_t theI, const Standard_Real theU, const Standard_Real theV)
  {
    const uint64_t aU = bitsOf(theU), aV = bitsOf(theV);
    // Kept at most half full.
    if (2 * (myNbUsed + 1) > mySlots.size())
    {
      grow();
      theI = freeSlot(aU, aV);
    }
    SurfacePointSlot& aSlot = mySlots[theI];
    aSlot.IsUsed            = Standard_True;
    aSlot.U                 = aU;
    aSlot.V                 = aV;
    aSlot.P                 = SurfTool::Value(mySurface, theU, theV).XYZ();
    ++myNbUsed;
    return aSlot.P;
  }

  // The top bits of the products, which every bit of both parameters
  // reaches (the low ones only see the low bits, all zero in many
  // parameters).
  size_t slotOf(const uint64_t theU, const uint64_t theV) const noexcept
  {
    return size_t(((theU * 0x9E3779B97F4A7C15ull) ^ theV) * 0xC2B2AE3D27D4EB4Full >> myShift);
  }

  size_t freeSlot(const uint64_t theU, const uint64_t theV) const noexcept
  {
    size_t i = slotOf(theU, theV);
    while (mySlots[i].IsUsed)
      i = (i + 1) & myMask;
    return i;
  }

  void grow()
  {
    Standard_Vector<SurfacePointSlot> anOld;
    anOld.reserve(myNbUsed);
    for (const SurfacePointSlot& aSlot : mySlots)
      if (aSlot.IsUsed)
        anOld.push_back(aSlot);
    mySlots.assign(2 * mySlots.size(), SurfacePointSlot());
    setSize(mySlots.size());
    for (const SurfacePointSlot& aSlot : anOld)
      mySlots[freeSlot(aSlot.U, aSlot.V)] = aSlot;
  }

  // The mask and the shift of a table of theSize slots, a power of two.
  void setSize(const size_t theSize) noexcept
  {
    myMask  = theSize - 1;
    myShift = 64;
    for (size_t aSize = theSize; aSize > 1; aSize /= 2)
      --myShift;
  }

  const Handle(Adaptor3d_HSurface)&  mySurface;
  Standard_Vector<SurfacePointSlot>& mySlots;
  size_t                             myMask   = 0;
  unsigned                           myShift  = 64;
  size_t                             myNbUsed = 0;
};

// The plain crossings found, in increasing W, and the largest WPerLin of
// them: a start tests only those whose W lies within that bound's reach.
class FoundRoots
{
public:
  const Standard_Vector<FoundRoot>& All() const noexcept { return myRoots; }

  void Add(const FoundRoot& theRoot)
  {
    const auto anAt = std::upper_bound(myRoots.begin(), myRoots.end(), theRoot.W,
                                       [](const Standard_Real theW, const FoundRoot& theR) { return theW < theR.W; });
    myRoots.insert(anAt, theRoot);
    myMaxWPerLin = std::max(myMaxWPerLin, theRoot.WPerLin);
    myHasNaN     = myHasNaN || std::isnan(theRoot.W);
  }

  // The range of the roots whose W lies within theReach times the largest
  // WPerLin of theW (widened far above rounding).
  std::pair<const FoundRoot*, const FoundRoot*> Near(const Standard_Real theW, const Standard_Real theReach) const
  {
    const Standard_Real aWin    = (1.0 + 1e-9) * myMaxWPerLin * theReach;
    const auto          isBelow = [](const FoundRoot& theR, const Standard_Real theX) { return theR.W < theX; };
    const auto          isAbove = [](const Standard_Real theX, const FoundRoot& theR) { return theX < theR.W; };
    const FoundRoot*    aBeg    = myRoots.data();
    const FoundRoot*    anEnd   = aBeg + myRoots.size();
    const Standard_Real aWLo = theW - aWin, aWHi = theW + aWin;
    if (myHasNaN)
    {
      const FoundRoot* aLo = std::lower_bound(aBeg, anEnd, aWLo, isBelow);
      return {aLo, std::upper_bound(aLo, anEnd, aWHi, isAbove)};
    }
    // The starts come in increasing W, their Newton steps close by: the
    // bounds are walked to from those of the last call, which ends at the
    // same bounds as the binary searches (the roots' W, all numbers, are
    // in order).
    const FoundRoot* aLo = aBeg + std::min(myHint, myRoots.size());
    while (aLo != aBeg && !isBelow(aLo[-1], aWLo))
      --aLo;
    while (aLo != anEnd && isBelow(*aLo, aWLo))
      ++aLo;
    const FoundRoot* aHi = aLo;
    while (aHi != anEnd && !isAbove(aWHi, *aHi))
      ++aHi;
    myHint = size_t(aLo - aBeg);
    return {aLo, aHi};
  }

private:
  Standard_Vector<FoundRoot> myRoots;
  Standard_Real              myMaxWPerLin = 0.0;
  // Whether a root's W is not a number (the walk needs them in order), and
  // where the last range began.
  Standard_Boolean myHasNaN = Standard_False;
  mutable size_t   myHint   = 0;
};

// How the residual S(U, V) - C(W) at (U, V, W), which theResidual()
// computes when first needed, matches the linear model of a crossing
// found: Near when the model predicts at most theNear / (1 -
// THE_LINEAR_FIT) there, Far when it predicts at most theFar / (1 -
// THE_LINEAR_FIT) only (theNear <= theFar), None otherwise.  One pass over
// the crossings within the farther reach, the residual computed once.
enum class Match
{
  None,
  Far,
  Near
};

template <class Residual>
Match matchFoundRoot(const FoundRoots& theRoots, const Standard_Real theNear, const Standard_Real theFar,
                     const Standard_Real theU, const Standard_Real theV, const Standard_Real theW,
                     Residual theResidual)
{
  const Standard_Real aNearLin = theNear / (1.0 - THE_LINEAR_FIT), aFarLin = theFar / (1.0 - THE_LINEAR_FIT);
  const Standard_Real aNearLin2 = aNearLin * aNearLin, aFarLin2 = aFarLin * aFarLin;
  Standard_Boolean    hasResidual = Standard_False;
  gp_XYZ              aResidual;
  Match               aMatch = Match::None;
  const auto          aNear  = theRoots.Near(theW, aFarLin);
  for (const FoundRoot* aRootIt = aNear.first; aRootIt != aNear.second; ++aRootIt)
  {
    const FoundRoot&    aRoot = *aRootIt;
    const Standard_Real aDW   = std::abs(theW - aRoot.W);
    if (aDW > aRoot.WPerLin * aFarLin)
      continue;
    const gp_XYZ aLin =
        aRoot.Col[0] * (theU - aRoot.U) + aRoot.Col[1] * (theV - aRoot.V) + aRoot.Col[2] * (theW - aRoot.W);
    const Standard_Real aLin2 = aLin.SquareModulus();
    if (aLin2 > aFarLin2)
      continue;
    if (!hasResidual)
    {
      aResidual   = theResidual();
      hasResidual = Standard_True;
    }
    if ((aResidual - aLin).SquareModulus() <= THE_LINEAR_FIT * THE_LINEAR_FIT * aLin2)
    {
      if (!(aDW > aRoot.WPerLin * aNearLin) && !(aLin2 > aNearLin2))
        return Match::Near;
      aMatch = Match::Far;
    }
  }
  return aMatch;
}

// How the refinement from (U, V, W) is seen to lead to one of the
// crossings found: its residual S(U, V) - C(W) matches a crossing's linear
// model (matchFoundRoot).  The residual at a start point is about the
// deflections of the polygon and the polyhedron, the reach: a crossing
// whose model predicts more than that is not tested, and the residual is
// evaluated only for one that predicts less (an estimate too small merely
// refines more start points).
Match reachOfFoundRoots(const FoundRoots& theRoots, const Handle(Adaptor3d_HCurve)& theC, SurfacePoints& theS,
                        const Standard_Real theNear, const Standard_Real theFar, const Standard_Real theU,
                        const Standard_Real theV, const Standard_Real theW)
{
  return matchFoundRoot(theRoots, theNear, theFar, theU, theV, theW,
                        [&]() { return theS.Value(theU, theV) - CurveTool::Value(theC, theW).XYZ(); });
}

// A start point, and what the region around it searched for its root is
// made from (StartRegion): the polygon segment it lies on and the
// triangle, edge or grid point of the polyhedron (the kind, and the
// triangle's number or the points' numbers).  Few starts are refined: the
// region is made for those only.
struct StartPoint
{
  Standard_Real    U, V, W;
  Intf_PIType      Kind;
  Standard_Integer I1, I2, Segment;
};

// The region searched from a start: the parameters of the points of its
// segment and of its triangle, edge or grid point, each widened on both
// sides by its own extent (by a mean cell of the grid where that is
// larger), within the domain.  The root of a crossing lies within the
// deflections of that segment and triangle: a search that leaves the
// region leads to another start's root or to none.
struct StartRegion
{
  Standard_Real ULo, UHi, VLo, VHi, WLo, WHi;
};

// The point and first derivatives of a surface at the last few parameter
// pairs asked (told apart by their bits): the starts of one crossing come
// in a run along the curve, and many of them stand on the same grid points.
class RecentSurfaceD1
{
public:
  explicit RecentSurfaceD1(const Handle(Adaptor3d_HSurface)& theS)
      : mySurface(theS)
  {
  }

  void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theDU, gp_Vec& theDV)
  {
    const uint64_t aU = bitsOf(theU), aV = bitsOf(theV);
    for (size_t k = 0; k < myNb; ++k)
    {
      const Entry& anE = myEntries[k];
      if (anE.U == aU && anE.V == aV)
      {
        theP  = anE.P;
        theDU = anE.DU;
        theDV = anE.DV;
        return;
      }
    }
    SurfTool::D1(mySurface, theU, theV, theP, theDU, theDV);
    Entry& anE = myEntries[myNext];
    anE        = {aU, aV, theP, theDU, theDV};
    myNext     = (myNext + 1) % THE_NB;
    myNb       = std::max(myNb, myNext);
  }

private:
  static constexpr size_t THE_NB = 8;
  struct Entry
  {
    uint64_t U, V;
    gp_Pnt   P;
    gp_Vec   DU, DV;
  };
  const Handle(Adaptor3d_HSurface)& mySurface;
  Entry                             myEntries[THE_NB];
  size_t                            myNext = 0, myNb = 0;
};

// Whether the Newton step from a start (the refinement's first step) ends
// where the linear model of a crossing found predicts the residual there.
// A start whose own residual matches that model from afar may lie nearer
// another crossing, not found yet, that the model cannot tell from it (two
// crossings within one long segment of the polygon, where the curve runs
// close to the surface); the step, taken with the derivatives at the
// start, heads for the nearer one.
Standard_Boolean stepsToFoundRoot(const FoundRoots& theRoots, const Handle(Adaptor3d_HCurve)& theC,
                                  const Handle(Adaptor3d_HSurface)& theS, RecentSurfaceD1& theD1,
                                  const Standard_Real theReach, const StartPoint& theStart)
{
  if (theRoots.All().empty())
    return Standard_False;
  gp_Pnt aPS, aPC;
  gp_Vec aDU, aDV, aDW;
  theD1.D1(theStart.U, theStart.V, aPS, aDU, aDV);
  CurveTool::D1(theC, theStart.W, aPC, aDW);
  // J (du, dv, dw) = -F, J = (dS/du, dS/dv, -dC/dw), by Cramer's rule.
  const gp_XYZ        aF = aPS.XYZ() - aPC.XYZ();
  const gp_XYZ        c0 = aDU.XYZ(), c1 = aDV.XYZ(), c2 = -aDW.XYZ();
  const gp_XYZ        n12 = c1.Crossed(c2), n20 = c2.Crossed(c0), n01 = c0.Crossed(c1);
  const Standard_Real aDet = c0.Dot(n12);
  if (!(std::abs(aDet) > THE_TRANSVERSAL * c0.Modulus() * c1.Modulus() * c2.Modulus()))
    return Standard_False;
  const Standard_Real u = theStart.U - aF.Dot(n12) / aDet;
  const Standard_Real v = theStart.V - aF.Dot(n20) / aDet;
  const Standard_Real w = theStart.W - aF.Dot(n01) / aDet;
  return matchFoundRoot(theRoots, theReach, theReach, u, v, w, [&]() {
           return SurfTool::Value(theS, u, v).XYZ() - CurveTool::Value(theC, w).XYZ();
         }) != Match::None;
}

// Full searches from THE_NB_STRETCH_STARTS points along the stretch of the
// curve from theW1 to theW2 (either way) between two crossings at
// (theU1, theV1) and (theU2, theV2), their surface parameters taken between
// those of the crossings: theSearch(u, v, w, wLo, wHi), [wLo, wHi] the
// stretch in increasing order, true ends them.  The caller searches over
// its whole range, not the box of the two crossings: between them the curve
// can pass through the surface and back over points of the surface well
// outside it (a stretch that leaves the surface's side and comes back
// through a fold, or runs along a slope), and a search held there ends at
// the box's border.
template <class Search>
void searchAlongStretch(const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                        const Standard_Real theV2, const Standard_Real theW1, const Standard_Real theW2,
                        Search theSearch)
{
  const Standard_Real aWLo = std::min(theW1, theW2), aWHi = std::max(theW1, theW2);
  for (Standard_Integer i = 1; i <= THE_NB_STRETCH_STARTS; ++i)
  {
    const Standard_Real f = Standard_Real(i) / (THE_NB_STRETCH_STARTS + 1);
    if (theSearch(theU1 + f * (theU2 - theU1), theV1 + f * (theV2 - theV1), theW1 + f * (theW2 - theW1), aWLo,
                  aWHi))
      return;
  }
}

// The side of theP over the surface near (theU, theV), along its normal
// (Su x Sv): 1 or -1 at a point S(u, v) where the part of theP - S(u, v)
// along the normal is at least four times the part along the tangent
// plane (the foot, close by, then lies on the same side), reached by
// Gauss-Newton steps from (theU, theV) within [theU1, theU2] x
// [theV1, theV2] and left in (theU, theV); 0 when no such point is reached
// within a few steps, when the steps are held at the domain's border (theP
// stands beyond it, over another piece or none), or when theP lies on the
// surface.  Only the side is asked: far off a curved surface the steps to
// the foot itself shrink slowly.
Standard_Integer sideOver(const Handle(Adaptor3d_HSurface)& theS, const gp_XYZ& theP, const Standard_Real theU1,
                          const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2,
                          Standard_Real& theU, Standard_Real& theV)
{
  const Standard_Real aULo = std::min(theU1, theU2), aUHi = std::max(theU1, theU2);
  const Standard_Real aVLo = std::min(theV1, theV2), aVHi = std::max(theV1, theV2);
  Standard_Boolean    isHeld = Standard_False;
  for (Standard_Integer anIter = 0; anIter < 8; ++anIter)
  {
    gp_Pnt aS;
    gp_Vec aDU, aDV;
    SurfTool::D1(theS, theU, theV, aS, aDU, aDV);
    const gp_XYZ        r  = theP - aS.XYZ();
    const gp_XYZ        aN = aDU.XYZ().Crossed(aDV.XYZ());
    const Standard_Real aN2 = aN.SquareModulus();
    if (!(aN2 > 0.0))
      return 0;
    // r = rn N / |N| + rt: the side is told where |rt| <= |rn| / 4.
    const Standard_Real rnN = r.Dot(aN), rn2 = rnN * rnN / aN2, rt2 = r.SquareModulus() - rn2;
    if (16.0 * rt2 <= rn2)
      return isHeld ? 0 : rnN > 0.0 ? 1 : rnN < 0.0 ? -1 : 0;
    const Standard_Real a11 = aDU.SquareMagnitude(), a12 = aDU.Dot(aDV), a22 = aDV.SquareMagnitude();
    const Standard_Real b1 = aDU.XYZ().Dot(r), b2 = aDV.XYZ().Dot(r);
    const Standard_Real aDet = a11 * a22 - a12 * a12;
    if (!(aDet > 1e-24 * a11 * a22))
      return 0;
    const Standard_Real u = theU + (b1 * a22 - b2 * a12) / aDet, v = theV + (a11 * b2 - a12 * b1) / aDet;
    isHeld = !(u >= aULo && u <= aUHi && v >= aVLo && v <= aVHi);
    theU   = std::min(std::max(u, aULo), aUHi);
    theV   = std::min(std::max(v, aVLo), aVHi);
  }
  return 0;
}

// Crossings left out in pairs, between two crossings in a row along the
// curve that pass the surface opposite ways (or between the first or last
// crossing and the curve's end, which stands on the side the curve reaches
// through it): where a cell of the polyhedron holds both of a pair, the
// only starts lie on its edges and are taken for the crossings around.
// The curve then stands somewhere along the stretch on the other side of
// the surface, theSide.  Its side is measured at the stretch's middle,
// then at its quarters, from A (theUA, theVA, theWA) to B (theUB, theVB,
// theWB); at the first on theSide, theSearch(u1, v1, u2, v2, w1, w2)
// searches [theWFrom, w] and [w, theWTo] on either side of it, and true is
// returned.
template <class Search>
Standard_Boolean searchPairLeftOut(const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)& theS,
                                   const Standard_Real theUA, const Standard_Real theVA, const Standard_Real theWA,
                                   const Standard_Real theUB, const Standard_Real theVB, const Standard_Real theWB,
                                   const Standard_Real theWFrom, const Standard_Real theWTo,
                                   const Standard_Integer theSide, const Standard_Real theUa,
                                   const Standard_Real theUb, const Standard_Real theVa, const Standard_Real theVb,
                                   Search theSearch)
{
  for (const Standard_Real f : {0.5, 0.25, 0.75})
  {
    const Standard_Real aW = theWA + f * (theWB - theWA);
    const Standard_Real aU = theUA + f * (theUB - theUA), aV = theVA + f * (theVB - theVA);
    Standard_Real       u = aU, v = aV;
    if (sideOver(theS, CurveTool::Value(theC, aW).XYZ(), theUa, theUb, theVa, theVb, u, v) == theSide)
    {
      theSearch(theUA, theVA, aU, aV, theWFrom, aW);
      theSearch(aU, aV, theUB, theVB, aW, theWTo);
      return Standard_True;
    }
  }
  return Standard_False;
}

// Checks the stretches of the curve between crossings in a row (theFirst,
// in increasing W) for crossings left out: theCheck(R1, R2, isPiece, aNew)
// searches the stretch between R1 and R2 (a piece of a stretch checked
// before when isPiece) and appends to aNew the crossings it found there.
// A stretch split by crossings found has its pieces checked next, in order
// along the curve (one crossing found of three left out leaves two, one in
// each piece); theBudget bounds the checks in all.
template <class Cross, class Check>
void checkStretches(const Standard_Vector<Cross>& theFirst, const size_t theBudget, Check theCheck)
{
  struct Stretch
  {
    Cross            R1, R2;
    Standard_Boolean IsPiece;
  };
  std::deque<Stretch> aStretches;
  for (size_t k = 0; k + 1 < theFirst.size(); ++k)
    aStretches.push_back({theFirst[k], theFirst[k + 1], Standard_False});
  Standard_Vector<Cross> aNew;
  for (size_t aNb = 0; aNb < theBudget && !aStretches.empty(); ++aNb)
  {
    const Stretch aStretch = aStretches.front();
    aStretches.pop_front();
    aNew.clear();
    theCheck(aStretch.R1, aStretch.R2, aStretch.IsPiece, aNew);
    if (aNew.empty())
      continue;
    std::sort(aNew.begin(), aNew.end(), [](const Cross& theA, const Cross& theB) { return theA.W < theB.W; });
    aStretches.push_front({aNew.back(), aStretch.R2, Standard_True});
    for (size_t i = aNew.size() - 1; i > 0; --i)
      aStretches.push_front({aNew[i - 1], aNew[i], Standard_True});
    aStretches.push_front({aStretch.R1, aNew.front(), Standard_True});
  }
}

// A start's key in one of the sorts and its number among the starts.
struct KeyedStart
{
  Standard_Real Key;
  unsigned      Index;
};

// [theBeg, theEnd) in increasing key, stably: equal keys keep their order.
// The section points come segment by segment, their W nearly in order: an
// insertion sort moves each start past the few before it that are larger;
// beyond a budget of moves that grows with the run, a merge sort takes the
// run as it stands.  The insertion sort never moves a start past one of
// the same key, so equal keys are still in their first order there and the
// merge sort ends at the same order.
void sortKeyed(KeyedStart* const theBeg, KeyedStart* const theEnd)
{
  if (theEnd - theBeg < 2)
    return;
  size_t aBudget = 32 * size_t(theEnd - theBeg);
  for (KeyedStart* i = theBeg + 1; i != theEnd; ++i)
  {
    const KeyedStart aCur = *i;
    KeyedStart*      j    = i;
    for (; j != theBeg && aCur.Key < j[-1].Key && aBudget > 0; --j, --aBudget)
      *j = j[-1];
    *j = aCur;
    if (aBudget == 0)
    {
      std::stable_sort(theBeg, theEnd,
                       [](const KeyedStart& theA, const KeyedStart& theB) { return theA.Key < theB.Key; });
      return;
    }
  }
}

// The start points in increasing W, then U, then V.  Runs of W each within
// theEps of the first of the run take its W, and are ordered by U; runs of
// U within one W likewise take the first U and are ordered by V.  Each
// sort is stable: equal keys keep the order of the section points.  The
// sorts move keys and numbers, the start points being moved once at the
// end.
void sortStartPoints(Standard_Vector<StartPoint>& theStarts, const Standard_Real theEps)
{
  const size_t                aNb = theStarts.size();
  Standard_Vector<KeyedStart> aByW(aNb);
  for (size_t i = 0; i < aNb; ++i)
    aByW[i] = {theStarts[i].W, unsigned(i)};
  sortKeyed(aByW.data(), aByW.data() + aNb);
  // The end of the run of keys from theFirst within theEps of its first
  // one, each start of the run given that key in theMember.
  const auto snapRun = [&](const KeyedStart* theKeys, const size_t theFirst, const size_t theEnd,
                           Standard_Real StartPoint::*theMember) {
    const Standard_Real aKey  = theKeys[theFirst].Key;
    size_t              anEnd = theFirst + 1;
    for (; anEnd < theEnd && theKeys[anEnd].Key - aKey < theEps; ++anEnd)
      theStarts[theKeys[anEnd].Index].*theMember = aKey;
    return anEnd;
  };
  // Most runs of W hold one start: nothing more to sort.
  Standard_Vector<KeyedStart> aRun;
  for (size_t i = 0; i < aNb;)
  {
    const size_t anEndW = snapRun(aByW.data(), i, aNb, &StartPoint::W);
    if (anEndW - i > 1)
    {
      aRun.clear();
      for (size_t k = i; k < anEndW; ++k)
        aRun.push_back({theStarts[aByW[k].Index].U, aByW[k].Index});
      KeyedStart* const aBeg = aRun.data();
      const size_t      aLen = aRun.size();
      sortKeyed(aBeg, aBeg + aLen);
      for (size_t j = 0; j < aLen;)
      {
        const size_t anEndU = snapRun(aBeg, j, aLen, &StartPoint::U);
        if (anEndU - j > 1)
        {
          for (size_t k = j; k < anEndU; ++k)
            aBeg[k].Key = theStarts[aBeg[k].Index].V;
          sortKeyed(aBeg + j, aBeg + anEndU);
        }
        j = anEndU;
      }
      for (size_t k = 0; k < aLen; ++k)
        aByW[i + k].Index = aBeg[k].Index;
    }
    i = anEndW;
  }
  Standard_Vector<StartPoint> aSorted;
  aSorted.reserve(aNb);
  for (const KeyedStart& aK : aByW)
    aSorted.push_back(theStarts[aK.Index]);
  theStarts.swap(aSorted);
}

// The parameter box of the polyhedron's points, grown point by point.
struct ParamBox
{
  Standard_Real ULo = DBL_MAX, UHi = -DBL_MAX, VLo = DBL_MAX, VHi = -DBL_MAX;

  void Add(const IntCurveSurface_ThePolyhedronOfHInter& thePly, const Standard_Integer theIndex)
  {
    Standard_Real u, v;
    thePly.Parameters(theIndex, u, v);
    ULo = std::min(ULo, u);
    UHi = std::max(UHi, u);
    VLo = std::min(VLo, v);
    VHi = std::max(VHi, v);
  }
};

// [theLo, theHi] widened on both sides by its length, or by theMin where
// that is larger, then cut to [theA, theB].
void widenRegion(Standard_Real& theLo, Standard_Real& theHi, const Standard_Real theMin, const Standard_Real theA,
                 const Standard_Real theB)
{
  const Standard_Real aGap = std::max(theHi - theLo, theMin);
  theLo                    = std::max(theLo - aGap, std::min(theA, theB));
  theHi                    = std::min(theHi + aGap, std::max(theA, theB));
}

// The curve parameters of the ends of each polygon segment, in increasing
// order, computed for the first start of the segment whose region is made.
class SegmentRanges
{
public:
  // In theRanges' room (kept by the caller).
  SegmentRanges(const IntCurveSurface_ThePolygonOfHInter&                   thePol,
                Standard_Vector<std::pair<Standard_Real, Standard_Real>>& theRanges)
      : myPolygon(thePol),
        myRanges(theRanges)
  {
    myRanges.assign(size_t(std::max(thePol.NbSegments(), 0) + 1), std::make_pair(1.0, 0.0));
  }

  void Get(const Standard_Integer theIndex, Standard_Real& theLo, Standard_Real& theHi)
  {
    std::pair<Standard_Real, Standard_Real> aDummy(1.0, 0.0);
    const Standard_Boolean isKept = theIndex >= 0 && size_t(theIndex) < myRanges.size();
    std::pair<Standard_Real, Standard_Real>& aRange = isKept ? myRanges[size_t(theIndex)] : aDummy;
    if (aRange.first > aRange.second)
    {
      const Standard_Real aW1 = myPolygon.ApproxParamOnCurve(theIndex, 0.0);
      const Standard_Real aW2 = myPolygon.ApproxParamOnCurve(theIndex, 1.0);
      aRange                  = std::make_pair(std::min(aW1, aW2), std::max(aW1, aW2));
    }
    theLo = aRange.first;
    theHi = aRange.second;
  }

private:
  const IntCurveSurface_ThePolygonOfHInter&                 myPolygon;
  Standard_Vector<std::pair<Standard_Real, Standard_Real>>& myRanges;
};

// (U, V, W) of a section point of the polygon with the polyhedron, and
// what the region around it is made from.
void sectionPointToParameters(const Intf_SectionPoint& theSP, const IntCurveSurface_ThePolyhedronOfHInter& thePly,
                              const IntCurveSurface_ThePolygonOfHInter& thePol, StartPoint& theStart)
{
  Standard_Real&   theU = theStart.U;
  Standard_Real&   theV = theStart.V;
  Standard_Real&   theW = theStart.W;
  Intf_PIType      aKind;
  Standard_Integer anI1, anI2;
  Standard_Real    aParam;
  theSP.InfoSecond(aKind, anI1, anI2, aParam);
  theStart.Kind = aKind;
  theStart.I1   = anI1;
  theStart.I2   = anI2;
  switch (aKind)
  {
    case Intf_Face: {
      Standard_Integer i1, i2, i3;
      thePly.Triangle(anI1, i1, i2, i3);
      const gp_XYZ  aP1 = thePly.Point(i1).XYZ(), aP2 = thePly.Point(i2).XYZ(), aP3 = thePly.Point(i3).XYZ();
      const gp_XYZ  aP  = theSP.Pnt().XYZ();
      const gp_XYZ  aN  = (aP2 - aP1).Crossed(aP3 - aP1);
      const Standard_Real w1 = (aP3 - aP2).Crossed(aP - aP2).Dot(aN);
      const Standard_Real w2 = (aP1 - aP3).Crossed(aP - aP3).Dot(aN);
      const Standard_Real w3 = (aP2 - aP1).Crossed(aP - aP1).Dot(aN);
      const Standard_Real aS = w1 + w2 + w3;
      Standard_Real s1, t1, s2, t2, s3, t3;
      thePly.Parameters(i1, s1, t1);
      thePly.Parameters(i2, s2, t2);
      thePly.Parameters(i3, s3, t3);
      theU = (w1 * s1 + w2 * s2 + w3 * s3) / aS;
      theV = (w1 * t1 + w2 * t2 + w3 * t3) / aS;
      break;
    }
    case Intf_Edge: {
      Standard_Real s1, t1, s2, t2;
      thePly.Parameters(anI1, s1, t1);
      thePly.Parameters(anI2, s2, t2);
      theU = s1 + aParam * (s2 - s1);
      theV = t1 + aParam * (t2 - t1);
      break;
    }
    case Intf_Vertex:
      thePly.Parameters(anI1, theU, theV);
      break;
    default:
      std::cout << " Default dans SectionPointToParameters " << std::endl;
      theU = theV = 0.0;
      break;
  }
  Standard_Integer anIndex;
  theSP.InfoFirst(aKind, anIndex, aParam);
  theStart.Segment = anIndex;
  theW             = thePol.ApproxParamOnCurve(anIndex, aParam);
}

// The region searched from a start (StartRegion): the parameter box of
// its triangle, edge or grid point and the curve parameters of its
// segment's ends, widened by theCellU, theCellV and theSegW at least,
// within [theU1, theU2] x [theV1, theV2] and [theW0, theW1].
StartRegion startRegion(const StartPoint& theStart, const IntCurveSurface_ThePolyhedronOfHInter& thePly,
                        SegmentRanges& theSegments, const Standard_Real theCellU, const Standard_Real theCellV,
                        const Standard_Real theSegW, const Standard_Real theU1, const Standard_Real theV1,
                        const Standard_Real theU2, const Standard_Real theV2, const Standard_Real theW0,
                        const Standard_Real theW1)
{
  ParamBox aBox;
  switch (theStart.Kind)
  {
    case Intf_Face: {
      Standard_Integer i1, i2, i3;
      thePly.Triangle(theStart.I1, i1, i2, i3);
      aBox.Add(thePly, i1);
      aBox.Add(thePly, i2);
      aBox.Add(thePly, i3);
      break;
    }
    case Intf_Edge:
      aBox.Add(thePly, theStart.I1);
      aBox.Add(thePly, theStart.I2);
      break;
    case Intf_Vertex:
      aBox.Add(thePly, theStart.I1);
      break;
    default:
      aBox.ULo = aBox.UHi = aBox.VLo = aBox.VHi = 0.0;
      break;
  }
  StartRegion aR{aBox.ULo, aBox.UHi, aBox.VLo, aBox.VHi, 0.0, 0.0};
  theSegments.Get(theStart.Segment, aR.WLo, aR.WHi);
  widenRegion(aR.ULo, aR.UHi, theCellU, theU1, theU2);
  widenRegion(aR.VLo, aR.VHi, theCellV, theV1, theV2);
  widenRegion(aR.WLo, aR.WHi, theSegW, theW0, theW1);
  return aR;
}

// The polygons of a curve on the sample parameters of each of its C2
// intervals (one interval when the curve has no inner break).
std::vector<std::unique_ptr<IntCurveSurface_ThePolygonOfHInter>> curvePolygons(const Handle(Adaptor3d_HCurve)& theC)
{
  const Standard_Integer aNbInt = CurveTool::NbIntervals(theC, GeomAbs_C2);
  TColStd_Array1OfReal   aBounds(1, std::max(aNbInt, 1) + 1);
  if (aNbInt > 1)
    CurveTool::Intervals(theC, aBounds, GeomAbs_C2);
  else
  {
    aBounds(1) = CurveTool::FirstParameter(theC);
    aBounds(2) = CurveTool::LastParameter(theC);
  }
  std::vector<std::unique_ptr<IntCurveSurface_ThePolygonOfHInter>> aPolygons;
  for (Standard_Integer i = aBounds.Lower(); i < aBounds.Upper(); i++)
  {
    Handle(TColStd_HArray1OfReal) aPars;
    CurveTool::SamplePars(theC, aBounds(i), aBounds(i + 1), 0.1, 10, aPars);
    aPolygons.push_back(std::make_unique<IntCurveSurface_ThePolygonOfHInter>(theC, aPars->Array1()));
  }
  return aPolygons;
}

// The topological tool of a B-spline patch whose sampling evaluates its
// grids through the bases of their parameters, each computed once, rather
// than point by point through the adaptor: the same samples within
// rounding.
class GridTopolTool : public Adaptor3d_TopolTool
{
public:
  // theGrid: the grid evaluator of the surface that theS restricts (the
  // same B-spline), which the tool keeps a reference to.
  GridTopolTool(const Handle(Adaptor3d_HSurface)& theS, const IntCurveSurface_SurfaceGrid& theGrid)
      : Adaptor3d_TopolTool(theS),
        myGrid(theGrid)
  {
  }

protected:
  Standard_Boolean evaluateGrid(const std::vector<Standard_Real>& theU, const std::vector<Standard_Real>& theV,
                                const std::vector<char>& theToDo, Standard_Vector<gp_Pnt>& thePnts) const override
  {
    if (!myGrid.IsDone())
      return Standard_False;
    IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
    myGrid.Compute(Standard_True, theU.data(), theU.size(), aBU);
    myGrid.Compute(Standard_False, theV.data(), theV.size(), aBV);
    const size_t               aNbU = theU.size();
    std::vector<Standard_Real> aRow;
    for (size_t j = 0; j < theV.size(); ++j)
    {
      const char* aToDo = &theToDo[j * aNbU];
      if (std::find(aToDo, aToDo + aNbU, 1) == aToDo + aNbU)
        continue;
      myGrid.Row(aBV, j, aBU, aRow);
      myGrid.Values(aRow, aBU, aToDo, &thePnts[j * aNbU]);
    }
    return Standard_True;
  }

private:
  const IntCurveSurface_SurfaceGrid& myGrid;
};

// Of 10 samples over [theFirst, theLast], the share of [theLo, theHi], at
// least 3: a patch is cut at least once each way.  (The polyhedron's
// deflection is read at its triangles' middles, which see 4/9 of the twist
// of a cell of a bilinear patch: two close crossings of a patch left whole
// fell in that gap.)
Standard_Integer minSamplesOfShare(const Standard_Real theLo, const Standard_Real theHi, const Standard_Real theFirst,
                                   const Standard_Real theLast)
{
  const Standard_Real aShare = (theHi - theLo) / (theLast - theFirst);
  if (!(aShare < 1.0))
    return 10;
  return std::max(3, Standard_Integer(std::ceil(10.0 * aShare - 1e-9)));
}

// Whether the patch [theU1, theU2] x [theV1, theV2] lies too far from the
// polygon for any box of the patch's polyhedron to meet a segment's: its
// polyhedron would give no start.  Those boxes hold the patch's points
// grown by the polyhedron's deflection: 1.2 times a distance between
// points of the patch (at least 1e-4), within 1.2 times the diagonal of
// the box of its poles, which holds the patch.
Standard_Boolean isPatchApart(const IntCurveSurface_SurfaceGrid& theGrid, const Standard_Real theU1,
                              const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2,
                              const IntCurveSurface_ThePolygonOfHInter& thePolygon)
{
  Bnd_Box aBox;
  if (!theGrid.PatchBox(theU1, theU2, theV1, theV2, aBox))
    return Standard_False;
  aBox.Enlarge(std::max(1.2 * std::sqrt(aBox.SquareExtent()), 1e-4) + Precision::Confusion());
  const Standard_Integer aNbSeg = thePolygon.NbSegments(), aRun = IntCurveSurface_ThePolygonOfHInter::THE_RUN;
  for (Standard_Integer r = 1; r <= thePolygon.NbRuns(); ++r)
    if (!thePolygon.RunBox(r).IsOut(aBox))
      for (Standard_Integer i = (r - 1) * aRun + 1; i <= std::min(aNbSeg, r * aRun); ++i)
        if (!thePolygon.SegmentBox(i).IsOut(aBox))
          return Standard_False;
  return Standard_True;
}

void clampedSampleCounts(const Handle(Adaptor3d_HSurface)& theS, const Standard_Real theU1,
                         const Standard_Real theV1, const Standard_Real theU2, const Standard_Real theV2,
                         Standard_Integer& theNU, Standard_Integer& theNV)
{
  theNU = std::min(SurfTool::NbSamplesU(theS, theU1, theU2), THE_MAX_SAMPLES);
  theNV = std::min(SurfTool::NbSamplesV(theS, theV1, theV2), THE_MAX_SAMPLES);
}
} // namespace

//=================================================================================================

// What performInterference works in, cleared at each use.
struct IntCurveSurface_HInter::Room
{
  Standard_Vector<StartPoint>                              Starts;
  Standard_Vector<const StartPoint*>                       Passed, Nowhere;
  Standard_Vector<SurfacePointSlot>                        Slots;
  Standard_Vector<std::pair<Standard_Real, Standard_Real>> Ranges;
  // The polyhedron of the B-spline surface met last, with the numbers it
  // was made from (polyhedronKey), and room for those of the next; an
  // intersection holds them while it runs.
  std::unique_ptr<IntCurveSurface_ThePolyhedronOfHInter> Polyhedron;
  Standard_Vector<Standard_Real>                         PolyhedronKey, NextKey;

  void Clear() noexcept
  {
    Starts.clear();
    Passed.clear();
    Nowhere.clear();
    Slots.clear();
    Ranges.clear();
  }
};

namespace
{
// Gives the room Taken (null: none) back to its holder however the scope
// that took it ends.
template <class TheHolder, class TheRoom>
struct RoomGiveBack
{
  TheHolder& Holder;
  TheRoom*   Taken;
  ~RoomGiveBack() { Holder.Give(Taken); }
};
} // namespace

IntCurveSurface_HInter::RoomHolder::RoomHolder() noexcept = default;

IntCurveSurface_HInter::RoomHolder::RoomHolder(const RoomHolder&) noexcept {}

IntCurveSurface_HInter::RoomHolder& IntCurveSurface_HInter::RoomHolder::operator=(const RoomHolder&) noexcept
{
  return *this;
}

IntCurveSurface_HInter::RoomHolder::~RoomHolder() = default;

IntCurveSurface_HInter::Room* IntCurveSurface_HInter::RoomHolder::Take()
{
  if (myIsTaken)
    return nullptr;
  if (!myRoom)
    myRoom.reset(new Room());
  myIsTaken = Standard_True;
  return myRoom.get();
}

void IntCurveSurface_HInter::RoomHolder::Give(Room* theRoom) noexcept
{
  if (theRoom == nullptr)
    return;
  // A room grown far beyond common needs is not held on to.
  if (theRoom->Starts.capacity() > THE_KEPT_STARTS)
    *theRoom = Room();
  else
    theRoom->Clear();
  myIsTaken = Standard_False;
}

IntCurveSurface_HInter::IntCurveSurface_HInter() {}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface)
{
  ResetFields();
  done = Standard_True;
  const Standard_Integer aNbU = SurfTool::NbUIntervals(Surface, GeomAbs_C2);
  const Standard_Integer aNbV = SurfTool::NbVIntervals(Surface, GeomAbs_C2);
  TColStd_Array1OfReal   aTabU(1, std::max(aNbU, 1) + 1), aTabV(1, std::max(aNbV, 1) + 1);
  if (aNbU > 1)
    SurfTool::UIntervals(Surface, aTabU, GeomAbs_C2);
  else
  {
    aTabU(1) = SurfTool::FirstUParameter(Surface);
    aTabU(2) = SurfTool::LastUParameter(Surface);
  }
  if (aNbV > 1)
    SurfTool::VIntervals(Surface, aTabV, GeomAbs_C2);
  else
  {
    aTabV(1) = SurfTool::FirstVParameter(Surface);
    aTabV(2) = SurfTool::LastVParameter(Surface);
  }
  // Each patch and each of the curve's polygons checks its own crossings
  // for one left out; two in a row found on different ones, and the
  // stretches before the first and after the last, are checked here, on
  // the whole surface.
  const Standard_Boolean isPieceWise =
      (aNbU > 1 || aNbV > 1 || CurveTool::NbIntervals(Curve, GeomAbs_C2) > 1) && usesPolygons(Surface);
  {
    // Set while the pieces are intersected, whatever way that ends.
    struct PieceWise
    {
      IntCurveSurface_HInter& Inter;
      ~PieceWise()
      {
        Inter.myIsPieceWise  = Standard_False;
        Inter.myPatchGrid    = nullptr;
        Inter.myPatchSurface = nullptr;
      }
    } aGuard{*this};
    myIsPieceWise = isPieceWise;
    // A curve met by polygons is sampled once for all the patches, and a
    // B-spline surface of several patches gets one grid evaluator.
    std::vector<std::unique_ptr<IntCurveSurface_ThePolygonOfHInter>> aPolygons;
    if (!isConic(CurveTool::GetType(Curve)) && !isQuadric(SurfTool::GetType(Surface)))
      aPolygons = curvePolygons(Curve);
    std::unique_ptr<IntCurveSurface_SurfaceGrid> aGrid;
    if (!aPolygons.empty() && (aNbU > 1 || aNbV > 1) && SurfTool::GetType(Surface) == GeomAbs_BSplineSurface)
    {
      aGrid.reset(new IntCurveSurface_SurfaceGrid(Surface));
      myPatchGrid    = aGrid.get();
      myPatchSurface = Surface.get();
    }
    // The patches too far from a polygon to give it a start are passed by.
    for (Standard_Integer iu = aTabU.Lower(); iu < aTabU.Upper(); iu++)
      for (Standard_Integer iv = aTabV.Lower(); iv < aTabV.Upper(); iv++)
      {
        if (aPolygons.empty())
          Perform(Curve, Surface, aTabU(iu), aTabV(iv), aTabU(iu + 1), aTabV(iv + 1));
        for (const auto& aPolygon : aPolygons)
          if (!(aGrid && isPatchApart(*aGrid, aTabU(iu), aTabU(iu + 1), aTabV(iv), aTabV(iv + 1), *aPolygon)))
            InternalPerform(Curve, *aPolygon, Surface, aTabU(iu), aTabV(iv), aTabU(iu + 1), aTabV(iv + 1));
      }
  }
  if (isPieceWise)
    searchAcrossPieces(Curve, Surface);
}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface,
                                     const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                     const Standard_Real V2)
{
  switch (CurveTool::GetType(Curve))
  {
    case GeomAbs_Line:
      PerformConicSurf(CurveTool::Line(Curve), Curve, Surface, U1, V1, U2, V2);
      return;
    case GeomAbs_Circle:
      PerformConicSurf(CurveTool::Circle(Curve), Curve, Surface, U1, V1, U2, V2);
      return;
    case GeomAbs_Ellipse:
      PerformConicSurf(CurveTool::Ellipse(Curve), Curve, Surface, U1, V1, U2, V2);
      return;
    case GeomAbs_Parabola:
      PerformConicSurf(CurveTool::Parabola(Curve), Curve, Surface, U1, V1, U2, V2);
      return;
    case GeomAbs_Hyperbola:
      PerformConicSurf(CurveTool::Hyperbola(Curve), Curve, Surface, U1, V1, U2, V2);
      return;
    default:
      break;
  }
  if (isQuadric(SurfTool::GetType(Surface)))
  {
    InternalPerformCurveQuadric(Curve, Surface);
    return;
  }
  for (const auto& aPolygon : curvePolygons(Curve))
    InternalPerform(Curve, *aPolygon, Surface, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)&           Curve,
                                     const IntCurveSurface_ThePolygonOfHInter& Polygon,
                                     const Handle(Adaptor3d_HSurface)&         Surface)
{
  ResetFields();
  done             = Standard_True;
  Standard_Real u1 = SurfTool::FirstUParameter(Surface), v1 = SurfTool::FirstVParameter(Surface);
  Standard_Real u2 = SurfTool::LastUParameter(Surface), v2 = SurfTool::LastVParameter(Surface);
  narrowInfiniteBounds(Surface, Polygon.Bounding(), u1, v1, u2, v2);
  Standard_Integer aNU, aNV;
  clampedSampleCounts(Surface, u1, v1, u2, v2, aNU, aNV);
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(Surface, aNU, aNV, u1, v1, u2, v2);
  InternalPerform(Curve, Polygon, Surface, aPolyhedron, u1, v1, u2, v2);
}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)&              Curve,
                                     const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                     const Handle(Adaptor3d_HSurface)&            Surface,
                                     const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron)
{
  ResetFields();
  done = Standard_True;
  InternalPerform(Curve, Polygon, Surface, Polyhedron, SurfTool::FirstUParameter(Surface),
                  SurfTool::FirstVParameter(Surface), SurfTool::LastUParameter(Surface),
                  SurfTool::LastVParameter(Surface));
}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)&              Curve,
                                     const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                     const Handle(Adaptor3d_HSurface)&            Surface,
                                     const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron,
                                     Bnd_BoundSortBox&                            BndBSB)
{
  ResetFields();
  done = Standard_True;
  InternalPerform(Curve, Polygon, Surface, Polyhedron, SurfTool::FirstUParameter(Surface),
                  SurfTool::FirstVParameter(Surface), SurfTool::LastUParameter(Surface),
                  SurfTool::LastVParameter(Surface), BndBSB);
}

void IntCurveSurface_HInter::Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface,
                                     const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron)
{
  ResetFields();
  done                    = Standard_True;
  const Standard_Real aW0 = CurveTool::FirstParameter(Curve), aW1 = CurveTool::LastParameter(Curve);
  const IntCurveSurface_ThePolygonOfHInter aPolygon(Curve, CurveTool::NbSamples(Curve, aW0, aW1));
  Perform(Curve, aPolygon, Surface, Polyhedron);
}

//=================================================================================================

void IntCurveSurface_HInter::InternalPerform(const Handle(Adaptor3d_HCurve)&              Curve,
                                             const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                             const Handle(Adaptor3d_HSurface)&            Surface,
                                             const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron,
                                             const Standard_Real U1, const Standard_Real V1,
                                             const Standard_Real U2, const Standard_Real V2)
{
  const IntCurveSurface_TheInterferenceOfHInter anInterference(Polygon, Polyhedron);
  performInterference(Curve, Polygon, Surface, Polyhedron, anInterference, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::InternalPerform(const Handle(Adaptor3d_HCurve)&              Curve,
                                             const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                             const Handle(Adaptor3d_HSurface)&            Surface,
                                             const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron,
                                             const Standard_Real U1, const Standard_Real V1,
                                             const Standard_Real U2, const Standard_Real V2,
                                             Bnd_BoundSortBox& BndBSB)
{
  const IntCurveSurface_TheInterferenceOfHInter anInterference(Polygon, Polyhedron, BndBSB);
  performInterference(Curve, Polygon, Surface, Polyhedron, anInterference, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::performInterference(const Handle(Adaptor3d_HCurve)&                Curve,
                                                 const IntCurveSurface_ThePolygonOfHInter&      Polygon,
                                                 const Handle(Adaptor3d_HSurface)&              Surface,
                                                 const IntCurveSurface_ThePolyhedronOfHInter&   Polyhedron,
                                                 const IntCurveSurface_TheInterferenceOfHInter& Interference,
                                                 const Standard_Real U1, const Standard_Real V1,
                                                 const Standard_Real U2, const Standard_Real V2)
{
  IntCurveSurface_TheCSFunctionOfHInter aFunc(Surface, Curve);
  IntCurveSurface_TheExactHInter        anExact(aFunc, THE_DOMAIN_TOL);
  math_FunctionSetRoot                  aSolver(anExact.Function(), 100);
  const Standard_Real                   aW0 = Polygon.FirstParameter(), aW1 = Polygon.LastParameter();

  const Standard_Integer aNbSP = Interference.NbSectionPoints();
  const Standard_Integer aNbTZ = Interference.NbTangentZones();
  Standard_Integer       aNb   = aNbSP;
  for (Standard_Integer i = 1; i <= aNbTZ; i++)
    aNb += Interference.ZoneValue(i).NumberOfPoints();
  if (aNb == 0)
    return;

  // The work in the intersector's room (in one of its own should that be
  // in use), given back however this ends.
  Room* const aRoom = myRoom.Take();
  const RoomGiveBack<RoomHolder, Room> aGiveBack{myRoom, aRoom};
  Room                         anOwnRoom;
  Room&                        aWork   = aRoom != nullptr ? *aRoom : anOwnRoom;
  Standard_Vector<StartPoint>& aStarts = aWork.Starts;
  aStarts.reserve(size_t(aNb));
  Standard_Integer aNbCellsU, aNbCellsV;
  Polyhedron.Size(aNbCellsU, aNbCellsV);
  const Standard_Real aCellU = std::abs(U2 - U1) / std::max(aNbCellsU, 1);
  const Standard_Real aCellV = std::abs(V2 - V1) / std::max(aNbCellsV, 1);
  const Standard_Real aSegW  = std::abs(aW1 - aW0) / std::max(Polygon.NbSegments(), 1);
  SegmentRanges aSegments(Polygon, aWork.Ranges);
  // A start point that is not a number (the face of a degenerate triangle)
  // leads nowhere: it is left out.
  auto add = [&](const Intf_SectionPoint& theSP) {
    StartPoint aS;
    sectionPointToParameters(theSP, Polyhedron, Polygon, aS);
    if (!std::isfinite(aS.U) || !std::isfinite(aS.V) || !std::isfinite(aS.W))
      return;
    aStarts.push_back(aS);
  };
  const auto regionOf = [&](const StartPoint& theS) {
    return startRegion(theS, Polyhedron, aSegments, aCellU, aCellV, aSegW, U1, V1, U2, V2, aW0, aW1);
  };
  for (Standard_Integer i = 1; i <= aNbSP; i++)
    add(Interference.PntValue(i));
  for (Standard_Integer i = 1; i <= aNbTZ; i++)
  {
    const Intf_TangentZone& aZone = Interference.ZoneValue(i);
    for (Standard_Integer j = 1; j <= aZone.NumberOfPoints(); j++)
      add(aZone.GetPoint(j));
  }
  if (aStarts.empty())
    return;
  const Standard_Real anEps = 10.0 * Precision::PConfusion();
  sortStartPoints(aStarts, anEps);

  // Every crossing gives start points from several segments and triangles:
  // those within the reach of a root already found are not refined again.
  FoundRoots             aRoots;
  SurfacePoints          aSurfacePoints(Surface, aWork.Slots, aStarts.size());
  RecentSurfaceD1        aStartD1(Surface);
  const Standard_Real    aReach =
      4.0 * (Polygon.DeflectionOverEstimation() + Polyhedron.DeflectionOverEstimation()) + Precision::Confusion();
  // The starts not refined (or refined to nothing), and every root found,
  // plain or not, with the way the curve passes the surface there.
  Standard_Vector<const StartPoint*>& aPassed = aWork.Passed;
  Standard_Vector<Crossing>           aFound;
  // The starts whose search found no root at all.
  Standard_Vector<const StartPoint*>& aNowhere         = aWork.Nowhere;
  Standard_Boolean                    isLeadingNowhere = Standard_False;
  // Refines from (u, v, w) within the given region (a local search unless
  // told otherwise); true with a root that is not a plain crossing found
  // before.
  const auto refine = [&](const Standard_Real u, const Standard_Real v, const Standard_Real w,
                          const Standard_Real theULo, const Standard_Real theUHi, const Standard_Real theVLo,
                          const Standard_Real theVHi, const Standard_Real theWLo, const Standard_Real theWHi,
                          const Standard_Boolean theIsLocal = Standard_True) {
    anExact.Perform(u, v, w, aSolver, theULo, theUHi, theVLo, theVHi, theWLo, theWHi, theIsLocal);
    isLeadingNowhere = !anExact.IsDone() || anExact.IsEmpty();
    if (isLeadingNowhere)
      return Standard_False;
    Standard_Real aSu, aSv;
    anExact.ParameterOnSurface(aSu, aSv);
    const Standard_Real aSw = anExact.ParameterOnCurve();
    AppendPoint(Curve, aSw, Surface, aSu, aSv);
    // A root found again is kept once.
    FoundRoot  aRoot;
    const auto isSame = [&](const FoundRoot& theR) {
      return std::abs(theR.U - aSu) < anEps && std::abs(theR.V - aSv) < anEps && std::abs(theR.W - aSw) < anEps;
    };
    if (std::any_of(aRoots.All().begin(), aRoots.All().end(), isSame))
      return Standard_False;
    // Init sets the columns whether or not the root is a plain crossing.
    if (aRoot.Init(Curve, Surface, aSu, aSv, aSw))
      aRoots.Add(aRoot);
    aFound.push_back({aSu, aSv, aSw, aRoot.Sense(), aRoot.Col[0].Crossed(aRoot.Col[1])});
    return Standard_True;
  };
  Standard_Real aPrevU = aStarts[0].U - 1.0, aPrevV = aStarts[0].V, aPrevW = aStarts[0].W;
  for (const StartPoint& aStart : aStarts)
  {
    const Standard_Real u = aStart.U, v = aStart.V, w = aStart.W;
    if (std::abs(u - aPrevU) > anEps || std::abs(v - aPrevV) > anEps || std::abs(w - aPrevW) > anEps)
    {
      // Near one outright; within the reach only, where the step from the
      // start heads for it.
      const Match aMatch = reachOfFoundRoots(aRoots, Curve, aSurfacePoints, THE_NEAR_REACH * aReach, aReach, u, v, w);
      Standard_Boolean isPassed =
          aMatch == Match::Near
          || (aMatch == Match::Far && stepsToFoundRoot(aRoots, Curve, Surface, aStartD1, aReach, aStart));
      if (!isPassed)
      {
        const StartRegion aR = regionOf(aStart);
        isPassed             = !refine(u, v, w, aR.ULo, aR.UHi, aR.VLo, aR.VHi, aR.WLo, aR.WHi);
      }
      if (isPassed)
      {
        aPassed.push_back(&aStart);
        if (isLeadingNowhere)
          aNowhere.push_back(&aStart);
        isLeadingNowhere = Standard_False;
      }
    }
    aPrevU = u;
    aPrevV = v;
    aPrevW = w;
  }
  if (aPassed.empty() || aFound.empty())
    return;

  // A crossing close to another one found can be left out: it lies within
  // a polygon segment or a triangle of the other, and its starts were all
  // taken for the other's or led nowhere.  The roots found are read in
  // order along the curve, the roots found now (appended) left out of it.
  const auto byW = [](const Crossing& theA, const Crossing& theB) { return theA.W < theB.W; };
  std::sort(aFound.begin(), aFound.end(), byW);
  // Two crossings close together between two found ones keep the senses
  // alternating.  Where the local search from a start between two
  // crossings found nothing although the curve passes there within the
  // deflections of the surface, the start nearest the surface is searched
  // again in full, clear of both crossings.
  {
    std::optional<math_FunctionSetRoot> aShortSolver;
    const Standard_Real aNear = Polygon.DeflectionOverEstimation() + Polyhedron.DeflectionOverEstimation();
    const size_t        aNb   = aFound.size();
    size_t              j     = 0;
    for (size_t k = 0; k + 1 < aNb && j < aNowhere.size(); ++k)
    {
      const Standard_Real aClear = 0.01 * (aFound[k + 1].W - aFound[k].W);
      const Standard_Real aWLo = aFound[k].W + aClear, aWHi = aFound[k + 1].W - aClear;
      const StartPoint*   aBest = nullptr;
      Standard_Real       aBestDist = aNear;
      for (; j < aNowhere.size() && aNowhere[j]->W < aWHi; ++j)
        if (aNowhere[j]->W > aWLo)
        {
          const Standard_Real aDist =
              (aSurfacePoints.Value(aNowhere[j]->U, aNowhere[j]->V) - CurveTool::Value(Curve, aNowhere[j]->W).XYZ())
                  .Modulus();
          if (aDist < aBestDist)
          {
            aBestDist = aDist;
            aBest     = aNowhere[j];
          }
        }
      if (aBest == nullptr)
        continue;
      if (!aShortSolver)
        aShortSolver.emplace(anExact.Function(), THE_NB_SHORT_ITERATIONS);
      const StartRegion   aR  = regionOf(*aBest);
      const Standard_Real aWa = std::max(aR.WLo, aWLo), aWb = std::min(aR.WHi, aWHi);
      anExact.Perform(aBest->U, aBest->V, aBest->W, *aShortSolver, aR.ULo, aR.UHi, aR.VLo, aR.VHi, aWa, aWb,
                      Standard_False);
      if (anExact.IsDone() && !anExact.IsEmpty())
      {
        // Kept through the usual refinement from the root found.
        Standard_Real aSu, aSv;
        anExact.ParameterOnSurface(aSu, aSv);
        refine(aSu, aSv, anExact.ParameterOnCurve(), aR.ULo, aR.UHi, aR.VLo, aR.VHi, aWa, aWb);
      }
    }
    if (aFound.size() > aNb)
      std::sort(aFound.begin(), aFound.end(), byW);
  }
  // Full searches from points along the stretch of the curve from theW1 to
  // theW2 (either way), between the surface points (theU1, theV1) and
  // (theU2, theV2), until one finds a new root.
  const Standard_Real aULo = std::min(U1, U2), aUHi = std::max(U1, U2);
  const Standard_Real aVLo = std::min(V1, V2), aVHi = std::max(V1, V2);
  const auto searchStretch = [&](const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                                 const Standard_Real theV2, const Standard_Real theW1, const Standard_Real theW2) {
    searchAlongStretch(theU1, theV1, theU2, theV2, theW1, theW2,
                       [&](const Standard_Real u, const Standard_Real v, const Standard_Real w,
                           const Standard_Real theWLo, const Standard_Real theWHi) {
                         return refine(u, v, w, aULo, aUHi, aVLo, aVHi, theWLo, theWHi, Standard_False);
                       });
  };
  // Refines from a start passed, its region's W cut to [theWLo, theWHi].
  const auto refineWithin = [&](const StartPoint& theS, const Standard_Real theWLo, const Standard_Real theWHi,
                                const Standard_Boolean theIsLocal) {
    const StartRegion aR = regionOf(theS);
    return refine(theS.U, theS.V, theS.W, aR.ULo, aR.UHi, aR.VLo, aR.VHi, std::max(aR.WLo, theWLo),
                  std::min(aR.WHi, theWHi), theIsLocal);
  };
  // Before the first crossing and after the last, a start passed where the
  // curve stands on the side of the surface it is to reach through that
  // crossing (or has left through it) is refined again clear of it, until
  // one finds a new root.
  const auto retryBeyond = [&](const Crossing theR, const Standard_Integer theSide, const Standard_Real theWLo,
                               const Standard_Real theWHi) {
    if (theR.Sense == 0 || !(theWLo < theWHi))
      return;
    const StartPoint* anOutmost = nullptr;
    for (const StartPoint* aStart : aPassed)
      if (aStart->W > theWLo && aStart->W < theWHi)
      {
        if ((CurveTool::Value(Curve, aStart->W).XYZ() - aSurfacePoints.Value(aStart->U, aStart->V))
                    .Dot(theR.Normal)
                * theR.Sense * theSide
            > 0.0)
        {
          if (refineWithin(*aStart, theWLo, theWHi, Standard_True))
            return;
        }
        else if (anOutmost == nullptr || std::abs(aStart->W - theR.W) > std::abs(anOutmost->W - theR.W))
          anOutmost = aStart;
      }
    // A crossing beyond every start, near the curve's end, leaves none on
    // the side the curve reaches through it: the side of the end itself,
    // over the surface from the farthest start on (from the crossing when
    // no start lies beyond it), tells.  On a piece, the end lies over
    // another: the whole surface is checked there afterwards.
    if (myIsPieceWise)
      return;
    const Standard_Real aWEnd = theSide > 0 ? theWLo : theWHi, aWNear = theSide > 0 ? theWHi : theWLo;
    Standard_Real       aFootU = anOutmost ? anOutmost->U : theR.U, aFootV = anOutmost ? anOutmost->V : theR.V;
    if (sideOver(Surface, CurveTool::Value(Curve, aWEnd).XYZ(), U1, U2, V1, V2, aFootU, aFootV) * theR.Sense * theSide
        > 0)
    {
      // A full search from that start, then from points along the stretch
      // between the crossing and the end, over the box of the crossing and
      // the point reached under the end.
      if (anOutmost == nullptr
          || !refineWithin(*anOutmost, theWLo, theWHi, Standard_False))
        searchStretch(theR.U, theR.V, aFootU, aFootV, aWNear, aWEnd);
      return;
    }
    // Two crossings (or four, ...) beyond it leave the end on its side.
    searchPairLeftOut(Curve, Surface, theR.U, theR.V, theR.W, aFootU, aFootV, aWEnd, aWNear, aWEnd,
                      theR.Sense * theSide, U1, U2, V1, V2, searchStretch);
  };
  // A crossing found beyond the first or the last is the new first or last,
  // the stretch beyond it checked again (within a budget).
  {
    const Standard_Real aWMin = std::min(aW0, aW1), aWMax = std::max(aW0, aW1);
    for (Standard_Integer aNb = 0; aNb < THE_NB_END_CHECKS; ++aNb)
    {
      const size_t   aBefore = aFound.size();
      const Crossing aFirst  = *std::min_element(aFound.begin(), aFound.end(), byW);
      retryBeyond(aFirst, 1, aWMin, aFirst.W - 0.01 * (aFirst.W - aWMin));
      if (aFound.size() == aBefore)
        break;
    }
    for (Standard_Integer aNb = 0; aNb < THE_NB_END_CHECKS; ++aNb)
    {
      const size_t   aBefore = aFound.size();
      const Crossing aLast   = *std::max_element(aFound.begin(), aFound.end(), byW);
      retryBeyond(aLast, -1, aLast.W + 0.01 * (aWMax - aLast.W), aWMax);
      if (aFound.size() == aBefore)
        break;
    }
  }
  // Two crossings in a row that pass the surface the same way leave one out
  // between them where the curve stays over the patch: the starts passed
  // between them are refined again within that stretch of the curve, clear
  // of both, until one finds a new root (the pieces of a stretch split by
  // crossings found are searched along them only).  Two that pass it
  // opposite ways can leave two out (searchPairLeftOut).
  Standard_Vector<Crossing> aFirst(aFound);
  std::sort(aFirst.begin(), aFirst.end(), byW);
  checkStretches(aFirst, 2 * aFirst.size() + 16,
                 [&](const Crossing& aR1, const Crossing& aR2, const Standard_Boolean isPiece,
                     Standard_Vector<Crossing>& theNew) {
                   if (aR1.Sense == 0 || aR2.Sense == 0 || !(aR2.W - aR1.W > anEps))
                     return;
                   const size_t        aBefore = aFound.size();
                   const Standard_Real aClear  = 0.01 * (aR2.W - aR1.W);
                   const Standard_Real aWLo = aR1.W + aClear, aWHi = aR2.W - aClear;
                   if (aR1.Sense != aR2.Sense)
                     searchPairLeftOut(Curve, Surface, aR1.U, aR1.V, aR1.W, aR2.U, aR2.V, aR2.W, aWLo, aWHi,
                                       -aR1.Sense, U1, U2, V1, V2, searchStretch);
                   else
                   {
                     Standard_Boolean isFound = Standard_False;
                     if (!isPiece)
                       for (const StartPoint* aStart : aPassed)
                         if (aStart->W > aWLo && aStart->W < aWHi
                             && refineWithin(*aStart, aWLo, aWHi, Standard_True))
                         {
                           isFound = Standard_True;
                           break;
                         }
                     // Failing that, full searches from points along the stretch.
                     if (!isFound)
                       searchStretch(aR1.U, aR1.V, aR2.U, aR2.V, aWLo, aWHi);
                   }
                   theNew.assign(aFound.begin() + std::ptrdiff_t(aBefore), aFound.end());
                 });
}

void IntCurveSurface_HInter::searchAcrossPieces(const Handle(Adaptor3d_HCurve)&   Curve,
                                                const Handle(Adaptor3d_HSurface)& Surface)
{
  if (NbSegments() > 0 || NbPoints() < 2)
    return;
  // The crossings found that pass the surface a known way (a tangent one
  // tells nothing), in increasing W, with that way.
  struct Passing
  {
    Standard_Real    U, V, W;
    Standard_Integer Sense;
  };
  Standard_Vector<Passing> aPassing;
  for (Standard_Integer i = 1; i <= NbPoints(); ++i)
  {
    const IntCurveSurface_IntersectionPoint& aP = Point(i);
    FoundRoot                                aRoot;
    // Init sets the columns whether or not the root is a plain crossing:
    // one at a small angle passes the surface a known way too.
    aRoot.Init(Curve, Surface, aP.U(), aP.V(), aP.W());
    if (aRoot.Sense() != 0)
      aPassing.push_back({aP.U(), aP.V(), aP.W(), aRoot.Sense()});
  }
  const auto byW = [](const Passing& theA, const Passing& theB) { return theA.W < theB.W; };
  std::sort(aPassing.begin(), aPassing.end(), byW);
  const Standard_Real U1 = SurfTool::FirstUParameter(Surface), U2 = SurfTool::LastUParameter(Surface);
  const Standard_Real V1 = SurfTool::FirstVParameter(Surface), V2 = SurfTool::LastVParameter(Surface);
  const Standard_Real anEps = 10.0 * Precision::PConfusion();
  IntCurveSurface_TheCSFunctionOfHInter aFunc(Surface, Curve);
  IntCurveSurface_TheExactHInter        anExact(aFunc, THE_DOMAIN_TOL);
  math_FunctionSetRoot                  aSolver(anExact.Function(), 100);
  // The crossings the searches of the stretch checked find.
  Standard_Vector<Passing>* aNewFound = nullptr;
  const Standard_Real aULo = std::min(U1, U2), aUHi = std::max(U1, U2);
  const Standard_Real aVLo = std::min(V1, V2), aVHi = std::max(V1, V2);
  const auto searchStretch = [&](const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                                 const Standard_Real theV2, const Standard_Real theW1, const Standard_Real theW2) {
    searchAlongStretch(theU1, theV1, theU2, theV2, theW1, theW2,
                       [&](const Standard_Real u, const Standard_Real v, const Standard_Real w,
                           const Standard_Real theWLo, const Standard_Real theWHi) {
                         anExact.Perform(u, v, w, aSolver, aULo, aUHi, aVLo, aVHi, theWLo, theWHi,
                                         Standard_False);
                         if (!anExact.IsDone() || anExact.IsEmpty())
                           return Standard_False;
                         Standard_Real aSu, aSv;
                         anExact.ParameterOnSurface(aSu, aSv);
                         const Standard_Real    aSw = anExact.ParameterOnCurve();
                         const Standard_Integer aNb = NbPoints();
                         AppendPoint(Curve, aSw, Surface, aSu, aSv);
                         if (NbPoints() == aNb)
                           return Standard_False;
                         FoundRoot aRoot;
                         aRoot.Init(Curve, Surface, aSu, aSv, aSw);
                         aNewFound->push_back({aSu, aSv, aSw, aRoot.Sense()});
                         return Standard_True;
                       });
  };
  // Before the first crossing and after the last, over the whole surface:
  // the curve's end on the side it reaches through that crossing leaves
  // one out, the end on the other side can leave them out in pairs.  A
  // crossing found there takes the place of the first or the last, checked
  // again within a budget.
  const Standard_Real aWFirst = CurveTool::FirstParameter(Curve), aWLast = CurveTool::LastParameter(Curve);
  Standard_Vector<Passing> anEndNew;
  aNewFound = &anEndNew;
  for (const Standard_Integer aSide : {1, -1})
    for (Standard_Integer aNb = 0; aNb < THE_NB_END_CHECKS && !aPassing.empty(); ++aNb)
    {
      const Passing         aR    = aSide > 0 ? aPassing.front() : aPassing.back();
      const Standard_Real aWEnd = aSide > 0 ? aWFirst : aWLast;
      const Standard_Real aWNear = aR.W - 0.01 * (aR.W - aWEnd);
      if (aR.Sense == 0 || !(std::abs(aWEnd - aWNear) > anEps))
        break;
      Standard_Real aFootU = aR.U, aFootV = aR.V;
      anEndNew.clear();
      if (sideOver(Surface, CurveTool::Value(Curve, aWEnd).XYZ(), U1, U2, V1, V2, aFootU, aFootV) * aR.Sense * aSide
          > 0)
        searchStretch(aR.U, aR.V, aFootU, aFootV, aWNear, aWEnd);
      else
        searchPairLeftOut(Curve, Surface, aR.U, aR.V, aR.W, aFootU, aFootV, aWEnd, aWNear, aWEnd, aR.Sense * aSide,
                          U1, U2, V1, V2, searchStretch);
      if (anEndNew.empty())
        break;
      aPassing.insert(aPassing.end(), anEndNew.begin(), anEndNew.end());
      std::sort(aPassing.begin(), aPassing.end(), byW);
    }
  checkStretches(aPassing, 2 * aPassing.size() + 16,
                 [&](const Passing& aR1, const Passing& aR2, const Standard_Boolean, Standard_Vector<Passing>& theNew) {
                   if (aR1.Sense == 0 || aR2.Sense == 0 || !(aR2.W - aR1.W > anEps))
                     return;
                   aNewFound                  = &theNew;
                   const Standard_Real aClear = 0.01 * (aR2.W - aR1.W);
                   const Standard_Real aWLo = aR1.W + aClear, aWHi = aR2.W - aClear;
                   if (aR1.Sense == aR2.Sense)
                     searchStretch(aR1.U, aR1.V, aR2.U, aR2.V, aWLo, aWHi);
                   else
                     searchPairLeftOut(Curve, Surface, aR1.U, aR1.V, aR1.W, aR2.U, aR2.V, aR2.W, aWLo, aWHi,
                                       -aR1.Sense, U1, U2, V1, V2, searchStretch);
                 });
}

namespace
{
// Everything the polyhedron of theS over [theU1, theU2] x [theV1, theV2]
// is made from, as numbers: the B-spline's degrees, flags, flat knots,
// poles and weights, the adaptor's bounds and the domain.  False (theKey
// empty) but for a plain adaptor of a B-spline of at most THE_KEPT_POLES
// poles: another adaptor may evaluate otherwise than its B-spline, and a
// larger surface costs more to compare than its polyhedron to make.
Standard_Boolean polyhedronKey(const Handle(Adaptor3d_HSurface)& theS, const Standard_Real theU1,
                               const Standard_Real theV1, const Standard_Real theU2, const Standard_Real theV2,
                               Standard_Vector<Standard_Real>& theKey)
{
  theKey.clear();
  if (theS.IsNull() || typeid(*theS) != typeid(GeomAdaptor_HSurface))
    return Standard_False;
  const Handle(Geom_BSplineSurface) aB = SurfTool::BSpline(theS);
  if (aB.IsNull())
    return Standard_False;
  const TColgp_Array2OfPnt& aPoles = aB->Poles();
  const size_t              aNb    = size_t(aPoles.Length());
  if (aNb == 0 || aNb > THE_KEPT_POLES)
    return Standard_False;
  const TColStd_Array1OfReal& aKU = aB->UKnotSequence();
  const TColStd_Array1OfReal& aKV = aB->VKnotSequence();
  const TColStd_Array2OfReal* aW  = aB->Weights();
  const Standard_Real aHead[] = {Standard_Real(aB->UDegree()),
                                 Standard_Real(aB->VDegree()),
                                 Standard_Real(aPoles.ColLength()),
                                 Standard_Real(aPoles.RowLength()),
                                 Standard_Real(aB->IsUPeriodic()),
                                 Standard_Real(aB->IsVPeriodic()),
                                 Standard_Real(aW != nullptr),
                                 Standard_Real(aKU.Length()),
                                 Standard_Real(aKV.Length()),
                                 theU1,
                                 theV1,
                                 theU2,
                                 theV2,
                                 SurfTool::FirstUParameter(theS),
                                 SurfTool::LastUParameter(theS),
                                 SurfTool::FirstVParameter(theS),
                                 SurfTool::LastVParameter(theS)};
  const size_t        aNbHead = sizeof(aHead) / sizeof(aHead[0]);
  theKey.resize(aNbHead + size_t(aKU.Length()) + size_t(aKV.Length()) + aNb * (aW != nullptr ? 4 : 3));
  Standard_Real* aK = std::copy(aHead, aHead + aNbHead, theKey.data());
  aK                = std::copy(&aKU(aKU.Lower()), &aKU(aKU.Lower()) + aKU.Length(), aK);
  aK                = std::copy(&aKV(aKV.Lower()), &aKV(aKV.Lower()) + aKV.Length(), aK);
  const gp_Pnt* const aP = &aPoles(aPoles.LowerRow(), aPoles.LowerCol());
  for (size_t k = 0; k < aNb; ++k, aK += 3)
  {
    aK[0] = aP[k].X();
    aK[1] = aP[k].Y();
    aK[2] = aP[k].Z();
  }
  if (aW != nullptr)
    std::copy(&(*aW)(aW->LowerRow(), aW->LowerCol()), &(*aW)(aW->LowerRow(), aW->LowerCol()) + aNb, aK);
  return Standard_True;
}

// The same numbers, bit for bit.
Standard_Boolean isSameKey(const Standard_Vector<Standard_Real>& theA, const Standard_Vector<Standard_Real>& theB)
{
  return !theA.empty() && theA.size() == theB.size()
         && std::memcmp(theA.data(), theB.data(), theA.size() * sizeof(Standard_Real)) == 0;
}
} // namespace

void IntCurveSurface_HInter::InternalPerform(const Handle(Adaptor3d_HCurve)&           Curve,
                                             const IntCurveSurface_ThePolygonOfHInter& Polygon,
                                             const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                             const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  const GeomAbs_SurfaceType aType = SurfTool::GetType(Surface);
  if (isQuadric(aType))
  {
    InternalPerformCurveQuadric(Curve, Surface);
    return;
  }
  if (aType == GeomAbs_BSplineSurface)
  {
    // The polyhedron depends on the surface and the domain alone: the
    // intersector's room keeps the last one made, given again while those
    // stay the same to the bit (a surface cut into patches makes one for
    // each).  It is held here while the intersection runs (which takes the
    // room for its starts) and put back after.
    std::unique_ptr<IntCurveSurface_ThePolyhedronOfHInter> aPolyhedron;
    Standard_Vector<Standard_Real>                         aKey;
    if (!myIsPieceWise)
    {
      Room* const                          aRoom = myRoom.Take();
      const RoomGiveBack<RoomHolder, Room> aGiveBack{myRoom, aRoom};
      if (aRoom != nullptr)
      {
        aKey.swap(aRoom->NextKey);
        if (polyhedronKey(Surface, U1, V1, U2, V2, aKey))
        {
          if (aRoom->Polyhedron && isSameKey(aKey, aRoom->PolyhedronKey))
            aPolyhedron = std::move(aRoom->Polyhedron);
          aRoom->Polyhedron.reset();
        }
        else
          aKey.swap(aRoom->NextKey);
      }
    }
    if (!aPolyhedron)
    {
      Handle(Adaptor3d_HSurface) aTrimmed = SurfTool::UTrim(Surface, U1, U2, 1e-9);
      aTrimmed                            = SurfTool::VTrim(aTrimmed, V1, V2, 1e-9);
      // One grid evaluator for the sampling and the polyhedron's deflection
      // (that of the whole surface when it is cut into patches).
      std::unique_ptr<IntCurveSurface_SurfaceGrid> anOwnGrid;
      if (myPatchGrid == nullptr || myPatchSurface != Surface.get())
        anOwnGrid.reset(new IntCurveSurface_SurfaceGrid(Surface));
      const IntCurveSurface_SurfaceGrid& aGrid = anOwnGrid ? *anOwnGrid : *myPatchGrid;
      Handle(Adaptor3d_TopolTool)        aTool = new GridTopolTool(aTrimmed, aGrid);
      // At least 10 samples a direction over the surface: a patch of the
      // surface cut into patches takes its share of them (the sampling
      // still refines it as its deflection needs).
      Standard_Integer aNUMin = 10, aNVMin = 10;
      if (myIsPieceWise)
      {
        aNUMin = minSamplesOfShare(U1, U2, SurfTool::FirstUParameter(Surface), SurfTool::LastUParameter(Surface));
        aNVMin = minSamplesOfShare(V1, V2, SurfTool::FirstVParameter(Surface), SurfTool::LastVParameter(Surface));
      }
      aTool->SamplePnts(0.1, aNUMin, aNVMin);
      aPolyhedron.reset(new IntCurveSurface_ThePolyhedronOfHInter(Surface, *aTool, &aGrid));
    }
    InternalPerform(Curve, Polygon, Surface, *aPolyhedron, U1, V1, U2, V2);
    if (!aKey.empty())
    {
      Room* const                          aRoom = myRoom.Take();
      const RoomGiveBack<RoomHolder, Room> aGiveBack{myRoom, aRoom};
      if (aRoom != nullptr)
      {
        aRoom->Polyhedron = std::move(aPolyhedron);
        aRoom->PolyhedronKey.swap(aKey);
        aRoom->NextKey.swap(aKey);
      }
    }
    return;
  }
  Standard_Real u1 = U1, v1 = V1, u2 = U2, v2 = V2;
  narrowInfiniteBounds(Surface, Polygon.Bounding(), u1, v1, u2, v2);
  Standard_Integer aNU, aNV;
  clampedSampleCounts(Surface, u1, v1, u2, v2, aNU, aNV);
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(Surface, aNU, aNV, u1, v1, u2, v2);
  InternalPerform(Curve, Polygon, Surface, aPolyhedron, u1, v1, u2, v2);
}

void IntCurveSurface_HInter::InternalPerformCurveQuadric(const Handle(Adaptor3d_HCurve)&   Curve,
                                                         const Handle(Adaptor3d_HSurface)& Surface)
{
  const IntCurveSurface_TheQuadCurvExactHInter aSolver(Surface, Curve);
  if (!aSolver.IsDone())
    return;
  for (Standard_Integer i = 1; i <= aSolver.NbRoots(); i++)
  {
    const Standard_Real aW = aSolver.Root(i);
    Standard_Real       u = 0.0, v = 0.0;
    quadricParameters(Surface, CurveTool::Value(Curve, aW), u, v);
    AppendPoint(Curve, aW, Surface, u, v);
  }
}

//=================================================================================================

void IntCurveSurface_HInter::AppendIntAna(const Handle(Adaptor3d_HCurve)&   Curve,
                                          const Handle(Adaptor3d_HSurface)& Surface,
                                          const IntAna_IntConicQuad&        theIntAna)
{
  if (!theIntAna.IsDone())
    return;
  if (theIntAna.LiesInQuadric())
  {
    AppendSegment(Curve, CurveTool::FirstParameter(Curve), CurveTool::LastParameter(Curve), Surface);
    return;
  }
  if (theIntAna.IsParallel())
    return;
  for (Standard_Integer i = 1; i <= theIntAna.NbPoints(); i++)
  {
    Standard_Real u = 0.0, v = 0.0;
    quadricParameters(Surface, theIntAna.Point(i), u, v);
    AppendPoint(Curve, theIntAna.ConicParameter(i), Surface, u, v);
  }
}

void IntCurveSurface_HInter::PerformConicSurf(const gp_Lin& Line, const Handle(Adaptor3d_HCurve)& Curve,
                                              const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                              const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  switch (SurfTool::GetType(Surface))
  {
    case GeomAbs_Plane:
      // A line parallel to the plane within the confusion distance lies in it.
      AppendIntAna(Curve, Surface,
                   IntAna_IntConicQuad(Line, SurfTool::Plane(Surface), Precision::Angular(), Precision::Confusion(),
                                       0.0));
      return;
    case GeomAbs_Cylinder: {
      const gp_Cylinder aCyl = SurfTool::Cylinder(Surface);
      if (isRuling(Line, aCyl))
        AppendSegment(Curve, CurveTool::FirstParameter(Curve), CurveTool::LastParameter(Curve), Surface);
      else
        AppendIntAna(Curve, Surface, IntAna_IntConicQuad(Line, IntAna_Quadric(aCyl)));
      return;
    }
    case GeomAbs_Sphere:
      AppendIntAna(Curve, Surface, IntAna_IntConicQuad(Line, IntAna_Quadric(SurfTool::Sphere(Surface))));
      return;
    case GeomAbs_Cone: {
      const gp_Cone aCone = SurfTool::Cone(Surface);
      if (std::abs(aCone.SemiAngle()) < M_PI / 2.0 - 1e5 * Precision::Angular())
      {
        if (isGeneratrix(Line, aCone))
          AppendSegment(Curve, CurveTool::FirstParameter(Curve), CurveTool::LastParameter(Curve), Surface);
        else
          AppendIntAna(Curve, Surface, IntAna_IntConicQuad(Line, IntAna_Quadric(aCone)));
        return;
      }
      break;
    }
    case GeomAbs_Torus: {
      const IntAna_IntLinTorus anInt(Line, SurfTool::Torus(Surface));
      if (anInt.IsDone())
      {
        for (Standard_Integer i = 1; i <= anInt.NbPoints(); i++)
        {
          Standard_Real u, v;
          anInt.ParametersOnTorus(i, u, v);
          AppendPoint(Curve, anInt.ParameterOnLine(i), Surface, u, v);
        }
        return;
      }
      break;
    }
    default:
      break;
  }
  performLineGeneral(Line, Curve, Surface, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::performLineGeneral(const gp_Lin& Line, const Handle(Adaptor3d_HCurve)& Curve,
                                                const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                                const Standard_Real V1, const Standard_Real U2,
                                                const Standard_Real V2)
{
  Standard_Integer aNU = SurfTool::NbSamplesU(Surface, U1, U2);
  Standard_Integer aNV = SurfTool::NbSamplesV(Surface, V1, V2);
  Standard_Real    u1 = U1, u2 = U2, v1 = V1, v2 = V2;
  const Standard_Boolean isU1Inf = Precision::IsInfinite(u1), isU2Inf = Precision::IsInfinite(u2);
  const Standard_Boolean isV1Inf = Precision::IsInfinite(v1), isV2Inf = Precision::IsInfinite(v2);
  if (isU1Inf || isU2Inf || isV1Inf || isV2Inf)
  {
    Standard_Boolean isNoIntersection = Standard_False;
    switch (SurfTool::GetType(Surface))
    {
      case GeomAbs_SurfaceOfExtrusion:
        boundsForInfiniteExtrusion(Line, Surface, Standard_False, aNU, isU1Inf, isU2Inf, isV1Inf, isV2Inf, u1, u2,
                                   v1, v2, isNoIntersection);
        break;
      case GeomAbs_SurfaceOfRevolution:
        boundsForInfiniteRevolution(Line, Surface, isU1Inf, isU2Inf, isV1Inf, isV2Inf, u1, u2, v1, v2,
                                    isNoIntersection);
        break;
      case GeomAbs_OffsetSurface:
        boundsForInfiniteOffset(Line, Surface, aNU, isU1Inf, isU2Inf, isV1Inf, isV2Inf, u1, u2, v1, v2,
                                isNoIntersection);
        break;
      default:
        break;
    }
    if (isNoIntersection)
      return;
    // An estimate that could not decide leaves the bounds as they were.
    clampInfiniteBounds(u1, u2, v1, v2);
  }
  aNU = std::max(aNU, 20);
  aNV = std::max(aNV, 20);
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(Surface, aNU, aNV, u1, v1, u2, v2);
  Intf_Tool                                   aTool;
  Bnd_Box                                     aBoxLine;
  aTool.LinBox(Line, aPolyhedron.Bounding(), aBoxLine);
  for (Standard_Integer i = 1; i <= aTool.NbSegments(); i++)
  {
    Standard_Real t1 = aTool.BeginParam(i), t2 = aTool.EndParam(i);
    if (t2 - t1 < 1e-10)
    {
      t1 -= 1e-10;
      t2 += 1e-10;
    }
    const IntCurveSurface_ThePolygonOfHInter aPolygon(Curve, t1, t2, 2);
    InternalPerform(Curve, aPolygon, Surface, aPolyhedron, u1, v1, u2, v2);
  }
}

namespace
{
void performOnPlane(IntAna_IntConicQuad& theInt, const gp_Circ& theC, const gp_Pln& thePln)
{
  theInt.Perform(theC, thePln, Precision::Angular(), 1e-8);
}

void performOnPlane(IntAna_IntConicQuad& theInt, const gp_Elips& theE, const gp_Pln& thePln)
{
  theInt.Perform(theE, thePln, Precision::Angular(), 1e-8);
}

void performOnPlane(IntAna_IntConicQuad& theInt, const gp_Parab& theP, const gp_Pln& thePln)
{
  theInt.Perform(theP, thePln, Precision::Angular());
}

void performOnPlane(IntAna_IntConicQuad& theInt, const gp_Hypr& theH, const gp_Pln& thePln)
{
  theInt.Perform(theH, thePln, Precision::Angular());
}

// The closed form of a conic against a plane, cylinder, cone or sphere;
// false for any other surface.
template <class Conic>
Standard_Boolean conicWithPlaneOrQuadric(const Conic& theConic, const Handle(Adaptor3d_HSurface)& theS,
                                         IntAna_IntConicQuad& theInt)
{
  switch (SurfTool::GetType(theS))
  {
    case GeomAbs_Plane:
      performOnPlane(theInt, theConic, SurfTool::Plane(theS));
      return Standard_True;
    case GeomAbs_Cylinder:
      theInt.Perform(theConic, IntAna_Quadric(SurfTool::Cylinder(theS)));
      return Standard_True;
    case GeomAbs_Cone:
      theInt.Perform(theConic, IntAna_Quadric(SurfTool::Cone(theS)));
      return Standard_True;
    case GeomAbs_Sphere:
      theInt.Perform(theConic, IntAna_Quadric(SurfTool::Sphere(theS)));
      return Standard_True;
    default:
      return Standard_False;
  }
}

void clipConic(Intf_Tool& theTool, const gp_Parab& theParab, const Bnd_Box& theBox, Bnd_Box& theOut)
{
  theTool.ParabBox(theParab, theBox, theOut);
}

void clipConic(Intf_Tool& theTool, const gp_Hypr& theHypr, const Bnd_Box& theBox, Bnd_Box& theOut)
{
  theTool.HyprBox(theHypr, theBox, theOut);
}

// An open conic against a surface without closed form: the polyhedron of
// the patch (infinite bounds clamped first), then a polygon of NbSamples
// points on each parameter segment of the conic inside the polyhedron's
// box, each given to theRun with the polyhedron and the bounds.
template <class Conic, class RunOnPolyhedron>
void forEachClippedPolygon(const Conic& theConic, const Standard_Integer theNbSamples,
                           const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)& theS,
                           Standard_Real theU1, Standard_Real theV1, Standard_Real theU2, Standard_Real theV2,
                           RunOnPolyhedron theRun)
{
  Standard_Integer aNU, aNV;
  clampedSampleCounts(theS, theU1, theV1, theU2, theV2, aNU, aNV);
  clampInfiniteBounds(theU1, theU2, theV1, theV2);
  const IntCurveSurface_ThePolyhedronOfHInter aPolyhedron(theS, aNU, aNV, theU1, theV1, theU2, theV2);
  Intf_Tool                                   aTool;
  Bnd_Box                                     aBoxConic;
  clipConic(aTool, theConic, aPolyhedron.Bounding(), aBoxConic);
  for (Standard_Integer i = 1; i <= aTool.NbSegments(); i++)
  {
    const IntCurveSurface_ThePolygonOfHInter aPolygon(theC, aTool.BeginParam(i), aTool.EndParam(i), theNbSamples);
    theRun(aPolygon, aPolyhedron, theU1, theV1, theU2, theV2);
  }
}

// The polygons of a conic against a surface without closed form: a closed
// conic in one polygon of 32 samples over its whole range (the patch's own
// polyhedron is built by theRun), an open conic clipped by the patch.
template <class Run, class RunOnPolyhedron>
void forEachConicPolygon(const gp_Circ&, const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)&,
                         Standard_Real, Standard_Real, Standard_Real, Standard_Real, Run theRun, RunOnPolyhedron)
{
  theRun(IntCurveSurface_ThePolygonOfHInter(theC, 32));
}

template <class Run, class RunOnPolyhedron>
void forEachConicPolygon(const gp_Elips&, const Handle(Adaptor3d_HCurve)& theC, const Handle(Adaptor3d_HSurface)&,
                         Standard_Real, Standard_Real, Standard_Real, Standard_Real, Run theRun, RunOnPolyhedron)
{
  theRun(IntCurveSurface_ThePolygonOfHInter(theC, 32));
}

template <class Run, class RunOnPolyhedron>
void forEachConicPolygon(const gp_Parab& theP, const Handle(Adaptor3d_HCurve)& theC,
                         const Handle(Adaptor3d_HSurface)& theS, Standard_Real theU1, Standard_Real theV1,
                         Standard_Real theU2, Standard_Real theV2, Run, RunOnPolyhedron theRun)
{
  forEachClippedPolygon(theP, 16, theC, theS, theU1, theV1, theU2, theV2, theRun);
}

template <class Run, class RunOnPolyhedron>
void forEachConicPolygon(const gp_Hypr& theH, const Handle(Adaptor3d_HCurve)& theC,
                         const Handle(Adaptor3d_HSurface)& theS, Standard_Real theU1, Standard_Real theV1,
                         Standard_Real theU2, Standard_Real theV2, Run, RunOnPolyhedron theRun)
{
  forEachClippedPolygon(theH, 32, theC, theS, theU1, theV1, theU2, theV2, theRun);
}
} // namespace

template <class Conic>
void IntCurveSurface_HInter::performConic(const Conic& theConic, const Handle(Adaptor3d_HCurve)& Curve,
                                          const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                          const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  IntAna_IntConicQuad anInt;
  if (conicWithPlaneOrQuadric(theConic, Surface, anInt))
  {
    // The implicit equation tells a conic lying in the quadric only when its
    // coefficients vanish exactly.
    if (anInt.IsDone() && !anInt.LiesInQuadric() && conicOnQuadric(Curve, Surface))
      AppendSegment(Curve, CurveTool::FirstParameter(Curve), CurveTool::LastParameter(Curve), Surface);
    else
      AppendIntAna(Curve, Surface, anInt);
    return;
  }
  forEachConicPolygon(
      theConic, Curve, Surface, U1, V1, U2, V2,
      [&](const IntCurveSurface_ThePolygonOfHInter& thePol) {
        InternalPerform(Curve, thePol, Surface, U1, V1, U2, V2);
      },
      [&](const IntCurveSurface_ThePolygonOfHInter& thePol, const IntCurveSurface_ThePolyhedronOfHInter& thePly,
          const Standard_Real u1, const Standard_Real v1, const Standard_Real u2, const Standard_Real v2) {
        InternalPerform(Curve, thePol, Surface, thePly, u1, v1, u2, v2);
      });
}

void IntCurveSurface_HInter::PerformConicSurf(const gp_Circ& Circle, const Handle(Adaptor3d_HCurve)& Curve,
                                              const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                              const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  performConic(Circle, Curve, Surface, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::PerformConicSurf(const gp_Elips& Ellipse, const Handle(Adaptor3d_HCurve)& Curve,
                                              const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                              const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  performConic(Ellipse, Curve, Surface, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::PerformConicSurf(const gp_Parab& Parab, const Handle(Adaptor3d_HCurve)& Curve,
                                              const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                              const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  performConic(Parab, Curve, Surface, U1, V1, U2, V2);
}

void IntCurveSurface_HInter::PerformConicSurf(const gp_Hypr& Hypr, const Handle(Adaptor3d_HCurve)& Curve,
                                              const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                              const Standard_Real V1, const Standard_Real U2, const Standard_Real V2)
{
  performConic(Hypr, Curve, Surface, U1, V1, U2, V2);
}

//=================================================================================================

void IntCurveSurface_HInter::AppendPoint(const Handle(Adaptor3d_HCurve)& Curve, const Standard_Real W,
                                         const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U,
                                         const Standard_Real V)
{
  const Standard_Real aWf = CurveTool::FirstParameter(Curve), aWl = CurveTool::LastParameter(Curve);
  const Standard_Real aUf = SurfTool::FirstUParameter(Surface), aUl = SurfTool::LastUParameter(Surface);
  const Standard_Real aVf = SurfTool::FirstVParameter(Surface), aVl = SurfTool::LastVParameter(Surface);

  // The period of a conic or an elementary surface is 2 pi even when the
  // adaptor, trimmed, does not report it periodic.
  Standard_Real           w     = W;
  const GeomAbs_CurveType aCTyp = CurveTool::GetType(Curve);
  if (aCTyp == GeomAbs_Circle || aCTyp == GeomAbs_Ellipse)
    w = wrapIntoDomain(w, aWf, aWl, 2.0 * M_PI);
  else if (CurveTool::IsPeriodic(Curve))
    w = wrapIntoDomain(w, aWf, aWl, CurveTool::Period(Curve));
  if (isOutside(w, aWf, aWl))
    return;

  Standard_Real             u = U, v = V;
  const GeomAbs_SurfaceType aSTyp = SurfTool::GetType(Surface);
  if (aSTyp == GeomAbs_Cylinder || aSTyp == GeomAbs_Cone || aSTyp == GeomAbs_Sphere)
    u = wrapIntoDomain(u, aUf, aUl, 2.0 * M_PI);
  else if (SurfTool::IsUPeriodic(Surface))
    u = wrapIntoDomain(u, aUf, aUl, SurfTool::UPeriod(Surface));
  if (SurfTool::IsVPeriodic(Surface))
    v = wrapIntoDomain(v, aVf, aVl, SurfTool::VPeriod(Surface));
  if (isOutside(u, aUf, aUl) || isOutside(v, aVf, aVl))
    return;

  gp_Pnt aPs, aPc;
  gp_Vec aD1U, aD1V, aT;
  SurfTool::D1(Surface, u, v, aPs, aD1U, aD1V);
  CurveTool::D1(Curve, w, aPc, aT);
  const gp_Vec                      aN    = aD1U.Crossed(aD1V);
  const Standard_Real               aNorm = aN.Magnitude();
  const Standard_Real               aTLen = aT.Magnitude();
  IntCurveSurface_TransitionOnCurve aTr   = IntCurveSurface_Tangent;
  // A null curve tangent gives no direction to cross with: tangent.
  if (aNorm > THE_TANGENT_TOL && aTLen > gp::Resolution())
  {
    const Standard_Real d = aN.Dot(aT) / (aNorm * aTLen);
    if (d < -THE_TANGENT_TOL)
      aTr = IntCurveSurface_In;
    else if (d > THE_TANGENT_TOL)
      aTr = IntCurveSurface_Out;
  }
  Append(IntCurveSurface_IntersectionPoint(aPc, u, v, w, aTr));
}

void IntCurveSurface_HInter::AppendSegment(const Handle(Adaptor3d_HCurve)& Curve, const Standard_Real W1,
                                           const Standard_Real W2, const Handle(Adaptor3d_HSurface)& Surface)
{
  const Standard_Real aUf = SurfTool::FirstUParameter(Surface), aUl = SurfTool::LastUParameter(Surface);
  const Standard_Real aVf = SurfTool::FirstVParameter(Surface), aVl = SurfTool::LastVParameter(Surface);
  const GeomAbs_SurfaceType aSTyp = SurfTool::GetType(Surface);
  if (!isQuadric(aSTyp) || !(W1 < W2))
    return;
  const Standard_Boolean isUPeriodic =
      aSTyp == GeomAbs_Cylinder || aSTyp == GeomAbs_Cone || aSTyp == GeomAbs_Sphere;

  // The surface parameters of the curve point at w, brought into the
  // surface's period as AppendPoint does; true when they lie in the domain.
  // Exactly in the domain with theStrict, else within the domain tolerance.
  auto onSurface = [&](const Standard_Real w, gp_Pnt& theP, Standard_Real& u, Standard_Real& v,
                       const Standard_Boolean theStrict = Standard_False) {
    theP = CurveTool::Value(Curve, w);
    quadricParameters(Surface, theP, u, v);
    if (isUPeriodic)
      u = wrapIntoDomain(u, aUf, aUl, 2.0 * M_PI);
    if (theStrict)
      return u >= aUf && u <= aUl && v >= aVf && v <= aVl;
    return !isOutside(u, aUf, aUl) && !isOutside(v, aVf, aVl);
  };
  auto appendOne = [&](const Standard_Real theA, const Standard_Real theB) {
    gp_Pnt        aP1, aP2;
    Standard_Real u1, v1, u2, v2;
    onSurface(theA, aP1, u1, v1);
    onSurface(theB, aP2, u2, v2);
    Append(IntCurveSurface_IntersectionSegment(
        IntCurveSurface_IntersectionPoint(aP1, u1, v1, theA, IntCurveSurface_Tangent),
        IntCurveSurface_IntersectionPoint(aP2, u2, v2, theB, IntCurveSurface_Tangent)));
  };
  // The stretches found, those of a parameter length below 1e-8 dropped
  // (a closed curve touching the domain's border at its ends); on a closed
  // conic, stretches at both ends of its period are one across its start.
  Standard_Vector<std::pair<Standard_Real, Standard_Real>> aStretches;
  auto append = [&](const Standard_Real theA, const Standard_Real theB) {
    if (theB - theA > THE_DOMAIN_TOL)
      aStretches.emplace_back(theA, theB);
  };
  auto flush = [&]() {
    const GeomAbs_CurveType aCTyp = CurveTool::GetType(Curve);
    const Standard_Boolean  isClosed =
        (aCTyp == GeomAbs_Circle || aCTyp == GeomAbs_Ellipse) && std::abs(W2 - W1 - 2.0 * M_PI) <= THE_DOMAIN_TOL;
    if (isClosed && aStretches.size() >= 2 && aStretches.front().first <= W1 + THE_DOMAIN_TOL
        && aStretches.back().second >= W2 - THE_DOMAIN_TOL)
    {
      // The stretch runs on past W2, in the curve's period.
      aStretches.front() = {aStretches.back().first, aStretches.front().second + 2.0 * M_PI};
      aStretches.pop_back();
    }
    for (const std::pair<Standard_Real, Standard_Real>& aS : aStretches)
      appendOne(aS.first, aS.second);
  };

  if (CurveTool::GetType(Curve) == GeomAbs_Line)
  {
    // On a plane both surface parameters, on a cylinder or a cone V, are
    // affine in the line's parameter and the other one is constant: the
    // stretch in the domain is the line's range clipped by each bound.
    const gp_Lin  aL = CurveTool::Line(Curve);
    Standard_Real u0, v0, u1, v1;
    quadricParameters(Surface, ElCLib::Value(0.0, aL), u0, v0);
    quadricParameters(Surface, ElCLib::Value(1.0, aL), u1, v1);
    if (isUPeriodic)
    {
      u0 = wrapIntoDomain(u0, aUf, aUl, 2.0 * M_PI);
      u1 = u0;
    }
    Standard_Real a = std::max(W1, -Precision::Infinite()), b = std::min(W2, Precision::Infinite());
    auto clip = [&](const Standard_Real theC, const Standard_Real theS, const Standard_Real theLo,
                    const Standard_Real theHi) {
      if (std::abs(theS) <= Precision::PConfusion())
      {
        if (isOutside(theC, theLo, theHi))
          b = a - 1.0;
        return;
      }
      Standard_Real t1 = Precision::IsInfinite(theLo) ? -Precision::Infinite() : (theLo - theC) / theS;
      Standard_Real t2 = Precision::IsInfinite(theHi) ? Precision::Infinite() : (theHi - theC) / theS;
      if (theS < 0.0)
      {
        std::swap(t1, t2);
        if (Precision::IsInfinite(theLo))
          t2 = Precision::Infinite();
        if (Precision::IsInfinite(theHi))
          t1 = -Precision::Infinite();
      }
      a = std::max(a, t1);
      b = std::min(b, t2);
    };
    clip(u0, u1 - u0, aUf, aUl);
    clip(v0, v1 - v0, aVf, aVl);
    if (a < b)
      appendOne(a, b);
    return;
  }

  // Any other conic: its range sampled (an infinite range clamped to 1e10),
  // each change between in and out of the domain refined by bisection.
  const Standard_Real    a = std::max(W1, -THE_BIG_BOUND), b = std::min(W2, THE_BIG_BOUND);
  const Standard_Integer aNb = 128;
  gp_Pnt                 aP;
  Standard_Real          u, v;
  Standard_Real          aPrev = a, aStart = a;
  Standard_Boolean       isIn  = onSurface(a, aP, u, v);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real    w    = i == aNb ? b : a + (b - a) * i / aNb;
    const Standard_Boolean isIn2 = onSurface(w, aP, u, v);
    if (isIn2 != isIn)
    {
      // The border itself, exactly: the stretch ends on it.
      Standard_Real aLo = aPrev, aHi = w;
      for (Standard_Integer k = 0; k < 64; ++k)
      {
        const Standard_Real m = 0.5 * (aLo + aHi);
        if (!(m > aLo && m < aHi))
          break;
        (onSurface(m, aP, u, v, Standard_True) == isIn ? aLo : aHi) = m;
      }
      if (isIn)
        append(aStart, aLo);
      else
        aStart = aHi;
      isIn = isIn2;
    }
    aPrev = w;
  }
  if (isIn)
    append(aStart, b);
  flush();
}

//=================================================================================================

void IntCurveSurface_HInter::DoSurface(const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U0,
                                       const Standard_Real U1, const Standard_Real V0, const Standard_Real V1,
                                       TColgp_Array2OfPnt& Pnts, Bnd_Box& BoxS, Standard_Real& Gap)
{
  const Standard_Real aDU = (U1 - U0) / THE_GRID, aDV = (V1 - V0) / THE_GRID;
  for (Standard_Integer i = 0; i < THE_GRID; i++)
  {
    const Standard_Real u = i == THE_GRID - 1 ? U1 : U0 + i * aDU;
    for (Standard_Integer j = 0; j < THE_GRID; j++)
    {
      const Standard_Real v = j == THE_GRID - 1 ? V1 : V0 + j * aDV;
      gp_Pnt              aP;
      SurfTool::D0(Surface, u, v, aP);
      BoxS.Add(aP);
      Pnts(i + 1, j + 1) = aP;
    }
  }
  Gap = std::max(SurfTool::UResolution(Surface, aDU), SurfTool::VResolution(Surface, aDV));
}

void IntCurveSurface_HInter::DoNewBounds(const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U0,
                                         const Standard_Real U1, const Standard_Real V0, const Standard_Real V1,
                                         const TColgp_Array2OfPnt& Pnts, const TColStd_Array1OfReal& X,
                                         const TColStd_Array1OfReal& Y, const TColStd_Array1OfReal& Z,
                                         TColStd_Array1OfReal& Bounds)
{
  Bounds(1)                   = U0;
  Bounds(2)                   = U1;
  Bounds(3)                   = V0;
  Bounds(4)                   = V1;
  const Standard_Boolean isUClosed = SurfTool::IsUClosed(Surface) || SurfTool::IsUPeriodic(Surface);
  const Standard_Boolean isVClosed = SurfTool::IsVClosed(Surface) || SurfTool::IsVPeriodic(Surface);

  Standard_Integer iMin = THE_GRID, iMax = 1, jMin = THE_GRID, jMax = 1;
  for (Standard_Integer i = 1; i <= 2; i++)
    for (Standard_Integer j = 1; j <= 2; j++)
      for (Standard_Integer k = 1; k <= 2; k++)
      {
        const gp_Pnt     aCorner(X(X.Lower() + i - 1), Y(Y.Lower() + j - 1), Z(Z.Lower() + k - 1));
        Standard_Real    aDistMin = 1e100;
        Standard_Integer aL = 0, aM = 0;
        for (Standard_Integer l = 1; l <= THE_GRID; l++)
          for (Standard_Integer m = 1; m <= THE_GRID; m++)
          {
            const Standard_Real aDist = aCorner.Distance(Pnts(l, m));
            if (aDist < aDistMin)
            {
              aDistMin = aDist;
              aL       = l;
              aM       = m;
            }
          }
        if (aL > 0)
        {
          iMin = std::min(iMin, aL);
          iMax = std::max(iMax, aL);
          jMin = std::min(jMin, aM);
          jMax = std::max(jMax, aM);
        }
      }

  const Standard_Real aDU = (U1 - U0) / THE_GRID, aDV = (V1 - V0) / THE_GRID;
  Standard_Real       aNU1 = U0 + aDU * (iMin - 1), aNU2 = U0 + aDU * (iMax - 1);
  Standard_Real       aNV1 = V0 + aDV * (jMin - 1), aNV2 = V0 + aDV * (jMax - 1);
  if (aNU1 > aNU2)
    std::swap(aNU1, aNU2);
  if (aNV1 > aNV2)
    std::swap(aNV1, aNV2);
  aNU1 = std::max(aNU1 - 1.5 * aDU, U0);
  aNU2 = std::min(aNU2 + 1.5 * aDU, U1);
  aNV1 = std::max(aNV1 - 1.5 * aDV, V0);
  aNV2 = std::min(aNV2 + 1.5 * aDV, V1);
  if (!isUClosed)
  {
    Bounds(1) = aNU1;
    Bounds(2) = aNU2;
  }
  if (!isVClosed)
  {
    Bounds(3) = aNV1;
    Bounds(4) = aNV2;
  }
}

void IntCurveSurface_HInter::narrowInfiniteBounds(const Handle(Adaptor3d_HSurface)& Surface,
                                                  const Bnd_Box& CurveBox, Standard_Real& U1, Standard_Real& V1,
                                                  Standard_Real& U2, Standard_Real& V2)
{
  if (!anyInfinite(U1, V1, U2, V2))
    return;
  const Standard_Boolean isUInf = Precision::IsInfinite(U1) || Precision::IsInfinite(U2);
  const Standard_Boolean isVInf = Precision::IsInfinite(V1) || Precision::IsInfinite(V2);
  clampInfiniteBounds(U1, U2, V1, V2);
  if (CurveBox.IsVoid() || CurveBox.IsOpenXmin() || CurveBox.IsOpenXmax() || CurveBox.IsOpenYmin()
      || CurveBox.IsOpenYmax() || CurveBox.IsOpenZmin() || CurveBox.IsOpenZmax())
    return;
  TColStd_Array1OfReal aX(1, 2), aY(1, 2), aZ(1, 2), aBounds(1, 4);
  CurveBox.Get(aX(1), aY(1), aZ(1), aX(2), aY(2), aZ(2));
  if (Precision::IsInfinite(aX(1)) || Precision::IsInfinite(aX(2)) || Precision::IsInfinite(aY(1))
      || Precision::IsInfinite(aY(2)) || Precision::IsInfinite(aZ(1)) || Precision::IsInfinite(aZ(2)))
    return;
  // Each pass keeps the part of a 50 x 50 grid nearest to the box, a few
  // steps of the grid wide; it is repeated while it narrows the range well.
  TColgp_Array2OfPnt aPnts(1, THE_GRID, 1, THE_GRID);
  for (Standard_Integer aPass = 0; aPass < 20; aPass++)
  {
    Bnd_Box       aBoxS;
    Standard_Real aGap;
    DoSurface(Surface, U1, U2, V1, V2, aPnts, aBoxS, aGap);
    DoNewBounds(Surface, U1, U2, V1, V2, aPnts, aX, aY, aZ, aBounds);
    Standard_Boolean isNarrowed = Standard_False;
    if (isUInf && aBounds(2) - aBounds(1) < 0.5 * (U2 - U1))
    {
      U1         = aBounds(1);
      U2         = aBounds(2);
      isNarrowed = Standard_True;
    }
    if (isVInf && aBounds(4) - aBounds(3) < 0.5 * (V2 - V1))
    {
      V1         = aBounds(3);
      V2         = aBounds(4);
      isNarrowed = Standard_True;
    }
    if (!isNarrowed)
      break;
  }
}

