/*
 * Chooses how many samples an algorithm should take on a surface in U or V. The surface kind gives
 * a count for the whole range, and swept surfaces take theirs from the basis curve in one
 * direction. The overloads with an interval start from that count and reduce it by the share of
 * the range covered.
 */
#include <Adaptor3d_HSurfaceTool.hxx>

#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The sample count of a curve adaptor, by kind.
Standard_Integer curveCount(const Adaptor3d_Curve& theC)
{
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      return 2;
    case GeomAbs_BezierCurve:
      return 3 + theC.NbPoles();
    case GeomAbs_BSplineCurve:
      // With 5 knots and degree 3 this gives 15; with 2 knots and degree 1 the product is 2 and
      // the floor of 4 applies.
      return std::max(4, theC.NbKnots() * theC.Degree());
    default:
      return 15;
  }
}

// The whole-range count of one direction.
Standard_Integer wholeCount(const Adaptor3d_Surface& theS, const Standard_Boolean theU)
{
  switch (theS.GetType())
  {
    case GeomAbs_Plane:
      return 2;
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
      return theU ? 15 : 2;
    case GeomAbs_Sphere:
      return 15;
    case GeomAbs_Torus:
      return 20;
    case GeomAbs_BezierSurface:
      return 3 + (theU ? theS.NbUPoles() : theS.NbVPoles());
    case GeomAbs_BSplineSurface:
      return std::max(4, theU ? theS.NbUKnots() * theS.UDegree() : theS.NbVKnots() * theS.VDegree());
    case GeomAbs_SurfaceOfRevolution:
      // The handle from BasisCurve lives until the whole expression ends, so the curve reference
      // is valid during curveCount.
      return theU ? 15 : curveCount(theS.BasisCurve()->Curve());
    case GeomAbs_SurfaceOfExtrusion:
      return theU ? curveCount(theS.BasisCurve()->Curve()) : 2;
    default:
      return 10;
  }
}

// The count scaled by the part [P1, P2] of the range [F, L].
Standard_Integer scaled(const Standard_Integer theNb, const Standard_Real P1, const Standard_Real P2,
                        const Standard_Real F, const Standard_Real L)
{
  // A count of 2 marks a straight direction, where the two ends are enough.
  const Standard_Integer aMin = theNb <= 2 ? 2 : 3;
  // An infinite bound or a range of almost no length gives no usable ratio, so the whole count
  // stands.
  if (Precision::IsInfinite(F) || Precision::IsInfinite(L) || Precision::IsInfinite(P1)
      || Precision::IsInfinite(P2) || L - F <= Precision::PConfusion())
    return theNb;
  const Standard_Real aPart = std::min(1.0, std::abs(P2 - P1) / (L - F));
  // With a count of 15, a quarter of the range gives ceil(3.75) = 4, while a tenth gives 2, raised
  // to 3.
  return std::max(aMin, static_cast<Standard_Integer>(std::ceil(theNb * aPart)));
}
} // namespace

Standard_Integer Adaptor3d_HSurfaceTool::NbSamplesU(const HS& S)
{
  return wholeCount(S->Surface(), Standard_True);
}

Standard_Integer Adaptor3d_HSurfaceTool::NbSamplesV(const HS& S)
{
  return wholeCount(S->Surface(), Standard_False);
}

Standard_Integer Adaptor3d_HSurfaceTool::NbSamplesU(const HS& S, const Standard_Real U1, const Standard_Real U2)
{
  return scaled(NbSamplesU(S), U1, U2, S->FirstUParameter(), S->LastUParameter());
}

Standard_Integer Adaptor3d_HSurfaceTool::NbSamplesV(const HS& S, const Standard_Real V1, const Standard_Real V2)
{
  return scaled(NbSamplesV(S), V1, V2, S->FirstVParameter(), S->LastVParameter());
}
