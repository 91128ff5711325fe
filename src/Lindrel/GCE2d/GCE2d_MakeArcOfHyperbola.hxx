#ifndef GCE2d_MakeArcOfHyperbola_HeaderFile
#define GCE2d_MakeArcOfHyperbola_HeaderFile

#include <GCE2d_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds an arc of hyperbola as a Geom2d_TrimmedCurve on a Geom2d_Hyperbola. Checks nothing.
class GCE2d_MakeArcOfHyperbola : public GC_TrimmedArc<GCE2d_Maker, Geom2d_TrimmedCurve, Geom2d_Hyperbola>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The arc between the parameters theAlpha1 and theAlpha2.
  Standard_EXPORT GCE2d_MakeArcOfHyperbola(const gp_Hypr2d& theC, const Standard_Real theAlpha1,
                                           const Standard_Real theAlpha2, const Standard_Boolean theSense);

  //! From the parameter of theP to theAlpha.
  Standard_EXPORT GCE2d_MakeArcOfHyperbola(const gp_Hypr2d& theC, const gp_Pnt2d& theP, const Standard_Real theAlpha,
                                           const Standard_Boolean theSense);

  //! From the parameter of theP1 to that of theP2.
  Standard_EXPORT GCE2d_MakeArcOfHyperbola(const gp_Hypr2d& theC, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                           const Standard_Boolean theSense);
};

#endif
