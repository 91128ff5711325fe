// A start point of the implicit walking inside the domain of a parametric
// surface: the 3D point, its (U, V) and the tangent direction in 3D and in
// the parameter plane.  All members are zero by default.
#ifndef IntSurf_InteriorPoint_HeaderFile
#define IntSurf_InteriorPoint_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class IntSurf_InteriorPoint
{
public:
  DEFINE_STANDARD_ALLOC

  IntSurf_InteriorPoint() noexcept
      : point(0.0, 0.0, 0.0), paramu(0.0), paramv(0.0), direc(0.0, 0.0, 0.0), direc2d(0.0, 0.0)
  {
  }

  IntSurf_InteriorPoint(const gp_Pnt& P, const Standard_Real U, const Standard_Real V, const gp_Vec& Direc,
                        const gp_Vec2d& Direc2d) noexcept
      : point(P), paramu(U), paramv(V), direc(Direc), direc2d(Direc2d)
  {
  }

  void SetValue(const gp_Pnt& P, const Standard_Real U, const Standard_Real V, const gp_Vec& Direc,
                const gp_Vec2d& Direc2d) noexcept
  {
    point   = P;
    paramu  = U;
    paramv  = V;
    direc   = Direc;
    direc2d = Direc2d;
  }

  const gp_Pnt& Value() const noexcept { return point; }

  void Parameters(Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = paramu;
    V = paramv;
  }

  Standard_Real UParameter() const noexcept { return paramu; }
  Standard_Real VParameter() const noexcept { return paramv; }

  const gp_Vec&   Direction() const noexcept { return direc; }
  const gp_Vec2d& Direction2d() const noexcept { return direc2d; }

private:
  gp_Pnt        point;
  Standard_Real paramu;
  Standard_Real paramv;
  gp_Vec        direc;
  gp_Vec2d      direc2d;
};

#endif
