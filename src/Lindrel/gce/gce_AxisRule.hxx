// The frame that the cylinder and cone makers give a quadric known only by
// its axis.  The X direction comes from the axis direction (Dx, Dy, Dz): the
// first of |Dx|, |Dy|, |Dz| above the resolution decides, giving
// (-Dy, Dx, 0) for the first two and (0, -Dz, Dy) for the third.  So +Z gets
// X = -Y, +X gets X = +Y and +Y gets X = -X.  (The circle makers use another
// rule.)
#ifndef gce_AxisRule_HeaderFile
#define gce_AxisRule_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

class gce_AxisRule
{
public:
  DEFINE_STANDARD_ALLOC

  //! The X direction chosen for the axis direction D.
  Standard_EXPORT static gp_Dir XDirection(const gp_Dir& D);

  //! The direct frame of origin O, main direction D and that X direction.
  Standard_EXPORT static gp_Ax3 Position(const gp_Pnt& O, const gp_Dir& D);
};

#endif
