// Extrema of the distance between a point and a plane, cylinder, cone,
// sphere or torus, in closed form.
//
// Results are numbered from 1:
//   plane    one result, the foot of the perpendicular;
//   cylinder the nearest point of P's circle, then the opposite point;
//   sphere   the nearest point, then the antipodal farthest one;
//   cone     the feet on the two generatrices of P's meridian plane (one
//            result, the apex itself, when P is within Tol of the apex);
//   torus    (U1, V1), (U1, V1 + pi), (U2, V2), (U2, V2 + pi): the nearest
//            and farthest points of P's meridian circle, then the farthest
//            and nearest of the opposite one.
// Tol is a length.  A point within Tol of the axis of a cylinder, cone or
// torus, within Tol of a sphere's centre or of a meridian-circle centre of
// a torus has infinitely many extrema: the Perform ends not done.  No
// result is compared with a parameter range: that is the caller's.
//
// Queries raise StdFail_NotDone when not done and Standard_OutOfRange for
// an index outside 1..NbExt, both with an empty message.
#ifndef Extrema_ExtPElS_HeaderFile
#define Extrema_ExtPElS_HeaderFile

#include <Extrema_POnSurf.hxx>
#include <Extrema_ResultChecks.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

class Extrema_ExtPElS
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_ExtPElS() noexcept {}

  // Each computes at once by the matching Perform.
  Extrema_ExtPElS(const gp_Pnt& P, const gp_Cylinder& S, const Standard_Real Tol) { Perform(P, S, Tol); }
  Extrema_ExtPElS(const gp_Pnt& P, const gp_Pln& S, const Standard_Real Tol) { Perform(P, S, Tol); }
  Extrema_ExtPElS(const gp_Pnt& P, const gp_Cone& S, const Standard_Real Tol) { Perform(P, S, Tol); }
  Extrema_ExtPElS(const gp_Pnt& P, const gp_Torus& S, const Standard_Real Tol) { Perform(P, S, Tol); }
  Extrema_ExtPElS(const gp_Pnt& P, const gp_Sphere& S, const Standard_Real Tol) { Perform(P, S, Tol); }

  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Cylinder& S, const Standard_Real Tol);
  // Tol plays no part.
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Pln& S, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Cone& S, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Torus& S, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Sphere& S, const Standard_Real Tol);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_Integer NbExt() const
  {
    Extrema_ResultChecks::Done(myIsDone);
    return myNbResults;
  }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    Extrema_ResultChecks::Result(myIsDone, N, myNbResults);
    return myResultSqDist[N - 1];
  }

  const Extrema_POnSurf& Point(const Standard_Integer N) const
  {
    Extrema_ResultChecks::Result(myIsDone, N, myNbResults);
    return myResults[N - 1];
  }

private:
  // A new Perform: not done, no results.
  void reset() noexcept
  {
    myIsDone    = Standard_False;
    myNbResults = 0;
  }

  void add(const gp_Pnt& P, const Standard_Real U, const Standard_Real V, const gp_Pnt& theQ) noexcept
  {
    myResults[myNbResults].SetValues(U, V, theQ);
    myResultSqDist[myNbResults] = P.SquareDistance(theQ);
    ++myNbResults;
  }

  Standard_Boolean myIsDone    = Standard_False;
  Standard_Integer myNbResults = 0;
  Standard_Real    myResultSqDist[4];
  Extrema_POnSurf  myResults[4];
};

#endif
