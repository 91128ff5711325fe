/*
 * Reduces each kind of plane curve to the same six coefficients, so that code using a conic need
 * not know which curve it came from. The cross and linear terms are stored halved, and a curve's
 * sense of travel and parameter origin are not kept. NewCoefficients works on its arguments alone.
 */
#include <IntAna2d_Conic.hxx>

#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>

namespace
{
// (x - xc)^2 + (y - yc)^2 - R^2, whatever the circle's sense.
void CircleCoefficients(const gp_Circ2d& theC, Standard_Real& A, Standard_Real& B, Standard_Real& C,
                        Standard_Real& D, Standard_Real& E, Standard_Real& F)
{
  const Standard_Real xc = theC.Location().X(), yc = theC.Location().Y(), R = theC.Radius();
  A = 1.0;
  B = 1.0;
  C = 0.0;
  // Half the linear term: centre (3, 0) with radius 1 gives D = -3 and F = 8, so (4, 0) yields 16
  // - 24 + 8 = 0.
  D = -xc;
  E = -yc;
  F = xc * xc + yc * yc - R * R;
}
} // namespace

IntAna2d_Conic::IntAna2d_Conic(const gp_Circ2d& C) { CircleCoefficients(C, a, b, c, d, e, f); }

IntAna2d_Conic::IntAna2d_Conic(const gp_Lin2d& L)
{
  Standard_Real la, lb, lc;
  L.Coefficients(la, lb, lc);
  a = b = c = 0.0;
  d = la;
  e = lb;
  // Doubled because Value doubles d and e but not f.
  f = 2.0 * lc;
}

IntAna2d_Conic::IntAna2d_Conic(const gp_Parab2d& P) { P.Coefficients(a, b, c, d, e, f); }

IntAna2d_Conic::IntAna2d_Conic(const gp_Hypr2d& H) { H.Coefficients(a, b, c, d, e, f); }

IntAna2d_Conic::IntAna2d_Conic(const gp_Elips2d& E) { E.Coefficients(a, b, c, d, e, f); }

void IntAna2d_Conic::NewCoefficients(Standard_Real& A, Standard_Real& B, Standard_Real& C, Standard_Real& D,
                                     Standard_Real& E, Standard_Real& F, const gp_Ax2d& Axis) const
{
  const Standard_Real x0 = Axis.Location().X(), y0 = Axis.Location().Y();
  const Standard_Real co = Axis.Direction().X(), si = Axis.Direction().Y();

  const Standard_Real nA = A * co * co + 2.0 * C * co * si + B * si * si;
  const Standard_Real nB = A * si * si - 2.0 * C * co * si + B * co * co;
  const Standard_Real nC = (B - A) * co * si + C * (co * co - si * si);
  const Standard_Real nD = co * (D + A * x0) + si * (E + C * x0) + y0 * (C * co + B * si);
  const Standard_Real nE = -si * (D + A * x0) + co * (E + C * x0) + y0 * (B * co - C * si);
  // The conic's value at the new origin. For the circle x^2 + y^2 - 6x + 8 = 0 and origin (3, 0),
  // 8 + 3 * (-6 + 3) = -1.
  const Standard_Real nF = F + x0 * (2.0 * D + A * x0) + y0 * (2.0 * E + 2.0 * C * x0 + B * y0);

  // Written back last, since the formulas above all need the old values.
  A = nA;
  B = nB;
  C = nC;
  D = nD;
  E = nE;
  F = nF;
}
