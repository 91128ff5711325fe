/*
 * Bounds a conical surface to one turn between two sections. Both constructors leave the surface,
 * and the tests on it, to GC_MakeConicalSurface, work out the axial distance between the sections,
 * and pass both to trim, which turns that distance into a range along the slant.
 */
#include <GC_MakeTrimmedCone.hxx>

#include <Extrema_ExtPElC.hxx>
#include <GC_MakeConicalSurface.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace
{
//! The foot of the perpendicular from theP on theL.
gp_Pnt projected(const gp_Pnt& theP, const gp_Lin& theL)
{
  const Extrema_ExtPElC anExt(theP, theL, 1.0e-7, -2.0e100, 2.0e100);
  return anExt.Point(1).Value();
}
} // namespace

void GC_MakeTrimmedCone::trim(const GC_MakeConicalSurface& theMaker, const Standard_Real theAxialHeight)
{
  TheError = theMaker.Status();
  if (!theMaker.IsDone())
    return;
  const Handle(Geom_ConicalSurface)& aCone = theMaker.Value();
  // V runs along the generatrix, not the axis, hence the division: radii 1 and 4 at an axial
  // distance of 4 have a semi-angle of cosine 0.8, so V ends at 4 / 0.8 = 5.
  SetResult(new Geom_RectangularTrimmedSurface(
      aCone, 0.0, 2.0 * M_PI, 0.0, theAxialHeight / std::cos(aCone->SemiAngle()), Standard_True, Standard_True));
}

GC_MakeTrimmedCone::GC_MakeTrimmedCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                       const gp_Pnt& theP4)
{
  const GC_MakeConicalSurface aMaker(theP1, theP2, theP3, theP4);
  // Tested before the axis is built, since gp_Dir raises on a null vector.
  if (!aMaker.IsDone())
  {
    TheError = aMaker.Status();
    return;
  }
  // The axial distance between the sections through theP3 and theP4.
  const gp_Lin anAxis(theP1, gp_Dir(gp_Vec(theP1, theP2)));
  trim(aMaker, projected(theP3, anAxis).Distance(projected(theP4, anAxis)));
}

GC_MakeTrimmedCone::GC_MakeTrimmedCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                       const Standard_Real theR2)
{
  trim(GC_MakeConicalSurface(theP1, theP2, theR1, theR2), theP1.Distance(theP2));
}
