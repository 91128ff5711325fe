// A point found by a surface extremum solver: the two surface parameters
// and the point the solver associates with them.  A plain value: the point
// is stored as given and never re-evaluated on the surface.
//
// A default record has both parameters and all three coordinates at
// Precision::Infinite(), so an unset result is recognisably far away.
#ifndef Extrema_POnSurf_HeaderFile
#define Extrema_POnSurf_HeaderFile

#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

class Extrema_POnSurf
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_POnSurf() noexcept
      : myU(Precision::Infinite()), myV(Precision::Infinite()),
        myP(Precision::Infinite(), Precision::Infinite(), Precision::Infinite())
  {
  }

  Extrema_POnSurf(const Standard_Real U, const Standard_Real V, const gp_Pnt& P) noexcept
      : myU(U), myV(V), myP(P)
  {
  }

  // Replaces the parameters and the point.
  void SetValues(const Standard_Real U, const Standard_Real V, const gp_Pnt& P) noexcept
  {
    myU = U;
    myV = V;
    myP = P;
  }

  const gp_Pnt& Pnt() const noexcept { return myP; }

  void Parameters(Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = myU;
    V = myV;
  }

  // The same queries under the names the callers of the other libraries use.
  const gp_Pnt& Value() const noexcept { return myP; }

  void Parameter(Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = myU;
    V = myV;
  }

private:
  Standard_Real myU;
  Standard_Real myV;
  gp_Pnt        myP;
};

#endif
