// Rotation of the plane about a point, as a gp_Trsf2d value; angles in radians, counter-clockwise.
#ifndef gce_MakeRotation2d_HeaderFile
#define gce_MakeRotation2d_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

class gce_MakeRotation2d : public gce_TransformMaker<gp_Trsf2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Rotation by Angle about Point.
  Standard_EXPORT gce_MakeRotation2d(const gp_Pnt2d& Point, const Standard_Real Angle);
};

#endif
