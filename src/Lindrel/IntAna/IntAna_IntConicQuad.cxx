/*
 * Intersects a conic with a quadric by putting the conic's parametric form into the quadric's
 * equation, whose roots are then the conic parameters of the points or lead to them. Against a
 * plane, a line and a circle have their own treatment, while the other conics turn the plane into
 * a quadric and take the general route. A run clears the flags and the count first and sets done
 * only when it has an answer, so an early return leaves the object not done. The accessors check
 * that state before they answer.
 */
#include <IntAna_IntConicQuad.hxx>

#include <IntAna_Quadric.hxx>

#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>

#include <IntAna_QuadQuadGeo.hxx>
#include <IntAna2d_AnaIntersection.hxx>

#include <ElCLib.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <math_DirectPolynomialRoots.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_2PI = 6.283185307179586;
} // namespace

// The other constructors delegate to this one, so the flags, the count and the parameters hold
// defined values before Perform runs, even if it returns early.
IntAna_IntConicQuad::IntAna_IntConicQuad()
    : done(Standard_False), parallel(Standard_False), inquadric(Standard_False), nbpts(0),
      paramonc{0.0, 0.0, 0.0, 0.0}
{
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Lin& L, const IntAna_Quadric& Q) : IntAna_IntConicQuad()
{
  Perform(L, Q);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Lin& L, const gp_Pln& P, const Standard_Real Tolang,
                                         const Standard_Real Tol, const Standard_Real Len)
    : IntAna_IntConicQuad()
{
  Perform(L, P, Tolang, Tol, Len);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Circ& C, const IntAna_Quadric& Q) : IntAna_IntConicQuad()
{
  Perform(C, Q);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Elips& E, const IntAna_Quadric& Q) : IntAna_IntConicQuad()
{
  Perform(E, Q);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Parab& P, const IntAna_Quadric& Q) : IntAna_IntConicQuad()
{
  Perform(P, Q);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Hypr& H, const IntAna_Quadric& Q) : IntAna_IntConicQuad()
{
  Perform(H, Q);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Circ& C, const gp_Pln& P, const Standard_Real Tolang,
                                         const Standard_Real Tol)
    : IntAna_IntConicQuad()
{
  Perform(C, P, Tolang, Tol);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Elips& E, const gp_Pln& P, const Standard_Real Tolang,
                                         const Standard_Real Tol)
    : IntAna_IntConicQuad()
{
  Perform(E, P, Tolang, Tol);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Parab& P, const gp_Pln& Pl, const Standard_Real Tol)
    : IntAna_IntConicQuad()
{
  Perform(P, Pl, Tol);
}

IntAna_IntConicQuad::IntAna_IntConicQuad(const gp_Hypr& H, const gp_Pln& P, const Standard_Real Tol)
    : IntAna_IntConicQuad()
{
  Perform(H, P, Tol);
}

//=================================================================================================
// Line with a quadric: the line O + t D put into the implicit equation gives
// a t^2 + b t + c = 0.

void IntAna_IntConicQuad::Perform(const gp_Lin& L, const IntAna_Quadric& Q)
{
  // The reset lets one object be used for several runs: without it, a run that fails or finds no
  // point would still show the flags and count of the run before.
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Q.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);

  Standard_Real lx, ly, lz, dx, dy, dz;
  L.Location().Coord(lx, ly, lz);
  L.Direction().Coord(dx, dy, dz);

  // The mixed and linear coefficients are stored halved, hence the factors 2. For the unit sphere
  // at the origin (Qxx = Qyy = Qzz = 1, Q1 = -1) and a line from (-2, 0, 0) along X, a = 1, b = -4
  // and c = 3, so t is 1 and 3 and the points are (-1, 0, 0) and (1, 0, 0).
  const Standard_Real a =
    Qxx * dx * dx + Qyy * dy * dy + Qzz * dz * dz + 2.0 * (dx * (Qxy * dy + Qxz * dz) + Qyz * dy * dz);
  const Standard_Real b = 2.0
                          * (dx * (Qx + Qxx * lx + Qxy * ly + Qxz * lz) + dy * (Qy + Qxy * lx + Qyy * ly + Qyz * lz)
                             + dz * (Qz + Qxz * lx + Qyz * ly + Qzz * lz));
  const Standard_Real c = Q1 + Qxx * lx * lx + Qyy * ly * ly + Qzz * lz * lz
                          + 2.0 * (lx * (Qx + Qxy * ly + Qxz * lz) + ly * (Qy + Qyz * lz) + Qz * lz);

  math_DirectPolynomialRoots aSolver(a, b, c);
  if (!aSolver.IsDone())
    return;
  done = Standard_True;
  // Infinitely many roots mean that the equation holds for any t, so the whole line is in the
  // surface. The count stays 0 and NbPoints raises instead of returning it.
  if (aSolver.HasInfiniteRoots())
  {
    inquadric = Standard_True;
    return;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const Standard_Real t = aSolver.Value(i);
    paramonc[nbpts]       = t;
    pnts[nbpts].SetCoord(lx + dx * t, ly + dy * t, lz + dz * t);
    ++nbpts;
  }
}

//=================================================================================================
// Line with a plane.

void IntAna_IntConicQuad::Perform(const gp_Lin& L, const gp_Pln& P, const Standard_Real Tolang,
                                  const Standard_Real Tol, const Standard_Real Len)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  Standard_Real A, B, C, D;
  P.Coefficients(A, B, C, D);
  const gp_XYZ& O   = L.Location().XYZ();
  const gp_XYZ& Dir = L.Direction().XYZ();

  // The plane's normal and the line's direction are unit vectors, so Direc is the cosine between
  // them and Dis is the signed distance of the line's origin from the plane.
  const Standard_Real Direc = A * Dir.X() + B * Dir.Y() + C * Dir.Z();
  const Standard_Real Dis   = A * O.X() + B * O.Y() + C * O.Z() + D;

  if (std::fabs(Direc) < Tolang)
  {
    parallel = Standard_True;
    // Direc is tested against an exact zero because clearing the parallel flag leads to the
    // division by Direc below.
    if (Len != 0.0 && Direc != 0.0)
    {
      // A line at a tiny angle to the plane is intersected all the same when
      // it leaves the plane by more than Tol over the length Len.
      const gp_XYZ P1 = O - gp_XYZ(A, B, C) * Dis;
      // P1 is the foot of the line's origin on the plane, so the distance of P2 is |Len * Direc|,
      // whatever Dis is. With Direc = 1e-9 and Len = 1e6 it is 1e-3, which exceeds a Tol of 1e-7,
      // and the line is intersected.
      const gp_XYZ P2 = P1 + Dir * Len;
      if (P.Distance(gp_Pnt(P2)) > Tol)
        parallel = Standard_False;
    }
  }

  if (!parallel)
  {
    // The signed distance along the line is Dis + t Direc, and t is where it reaches zero: Dis = 6
    // and Direc = -0.5 give t = 12.
    const Standard_Real t = -Dis / Direc;
    nbpts                 = 1;
    paramonc[0]           = t;
    pnts[0]               = gp_Pnt(O + Dir * t);
  }
  else
  {
    // The line lies in the plane when its distance to it is within the
    // distance tolerance (an exact zero counts even with a null tolerance).
    inquadric = (std::fabs(Dis) <= Tol);
  }
  done = Standard_True;
}

//=================================================================================================
// Circle and ellipse with a quadric: in the conic's frame, where the conic is
// (a cos u, b sin u, 0), the equation becomes
// A cos^2 u + 2 B cos u sin u + C cos u + D sin u + E = 0 on [0, 2 pi].

void IntAna_IntConicQuad::Perform(const gp_Circ& C, const IntAna_Quadric& Q)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Q.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  // Rewrites the coefficients in place for the circle's own frame, so they must be loaded in the
  // global frame first. The circle has z = 0 there, which is why no coefficient with a z in it is
  // used below.
  Q.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, gp_Ax3(C.Position()));

  const Standard_Real R = C.Radius();
  // sin^2 is replaced by 1 - cos^2, which moves R^2 Qyy into the constant and leaves the
  // difference Qxx - Qyy on cos^2. The second argument has no factor 2 because the solver's
  // equation already carries it. For R = 2 and the plane x = 1 (Qx = 0.5, Q1 = -1) the equation is
  // 2 cos u - 1 = 0, so u is pi/3 and 5 pi/3.
  math_TrigonometricFunctionRoots aSolver(R * R * (Qxx - Qyy), R * R * Qxy, 2.0 * R * Qx, 2.0 * R * Qy,
                                          Q1 + R * R * Qyy, 0.0, THE_2PI);
  if (!aSolver.IsDone())
    return;
  done = Standard_True;
  if (aSolver.HasInfiniteRoots())
  {
    inquadric = Standard_True;
    return;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  // The cap of 4 is the size of the point and parameter arrays, which are filled in step so that
  // one index serves both.
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const Standard_Real u = aSolver.Value(i);
    paramonc[nbpts]       = u;
    pnts[nbpts]           = ElCLib::CircleValue(u, C.Position(), R);
    ++nbpts;
  }
}

void IntAna_IntConicQuad::Perform(const gp_Elips& E, const IntAna_Quadric& Q)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Q.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  Q.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, gp_Ax3(E.Position()));

  const Standard_Real Ma = E.MajorRadius();
  const Standard_Real mi = E.MinorRadius();
  // The same reduction as for the circle, with x scaled by the major radius and y by the minor
  // one. With equal radii the arguments become those of the circle.
  math_TrigonometricFunctionRoots aSolver(Ma * Ma * Qxx - mi * mi * Qyy, Ma * mi * Qxy, 2.0 * Ma * Qx,
                                          2.0 * mi * Qy, Q1 + mi * mi * Qyy, 0.0, THE_2PI);
  if (!aSolver.IsDone())
    return;
  done = Standard_True;
  if (aSolver.HasInfiniteRoots())
  {
    inquadric = Standard_True;
    return;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const Standard_Real u = aSolver.Value(i);
    paramonc[nbpts]       = u;
    pnts[nbpts]           = ElCLib::EllipseValue(u, E.Position(), Ma, mi);
    ++nbpts;
  }
}

//=================================================================================================
// Parabola with a quadric: in its frame the parabola is (k u^2, u, 0) with
// k = 1 / (4 F), which gives a quartic in u.  A parabola of focal length 0 is
// not a curve of this form: the result stays not done.

void IntAna_IntConicQuad::Perform(const gp_Parab& P, const IntAna_Quadric& Q)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  const Standard_Real F = P.Focal();
  // Written as a negated comparison so that a NaN focal length is refused along with zero, before
  // the division by F.
  if (!(F > 0.0))
    return;

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Q.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  Q.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, gp_Ax3(P.Position()));

  const Standard_Real        k = 0.25 / F;
  // Putting x = k u^2 and y = u into the equation gives the coefficients from u^4 down to the
  // constant. For F = 0.25, k is 1, and the plane x = 4 (Qx = 0.5, Q1 = -4) leaves u^2 - 4 = 0,
  // hence u = -2 and 2 at the points (4, -2) and (4, 2).
  math_DirectPolynomialRoots aSolver(Qxx * k * k, 2.0 * Qxy * k, Qyy + 2.0 * Qx * k, 2.0 * Qy, Q1);
  if (!aSolver.IsDone())
    return;
  done = Standard_True;
  if (aSolver.HasInfiniteRoots())
  {
    inquadric = Standard_True;
    return;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const Standard_Real u = aSolver.Value(i);
    paramonc[nbpts]       = u;
    pnts[nbpts]           = ElCLib::ParabolaValue(u, P.Position(), F);
    ++nbpts;
  }
}

//=================================================================================================
// Hyperbola with a quadric: with T = e^u, cosh u = (T + 1/T) / 2 and
// sinh u = (T - 1/T) / 2; the equation times 4 T^2 is a quartic in T, of
// which only the positive roots give points.

void IntAna_IntConicQuad::Perform(const gp_Hypr& H, const IntAna_Quadric& Q)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Q.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  Q.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, gp_Ax3(H.Position()));

  const Standard_Real Ma = H.MajorRadius();
  const Standard_Real mi = H.MinorRadius();
  const Standard_Real c  = Ma * Ma * Qxx;
  const Standard_Real d  = 2.0 * Ma * mi * Qxy;
  const Standard_Real e  = mi * mi * Qyy;
  // For Ma = 1 and the plane x = 1.25 (Qx = 0.5, Q1 = -1.25) this is 2 T^3 - 5 T^2 + 2 T = 0, with
  // roots 0, 0.5 and 2. The last two give u = -ln 2 and ln 2; the zero comes from the
  // multiplication by T^2 and is no point.
  math_DirectPolynomialRoots aSolver(c + d + e, 4.0 * (Ma * Qx + mi * Qy), 2.0 * (2.0 * Q1 + c - e),
                                     4.0 * (Ma * Qx - mi * Qy), c - d + e);
  if (!aSolver.IsDone())
    return;
  done = Standard_True;
  if (aSolver.HasInfiniteRoots())
  {
    inquadric = Standard_True;
    return;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const Standard_Real T = aSolver.Value(i);
    // The logarithm needs a positive T. A negative root belongs to the opposite branch, which this
    // parametrisation does not cover. The threshold also drops points whose u is below about -36.
    if (T < DBL_EPSILON)
      continue;
    const Standard_Real u = std::log(T);
    paramonc[nbpts]       = u;
    pnts[nbpts]           = ElCLib::HyperbolaValue(u, H.Position(), Ma, mi);
    ++nbpts;
  }
}

//=================================================================================================
// Circle with a plane: the plane of the circle is intersected with the plane;
// the common line, if any, is intersected with the circle in the circle's
// own plane frame.

void IntAna_IntConicQuad::Perform(const gp_Circ& C, const gp_Pln& P, const Standard_Real Tolang,
                                  const Standard_Real Tol)
{
  done      = Standard_False;
  parallel  = Standard_False;
  inquadric = Standard_False;
  nbpts     = 0;

  const gp_Pln       Pc(gp_Ax3(C.Position()));
  // The tolerances decide here whether the two planes count as parallel, coincident or crossing.
  IntAna_QuadQuadGeo aPlanes(Pc, P, Tolang, Tol);
  if (!aPlanes.IsDone())
    return;

  const Standard_Real R = C.Radius();
  switch (aPlanes.ResultKind())
  {
    case IntAna_GeoEmpty:
      // Parallel distinct planes.
      parallel  = Standard_True;
      // A circle in a parallel plane still counts as lying in P when Tol covers both the gap and
      // the rise of the rim under a tilt of Tolang. With a gap of 0.001, R = 10 and Tolang = 1e-4
      // the sum is 0.002, so a Tol of 0.01 accepts it.
      inquadric = (Tol > P.Distance(C.Location()) + R * Tolang);
      done      = Standard_True;
      return;
    case IntAna_GeoSameSurface:
      // The circle lies in the plane, which is also parallel to it.
      parallel  = Standard_True;
      inquadric = Standard_True;
      done      = Standard_True;
      return;
    default:
      break;
  }
  // Without a common line there is nothing to cut the circle with, and the result stays not done.
  if (aPlanes.ResultKind() != IntAna_GeoLines || aPlanes.NbSolutions() < 1)
    return;

  const gp_Lin  L  = aPlanes.Line(1);
  const gp_XYZ& Oc = Pc.Location().XYZ();
  const gp_XYZ& X  = Pc.Position().XDirection().XYZ();
  const gp_XYZ& Y  = Pc.Position().YDirection().XYZ();
  // Taken relative to the circle's centre, so that the dot products with X and Y are coordinates
  // in a 2D frame whose origin is that centre.
  const gp_XYZ  Lo = L.Location().XYZ() - Oc;
  const gp_XYZ& Ld = L.Direction().XYZ();

  const gp_Lin2d  aLine2d(gp_Pnt2d(X.Dot(Lo), Y.Dot(Lo)), gp_Dir2d(X.Dot(Ld), Y.Dot(Ld)));
  // The reference axis is the 2D x axis and the sense is direct, so angles on this circle equal
  // the parameters of the 3D circle.
  const gp_Circ2d aCirc2d(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), R, Standard_True);

  IntAna2d_AnaIntersection anInter(aLine2d, aCirc2d);
  if (!anInter.IsDone())
    return;
  const Standard_Integer aNb = anInter.NbPoints();
  for (Standard_Integer i = 1; i <= aNb && nbpts < 4; ++i)
  {
    const IntAna2d_IntPoint& aPnt = anInter.Point(i);
    const gp_Pnt2d&          p2d  = aPnt.Value();
    pnts[nbpts]                   = gp_Pnt(Oc + X * p2d.X() + Y * p2d.Y());
    // The circle was passed as the second curve, so this is the circle's parameter; the first
    // would be the line's.
    paramonc[nbpts]               = aPnt.ParameterOnSecond();
    ++nbpts;
  }
  // Reached with no points as well: a line that misses the circle gives a done result with a count
  // of 0.
  done = Standard_True;
}

//=================================================================================================
// Ellipse, parabola and hyperbola with a plane: the plane as a quadric.

void IntAna_IntConicQuad::Perform(const gp_Elips& E, const gp_Pln& P, const Standard_Real, const Standard_Real)
{
  // On this route the parallel flag stays false. An ellipse lying in the plane shows up as in
  // quadric.
  Perform(E, IntAna_Quadric(P));
}

void IntAna_IntConicQuad::Perform(const gp_Parab& Pb, const gp_Pln& P, const Standard_Real)
{
  Perform(Pb, IntAna_Quadric(P));
}

void IntAna_IntConicQuad::Perform(const gp_Hypr& H, const gp_Pln& P, const Standard_Real)
{
  Perform(H, IntAna_Quadric(P));
}

//=================================================================================================

Standard_Boolean IntAna_IntConicQuad::IsParallel() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return parallel;
}

Standard_Boolean IntAna_IntConicQuad::LiesInQuadric() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return inquadric;
}

// A parallel line or circle raises here too instead of giving 0, so callers should test IsParallel
// and LiesInQuadric before asking for the count.
Standard_Integer IntAna_IntConicQuad::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  if (parallel || inquadric)
    Standard_DomainError::Raise("");
  return nbpts;
}

void IntAna_IntConicQuad::checkIndex(const Standard_Integer N) const
{
  // For N of 1 or more, the call to NbPoints also applies its checks on the state.
  if (N < 1 || N > NbPoints())
    Standard_OutOfRange::Raise("");
}

// N counts from 1 while the array starts at 0. The reference points into this object, so another
// Perform can change the point behind it.
const gp_Pnt& IntAna_IntConicQuad::Point(const Standard_Integer N) const
{
  checkIndex(N);
  return pnts[N - 1];
}

Standard_Real IntAna_IntConicQuad::ConicParameter(const Standard_Integer N) const
{
  checkIndex(N);
  return paramonc[N - 1];
}
