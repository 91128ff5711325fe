// An evaluator of a surface pair whose new points cannot be fitted (not a
// number), with the parameters left constant so that the denser lines of
// the approximation pass the fold test.
#ifndef GeomInt_UnusableEvaluator_HeaderFile
#define GeomInt_UnusableEvaluator_HeaderFile

#include <ApproxInt_SvSurfaces.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

class UnusableEvaluator : public ApproxInt_SvSurfaces
{
public:
  Standard_Boolean Compute(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2, gp_Pnt& P,
                           gp_Vec& Tg, gp_Vec2d& T1, gp_Vec2d& T2) override
  {
    U1 = V1 = U2 = V2 = 0.5;
    const double aNaN = std::nan("");
    P                 = gp_Pnt(aNaN, aNaN, aNaN);
    Tg                = gp_Vec(1, 0, 0);
    T1 = T2 = gp_Vec2d(1, 0);
    return Standard_True;
  }
  void Pnt(const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real, gp_Pnt& P) override
  {
    P = gp_Pnt(0, 0, 0);
  }
  Standard_Boolean Tangency(const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real,
                            gp_Vec&) override
  {
    return Standard_False;
  }
  Standard_Boolean TangencyOnSurf1(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d&) override
  {
    return Standard_False;
  }
  Standard_Boolean TangencyOnSurf2(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d&) override
  {
    return Standard_False;
  }
};

#endif
