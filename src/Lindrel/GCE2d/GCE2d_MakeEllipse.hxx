#ifndef GCE2d_MakeEllipse_HeaderFile
#define GCE2d_MakeEllipse_HeaderFile

#include <GCE2d_Maker.hxx>
#include <Geom2d_Ellipse.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds a Geom2d_Ellipse; every test is that of the value maker.
class GCE2d_MakeEllipse : public gce_MakerResult<GCE2d_Maker, Handle(Geom2d_Ellipse)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCE2d_MakeEllipse(const gp_Elips2d& theE);

  //! The ellipse with theMajorAxis as major axis, counter-clockwise when theSense is true.
  Standard_EXPORT GCE2d_MakeEllipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                    const Standard_Real theMinorRadius, const Standard_Boolean theSense);

  Standard_EXPORT GCE2d_MakeEllipse(const gp_Ax22d& theAxis, const Standard_Real theMajorRadius,
                                    const Standard_Real theMinorRadius);

  //! Major axis from theCenter towards theS1, minor radius the distance of theS2 from it.
  Standard_EXPORT GCE2d_MakeEllipse(const gp_Pnt2d& theS1, const gp_Pnt2d& theS2, const gp_Pnt2d& theCenter);
};

#endif
