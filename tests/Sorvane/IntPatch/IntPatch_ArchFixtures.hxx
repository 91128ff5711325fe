// Surfaces shared by the tests of the trimming and of the common-ruling
// intersection.
#ifndef IntPatch_ArchFixtures_HeaderFile
#define IntPatch_ArchFixtures_HeaderFile

#include <Geom_BezierCurve.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TColgp_Array1OfPnt.hxx>

namespace IntPatch_ArchFixtures
{
// The arch t -> (2t, 4t(1 - t), 0), t in [0, 1], extruded along Z (its V,
// unbounded).
inline Handle(Geom_SurfaceOfLinearExtrusion) archExtrusion()
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 2, 0);
  aPoles(3) = gp_Pnt(2, 0, 0);
  return new Geom_SurfaceOfLinearExtrusion(new Geom_BezierCurve(aPoles), gp_Dir(0, 0, 1));
}
} // namespace IntPatch_ArchFixtures

#endif
