// Symmetry of the plane about a point or a line, as a Geom2d_Transformation object held by handle.
#ifndef GCE2d_MakeMirror_HeaderFile
#define GCE2d_MakeMirror_HeaderFile

#include <Geom2d_Transformation.hxx>
#include <gce_TransformMaker.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>

class GCE2d_MakeMirror : public gce_TransformMaker<Handle(Geom2d_Transformation)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Symmetry about the point Point.
  Standard_EXPORT GCE2d_MakeMirror(const gp_Pnt2d& Point);

  //! Symmetry about the line of Axis.
  Standard_EXPORT GCE2d_MakeMirror(const gp_Ax2d& Axis);

  //! Symmetry about the line Line.
  Standard_EXPORT GCE2d_MakeMirror(const gp_Lin2d& Line);

  //! Symmetry about the line through Point along Direc.
  Standard_EXPORT GCE2d_MakeMirror(const gp_Pnt2d& Point, const gp_Dir2d& Direc);
};

#endif
