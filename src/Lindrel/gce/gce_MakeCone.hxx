// Infinite cone from an axis system, a semi-angle and a reference radius;
// from two axis points and two points on the cone; from an axis and two
// points; from two axis points and the radii there; or from another cone,
// moved out by a distance or through a point.  The reference radius is the
// radius at the origin of the position; a negative semi-angle means the cone
// narrows along its axis.  Where only an axis is given, the X direction
// follows gce_AxisRule.
#ifndef gce_MakeCone_HeaderFile
#define gce_MakeCone_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Cone.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

class gce_MakeCone : public gce_MakerResult<gce_Maker, gp_Cone>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The cone of position A2.  gce_RadiusBelowZero when Radius < 0, then
  //! gce_SemiAngleOutOfRange unless Ang lies strictly inside (0, pi/2).
  Standard_EXPORT gce_MakeCone(const gp_Ax2& A2, const Standard_Real Ang, const Standard_Real Radius);

  //! Cone's position and semi-angle, with the reference radius that puts
  //! Point on the surface.  gce_RadiusBelowZero when that radius would be
  //! negative (Point beyond the apex, where no such cone exists).
  Standard_EXPORT gce_MakeCone(const gp_Cone& Cone, const gp_Pnt& Point);

  //! Cone's position and semi-angle with reference radius R + Dist.
  //! gce_RadiusBelowZero when that is negative.
  Standard_EXPORT gce_MakeCone(const gp_Cone& Cone, const Standard_Real Dist);

  //! The cone of axis P1P2 through P3 and P4: origin the foot of P3 on the
  //! axis, main direction from that foot towards P4's, reference radius P3's
  //! distance from the axis.  gce_CoincidentPoints when P1 = P2 or P3 = P4,
  //! gce_DegenerateCone when P3 and P4 lie in one section of the axis,
  //! gce_DegenerateSemiAngle when the semi-angle is about 0 or pi/2.  P3 or P4
  //! at P1 raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeCone(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3, const gp_Pnt& P4);

  //! The four-point cone on (L, L + D, P1, P2), L and D Axis's location and
  //! direction; its status otherwise.
  Standard_EXPORT gce_MakeCone(const gp_Ax1& Axis, const gp_Pnt& P1, const gp_Pnt& P2);

  //! The same about the line Axis.
  Standard_EXPORT gce_MakeCone(const gp_Lin& Axis, const gp_Pnt& P1, const gp_Pnt& P2);

  //! Axis from P1 to P2, radius R1 at P1 and R2 at P2; origin P1.
  //! gce_AxisUndefined when P1 = P2, gce_RadiusBelowZero when a radius is
  //! negative, gce_DegenerateCone when the semi-angle is about 0 (R1 = R2)
  //! or pi/2.
  Standard_EXPORT gce_MakeCone(const gp_Pnt& P1, const gp_Pnt& P2, const Standard_Real R1,
                               const Standard_Real R2);
};

#endif
