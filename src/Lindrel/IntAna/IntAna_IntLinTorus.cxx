/*
 * Intersects a line with a torus by solving a quartic in the line parameter, then checks each root
 * by projecting its point onto the torus. Accepted points are stored together with their line and
 * torus parameters under one index. The result is done once the solver has answered, even if no
 * point was accepted.
 */
#include <IntAna_IntLinTorus.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <gp_Lin.hxx>
#include <gp_Torus.hxx>
#include <gp_Trsf.hxx>

#include <math_DirectPolynomialRoots.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

IntAna_IntLinTorus::IntAna_IntLinTorus()
    : done(Standard_False), nbpt(0), paramonline{0.0, 0.0, 0.0, 0.0}, paramu{0.0, 0.0, 0.0, 0.0},
      paramv{0.0, 0.0, 0.0, 0.0}
{
}

IntAna_IntLinTorus::IntAna_IntLinTorus(const gp_Lin& L, const gp_Torus& T) : IntAna_IntLinTorus()
{
  Perform(L, T);
}

//=================================================================================================
// The line, taken from the foot of the torus centre on it, is written in the
// torus frame, where the torus is
//   (x^2 + y^2 + z^2 - R^2 - r^2)^2 + 4 R^2 (z^2 - r^2) = 0,
// which gives a quartic in the line parameter.  Roots whose point is not on
// the torus within 1e-5 are dropped.

void IntAna_IntLinTorus::Perform(const gp_Lin& L, const gp_Torus& T)
{
  done = Standard_False;
  nbpt = 0;

  const gp_Pnt&       PL = L.Location();
  const gp_Dir&       DL = L.Direction();
  // Parameter of the point of the line nearest to the torus centre. Starting there keeps the
  // polynomial's coefficients small when the line's own origin is far away.
  const Standard_Real t0 = (T.Location().XYZ() - PL.XYZ()).Dot(DL.XYZ());
  gp_Pnt              P0(PL.XYZ() + DL.XYZ() * t0);
  gp_Dir              D0 = DL;

  // The change of frame is rigid, so distances along the line are kept and a root found in the
  // torus frame is valid on the original line once t0 is added.
  gp_Trsf aToTorus;
  aToTorus.SetTransformation(T.Position());
  P0.Transform(aToTorus);
  D0.Transform(aToTorus);

  Standard_Real x0, y0, z0, dx, dy, dz;
  P0.Coord(x0, y0, z0);
  D0.Coord(dx, dy, dz);
  const Standard_Real R   = T.MajorRadius();
  const Standard_Real r   = T.MinorRadius();
  const Standard_Real R2  = R * R;
  const Standard_Real a0  = dx * dx + dy * dy + dz * dz;
  const Standard_Real b0  = 2.0 * (dx * x0 + dy * y0 + dz * z0);
  const Standard_Real c0  = x0 * x0 + y0 * y0 + z0 * z0 - (R2 + r * r);

  // With q = a0 w^2 + b0 w + c0, this expands q^2 + 4 R^2 (z^2 - r^2). For R = 3, r = 1 and a line
  // along X through the centre, a0 = 1, b0 = 0 and c0 = -10 give w^4 - 20 w^2 + 64 = 0, so w is
  // -4, -2, 2 and 4.
  math_DirectPolynomialRoots aSolver(a0 * a0, 2.0 * a0 * b0, 2.0 * a0 * c0 + 4.0 * R2 * dz * dz + b0 * b0,
                                     2.0 * b0 * c0 + 8.0 * R2 * dz * z0, c0 * c0 + 4.0 * R2 * (z0 * z0 - r * r));
  if (!aSolver.IsDone())
    return;

  const Standard_Integer aNb = aSolver.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb && nbpt < 4; ++i)
  {
    const Standard_Real w = aSolver.Value(i) + t0;
    const gp_Pnt        P = ElCLib::Value(w, L);
    Standard_Real       U, V;
    ElSLib::TorusParameters(T.Position(), R, r, P, U, V);
    const gp_Pnt Q = ElSLib::TorusValue(U, V, T.Position(), R, r);
    // Squared distances are compared, so 1e-10 stands for 1e-5. Since roots can be dropped here,
    // nbpt may be lower than the solver's count.
    if (P.SquareDistance(Q) <= 1.0e-10)
    {
      pnts[nbpt]        = P;
      paramonline[nbpt] = w;
      paramu[nbpt]      = U;
      paramv[nbpt]      = V;
      ++nbpt;
    }
  }
  done = Standard_True;
}

//=================================================================================================

Standard_Integer IntAna_IntLinTorus::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return nbpt;
}

void IntAna_IntLinTorus::checkIndex(const Standard_Integer N) const
{
  // NbPoints raises on a result that is not done, so a valid-looking N does not reach the arrays
  // in that state.
  if (N < 1 || N > NbPoints())
    Standard_OutOfRange::Raise("");
}

const gp_Pnt& IntAna_IntLinTorus::Point(const Standard_Integer N) const
{
  checkIndex(N);
  return pnts[N - 1];
}

Standard_Real IntAna_IntLinTorus::ParameterOnLine(const Standard_Integer N) const
{
  checkIndex(N);
  return paramonline[N - 1];
}

// U and V are the values computed when the point was checked, so they match Point(N) and
// ParameterOnLine(N). They are left unwritten if the index check raises.
void IntAna_IntLinTorus::ParametersOnTorus(const Standard_Integer N, Standard_Real& U, Standard_Real& V) const
{
  checkIndex(N);
  U = paramu[N - 1];
  V = paramv[N - 1];
}
