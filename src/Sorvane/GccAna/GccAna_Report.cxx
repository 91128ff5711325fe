#include <GccAna_Report.hxx>

#include <cmath>

GccEnt_Position GccAna_Report::Circle(const GccEnt_Position Q, const Standard_Real d, const Standard_Real r,
                                      const Standard_Real R1, const Standard_Real Tol)
{
  if (Q != GccEnt_unqualified)
    return Q;
  if (std::fabs(d + r - R1) <= Tol)
    return GccEnt_enclosed;
  if (std::fabs(d - R1 - r) <= Tol)
    return GccEnt_outside;
  return GccEnt_enclosing;
}

GccEnt_Position GccAna_Report::Line(const GccEnt_Position Q, const gp_Pnt2d& C, const gp_Lin2d& L)
{
  if (Q != GccEnt_unqualified)
    return Q;
  return Side(C, L) < 0.0 ? GccEnt_outside : GccEnt_enclosed;
}

Standard_Real GccAna_Report::Side(const gp_Pnt2d& P, const gp_Lin2d& L)
{
  return L.Direction().XY().Crossed(P.XY() - L.Location().XY());
}

gp_Pnt2d GccAna_Report::Foot(const gp_Pnt2d& P, const gp_Lin2d& L)
{
  const gp_XY& D = L.Direction().XY();
  return gp_Pnt2d(L.Location().XY() + D * D.Dot(P.XY() - L.Location().XY()));
}

gp_Circ2d GccAna_Report::Solution(const gp_Pnt2d& C, const Standard_Real r)
{
  return gp_Circ2d(gp_Ax2d(C, gp_Dir2d(1.0, 0.0)), r);
}
