// Rotation of space about an axis, as a gp_Trsf value; angles in radians.
#ifndef gce_MakeRotation_HeaderFile
#define gce_MakeRotation_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class gce_MakeRotation : public gce_TransformMaker<gp_Trsf>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Rotation by Angle about the line Line.
  Standard_EXPORT gce_MakeRotation(const gp_Lin& Line, const Standard_Real Angle);

  //! Rotation by Angle about Axis.
  Standard_EXPORT gce_MakeRotation(const gp_Ax1& Axis, const Standard_Real Angle);

  //! Rotation by Angle about the axis through Point along Direc.
  Standard_EXPORT gce_MakeRotation(const gp_Pnt& Point, const gp_Dir& Direc, const Standard_Real Angle);
};

#endif
