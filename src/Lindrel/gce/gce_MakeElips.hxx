// Ellipse of space from an axis system and two radii, or from three points:
// S1, an end of the major axis, S2, a point fixing the minor radius (its
// distance from the major axis), and the centre.
#ifndef gce_MakeElips_HeaderFile
#define gce_MakeElips_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>
#include <gp_Pnt.hxx>

class gce_MakeElips : public gce_MakerResult<gce_Maker, gp_Elips>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The ellipse of position A2.  gce_RadiiOutOfOrder when MinorRadius >
  //! MajorRadius, then gce_RadiusBelowZero when MinorRadius < 0.
  Standard_EXPORT gce_MakeElips(const gp_Ax2& A2, const Standard_Real MajorRadius,
                                const Standard_Real MinorRadius);

  //! Centre Center, major radius |S1 Center| along Center->S1, minor radius
  //! the distance from S2 to the major axis; the Y direction points to S2's
  //! side.  gce_AxisUndefined when S1 is at Center, gce_AxesOutOfOrder when
  //! S2 lies on the major axis or farther from it than the major radius.
  Standard_EXPORT gce_MakeElips(const gp_Pnt& S1, const gp_Pnt& S2, const gp_Pnt& Center);
};

#endif
