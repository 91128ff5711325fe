/*
 * Finds the points of a line or conic where the distance to a given point is stationary, within a
 * parameter range. Each constructor hands over to the matching Perform, which resets myResults
 * before filling it. The line and the circle are solved here; for the other conics the point is
 * reduced to two coordinates in the curve's plane and myResults does the solving. Some cases
 * return before any solving, so done has to be asked before the results are used.
 */
#include <Extrema_ExtPElC.hxx>

#include <gp_Dir.hxx>

#include <cfloat>

namespace
{
// The projection of P on the plane of a conic placed at Pos, as the vector
// from the conic's centre.
gp_Vec projectedVector(const gp_Pnt& P, const gp_Ax2& Pos)
{
  const gp_Vec OP(Pos.Location(), P);
  const gp_Vec N(Pos.Direction());
  // Dropping the height is harmless for finding parameters: it adds the same constant to every
  // squared distance. With the conic in the XY plane at the origin, (3, 4, 5) gives (3, 4, 0).
  return OP - N * OP.Dot(N);
}
} // namespace

Extrema_ExtPElC::Extrema_ExtPElC(const gp_Pnt& P, const gp_Lin& C, const Standard_Real Tol,
                                 const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC::Extrema_ExtPElC(const gp_Pnt& P, const gp_Circ& C, const Standard_Real Tol,
                                 const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC::Extrema_ExtPElC(const gp_Pnt& P, const gp_Elips& C, const Standard_Real Tol,
                                 const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC::Extrema_ExtPElC(const gp_Pnt& P, const gp_Hypr& C, const Standard_Real Tol,
                                 const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

Extrema_ExtPElC::Extrema_ExtPElC(const gp_Pnt& P, const gp_Parab& C, const Standard_Real Tol,
                                 const Standard_Real Uinf, const Standard_Real Usup)
{
  Perform(P, C, Tol, Uinf, Usup);
}

void Extrema_ExtPElC::Perform(const gp_Pnt& P, const gp_Lin& C, const Standard_Real Tol,
                              const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Vec        D(C.Direction());
  const Standard_Real U = D.Dot(gp_Vec(C.Location(), P));
  // D has unit length, so U and Tol are both lengths. A foot outside the range skips SetDone. For
  // the X axis and P = (3, 4, 0), U is 3 and the squared distance 16.
  if (U >= Uinf - Tol && U <= Usup + Tol)
  {
    const gp_Pnt Q = C.Location().Translated(D * U);
    myResults.Add(P.SquareDistance(Q), Standard_True, U, Q);
    myResults.SetDone(Standard_True);
  }
}

void Extrema_ExtPElC::Perform(const gp_Pnt& P, const gp_Circ& C, const Standard_Real Tol,
                              const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax2& aPos = C.Position();
  const gp_Vec  OPp  = projectedVector(P, aPos);
  // On the axis all circle points are equally far, and gp_Dir below cannot be built from a null
  // vector.
  if (OPp.Magnitude() < Tol)
    return;

  Standard_Real       U[2];
  const Standard_Real anAng = Precision::Angular();
  U[0]                      = aPos.XDirection().AngleWithRef(gp_Dir(OPp), aPos.Direction());
  // Snaps an angle next to either end of [-pi, pi] onto it, so rounding does not blur the seam.
  if (anAng > U[0] + M_PI)
    U[0] = -M_PI;
  else if (U[0] - M_PI > -anAng)
    U[0] = M_PI;
  // The nearest point comes first and the farthest lies opposite; the i == 0 flag below relies on
  // this order.
  U[1] = U[0] + M_PI;

  const Standard_Real R    = C.Radius();
  // Turns the length tolerance into an angle: Tol 1e-7 on radius 10 gives 1e-8.
  const Standard_Real TolU = R > DBL_MIN ? Tol / R : Precision::Infinite();
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    Standard_Real aFirst = Uinf;
    // Brings the angle into the turn that starts at Uinf: with Uinf = 0, -pi/2 becomes 3pi/2. The
    // call also adjusts its first parameter, hence the throwaway copy.
    ElCLib::AdjustPeriodic(Uinf, Uinf + 2.0 * M_PI, TolU, aFirst, U[i]);
    // An angle one full turn past Uinf is the start point itself; left there, an arc such as [0,
    // pi/2] would lose it.
    const Standard_Real aGap = U[i] - 2.0 * M_PI - Uinf;
    if (-TolU < aGap && aGap < TolU)
      U[i] = Uinf;
  }
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    if (Uinf - U[i] < TolU && U[i] - Usup < TolU)
    {
      const gp_Pnt Q = ElCLib::Value(U[i], C);
      myResults.Add(P.SquareDistance(Q), i == 0, U[i], Q);
    }
  }
  // Done even when neither point falls in the range, unlike the line.
  myResults.SetDone(Standard_True);
}

void Extrema_ExtPElC::Perform(const gp_Pnt& P, const gp_Elips& C, const Standard_Real Tol,
                              const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax2& aPos = C.Position();
  const gp_Vec  OPp  = projectedVector(P, aPos);
  // Only a nearly circular ellipse is given up at its centre; with radii 5 and 3 the vertices are
  // still distinct extrema.
  if (OPp.Magnitude() < Tol && std::fabs(C.MajorRadius() - C.MinorRadius()) < Tol)
    return;
  const Standard_Real x = OPp.Dot(gp_Vec(aPos.XDirection()));
  const Standard_Real y = OPp.Dot(gp_Vec(aPos.YDirection()));
  myResults.PerformEllipse(P, C, x, y, Standard_True, Uinf, Usup);
}

void Extrema_ExtPElC::Perform(const gp_Pnt& P, const gp_Hypr& C, const Standard_Real Tol,
                              const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax2&       aPos = C.Position();
  const gp_Vec        OPp  = projectedVector(P, aPos);
  const Standard_Real x    = OPp.Dot(gp_Vec(aPos.XDirection()));
  const Standard_Real y    = OPp.Dot(gp_Vec(aPos.YDirection()));
  myResults.PerformHyperbola(P, C, x, y, Tol, Uinf, Usup);
}

void Extrema_ExtPElC::Perform(const gp_Pnt& P, const gp_Parab& C, const Standard_Real,
                              const Standard_Real Uinf, const Standard_Real Usup)
{
  myResults.Reset(Standard_False);
  const gp_Ax2&       aPos = C.Position();
  const gp_Vec        OPp  = projectedVector(P, aPos);
  const Standard_Real x    = OPp.Dot(gp_Vec(aPos.XDirection()));
  const Standard_Real y    = OPp.Dot(gp_Vec(aPos.YDirection()));
  // The caller's tolerance is ignored for a parabola; this fixed one is passed instead.
  myResults.PerformParabola(P, C, x, y, Precision::SquareConfusion(), Uinf, Usup);
}
