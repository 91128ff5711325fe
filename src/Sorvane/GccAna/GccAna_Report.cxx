/*
 * Describes a solution circle against its arguments. Of() wraps a circle, line or point in one
 * Argument whose kind tells which member counts, and Qualifier(), Tangency() and Parameter()
 * branch on that kind. Radii() and OnSide() work from a qualified argument instead, giving
 * candidate radii and accepting or refusing a centre.
 */
#include <GccAna_Report.hxx>

#include <GccAna_Guard.hxx>
#include <ElCLib.hxx>

#include <cmath>

GccEnt_Position GccAna_Report::Circle(const GccEnt_Position Q, const Standard_Real d, const Standard_Real r,
                                      const Standard_Real R1, const Standard_Real Tol)
{
  if (Q != GccEnt_unqualified)
    return Q;
  // d is the distance between centres and r the solution radius. For R1 = 5, d = 3 with r = 2 is
  // enclosed, d = 8 with r = 3 is outside, and d = 3 with r = 8 falls through to enclosing.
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
  // A centre on the line counts as enclosed, as in OnSide().
  return Side(C, L) < 0.0 ? GccEnt_outside : GccEnt_enclosed;
}

Standard_Real GccAna_Report::Side(const gp_Pnt2d& P, const gp_Lin2d& L)
{
  // Positive means left of the line. The direction is a unit vector, so this is also the signed
  // distance: 4 for (3, 4) against the x axis.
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

GccAna_Report::Argument GccAna_Report::Of(const GccEnt_QualifiedCirc& Q)
{
  GccAna_Guard::CircleOfCircle(Q.Qualifier());
  return Argument{Argument::Circle, Q.Qualified(), gp_Lin2d(), gp_Pnt2d(), Q.Qualifier()};
}

GccAna_Report::Argument GccAna_Report::Of(const GccEnt_QualifiedLin& Q)
{
  GccAna_Guard::Line(Q.Qualifier());
  return Argument{Argument::Line, gp_Circ2d(), Q.Qualified(), gp_Pnt2d(), Q.Qualifier()};
}

GccAna_Report::Argument GccAna_Report::Of(const gp_Pnt2d& P)
{
  return Argument{Argument::Point, gp_Circ2d(), gp_Lin2d(), P, GccEnt_noqualifier};
}

GccEnt_Position GccAna_Report::Qualifier(const Argument& A, const gp_Pnt2d& M, const Standard_Real r,
                                         const Standard_Real Tol)
{
  switch (A.kind)
  {
    case Argument::Circle: return Circle(A.qual, M.Distance(A.circ.Location()), r, A.circ.Radius(), Tol);
    case Argument::Line: return Line(A.qual, M, A.lin);
    default: return GccEnt_noqualifier;
  }
}

gp_Pnt2d GccAna_Report::Tangency(const Argument& A, const gp_Pnt2d& M, const Standard_Real r)
{
  switch (A.kind)
  {
    case Argument::Circle: {
      const gp_XY         v = M.XY() - A.circ.Location().XY();
      const Standard_Real d = v.Modulus();
      const Standard_Real R = A.circ.Radius();
      // Concentric circles give no direction between centres, so +x is taken instead of dividing
      // by zero.
      const gp_XY         u = d > gp::Resolution() ? v / d : gp_XY(1.0, 0.0);
      // When the solution surrounds the argument, they touch on the side away from M. For R = 2 at
      // (0, 0) and r = 5, M = (3, 0) gives (-2, 0), while M = (7, 0) gives (2, 0).
      return gp_Pnt2d(A.circ.Location().XY() + u * (r > R && d < r ? -R : R));
    }
    case Argument::Line: return Foot(M, A.lin);
    default: return A.pnt;
  }
}

Standard_Real GccAna_Report::Parameter(const Argument& A, const gp_Pnt2d& T)
{
  switch (A.kind)
  {
    case Argument::Circle: return ElCLib::Parameter(A.circ, T);
    case Argument::Line: return ElCLib::Parameter(A.lin, T);
    default: return 0.0;
  }
}

// Fills theR with the radii at which a circle centred at distance d touches C, and returns how
// many are valid; theR needs room for two. For R = 5 and d = 3, unqualified gives 8 and 2. As t
// lets d pass R slightly, fabs keeps the radius from going negative.
Standard_Integer GccAna_Report::Radii(const gp_Circ2d& C, const GccEnt_Position Q, const Standard_Real d,
                                      const Standard_Real t, Standard_Real theR[2])
{
  const Standard_Real R = C.Radius();
  switch (Q)
  {
    case GccEnt_enclosed:
      theR[0] = std::fabs(R - d);
      return d - R <= t ? 1 : 0;
    case GccEnt_outside:
      theR[0] = std::fabs(R - d);
      return R - d <= t ? 1 : 0;
    case GccEnt_enclosing: theR[0] = d + R; return 1;
    default:
      theR[0] = d + R;
      theR[1] = std::fabs(d - R);
      return 2;
  }
}

Standard_Boolean GccAna_Report::OnSide(const gp_Lin2d& L, const GccEnt_Position Q, const gp_Pnt2d& M)
{
  const Standard_Real s = Side(M, L);
  // Any other qualifier, enclosing included, accepts no centre.
  return Q == GccEnt_unqualified || (Q == GccEnt_enclosed && s >= 0.0) || (Q == GccEnt_outside && s < 0.0);
}
