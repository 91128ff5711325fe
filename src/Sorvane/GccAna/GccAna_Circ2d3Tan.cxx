#include <GccAna_Circ2d3Tan.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <StdFail_NotDone.hxx>
#include <math_DirectPolynomialRoots.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Ways of touching circles 1, 2, 3: false from inside or enclosing it (the
// centre at |r - Ri|), true from outside (at r + Ri).
const bool THE_WAYS[8][3] = {{false, false, false}, {true, false, false}, {false, true, false},
                             {false, false, true},  {true, true, false},  {true, false, true},
                             {false, true, true},   {true, true, true}};

struct Centre
{
  Standard_Real x, y, r;
};

// The circles (x, y, r) with |(x, y) - ci|^2 = (r + ti)^2 for i = 1, 2, 3:
// the differences of the equations are two planes in (x, y, r), cut along
// a line that the first equation meets in at most two points.  Aligned
// centres need no special treatment.
Standard_Integer solve(const gp_XY c[3], const Standard_Real t[3], const Standard_Real Tol, Centre theSol[2])
{
  Standard_Real n[2][3], e[2];
  for (int j = 0; j < 2; ++j)
  {
    const gp_XY& cj = c[j + 1];
    n[j][0]         = 2.0 * (cj.X() - c[0].X());
    n[j][1]         = 2.0 * (cj.Y() - c[0].Y());
    n[j][2]         = 2.0 * (t[j + 1] - t[0]);
    e[j]            = cj.SquareModulus() - c[0].SquareModulus() - (t[j + 1] * t[j + 1] - t[0] * t[0]);
  }
  // Direction of the line of the two planes, and its point nearest to the
  // origin of (x, y, r).
  const Standard_Real v[3] = {n[0][1] * n[1][2] - n[0][2] * n[1][1], n[0][2] * n[1][0] - n[0][0] * n[1][2],
                              n[0][0] * n[1][1] - n[0][1] * n[1][0]};
  const Standard_Real g00 = n[0][0] * n[0][0] + n[0][1] * n[0][1] + n[0][2] * n[0][2];
  const Standard_Real g11 = n[1][0] * n[1][0] + n[1][1] * n[1][1] + n[1][2] * n[1][2];
  const Standard_Real g01 = n[0][0] * n[1][0] + n[0][1] * n[1][1] + n[0][2] * n[1][2];
  const Standard_Real det = g00 * g11 - g01 * g01;
  if (det <= 1.0e-24 * g00 * g11 || det == 0.0)
    return 0;
  const Standard_Real w0 = (g11 * e[0] - g01 * e[1]) / det, w1 = (g00 * e[1] - g01 * e[0]) / det;
  Standard_Real       p[3];
  for (int i = 0; i < 3; ++i)
    p[i] = n[0][i] * w0 + n[1][i] * w1;

  // First equation along the line p + s v.
  const Standard_Real px = p[0] - c[0].X(), py = p[1] - c[0].Y(), pr = p[2] + t[0];
  const Standard_Real A = v[0] * v[0] + v[1] * v[1] - v[2] * v[2];
  const Standard_Real B = 2.0 * (px * v[0] + py * v[1] - pr * v[2]);
  const Standard_Real C = px * px + py * py - pr * pr;
  Standard_Real       s[2];
  Standard_Integer    ns = 0;
  const math_DirectPolynomialRoots Roots(A, B, C);
  if (Roots.IsDone() && !Roots.HasInfiniteRoots())
    for (Standard_Integer k = 1; k <= Roots.NbSolutions() && ns < 2; ++k)
      s[ns++] = Roots.Value(k);
  if (ns == 0 && A != 0.0)
  {
    // Touching loci: a double root lost to rounding, kept when the first
    // equation holds there within what a move of Tol changes in it.
    const Standard_Real s0 = -B / (2.0 * A);
    const Standard_Real fx = px + s0 * v[0], fy = py + s0 * v[1], fr = pr + s0 * v[2];
    if (std::fabs(fx * fx + fy * fy - fr * fr) <= 2.0 * Tol * (std::fabs(fx) + std::fabs(fy) + std::fabs(fr)))
      s[ns++] = s0;
  }
  for (Standard_Integer k = 0; k < ns; ++k)
    theSol[k] = Centre{p[0] + s[k] * v[0], p[1] + s[k] * v[1], p[2] + s[k] * v[2]};
  return ns;
}
} // namespace

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                     const GccEnt_QualifiedCirc& Qualified3, const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), cirsol(1, 16),
      qualifier{GccEnt_Array1OfPosition(1, 16), GccEnt_Array1OfPosition(1, 16), GccEnt_Array1OfPosition(1, 16)},
      TheSame{TColStd_Array1OfInteger(1, 16), TColStd_Array1OfInteger(1, 16), TColStd_Array1OfInteger(1, 16)},
      pnttgsol{TColgp_Array1OfPnt2d(1, 16), TColgp_Array1OfPnt2d(1, 16), TColgp_Array1OfPnt2d(1, 16)},
      parsol{TColStd_Array1OfReal(1, 16), TColStd_Array1OfReal(1, 16), TColStd_Array1OfReal(1, 16)},
      pararg{TColStd_Array1OfReal(1, 16), TColStd_Array1OfReal(1, 16), TColStd_Array1OfReal(1, 16)}
{
  const GccEnt_QualifiedCirc* Q[3] = {&Qualified1, &Qualified2, &Qualified3};
  for (const GccEnt_QualifiedCirc* q : Q)
    GccAna_Guard::CircleOfCircle(q->Qualifier());
  // A negative tolerance counts by its size.
  const Standard_Real Tol = std::fabs(Tolerance);
  gp_Circ2d           Circ[3];
  gp_XY               c[3];
  Standard_Real       R[3];
  for (int i = 0; i < 3; ++i)
  {
    Circ[i] = Q[i]->Qualified();
    c[i]    = Circ[i].Location().XY();
    R[i]    = Circ[i].Radius();
  }
  const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pr : pairs)
    if (std::fabs(R[pr[0]] - R[pr[1]]) <= Tol && (c[pr[0]] - c[pr[1]]).Modulus() <= Tol)
      return;
  if (std::fabs((c[0] - c[1]).Crossed(c[0] - c[2])) <= Tol)
  {
    // Aligned circles that all touch at one point.
    bool In[3], Ex[3];
    for (int k = 0; k < 3; ++k)
    {
      const int           i = pairs[k][0], j = pairs[k][1];
      const Standard_Real d = (c[i] - c[j]).Modulus();
      In[k]                 = std::fabs(std::fabs(R[i] - R[j]) - d) <= Tol;
      Ex[k]                 = std::fabs(R[i] + R[j] - d) <= Tol;
    }
    if ((In[0] && In[1] && In[2]) || (In[0] && !In[1] && Ex[1] && Ex[2])
        || (!In[0] && Ex[0] && In[2] && Ex[1] && !(In[1] && Ex[2])))
      return;
  }

  for (const auto& way : THE_WAYS)
  {
    bool admitted = true;
    for (int i = 0; i < 3; ++i)
      admitted = admitted && !(Q[i]->IsOutside() && !way[i]) && !((Q[i]->IsEnclosed() || Q[i]->IsEnclosing()) && way[i]);
    if (!admitted)
      continue;
    Standard_Real t[3];
    for (int i = 0; i < 3; ++i)
      t[i] = way[i] ? R[i] : -R[i];
    Centre                 sol[2];
    const Standard_Integer ns = solve(c, t, Tol, sol);
    std::sort(sol, sol + ns, [](const Centre& a, const Centre& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    for (Standard_Integer k = 0; k < ns; ++k)
    {
      const Standard_Real r = sol[k].r;
      if (r <= Tol)
        continue;
      bool fits = true;
      for (int i = 0; i < 3; ++i)
        fits = fits && !(Q[i]->IsEnclosed() && r > R[i]) && !(Q[i]->IsEnclosing() && R[i] > r);
      if (!fits)
        continue;
      ++NbrSol;
      const gp_Pnt2d C(sol[k].x, sol[k].y);
      cirsol(NbrSol) = GccAna_Report::Solution(C, r);
      for (int i = 0; i < 3; ++i)
      {
        const Standard_Real d = C.XY().Subtracted(c[i]).Modulus();
        qualifier[i](NbrSol)  = GccAna_Report::Circle(Q[i]->Qualifier(), d, r, R[i], Tol);
        if (d <= Tol)
        {
          TheSame[i](NbrSol) = 1;
          continue;
        }
        TheSame[i](NbrSol) = 0;
        const gp_XY    u = gp_Dir2d(way[i] || r > R[i] ? c[i] - C.XY() : C.XY() - c[i]).XY();
        const gp_Pnt2d T(C.XY() + u * r);
        pnttgsol[i](NbrSol) = T;
        parsol[i](NbrSol)   = ElCLib::Parameter(cirsol(NbrSol), T);
        pararg[i](NbrSol)   = ElCLib::Parameter(Circ[i], T);
      }
    }
  }
  WellDone = Standard_True;
}

gp_Circ2d GccAna_Circ2d3Tan::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return cirsol(Index);
}

void GccAna_Circ2d3Tan::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                       GccEnt_Position& Qualif2, GccEnt_Position& Qualif3) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier[0](Index);
  Qualif2 = qualifier[1](Index);
  Qualif3 = qualifier[2](Index);
}

void GccAna_Circ2d3Tan::tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                                 Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  if (TheSame[k](Index) != 0)
    StdFail_NotDone::Raise("");
  ParSol = parsol[k](Index);
  ParArg = pararg[k](Index);
  PntSol = pnttgsol[k](Index);
}

void GccAna_Circ2d3Tan::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                  gp_Pnt2d& PntSol) const
{
  tangency(0, Index, ParSol, ParArg, PntSol);
}

void GccAna_Circ2d3Tan::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                  gp_Pnt2d& PntSol) const
{
  tangency(1, Index, ParSol, ParArg, PntSol);
}

void GccAna_Circ2d3Tan::Tangency3(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                  gp_Pnt2d& PntSol) const
{
  tangency(2, Index, ParSol, ParArg, PntSol);
}

Standard_Boolean GccAna_Circ2d3Tan::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame[0](Index) != 0;
}

Standard_Boolean GccAna_Circ2d3Tan::IsTheSame2(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame[1](Index) != 0;
}

Standard_Boolean GccAna_Circ2d3Tan::IsTheSame3(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame[2](Index) != 0;
}
