#ifndef GC_MakeArcOfCircle_HeaderFile
#define GC_MakeArcOfCircle_HeaderFile

#include <GC_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! Builds an arc of circle as a Geom_TrimmedCurve on a Geom_Circle.
class GC_MakeArcOfCircle : public GC_TrimmedArc<GC_Maker, Geom_TrimmedCurve, Geom_Circle>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The arc of theCirc between the angles theAlpha1 and theAlpha2.
  Standard_EXPORT GC_MakeArcOfCircle(const gp_Circ& theCirc, const Standard_Real theAlpha1,
                                     const Standard_Real theAlpha2, const Standard_Boolean theSense);

  //! From the parameter of theP on theCirc to the angle theAlpha.
  Standard_EXPORT GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP, const Standard_Real theAlpha,
                                     const Standard_Boolean theSense);

  //! From the parameter of theP1 on theCirc to that of theP2.
  Standard_EXPORT GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                     const Standard_Boolean theSense);

  //! The arc from theP1 through theP2 to theP3; the status of the circle through them.
  Standard_EXPORT GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);

  //! The arc that leaves theP1 along theV and ends at theP2. Coincident points give the
  //! status of the line through them; a null theV, or a theV along the chord, raises
  //! Standard_ConstructionError.
  Standard_EXPORT GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Vec& theV, const gp_Pnt& theP2);
};

#endif
