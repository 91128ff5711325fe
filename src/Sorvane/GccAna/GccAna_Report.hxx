// How a solution circle stands to an argument, as the solvers report it,
// and where it touches a line.
#ifndef GccAna_Report_HeaderFile
#define GccAna_Report_HeaderFile

#include <GccEnt_Position.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

class GccAna_Report
{
public:
  // The qualifier of a circle argument of radius R1 for a solution of
  // radius r whose centre is at distance d from the argument's centre: the
  // argument's own Q when qualified; otherwise enclosed when d + r = R1,
  // outside when d = R1 + r (both within Tol), enclosing else.
  Standard_EXPORT static GccEnt_Position Circle(const GccEnt_Position Q, const Standard_Real d,
                                                const Standard_Real r, const Standard_Real R1,
                                                const Standard_Real Tol);
  // The qualifier of a line argument for a solution centred at C: its own
  // when qualified; otherwise enclosed on (or on) the left-hand side,
  // outside on the right-hand side.
  Standard_EXPORT static GccEnt_Position Line(const GccEnt_Position Q, const gp_Pnt2d& C, const gp_Lin2d& L);
  // Signed distance of P from L, positive on its left-hand side.
  Standard_EXPORT static Standard_Real Side(const gp_Pnt2d& P, const gp_Lin2d& L);
  // The foot of P on L.
  Standard_EXPORT static gp_Pnt2d Foot(const gp_Pnt2d& P, const gp_Lin2d& L);
  // The solution circle of centre C and radius r, on the x direction with
  // the direct sense.
  Standard_EXPORT static gp_Circ2d Solution(const gp_Pnt2d& C, const Standard_Real r);
};

#endif
