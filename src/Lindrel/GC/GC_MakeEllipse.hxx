#ifndef GC_MakeEllipse_HeaderFile
#define GC_MakeEllipse_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_Ellipse.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_Ellipse.
class GC_MakeEllipse : public gce_MakerResult<GC_Maker, Handle(Geom_Ellipse)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GC_MakeEllipse(const gp_Elips& theE);

  //! gce_RadiusBelowZero for a negative minor radius, then gce_AxesOutOfOrder for a major
  //! radius below the minor one.
  Standard_EXPORT GC_MakeEllipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                                 const Standard_Real theMinorRadius);

  //! Major axis from theCenter towards theS1, minor radius the distance of theS2 from it.
  Standard_EXPORT GC_MakeEllipse(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter);
};

#endif
