// Rotation of the plane about a point, as a Geom2d_Transformation object held by handle; angles in radians, counter-clockwise.
#ifndef GCE2d_MakeRotation_HeaderFile
#define GCE2d_MakeRotation_HeaderFile

#include <Geom2d_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Pnt2d.hxx>

class GCE2d_MakeRotation : public gce_TransformMaker<Handle(Geom2d_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Rotation by Angle about Point.
  Standard_EXPORT GCE2d_MakeRotation(const gp_Pnt2d& Point, const Standard_Real Angle);
};

#endif
