// How a solution circle stands to an argument, as the solvers report it,
// and where it touches a line.
#ifndef GccAna_Report_HeaderFile
#define GccAna_Report_HeaderFile

#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

class GccAna_Report
{
public:
  // A tangency argument: a circle, a line or a point, with its qualifier
  // (4 for a point).
  struct Argument
  {
    enum Kind
    {
      Circle,
      Line,
      Point
    } kind;
    gp_Circ2d       circ;
    gp_Lin2d        lin;
    gp_Pnt2d        pnt;
    GccEnt_Position qual;
  };
  // Arguments checked for their qualifier (GccEnt_BadQualifier).
  Standard_EXPORT static Argument Of(const GccEnt_QualifiedCirc& Q);
  Standard_EXPORT static Argument Of(const GccEnt_QualifiedLin& Q);
  Standard_EXPORT static Argument Of(const gp_Pnt2d& P);
  // The qualifier reported for the solution (M, r), and the point where it
  // touches the argument (towards M on a circle, or away from M when the
  // solution encloses it; the foot of M on a line; the point itself).
  Standard_EXPORT static GccEnt_Position Qualifier(const Argument& A, const gp_Pnt2d& M, const Standard_Real r,
                                                   const Standard_Real Tol);
  Standard_EXPORT static gp_Pnt2d Tangency(const Argument& A, const gp_Pnt2d& M, const Standard_Real r);
  // The parameter of T on the argument (0 on a point).
  Standard_EXPORT static Standard_Real Parameter(const Argument& A, const gp_Pnt2d& T);
  // Radii of the circles centred at distance d from the centre of C that
  // touch C as Q asks; the enclosed and outside ones only for a centre
  // inside (outside) C within t.  Unqualified: d + R, then |d - R|.
  Standard_EXPORT static Standard_Integer Radii(const gp_Circ2d& C, const GccEnt_Position Q, const Standard_Real d,
                                                const Standard_Real t, Standard_Real theR[2]);
  // Whether M lies on the side of L that Q asks (enclosed: left, or on it;
  // outside: strictly right).
  Standard_EXPORT static Standard_Boolean OnSide(const gp_Lin2d& L, const GccEnt_Position Q, const gp_Pnt2d& M);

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
