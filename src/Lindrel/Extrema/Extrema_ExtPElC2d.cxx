/*
 * Computes where a plane point's distance to a line or conic is stationary and stores the results
 * in myResults. Each constructor runs the matching Perform, and each Perform starts with a Reset,
 * so an object can be reused. Line and circle are solved here by vector geometry. The other conics
 * only turn P into coordinates (x, y) of the curve's own frame and leave the root search, range
 * test and done flag to the shared table.
 */
#include <Extrema_ExtPElC2d.hxx>

#include <gp_Dir2d.hxx>

Extrema_ExtPElC2d::Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Lin2d& C, const Standard_Real Tol,
                                     const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC2d::Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Circ2d& C, const Standard_Real Tol,
                                     const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC2d::Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Elips2d& C, const Standard_Real Tol,
                                     const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC2d::Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Hypr2d& C, const Standard_Real Tol,
                                     const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC2d::Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Parab2d& C, const Standard_Real Tol,
                                     const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

void Extrema_ExtPElC2d::Perform(const gp_Pnt2d& P, const gp_Lin2d& C, const Standard_Real Tol,
                                const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_True);
  const gp_Vec2d      D(C.Direction());
  // The direction is a unit vector, so the dot product is itself the line parameter. For a line
  // through (1, 0) along X and P = (4, 3), U = 3, the foot is (4, 0) and the squared distance 9.
  const Standard_Real U = D.Dot(gp_Vec2d(C.Location(), P));
  if (U >= Uinf - Tol && U <= Usup + Tol)
  {
    const gp_Pnt2d Q = C.Location().Translated(D * U);
    myResults.Add(P.SquareDistance(Q), Standard_True, U, Q);
  }
}

void Extrema_ExtPElC2d::Perform(const gp_Pnt2d& P, const gp_Circ2d& C, const Standard_Real Tol,
                                const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Pnt2d& O = C.Location();
  // Without a distinct centre there is no direction to normalise below; the result stays not done.
  if (P.Distance(O) <= Precision::Confusion())
    return;
  myResults.SetDone(Standard_True);

  const Standard_Real R = C.Radius();
  // Points from P to the centre, so Q[0] lies on the far side and Q[1] on P's side, whether P is
  // inside or outside the circle.
  const gp_Vec2d      aD(gp_Dir2d(gp_Vec2d(P, O)));
  gp_Pnt2d            Q[2] = {O.Translated(aD * R), O.Translated(aD * -R)};
  Standard_Real       U[2];
  U[0] = ElCLib::Parameter(C, Q[0]);
  U[1] = U[0] + M_PI;
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    Standard_Real aFirst = Uinf;
    ElCLib::AdjustPeriodic(Uinf, Uinf + 2.0 * M_PI, Precision::PConfusion(), aFirst, U[i]);
    const Standard_Real aGap = U[i] - 2.0 * M_PI - Uinf;
    // An angle within Tol of the period's end is moved to Uinf, and the point is recomputed to
    // match its parameter.
    if (-Tol < aGap && aGap < Tol)
    {
      U[i] = Uinf;
      Q[i] = ElCLib::Value(Uinf, C);
    }
  }
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    if (Uinf - U[i] < Tol && U[i] - Usup < Tol)
      myResults.Add(P.SquareDistance(Q[i]), i == 1, U[i], Q[i]);
  }
}

void Extrema_ExtPElC2d::Perform(const gp_Pnt2d& P, const gp_Elips2d& C, const Standard_Real Tol,
                                const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax22d& aPos = C.Axis();
  // Both tests are needed: from the centre of an ellipse with radii 3 and 2, the axis ends are
  // still four separate extrema.
  if (P.Distance(aPos.Location()) <= Precision::Confusion()
      && std::fabs(C.MajorRadius() - C.MinorRadius()) <= Tol)
    return;
  const gp_Vec2d      OP(aPos.Location(), P);
  const Standard_Real x = OP.Dot(gp_Vec2d(aPos.XDirection()));
  const Standard_Real y = OP.Dot(gp_Vec2d(aPos.YDirection()));
  // The range is passed unwidened; Tol serves only the centre test above.
  myResults.PerformEllipse(P, C, x, y, Standard_False, Uinf, Usup);
}

void Extrema_ExtPElC2d::Perform(const gp_Pnt2d& P, const gp_Hypr2d& C, const Standard_Real Tol,
                                const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax22d&     aPos = C.Axis();
  const gp_Vec2d      OP(aPos.Location(), P);
  const Standard_Real x = OP.Dot(gp_Vec2d(aPos.XDirection()));
  const Standard_Real y = OP.Dot(gp_Vec2d(aPos.YDirection()));
  // Tol goes in as a length, since PerformHyperbola squares it itself.
  myResults.PerformHyperbola(P, C, x, y, Tol, Uinf, Usup);
}

void Extrema_ExtPElC2d::Perform(const gp_Pnt2d& P, const gp_Parab2d& C, const Standard_Real Tol,
                                const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax22d&     aPos = C.Axis();
  const gp_Vec2d      OP(aPos.Location(), P);
  const Standard_Real x = OP.Dot(gp_Vec2d(aPos.XDirection()));
  const Standard_Real y = OP.Dot(gp_Vec2d(aPos.YDirection()));
  // PerformParabola compares squared distances directly, so Tol is squared here: 0.001 becomes
  // 0.000001.
  myResults.PerformParabola(P, C, x, y, Tol * Tol, Uinf, Usup);
}
