/*
 * Asks Extrema_ExtPC2d for the curve points at extremal distance from the centre, reduces them to
 * at most two candidates and turns each one that passes the tests into a circle. The constructor
 * does all the work; the queries only read the arrays it filled. A solution has the same index in
 * all five arrays, and the done flag is set as one is stored, so it stays false when every
 * candidate is refused.
 */
#include <Geom2dGcc_Circ2dTanCenGeo.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtPC2d.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>

#include <cfloat>
#include <cmath>

Geom2dGcc_Circ2dTanCenGeo::Geom2dGcc_Circ2dTanCenGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Pcenter,
                                                     const Standard_Real Tolerance)
    : cirsol(1, 2), qualifier1(1, 2), pnttg1sol(1, 2), par1sol(1, 2), pararg1(1, 2)
{
  const Standard_Real       Tol = std::abs(Tolerance);
  const Geom2dAdaptor_Curve C   = Qualified1.Qualified();
  const Standard_Real       f = Geom2dGcc_CurveTool::FirstParameter(C), l = Geom2dGcc_CurveTool::LastParameter(C);
  const Extrema_ExtPC2d     anExt(Pcenter, C, f, l, Tol);
  if (!anExt.IsDone())
    Standard_Failure::Raise("");
  // The nearest and the farthest extremum within the range, when there is
  // one (index 0: none).
  Standard_Integer near = 0, far = 0;
  Standard_Real    sNear = DBL_MAX, sFar = 0.0;
  // Squared distances 4, 9 and 1, all within the range, end with near = 3 and far = 2.
  for (Standard_Integer k = 1; k <= anExt.NbExt(); ++k)
  {
    const Standard_Real s = anExt.SquareDistance(k), u = anExt.Point(k).Parameter();
    if (u < f || u > l)
      continue;
    if (s < sNear)
    {
      sNear = s;
      near  = k;
    }
    // The far == 0 test lets the first extremum in range count even at distance zero, where s >
    // sFar fails.
    if (s > sFar || far == 0)
    {
      sFar = s;
      far  = k;
    }
  }
  // A single extremum is both nearest and farthest; the 0 keeps it from being stored twice.
  const Standard_Integer aCand[2] = {near, far == near ? 0 : far};
  for (const Standard_Integer k : aCand)
  {
    if (k == 0)
      continue;
    const Standard_Real u = anExt.Point(k).Parameter();
    const gp_Pnt2d      Q = anExt.Point(k).Value();
    gp_Pnt2d            P1;
    gp_Vec2d            T;
    Geom2dGcc_CurveTool::D1(C, u, P1, T);
    const gp_Vec2d         V(P1, Pcenter);
    // With the centre on the curve, or a vanishing tangent, there is no direction to compare.
    // Setting c and a to zero avoids the division and the Angle call, and passes the side test for
    // enclosing, enclosed and outside alike.
    const Standard_Boolean aNull = V.Magnitude() < gp::Resolution() || T.Magnitude() < gp::Resolution();
    const Standard_Real    c     = aNull ? 0.0 : V.Dot(T) / (V.Magnitude() * T.Magnitude());
    if (c > 1e-12)
      continue;
    // Signed angle from the radius vector to the tangent: with T = (1, 0) and the centre straight
    // above, V = (0, 1) gives -pi/2, the left side.
    const Standard_Real   a = aNull ? 0.0 : V.Angle(T);
    const GccEnt_Position q = Qualified1.Qualifier();
    if (!(q == GccEnt_unqualified || ((q == GccEnt_enclosing || q == GccEnt_enclosed) && a <= 0.0)
          || (q == GccEnt_outside && a >= 0.0)))
      continue;
    const Standard_Integer n = NbrSol + 1;
    cirsol(n)                = GccAna_Report::Solution(Pcenter, std::sqrt(anExt.SquareDistance(k)));
    qualifier1(n)            = q;
    pnttg1sol(n)             = Q;
    pararg1(n)               = u;
    // Reads the circle stored just above, since the parameter is measured from that circle's own
    // axes.
    par1sol(n)               = ElCLib::CircleParameter(cirsol(n).Position(), Q);
    NbrSol                   = n;
    WellDone                 = Standard_True;
  }
}

gp_Circ2d Geom2dGcc_Circ2dTanCenGeo::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::Index(Index, NbrSol);
  return cirsol(Index);
}

void Geom2dGcc_Circ2dTanCenGeo::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void Geom2dGcc_Circ2dTanCenGeo::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                          gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}
