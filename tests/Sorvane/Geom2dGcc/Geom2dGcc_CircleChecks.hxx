// Checks of solution circles shared by the tests of the circle solvers.
#ifndef Geom2dGcc_CircleChecks_HeaderFile
#define Geom2dGcc_CircleChecks_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Circ2d.hxx>

#include <gtest/gtest.h>

namespace Geom2dGccTest
{
// The solution touches the curve at parameter u in P: P on the curve, at
// the radius from the centre, the radius normal to the tangent.
inline void expectTangent(const gp_Circ2d& S, const Geom2dAdaptor_Curve& C, const double u, const gp_Pnt2d& P,
                   const double tol)
{
  gp_Pnt2d Q;
  gp_Vec2d T;
  C.D1(u, Q, T);
  EXPECT_NEAR(Q.Distance(P), 0.0, tol);
  EXPECT_NEAR(S.Location().Distance(P), S.Radius(), tol);
  EXPECT_NEAR(gp_Vec2d(S.Location(), P).Normalized().Dot(T.Normalized()), 0.0, tol);
}

inline void expectCircle(const gp_Circ2d& S, const double x, const double y, const double r, const double tol)
{
  EXPECT_NEAR(S.Location().X(), x, tol);
  EXPECT_NEAR(S.Location().Y(), y, tol);
  EXPECT_NEAR(S.Radius(), r, tol);
}
} // namespace Geom2dGccTest

#endif
