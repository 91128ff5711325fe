// Hyperbola of the plane from three points (S1 the apex of the main branch,
// S2 a point fixing the minor radius, the centre), or from a major axis or an
// axis system and two radii.  Unlike its 3D twin it accepts a minor radius
// greater than the major one.
#ifndef gce_MakeHypr2d_HeaderFile
#define gce_MakeHypr2d_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Pnt2d.hxx>

class gce_MakeHypr2d : public gce_MakerResult<gce_Maker, gp_Hypr2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Centre Center, X towards S1, Y on S2's side; S2 on the major axis gives
  //! minor radius 0.  gce_AxesOutOfOrder when S2 is farther from the major
  //! axis than S1 from the centre.  S1 or S2 at Center raises
  //! Standard_ConstructionError.
  Standard_EXPORT gce_MakeHypr2d(const gp_Pnt2d& S1, const gp_Pnt2d& S2, const gp_Pnt2d& Center);

  //! The hyperbola whose major axis is MajorAxis, counter-clockwise when
  //! Sense is true.  gce_RadiusBelowZero when either radius is negative.
  Standard_EXPORT gce_MakeHypr2d(const gp_Ax2d& MajorAxis, const Standard_Real MajorRadius,
                                 const Standard_Real MinorRadius, const Standard_Boolean Sense = Standard_True);

  //! The hyperbola of position A; the same test.
  Standard_EXPORT gce_MakeHypr2d(const gp_Ax22d& A, const Standard_Real MajorRadius,
                                 const Standard_Real MinorRadius);
};

#endif
