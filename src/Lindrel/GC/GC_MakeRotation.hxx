// Rotation of space about an axis, as a Geom_Transformation object held by handle; angles in radians.
#ifndef GC_MakeRotation_HeaderFile
#define GC_MakeRotation_HeaderFile

#include <Geom_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

class GC_MakeRotation : public gce_TransformMaker<Handle(Geom_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Rotation by Angle about the line Line.
  Standard_EXPORT GC_MakeRotation(const gp_Lin& Line, const Standard_Real Angle);

  //! Rotation by Angle about Axis.
  Standard_EXPORT GC_MakeRotation(const gp_Ax1& Axis, const Standard_Real Angle);

  //! Rotation by Angle about the axis through Point along Direc.
  Standard_EXPORT GC_MakeRotation(const gp_Pnt& Point, const gp_Dir& Direc, const Standard_Real Angle);
};

#endif
