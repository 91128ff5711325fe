// Symmetry of space about a point, a line or a plane, as a gp_Trsf value.
#ifndef gce_MakeMirror_HeaderFile
#define gce_MakeMirror_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class gce_MakeMirror : public gce_TransformMaker<gp_Trsf>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Symmetry about the point Point.
  Standard_EXPORT gce_MakeMirror(const gp_Pnt& Point);

  //! Symmetry about the line of Axis.
  Standard_EXPORT gce_MakeMirror(const gp_Ax1& Axis);

  //! Symmetry about the line Line.
  Standard_EXPORT gce_MakeMirror(const gp_Lin& Line);

  //! Symmetry about the line through Point along Direc (a line, not a plane).
  Standard_EXPORT gce_MakeMirror(const gp_Pnt& Point, const gp_Dir& Direc);

  //! Symmetry about the plane Plane, whatever the handedness of its position.
  Standard_EXPORT gce_MakeMirror(const gp_Pln& Plane);

  //! Symmetry about the plane of the axis system Plane.
  Standard_EXPORT gce_MakeMirror(const gp_Ax2& Plane);
};

#endif
