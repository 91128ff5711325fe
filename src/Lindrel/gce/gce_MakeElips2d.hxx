// Ellipse of the plane from a major axis or an axis system and two radii, or
// from three points: S1, an end of the major axis, S2, a point fixing the
// minor radius (its distance from the major axis), and the centre.
#ifndef gce_MakeElips2d_HeaderFile
#define gce_MakeElips2d_HeaderFile

#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Pnt2d.hxx>

class gce_MakeElips2d : public gce_MakerResult<gce_Maker, gp_Elips2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The ellipse whose major axis is MajorAxis, counter-clockwise when Sense
  //! is true.  gce_RadiusBelowZero when MajorRadius < 0, then
  //! gce_RadiiOutOfOrder when MinorRadius > MajorRadius; a negative
  //! MinorRadius that passes both raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeElips2d(const gp_Ax2d& MajorAxis, const Standard_Real MajorRadius,
                                  const Standard_Real MinorRadius, const Standard_Boolean Sense = Standard_True);

  //! The ellipse of position A; the same tests.
  Standard_EXPORT gce_MakeElips2d(const gp_Ax22d& A, const Standard_Real MajorRadius,
                                  const Standard_Real MinorRadius);

  //! Centre Center, X towards S1, Y on S2's side.  gce_AxesOutOfOrder when S2
  //! is farther from the major axis than S1 from the centre, then
  //! gce_AxisUndefined when S2 lies on the major axis.  S1 or S2 at Center
  //! raises Standard_ConstructionError.
  Standard_EXPORT gce_MakeElips2d(const gp_Pnt2d& S1, const gp_Pnt2d& S2, const gp_Pnt2d& Center);
};

#endif
