/*
 * Evaluates a 2D conic in two ways: as a function of the plane that vanishes on the curve, and by
 * parameter through IntCurve_ConicEvaluation. Each constructor stores a code in type and fills
 * prm1 to prm3 to suit it, so the three numbers mean nothing without that code. setFrame fixes the
 * local frame in which the ellipse, hyperbola and parabola formulas hold.
 */
#include <IntCurve_IConicTool.hxx>

#include <IntCurve_ConicEvaluation.gxx>
#include <gp.hxx>

#include <cmath>
#include <iostream>

namespace
{
void typeError()
{
  std::cout << "### Erreur sur le  type de la courbe ###";
}
} // namespace

// The transformation takes plane coordinates into the local frame. It is built from the X axis
// alone, so for a left-handed frame the local y changes sign; the formulas are even in y and keep
// their values.
void IntCurve_IConicTool::setFrame(const gp_Ax22d& theAxis)
{
  Axis = theAxis;
  Abs_To_Object.SetTransformation(gp::OX2d(), theAxis.XAxis());
}

IntCurve_IConicTool::IntCurve_IConicTool(const gp_Lin2d& L) : type(0)
{
  const gp_Ax2d& aPos = L.Position();
  // A line along +X through (0, 2) gives 0, -1 and 2, so the point (0, 5) on its left evaluates to
  // -5 + 2 = -3.
  prm1                = aPos.Direction().Y();
  prm2                = -aPos.Direction().X();
  prm3                = -(prm1 * aPos.Location().X() + prm2 * aPos.Location().Y());
  Axis                = gp_Ax22d(aPos, Standard_True);
}

IntCurve_IConicTool::IntCurve_IConicTool(const gp_Circ2d& C)
    : prm1(C.Radius()), prm2(C.Location().X()), prm3(C.Location().Y()), type(1)
{
  setFrame(C.Axis());
}

IntCurve_IConicTool::IntCurve_IConicTool(const gp_Elips2d& E)
    : prm1(E.MajorRadius()), prm2(E.MinorRadius()),
      prm3(std::sqrt(E.MajorRadius() * E.MajorRadius() - E.MinorRadius() * E.MinorRadius())), type(2)
{
  setFrame(E.Axis());
}

IntCurve_IConicTool::IntCurve_IConicTool(const gp_Parab2d& P)
    : prm1(P.Focal()), prm2(4.0 * P.Focal()), prm3(0.0), type(4)
{
  setFrame(P.Axis());
}

IntCurve_IConicTool::IntCurve_IConicTool(const gp_Hypr2d& H)
    : prm1(H.MajorRadius()), prm2(H.MinorRadius()), prm3(0.0), type(3)
{
  setFrame(H.Axis());
}

gp_Pnt2d IntCurve_IConicTool::Value(const Standard_Real X) const
{
  gp_Pnt2d P(0.0, 0.0);
  if (!IntCurve_ConicEvaluation::Value(type, Axis, prm1, prm2, X, P))
    typeError();
  return P;
}

void IntCurve_IConicTool::D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T) const
{
  if (!IntCurve_ConicEvaluation::D1(type, Axis, prm1, prm2, U, P, T))
    typeError();
}

void IntCurve_IConicTool::D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N) const
{
  if (!IntCurve_ConicEvaluation::D2(type, Axis, prm1, prm2, U, P, T, N))
    typeError();
}

Standard_Real IntCurve_IConicTool::Distance(const gp_Pnt2d& P) const
{
  if (type == 0)
    return prm1 * P.X() + prm2 * P.Y() + prm3;
  if (type == 1)
  {
    const Standard_Real dx = prm2 - P.X(), dy = prm3 - P.Y();
    return std::sqrt(dx * dx + dy * dy) - prm1;
  }
  if (type < 0 || type > 4)
  {
    typeError();
    return 0.0;
  }
  const gp_Pnt2d      L = P.Transformed(Abs_To_Object);
  const Standard_Real x = L.X(), y = L.Y();
  switch (type)
  {
    case 2:
    {
      // Stretching y turns the ellipse into a circle of the major radius. With radii 4 and 2 the
      // point (0, 3) gives 6 - 4 = 2, not its true distance 1.
      const Standard_Real Y = y * prm1 / prm2;
      return std::sqrt(x * x + Y * Y) - prm1;
    }
    case 3:
    {
      // The sign change keeps the other branch from being a zero: with radii 2 and 1, (-2, 0)
      // gives -1 - 0 - 1 = -2.
      const Standard_Real aX2 = x * x / (prm1 * prm1), aY2 = y * y / (prm2 * prm2);
      return (x > 0.0 ? aX2 : -aX2) - aY2 - 1.0;
    }
    default: return y * y - prm2 * x;
  }
}

gp_Vec2d IntCurve_IConicTool::GradDistance(const gp_Pnt2d& P) const
{
  if (type == 0)
    return gp_Vec2d(prm1, prm2);
  if (type < 0 || type > 4)
  {
    typeError();
    return gp_Vec2d(0.0, 0.0);
  }
  const gp_Pnt2d      L = P.Transformed(Abs_To_Object);
  const Standard_Real x = L.X(), y = L.Y();
  gp_Vec2d            g(0.0, 0.0);
  switch (type)
  {
    case 1:
    {
      const Standard_Real d = std::sqrt(x * x + y * y);
      // The centre has no gradient direction, so the null vector is kept there.
      if (d != 0.0)
        g.SetCoord(x / d, y / d);
      break;
    }
    case 2:
    {
      const Standard_Real r = prm1 / prm2, Y = y * r, d = std::sqrt(x * x + Y * Y);
      if (d != 0.0)
        g.SetCoord(x / d, Y * r / d);
      break;
    }
    case 3: g.SetCoord(2.0 * std::abs(x) / (prm1 * prm1), -2.0 * y / (prm2 * prm2)); break;
    default: g.SetCoord(-prm2, 2.0 * y); break;
  }
  g.Transform(Abs_To_Object.Inverted());
  return g;
}

Standard_Real IntCurve_IConicTool::FindParameter(const gp_Pnt2d& P) const
{
  return IntCurve_ConicEvaluation::Parameter(type, Axis, prm1, prm2, P);
}
