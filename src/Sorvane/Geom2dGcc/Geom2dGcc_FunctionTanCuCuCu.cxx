/*
 * Evaluates three equations that vanish when one circle touches three arguments, each a curve,
 * circle or line, at the parameters in X. InitDerivative fetches points and derivatives according
 * to TheType; evaluate turns them into unit normals facing the inside of the circle and compares
 * the normals of each pair of points with their chord. Value, Derivatives and Values are thin
 * wrappers that choose which outputs evaluate fills.
 */
#include <Geom2dGcc_FunctionTanCuCuCu.hxx>

#include <ElCLib.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

namespace
{
// The vector turned a quarter turn counter-clockwise.
inline gp_XY turned(const gp_XY& theV)
{
  return gp_XY(-theV.Y(), theV.X());
}
} // namespace

// Each constructor sets the arguments of its own case and records the case in TheType, from 0 to
// 5. Fields of the other cases keep their default values, so every read of an argument must depend
// on TheType.
Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const Geom2dAdaptor_Curve& Curv1,
                                                         const Geom2dAdaptor_Curve& Curv2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve1(Curv1), TheCurve2(Curv2), TheCurve3(Curv3), TheType(0)
{
}

Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const Geom2dAdaptor_Curve& Curv2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve2(Curv2), TheCurve3(Curv3), TheCirc1(Circ1), TheType(1)
{
}

Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const gp_Circ2d& Circ2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve3(Curv3), TheCirc1(Circ1), TheCirc2(Circ2), TheType(2)
{
}

Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const gp_Circ2d& Circ1, const gp_Lin2d& Lin2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve3(Curv3), TheCirc1(Circ1), TheLin2(Lin2), TheType(3)
{
}

Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const gp_Lin2d& Lin1, const gp_Lin2d& Lin2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve3(Curv3), TheLin1(Lin1), TheLin2(Lin2), TheType(4)
{
}

Geom2dGcc_FunctionTanCuCuCu::Geom2dGcc_FunctionTanCuCuCu(const gp_Lin2d& Lin1, const Geom2dAdaptor_Curve& Curv2,
                                                         const Geom2dAdaptor_Curve& Curv3)
    : TheCurve2(Curv2), TheCurve3(Curv3), TheLin1(Lin1), TheType(5)
{
}

// Tells whether argument k is a circle of practically zero radius. Such a circle has no usable
// tangent, so evaluate needs another source for its normal. The third argument is a curve in every
// case and so is never a point.
Standard_Boolean Geom2dGcc_FunctionTanCuCuCu::isPoint(const Standard_Integer k) const
{
  if (k == 0 && TheType >= 1 && TheType <= 3)
    return TheCirc1.Radius() <= gp::Resolution();
  if (k == 1 && TheType == 2)
    return TheCirc2.Radius() <= gp::Resolution();
  return Standard_False;
}

void Geom2dGcc_FunctionTanCuCuCu::InitDerivative(const math_Vector& X, gp_Pnt2d& Point1, gp_Pnt2d& Point2,
                                                 gp_Pnt2d& Point3, gp_Vec2d& Tan1, gp_Vec2d& Tan2, gp_Vec2d& Tan3,
                                                 gp_Vec2d& D21, gp_Vec2d& D22, gp_Vec2d& D23)
{
  const Standard_Integer l = X.Lower();
  switch (TheType)
  {
    case 0:
      Geom2dGcc_CurveTool::D2(TheCurve1, X(l), Point1, Tan1, D21);
      Geom2dGcc_CurveTool::D2(TheCurve2, X(l + 1), Point2, Tan2, D22);
      break;
    case 1:
      ElCLib::CircleD2(X(l), TheCirc1.Position(), TheCirc1.Radius(), Point1, Tan1, D21);
      Geom2dGcc_CurveTool::D2(TheCurve2, X(l + 1), Point2, Tan2, D22);
      break;
    case 2:
      ElCLib::CircleD2(X(l), TheCirc1.Position(), TheCirc1.Radius(), Point1, Tan1, D21);
      ElCLib::CircleD2(X(l + 1), TheCirc2.Position(), TheCirc2.Radius(), Point2, Tan2, D22);
      break;
    case 3:
      ElCLib::CircleD2(X(l), TheCirc1.Position(), TheCirc1.Radius(), Point1, Tan1, D21);
      ElCLib::LineD1(X(l + 1), TheLin2.Position(), Point2, Tan2);
      // A line has no second derivative, but the output must still be set because evaluate reads
      // it.
      D22 = gp_Vec2d(0.0, 0.0);
      break;
    case 4:
      ElCLib::LineD1(X(l), TheLin1.Position(), Point1, Tan1);
      D21 = gp_Vec2d(0.0, 0.0);
      ElCLib::LineD1(X(l + 1), TheLin2.Position(), Point2, Tan2);
      D22 = gp_Vec2d(0.0, 0.0);
      break;
    case 5:
      ElCLib::LineD1(X(l), TheLin1.Position(), Point1, Tan1);
      D21 = gp_Vec2d(0.0, 0.0);
      Geom2dGcc_CurveTool::D2(TheCurve2, X(l + 1), Point2, Tan2, D22);
      break;
    default:
      // The constructors set no value outside 0 to 5, so this is reached if a new case is added
      // without its branch here.
      Standard_ConstructionError::Raise("");
  }
  // The third argument is a general curve in all cases, hence its place after the switch.
  Geom2dGcc_CurveTool::D2(TheCurve3, X(l + 2), Point3, Tan3, D23);
}

void Geom2dGcc_FunctionTanCuCuCu::evaluate(const math_Vector& X, math_Vector& F, math_Matrix* Deriv)
{
  const Standard_Real res = gp::Resolution();
  gp_Pnt2d            Pt[3];
  gp_Vec2d            Tv[3], Dv[3];
  InitDerivative(X, Pt[0], Pt[1], Pt[2], Tv[0], Tv[1], Tv[2], Dv[0], Dv[1], Dv[2]);
  gp_XY P[3], T[3], D[3];
  for (int k = 0; k < 3; ++k)
  {
    P[k] = Pt[k].XY();
    T[k] = Tv[k].XY();
    D[k] = Dv[k].XY();
  }
  const Standard_Boolean point[3] = {isPoint(0), isPoint(1), isPoint(2)};

  // The centre of the circle through the three points, and its derivative
  // dC[m] with respect to X(m), when a point argument needs it.
  Standard_Boolean hasCentre = Standard_False;
  gp_XY            C, dC[3];
  // A circle tangent to a point argument just passes through it, so the normal there is the
  // direction to the centre, and the centre depends on all three points.
  if (point[0] || point[1])
  {
    const gp_XY         b = P[1] - P[0], d = P[2] - P[0];
    const Standard_Real det = b.Crossed(d);
    // det is twice the signed area of the triangle of points. When they are aligned no circle
    // passes through them, and the normals of point arguments stay null.
    if (std::abs(det) > res)
    {
      const Standard_Real b2 = b.SquareModulus(), d2 = d.SquareModulus();
      // For points (0, 0), (2, 0) and (0, 2), det is 4, b2 and d2 are 4, and the centre is (8, 8)
      // / 8 = (1, 1).
      C = P[0] + gp_XY(b2 * d.Y() - d2 * b.Y(), d2 * b.X() - b2 * d.X()) / (2.0 * det);
      hasCentre = Standard_True;
      // (B - A).C and (D - A).C are fixed by the points: their variations
      // give the variation of C.
      const Standard_Real w[3][2] = {{-(P[0] - C).Dot(T[0]), -(P[0] - C).Dot(T[0])},
                                     {(P[1] - C).Dot(T[1]), 0.0},
                                     {0.0, (P[2] - C).Dot(T[2])}};
      // Cramer's rule on the system b.dC = w[m][0], d.dC = w[m][1]. Its determinant is the det
      // already tested above, so the division is by a value larger than the resolution.
      for (int m = 0; m < 3; ++m)
        dC[m] = gp_XY(d.Y() * w[m][0] - b.Y() * w[m][1], b.X() * w[m][1] - d.X() * w[m][0]) / det;
    }
  }

  // Normals and their derivatives de[k][m] = de_k/dX(m).
  gp_XY e[3], de[3][3];
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 3; ++m)
      de[k][m] = gp_XY(0.0, 0.0);
  for (int k = 0; k < 3; ++k)
  {
    e[k] = gp_XY(0.0, 0.0);
    if (point[k])
    {
      if (!hasCentre)
        continue;
      const gp_XY         r = C - P[k];
      const Standard_Real rn = r.Modulus();
      if (rn <= res)
        continue;
      e[k] = r / rn;
      // Derivative of a normalised vector: the part of dC along e changes the length alone and is
      // removed. The motion of P[k] itself is left out, as its tangent is no longer than the tiny
      // radius.
      for (int m = 0; m < 3; ++m)
        de[k][m] = (dC[m] - e[k] * e[k].Dot(dC[m])) / rn;
    }
    else
    {
      const Standard_Real t = T[k].Modulus();
      // A null tangent leaves the normal and its derivatives at zero instead of dividing by zero.
      if (t <= res)
        continue;
      e[k]     = turned(T[k]) / t;
      // The normal of a curve, circle or line depends on its own parameter alone, so the other two
      // derivatives stay zero.
      de[k][k] = turned(D[k]) / t - e[k] * (T[k].Dot(D[k]) / (t * t));
    }
  }

  // At a solution the points lie on the circle and their centroid inside it, so the normal on the
  // centroid's side is the one towards the centre. For (1, 0), (-1, 0) and (0, 1), G is (0, 1/3);
  // at (1, 0) the normal (-1, 0) gives 1 and is kept.
  const gp_XY G = (P[0] + P[1] + P[2]) / 3.0;
  for (int k = 0; k < 3; ++k)
  {
    if (e[k].Dot(G - P[k]) <= 0.0)
    {
      e[k].Reverse();
      // The derivatives must change sign with the normal, or the Jacobian would no longer match F.
      for (int m = 0; m < 3; ++m)
        de[k][m].Reverse();
    }
  }

  const Standard_Integer f = F.Lower();
  // The pairs are taken in a cycle: 0-1, 1-2, 2-0.
  for (int c = 0; c < 3; ++c)
  {
    const int           a = c, b = (c + 1) % 3;
    const gp_XY         V = P[b] - P[a];
    const Standard_Real L = V.Modulus();
    gp_XY               N(0.0, 0.0), dN[3] = {N, N, N};
    // Coincident points leave N and dN null, so this equation and its Jacobian row are 0 rather
    // than non-finite.
    if (L > res)
    {
      N     = V / L;
      dN[b] = (T[b] - N * N.Dot(T[b])) / L;
      dN[a] = dN[a] - (T[a] - N * N.Dot(T[a])) / L;
    }
    const gp_XY E = e[a] + e[b];
    // With a common centre at distance r along both normals, the chord is r * (e[a] - e[b]), which
    // is perpendicular to e[a] + e[b] because both are unit vectors. On the unit circle, (1, 0)
    // and (0, 1) have normals summing to (-1, -1) and a chord along (-1, 1), so F is 0.
    F(f + c)      = E.Dot(N);
    if (Deriv == nullptr)
      continue;
    // Product rule on E.N: the normals vary with X(m), and so does the chord direction when m is
    // one of the pair.
    for (int m = 0; m < 3; ++m)
      (*Deriv)(Deriv->LowerRow() + c, Deriv->LowerCol() + m) = (de[a][m] + de[b][m]).Dot(N) + E.Dot(dN[m]);
  }
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuCu::Value(const math_Vector& X, math_Vector& F)
{
  evaluate(X, F, nullptr);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuCu::Derivatives(const math_Vector& X, math_Matrix& Deriv)
{
  // evaluate always writes F, so a scratch vector receives the values that are not wanted here.
  math_Vector aF(1, 3);
  evaluate(X, aF, &Deriv);
  return Standard_True;
}

Standard_Boolean Geom2dGcc_FunctionTanCuCuCu::Values(const math_Vector& X, math_Vector& F, math_Matrix& Deriv)
{
  evaluate(X, F, &Deriv);
  return Standard_True;
}
