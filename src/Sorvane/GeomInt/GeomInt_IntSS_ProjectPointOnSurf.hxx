// Orthogonal projection of points onto a surface restricted to a parameter
// rectangle, answering the nearest projection (the first one numbered on
// ties).  Init once, then Perform for any number of points, each followed
// by IsDone before the distance or the parameters are read; these raise
// StdFail_NotDone when the last projection found nothing.
#ifndef GeomInt_IntSS_ProjectPointOnSurf_HeaderFile
#define GeomInt_IntSS_ProjectPointOnSurf_HeaderFile

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>

class GeomInt_IntSS_ProjectPointOnSurf
{
public:
  DEFINE_STANDARD_ALLOC

  GeomInt_IntSS_ProjectPointOnSurf() {}

  GeomInt_IntSS_ProjectPointOnSurf(const GeomInt_IntSS_ProjectPointOnSurf&)            = delete;
  GeomInt_IntSS_ProjectPointOnSurf& operator=(const GeomInt_IntSS_ProjectPointOnSurf&) = delete;

  // theTol is the parametric tolerance of the extrema; a null surface
  // raises Standard_NullObject, an inverted rectangle
  // Standard_ConstructionError (the adaptor's checks).
  Standard_EXPORT void Init(const Handle(Geom_Surface)& theSurf, const Standard_Real theUmin,
                            const Standard_Real theUmax, const Standard_Real theVmin, const Standard_Real theVmax,
                            const Standard_Real theTol = Precision::PConfusion());

  Standard_EXPORT void Perform(const gp_Pnt& thePoint);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_EXPORT Standard_Real LowerDistance() const;
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& theU, Standard_Real& theV) const;

private:
  void FindLowest();

  Standard_Boolean    myIsDone = Standard_False;
  Standard_Integer    myIndex  = 0;
  Extrema_ExtPS       myExtPS;
  GeomAdaptor_Surface myGeomAdaptor;
};

#endif
