// Extrema of the distance between a point and a surface of linear
// extrusion S(u, v) = C(u) + v D within a (u, v) box.
//
// When the basis curve is a line or a conic and D does not lie in the
// plane of the curve's frame (a conic's own plane, the plane normal to a
// line), the point is projected along D onto that plane and the point/curve
// extrema there give the results: lifted directly when D is normal to the
// plane, refined by a root finder on the surface inside the box otherwise.
// Every other surface goes to the sampling solver on a 32 x 32 grid.  At
// most four results are stored on the closed-form road.
//
// Queries raise StdFail_NotDone when not done and Standard_OutOfRange for
// an index outside 1..NbExt, both with an empty message.
#ifndef Extrema_ExtPExtS_HeaderFile
#define Extrema_ExtPExtS_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <Extrema_FuncExtPS.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_SweptSurfaceResults.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Transient.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(Extrema_ExtPExtS, Standard_Transient)

class Extrema_ExtPExtS : public Standard_Transient
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_ExtPExtS();

  Standard_EXPORT Extrema_ExtPExtS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S,
                                   const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                   const Standard_Real Vsup, const Standard_Real TolU, const Standard_Real TolV);

  // On the whole surface.
  Standard_EXPORT Extrema_ExtPExtS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S,
                                   const Standard_Real TolU, const Standard_Real TolV);

  Standard_EXPORT void Initialize(const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S, const Standard_Real Umin,
                                  const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                  const Standard_Real TolU, const Standard_Real TolV);

  Standard_EXPORT void Perform(const gp_Pnt& P);

  Standard_Boolean IsDone() const noexcept { return myResults.IsDone(); }

  Standard_Integer NbExt() const { return myResults.NbExt(); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return myResults.SquareDistance(N); }

  const Extrema_POnSurf& Point(const Standard_Integer N) const { return myResults.Point(N); }

  DEFINE_STANDARD_RTTI(Extrema_ExtPExtS)

private:
  // Walks U along the basis curve, a thirtieth of the u range at a time,
  // towards a local extremum of the distance from P to the generatrix
  // through C(U); SectionFrame is the plane through P normal to D.
  void MakePreciser(Standard_Real& U, const gp_Pnt& P, const Standard_Boolean IsMin,
                    const gp_Ax2& SectionFrame) const;

  // The squared distance from P to the generatrix through C(U).
  Standard_Real generatrixSqDist(const Standard_Real U, const gp_Pnt& P, const gp_Ax2& SectionFrame) const;

  // C(U) by the closed form of the line or conic.
  gp_Pnt curveValue(const Standard_Real U) const;

  Standard_Real                              myUMin, myUMax, myParTolU;
  Standard_Real                              myVMin, myVMax, myParTolV;
  Extrema_FuncExtPS                          myFunc;
  Handle(Adaptor3d_HCurve)                   myBasisCurve;
  Handle(Adaptor3d_HSurfaceOfLinearExtrusion) mySurface;
  gp_Vec                                     myExtrusionDir;
  gp_Ax2                                     myCurvePlaneFrame;
  Extrema_SweptSurfaceResults<4>             myResults;
};

#endif
