/*
 * Cuts a B-spline surface into a grid of Bezier patches. The constructors copy the surface,
 * restrict it to the wanted range and raise its knot multiplicities to the degree; from then on
 * the poles of each patch lie in the grid as a plain block. Patch only copies that block out, and
 * the knot queries give the parameters where patches meet.
 */
#include <GeomConvert_BSplineSurfaceToBezierSurface.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

namespace
{
const char* const THE_NAME = "GeomConvert_BSplineSurfaceToBezierSurface";

// The target is filled from its own lower bound and needs room for every knot.
void copyKnots(const TColStd_Array1OfReal& theFrom, TColStd_Array1OfReal& theTo)
{
  for (Standard_Integer i = 1; i <= theFrom.Length(); ++i)
    theTo(theTo.Lower() + i - 1) = theFrom(i);
}
} // namespace

GeomConvert_BSplineSurfaceToBezierSurface::GeomConvert_BSplineSurfaceToBezierSurface(
    const Handle(Geom_BSplineSurface)& BasisSurface)
{
  // Segment and the multiplicity increase modify the surface in place, so they are applied to a
  // copy and the caller's surface is kept.
  mySurface        = Handle(Geom_BSplineSurface)::DownCast(BasisSurface->Copy());
  Standard_Real U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;
  mySurface->Bounds(U1, U2, V1, V2);
  // Even over the full bounds this has a purpose: it leaves a periodic surface non-periodic, with
  // end knots that begin and end the pole grid as Patch expects.
  mySurface->Segment(U1, U2, V1, V2);
  raiseMultiplicities();
}

GeomConvert_BSplineSurfaceToBezierSurface::GeomConvert_BSplineSurfaceToBezierSurface(
    const Handle(Geom_BSplineSurface)& BasisSurface, const Standard_Real U1, const Standard_Real U2,
    const Standard_Real V1, const Standard_Real V2, const Standard_Real ParametricTolerance)
{
  // A range exactly as long as the tolerance passes. A decreasing range is refused too, its length
  // being negative.
  if (ParametricTolerance > U2 - U1 || ParametricTolerance > V2 - V1)
    Standard_DomainError::Raise(THE_NAME);
  const Standard_Real aHalf = ParametricTolerance / 2.0;
  mySurface                 = Handle(Geom_BSplineSurface)::DownCast(BasisSurface->Copy());
  Standard_Real    Uf = U1, Ul = U2, Vf = V1, Vl = V2;
  Standard_Integer I1 = 0, I2 = 0;
  // Equal indices mean that the bound lies on a knot within half the tolerance. The bound is then
  // moved to the knot, but only inwards, which avoids a sliver patch without widening the range.
  // With tolerance 0.01 and a knot at 1.0, U1 = 0.998 becomes 1.0 while U1 = 1.002 stays.
  mySurface->LocateU(U1, aHalf, I1, I2);
  if (I1 == I2 && mySurface->UKnot(I1) > U1)
    Uf = mySurface->UKnot(I1);
  // At the upper end inwards means downwards: U2 = 2.003 near a knot at 2.0 becomes 2.0.
  mySurface->LocateU(U2, aHalf, I1, I2);
  if (I1 == I2 && mySurface->UKnot(I1) < U2)
    Ul = mySurface->UKnot(I1);
  mySurface->LocateV(V1, aHalf, I1, I2);
  if (I1 == I2 && mySurface->VKnot(I1) > V1)
    Vf = mySurface->VKnot(I1);
  mySurface->LocateV(V2, aHalf, I1, I2);
  if (I1 == I2 && mySurface->VKnot(I1) < V2)
    Vl = mySurface->VKnot(I1);
  mySurface->Segment(Uf, Ul, Vf, Vl);
  raiseMultiplicities();
}

// Knot insertion does not change the shape. Once inner knots have the multiplicity of the degree,
// neighbouring patches share just one row of poles.
void GeomConvert_BSplineSurfaceToBezierSurface::raiseMultiplicities()
{
  mySurface->IncreaseUMultiplicity(mySurface->FirstUKnotIndex(), mySurface->LastUKnotIndex(), mySurface->UDegree());
  mySurface->IncreaseVMultiplicity(mySurface->FirstVKnotIndex(), mySurface->LastVKnotIndex(), mySurface->VDegree());
}

Handle(Geom_BezierSurface) GeomConvert_BSplineSurfaceToBezierSurface::Patch(const Standard_Integer UIndex,
                                                                            const Standard_Integer VIndex)
{
  if (UIndex < 1 || UIndex > NbUPatches() || VIndex < 1 || VIndex > NbVPatches())
    Standard_OutOfRange::Raise(THE_NAME);
  const Standard_Integer du = mySurface->UDegree(), dv = mySurface->VDegree();
  TColgp_Array2OfPnt     aP(1, du + 1, 1, dv + 1);
  TColStd_Array2OfReal   aW(1, du + 1, 1, dv + 1);
  for (Standard_Integer k = 1; k <= du + 1; ++k)
    for (Standard_Integer l = 1; l <= dv + 1; ++l)
    {
      // Steps by the degree, not by degree + 1, because of the shared row: at degree 3, patch 1
      // takes poles 1 to 4 and patch 2 takes 4 to 7.
      const Standard_Integer i = (UIndex - 1) * du + k, j = (VIndex - 1) * dv + l;
      aP(k, l)                 = mySurface->Pole(i, j);
      aW(k, l)                 = mySurface->Weight(i, j);
    }
  // Being rational in one direction is enough to need the weights; otherwise they are dropped and
  // a polynomial patch is built.
  if (mySurface->IsURational() || mySurface->IsVRational())
    return new Geom_BezierSurface(aP, aW);
  return new Geom_BezierSurface(aP);
}

// Patches are stored from (1, 1), U index first, so the array must cover that range.
void GeomConvert_BSplineSurfaceToBezierSurface::Patches(TColGeom_Array2OfBezierSurface& Surfaces)
{
  for (Standard_Integer i = 1; i <= NbUPatches(); ++i)
    for (Standard_Integer j = 1; j <= NbVPatches(); ++j)
      Surfaces(i, j) = Patch(i, j);
}

void GeomConvert_BSplineSurfaceToBezierSurface::UKnots(TColStd_Array1OfReal& TKnots) const
{
  copyKnots(mySurface->UKnots(), TKnots);
}

void GeomConvert_BSplineSurfaceToBezierSurface::VKnots(TColStd_Array1OfReal& TKnots) const
{
  copyKnots(mySurface->VKnots(), TKnots);
}
