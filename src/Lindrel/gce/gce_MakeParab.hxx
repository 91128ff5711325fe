// Parabola of space from an axis system and a focal length, or from a
// directrix and a focus.
#ifndef gce_MakeParab_HeaderFile
#define gce_MakeParab_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Parab.hxx>
#include <gp_Pnt.hxx>

class gce_MakeParab : public gce_MakerResult<gce_Maker, gp_Parab>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The parabola of position A2 (apex at its origin, opening along X).
  //! gce_FocalBelowZero when Focal < 0; a focal length of 0 is accepted.
  Standard_EXPORT gce_MakeParab(const gp_Ax2& A2, const Standard_Real Focal);

  //! The parabola of directrix D and focus F: apex midway between the line of
  //! D and F, opening towards F.  F on the line of D raises
  //! Standard_ConstructionError.
  Standard_EXPORT gce_MakeParab(const gp_Ax1& D, const gp_Pnt& F);
};

#endif
