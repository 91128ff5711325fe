// Helpers shared by the tests of the constrained circles and lines: points
// sampled on a bisecting locus, distances to arguments, and the checks every
// solution must pass (tangency, side, tangency points on both curves).
#ifndef GccAna_TestTools_HeaderFile
#define GccAna_TestTools_HeaderFile

#include <GccEnt_Position.hxx>
#include <GccInt_Bisec.hxx>

#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <cmath>
#include <vector>

namespace GccAnaTest
{
inline gp_XY onFrame(const gp_Ax22d& A, const double x, const double y)
{
  return A.Location().XY() + A.XDirection().XY() * x + A.YDirection().XY() * y;
}

// Points of the locus for parameters in [-2, 2] (a hyperbola or parabola
// branch, a stretch of a line) or around the whole closed curve.
inline std::vector<gp_XY> sample(const Handle_GccInt_Bisec& B)
{
  std::vector<gp_XY> pts;
  for (int i = 0; i <= 16; ++i)
  {
    const double u = -2.0 + i * 0.25, t = i * 2.0 * M_PI / 17.0;
    switch (B->ArcType())
    {
      case GccInt_Lin: pts.push_back(B->Line().Location().XY() + B->Line().Direction().XY() * u); break;
      case GccInt_Cir: pts.push_back(onFrame(B->Circle().Position(), B->Circle().Radius() * std::cos(t),
                                             B->Circle().Radius() * std::sin(t)));
        break;
      case GccInt_Ell: {
        const gp_Elips2d E = B->Ellipse();
        pts.push_back(onFrame(E.Axis(), E.MajorRadius() * std::cos(t), E.MinorRadius() * std::sin(t)));
        break;
      }
      case GccInt_Hpr: {
        const gp_Hypr2d H = B->Hyperbola();
        pts.push_back(onFrame(H.Axis(), H.MajorRadius() * std::cosh(u), H.MinorRadius() * std::sinh(u)));
        break;
      }
      case GccInt_Par: {
        const gp_Parab2d P = B->Parabola();
        pts.push_back(onFrame(P.Position(), u * u / (4.0 * P.Focal()), u));
        break;
      }
      case GccInt_Pnt: pts.push_back(B->Point().XY()); break;
    }
  }
  return pts;
}

inline double dist(const gp_XY& P, const gp_Circ2d& C)
{
  return std::fabs((P - C.Location().XY()).Modulus() - C.Radius());
}
inline double dist(const gp_XY& P, const gp_Lin2d& L)
{
  return std::fabs(L.Direction().XY().Crossed(P - L.Location().XY()));
}
inline double dist(const gp_XY& P, const gp_Pnt2d& Q) { return (P - Q.XY()).Modulus(); }

// Radii of the circles centred at P tangent to (or through) an argument.
inline std::vector<double> radii(const gp_XY& P, const gp_Circ2d& C)
{
  const double d = (P - C.Location().XY()).Modulus();
  return {std::fabs(d - C.Radius()), d + C.Radius()};
}
inline std::vector<double> radii(const gp_XY& P, const gp_Lin2d& L) { return {dist(P, L)}; }
inline std::vector<double> radii(const gp_XY& P, const gp_Pnt2d& Q) { return {dist(P, Q)}; }

// Whether P is the centre of a circle tangent to both arguments.
template <class A, class B> bool isBisecting(const gp_XY& P, const A& a, const B& b, const double tol)
{
  for (const double ra : radii(P, a))
    for (const double rb : radii(P, b))
      if (std::fabs(ra - rb) <= tol)
        return true;
  return false;
}

// Signed side of P for L: > 0 on the left-hand side.
inline double side(const gp_XY& P, const gp_Lin2d& L)
{
  return L.Direction().XY().Crossed(P - L.Location().XY());
}

// How a solution circle S stands to a circle argument C, judged from the
// geometry (tangency assumed): enclosed, outside or enclosing.
inline GccEnt_Position standing(const gp_Circ2d& S, const gp_Circ2d& C, const double tol)
{
  const double d = S.Location().Distance(C.Location());
  if (std::fabs(d + S.Radius() - C.Radius()) <= tol)
    return GccEnt_enclosed;
  if (std::fabs(d - S.Radius() - C.Radius()) <= tol)
    return GccEnt_outside;
  return GccEnt_enclosing;
}

// Whether S is tangent to C as qualifier Q asks (unqualified: any tangency).
inline bool tangentAs(const gp_Circ2d& S, const gp_Circ2d& C, const GccEnt_Position Q, const double tol)
{
  const double d = S.Location().Distance(C.Location()), r = S.Radius(), R = C.Radius();
  const bool   enclosed  = std::fabs(d + r - R) <= tol;
  const bool   outside   = std::fabs(d - r - R) <= tol;
  const bool   enclosing = std::fabs(d + R - r) <= tol;
  switch (Q)
  {
    case GccEnt_enclosed: return enclosed;
    case GccEnt_outside: return outside;
    case GccEnt_enclosing: return enclosing;
    default: return enclosed || outside || enclosing;
  }
}

// Whether S is tangent to L on the side qualifier Q asks.
inline bool tangentAs(const gp_Circ2d& S, const gp_Lin2d& L, const GccEnt_Position Q, const double tol)
{
  const double s = side(S.Location().XY(), L);
  if (std::fabs(std::fabs(s) - S.Radius()) > tol)
    return false;
  if (Q == GccEnt_enclosed)
    return s >= -tol;
  if (Q == GccEnt_outside)
    return s <= tol;
  return true;
}
// Whether a solution S touches an argument as qualifier q says (a point:
// S passes through it), and how far a tangency point T lies off it.
inline bool touches(const gp_Circ2d& S, const gp_Circ2d& A, GccEnt_Position q, double tol = 1e-7)
{
  return tangentAs(S, A, q, tol);
}
inline bool touches(const gp_Circ2d& S, const gp_Lin2d& A, GccEnt_Position q, double tol = 1e-7)
{
  return tangentAs(S, A, q, tol);
}
inline bool touches(const gp_Circ2d& S, const gp_Pnt2d& A, GccEnt_Position, double tol = 1e-7)
{
  return dist(A.XY(), S) < tol;
}
inline double onArg(const gp_Pnt2d& T, const gp_Circ2d& A) { return dist(T.XY(), A); }
inline double onArg(const gp_Pnt2d& T, const gp_Lin2d& A) { return dist(T.XY(), A); }
inline double onArg(const gp_Pnt2d& T, const gp_Pnt2d& A) { return T.Distance(A); }
} // namespace GccAnaTest

#endif
