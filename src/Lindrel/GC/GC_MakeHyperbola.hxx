#ifndef GC_MakeHyperbola_HeaderFile
#define GC_MakeHyperbola_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_Hyperbola.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax2.hxx>
#include <gp_Hypr.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_Hyperbola.
class GC_MakeHyperbola : public gce_MakerResult<GC_Maker, Handle(Geom_Hyperbola)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GC_MakeHyperbola(const gp_Hypr& theH);

  //! gce_RadiusBelowZero when either radius is negative; the radii are not compared.
  Standard_EXPORT GC_MakeHyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius);

  //! Major axis from theCenter towards theS1, minor radius the distance of theS2 from it.
  Standard_EXPORT GC_MakeHyperbola(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter);
};

#endif
