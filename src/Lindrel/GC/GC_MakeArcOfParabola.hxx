#ifndef GC_MakeArcOfParabola_HeaderFile
#define GC_MakeArcOfParabola_HeaderFile

#include <GC_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Parab.hxx>
#include <gp_Pnt.hxx>

//! Builds an arc of parabola as a Geom_TrimmedCurve on a Geom_Parabola. Checks nothing.
class GC_MakeArcOfParabola : public GC_TrimmedArc<GC_Maker, Geom_TrimmedCurve, Geom_Parabola>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The arc between the parameters theAlpha1 and theAlpha2.
  Standard_EXPORT GC_MakeArcOfParabola(const gp_Parab& theC, const Standard_Real theAlpha1,
                                       const Standard_Real theAlpha2, const Standard_Boolean theSense);

  //! From the parameter of theP to theAlpha.
  Standard_EXPORT GC_MakeArcOfParabola(const gp_Parab& theC, const gp_Pnt& theP, const Standard_Real theAlpha,
                                       const Standard_Boolean theSense);

  //! From the parameter of theP1 to that of theP2.
  Standard_EXPORT GC_MakeArcOfParabola(const gp_Parab& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                       const Standard_Boolean theSense);
};

#endif
