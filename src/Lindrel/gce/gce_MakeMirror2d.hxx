// Symmetry of the plane about a point or a line, as a gp_Trsf2d value.
#ifndef gce_MakeMirror2d_HeaderFile
#define gce_MakeMirror2d_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

class gce_MakeMirror2d : public gce_TransformMaker<gp_Trsf2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Symmetry about the point Point.
  Standard_EXPORT gce_MakeMirror2d(const gp_Pnt2d& Point);

  //! Symmetry about the line of Axis.
  Standard_EXPORT gce_MakeMirror2d(const gp_Ax2d& Axis);

  //! Symmetry about the line Line.
  Standard_EXPORT gce_MakeMirror2d(const gp_Lin2d& Line);

  //! Symmetry about the line through Point along Direc.
  Standard_EXPORT gce_MakeMirror2d(const gp_Pnt2d& Point, const gp_Dir2d& Direc);
};

#endif
