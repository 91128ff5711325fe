// Parabola of the plane from a symmetry axis or an axis system and a focal
// length, from a directrix and a focus, or from its focus and its apex.
#ifndef gce_MakeParab2d_HeaderFile
#define gce_MakeParab2d_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>

class gce_MakeParab2d : public gce_MakerResult<gce_Maker, gp_Parab2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Apex at the location of SymmetryAxis, opening along it, counter-clockwise
  //! when Sense is true.  gce_FocalBelowZero when Focal < 0.
  Standard_EXPORT gce_MakeParab2d(const gp_Ax2d& SymmetryAxis, const Standard_Real Focal,
                                  const Standard_Boolean Sense = Standard_True);

  //! The parabola of position A.  gce_FocalBelowZero when Focal < 0.
  Standard_EXPORT gce_MakeParab2d(const gp_Ax22d& A, const Standard_Real Focal);

  //! The parabola of directrix D and focus F; a focus on the directrix
  //! raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeParab2d(const gp_Ax2d& D, const gp_Pnt2d& F, const Standard_Boolean Sense = Standard_True);

  //! The parabola of directrix D (an axis system) and focus F; a focus on the
  //! directrix raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeParab2d(const gp_Ax22d& D, const gp_Pnt2d& F);

  //! Apex Center, opening towards the focus S1, focal length |Center S1|.
  //! gce_AxisUndefined when S1 is at Center.
  Standard_EXPORT gce_MakeParab2d(const gp_Pnt2d& S1, const gp_Pnt2d& Center,
                                  const Standard_Boolean Sense = Standard_True);
};

#endif
