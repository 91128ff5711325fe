// Symmetry of space about a point, a line or a plane, as a Geom_Transformation object held by handle.
#ifndef GC_MakeMirror_HeaderFile
#define GC_MakeMirror_HeaderFile

#include <Geom_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

class GC_MakeMirror : public gce_TransformMaker<Handle(Geom_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Symmetry about the point Point.
  Standard_EXPORT GC_MakeMirror(const gp_Pnt& Point);

  //! Symmetry about the line of Axis.
  Standard_EXPORT GC_MakeMirror(const gp_Ax1& Axis);

  //! Symmetry about the line Line.
  Standard_EXPORT GC_MakeMirror(const gp_Lin& Line);

  //! Symmetry about the line through Point along Direc (a line, not a plane).
  Standard_EXPORT GC_MakeMirror(const gp_Pnt& Point, const gp_Dir& Direc);

  //! Symmetry about the plane Plane, whatever the handedness of its position.
  Standard_EXPORT GC_MakeMirror(const gp_Pln& Plane);

  //! Symmetry about the plane of the axis system Plane.
  Standard_EXPORT GC_MakeMirror(const gp_Ax2& Plane);
};

#endif
