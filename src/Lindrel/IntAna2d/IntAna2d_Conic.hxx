// A conic of the plane in implicit form:
//   A x^2 + B y^2 + 2 C x y + 2 D x + 2 E y + F = 0.
// A line gives twice its implicit form (F = 2 c); a circle the unscaled
// (x - xc)^2 + (y - yc)^2 - R^2; an ellipse, parabola or hyperbola the six
// values of its own Coefficients.
#ifndef IntAna2d_Conic_HeaderFile
#define IntAna2d_Conic_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_XY.hxx>

class gp_Ax2d;
class gp_Circ2d;
class gp_Elips2d;
class gp_Hypr2d;
class gp_Lin2d;
class gp_Parab2d;

class IntAna2d_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntAna2d_Conic(const gp_Circ2d& C);
  Standard_EXPORT IntAna2d_Conic(const gp_Lin2d& C);
  Standard_EXPORT IntAna2d_Conic(const gp_Parab2d& C);
  Standard_EXPORT IntAna2d_Conic(const gp_Hypr2d& C);
  Standard_EXPORT IntAna2d_Conic(const gp_Elips2d& C);

  Standard_Real Value(const Standard_Real X, const Standard_Real Y) const noexcept
  {
    return a * X * X + b * Y * Y + 2.0 * c * X * Y + 2.0 * d * X + 2.0 * e * Y + f;
  }

  gp_XY Grad(const Standard_Real X, const Standard_Real Y) const noexcept
  {
    return gp_XY(2.0 * a * X + 2.0 * c * Y + 2.0 * d, 2.0 * b * Y + 2.0 * c * X + 2.0 * e);
  }

  void ValAndGrad(const Standard_Real X, const Standard_Real Y, Standard_Real& Val, gp_XY& G) const noexcept
  {
    Val = Value(X, Y);
    G   = Grad(X, Y);
  }

  void Coefficients(Standard_Real& A, Standard_Real& B, Standard_Real& C, Standard_Real& D, Standard_Real& E,
                    Standard_Real& F) const noexcept
  {
    A = a;
    B = b;
    C = c;
    D = d;
    E = e;
    F = f;
  }

  // The six arguments, coefficients in absolute coordinates on entry, are
  // rewritten as those of the same conic in the frame of Axis (origin its
  // location, X its direction, Y that direction turned by +90 degrees).  The
  // object's own coefficients are not read.
  Standard_EXPORT void NewCoefficients(Standard_Real& A, Standard_Real& B, Standard_Real& C, Standard_Real& D,
                                       Standard_Real& E, Standard_Real& F, const gp_Ax2d& Axis) const;

private:
  Standard_Real a;
  Standard_Real b;
  Standard_Real c;
  Standard_Real d;
  Standard_Real e;
  Standard_Real f;
};

#endif
