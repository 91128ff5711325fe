// Infinite cylinder from an axis system, an axis, three points or a circle,
// or from another cylinder with a new radius.  Where only an axis is given,
// the X direction follows gce_AxisRule.
#ifndef gce_MakeCylinder_HeaderFile
#define gce_MakeCylinder_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>

class gce_MakeCylinder : public gce_MakerResult<gce_Maker, gp_Cylinder>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The cylinder of position A2.  gce_RadiusBelowZero when Radius < 0.
  Standard_EXPORT gce_MakeCylinder(const gp_Ax2& A2, const Standard_Real Radius);

  //! Cyl through Point: its radius becomes Point's distance from Cyl's axis.
  Standard_EXPORT gce_MakeCylinder(const gp_Cylinder& Cyl, const gp_Pnt& Point);

  //! Cyl with radius R + Dist.  gce_RadiusBelowZero when that is negative.
  Standard_EXPORT gce_MakeCylinder(const gp_Cylinder& Cyl, const Standard_Real Dist);

  //! Axis through P1 towards P2, radius the distance from P3 to that axis.
  //! gce_CoincidentPoints when P1 and P2 coincide.
  Standard_EXPORT gce_MakeCylinder(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3);

  //! The cylinder about Axis.  gce_RadiusBelowZero when Radius < 0.
  Standard_EXPORT gce_MakeCylinder(const gp_Ax1& Axis, const Standard_Real Radius);

  //! The cylinder on Circ: its position and radius.
  Standard_EXPORT gce_MakeCylinder(const gp_Circ& Circ);
};

#endif
