// Hyperbola of space from an axis system and two radii, or from three
// points: S1, the apex of the main branch, S2, a point fixing the minor
// radius (its distance from the major axis), and the centre.
#ifndef gce_MakeHypr_HeaderFile
#define gce_MakeHypr_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax2.hxx>
#include <gp_Hypr.hxx>
#include <gp_Pnt.hxx>

class gce_MakeHypr : public gce_MakerResult<gce_Maker, gp_Hypr>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The hyperbola of position A2.  gce_RadiiOutOfOrder when MinorRadius >
  //! MajorRadius, then gce_RadiusBelowZero when MajorRadius < 0; a negative
  //! MinorRadius that passes both raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeHypr(const gp_Ax2& A2, const Standard_Real MajorRadius,
                               const Standard_Real MinorRadius);

  //! Centre Center, X towards S1, Y on S2's side.  gce_AxesOutOfOrder when S2
  //! is farther from the major axis than S1 from the centre.  S1 or S2 at
  //! Center, or S2 on the major axis, raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeHypr(const gp_Pnt& S1, const gp_Pnt& S2, const gp_Pnt& Center);
};

#endif
