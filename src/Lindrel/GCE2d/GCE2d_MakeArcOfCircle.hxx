#ifndef GCE2d_MakeArcOfCircle_HeaderFile
#define GCE2d_MakeArcOfCircle_HeaderFile

#include <GCE2d_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

//! Builds an arc of circle as a Geom2d_TrimmedCurve on a Geom2d_Circle.
class GCE2d_MakeArcOfCircle : public GC_TrimmedArc<GCE2d_Maker, Geom2d_TrimmedCurve, Geom2d_Circle>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The arc of theCirc between the angles theAlpha1 and theAlpha2.
  Standard_EXPORT GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const Standard_Real theAlpha1,
                                        const Standard_Real theAlpha2, const Standard_Boolean theSense);

  //! From the parameter of theP on theCirc to the angle theAlpha.
  Standard_EXPORT GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& theP, const Standard_Real theAlpha,
                                        const Standard_Boolean theSense);

  //! From the parameter of theP1 on theCirc to that of theP2.
  Standard_EXPORT GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                        const Standard_Boolean theSense);

  //! The arc from theP1 through theP2 to theP3; the status of the circle through them.
  Standard_EXPORT GCE2d_MakeArcOfCircle(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3);

  //! The arc that leaves theP1 along theV and ends at theP2. gce_CoincidentPoints when theV
  //! lies along the chord; coincident points raise StdFail_NotDone and a null theV
  //! Standard_ConstructionError.
  Standard_EXPORT GCE2d_MakeArcOfCircle(const gp_Pnt2d& theP1, const gp_Vec2d& theV, const gp_Pnt2d& theP2);
};

#endif
