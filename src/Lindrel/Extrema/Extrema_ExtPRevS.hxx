// Extrema of the distance between a point and a surface of revolution
// (a basis curve C(v) turned by the angle u about an axis).
//
// When the basis curve is a line or a conic lying in a plane that contains
// the axis, the point is turned into the curve's half-plane and the
// point/curve extrema there and in the opposite half-plane give the
// results (at most eight), each turned back.  Every other surface goes to
// the sampling solver on a 32 x 32 grid, 32 x 100 when the basis curve
// ends on the axis.
//
// U of a closed-form result is not normalised (it lies in (-pi, 3 pi]) and
// is not compared with any u range; V always lies in [Vmin, Vsup].
//
// Queries raise StdFail_NotDone when not done and Standard_OutOfRange for
// an index outside 1..NbExt, both with an empty message.
#ifndef Extrema_ExtPRevS_HeaderFile
#define Extrema_ExtPRevS_HeaderFile

#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_RevolutionProfile.hxx>
#include <Extrema_SweptSurfaceResults.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Transient.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(Extrema_ExtPRevS, Standard_Transient)

class Extrema_ExtPRevS : public Standard_Transient
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_ExtPRevS();

  Standard_EXPORT Extrema_ExtPRevS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfRevolution)& S,
                                   const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                   const Standard_Real Vsup, const Standard_Real TolU, const Standard_Real TolV);

  // On the whole surface.
  Standard_EXPORT Extrema_ExtPRevS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfRevolution)& S,
                                   const Standard_Real TolU, const Standard_Real TolV);

  // The position of the curve's plane and the choice of road are kept when
  // S is the surface already held.
  Standard_EXPORT void Initialize(const Handle(Adaptor3d_HSurfaceOfRevolution)& S, const Standard_Real Umin,
                                  const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                  const Standard_Real TolU, const Standard_Real TolV);

  Standard_EXPORT void Perform(const gp_Pnt& P);

  Standard_Boolean IsDone() const noexcept { return myResults.IsDone(); }

  Standard_Integer NbExt() const { return myResults.NbExt(); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return myResults.SquareDistance(N); }

  const Extrema_POnSurf& Point(const Standard_Integer N) const { return myResults.Point(N); }

  DEFINE_STANDARD_RTTI(Extrema_ExtPRevS)

private:
  // On the sampling road, the feet found on the profile, which the
  // sampling grid can miss between its lines.
  void addProfileFeet(const gp_Pnt& P);

  Handle(Adaptor3d_HSurfaceOfRevolution)          mySurface;
  Handle(Adaptor3d_HCurve)                        myBasis;
  Standard_Real                                   myUMin, myUMax, myParTolU;
  Standard_Real                                   myVMin, myVMax, myParTolV;
  Extrema_RevolutionProfile                       myProfile;
  gp_Ax2                                          myCurvePlaneFrame;
  Extrema_SweptSurfaceResults<8>                  myResults;
};

#endif
