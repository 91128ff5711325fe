/*
 * Intersects pairs of planes, cylinders, cones, spheres and tori when the result consists of
 * points, lines, circles or other conics. Each Perform clears done, nbint and typeres, classifies
 * the relative position of the surfaces, and writes its result into the shared arrays pt, dir,
 * param and parambis. Their meaning depends on typeres, and the accessors rebuild gp objects from
 * them by that kind. Cases outside these forms end as IntAna_GeoNotElementary with done true, so
 * callers must look at the kind as well. Cone/cone reduces several positions to a plane/cone or
 * plane/plane section computed by a temporary object of this class.
 */
#include <IntAna_QuadQuadGeo.hxx>

#include <IntAna_IntConicQuad.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

#include <math_DirectPolynomialRoots.hxx>

#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_PI      = 3.141592653589793;
const Standard_Real THE_HALF_PI = 1.5707963267948966;
// Largest accepted radii of the conics of a plane/cone section.
const Standard_Real THE_MAX_ELLIPSE_RADIUS   = 1.0e9;
const Standard_Real THE_MAX_HYPERBOLA_RADIUS = 2.0e6;

// Frame at P with main direction N and an X direction chosen from N alone.
gp_Ax2 frameOfNormal(const gp_Pnt& P, const gp_Dir& N)
{
  // One coordinate of N is replaced by 0 and the other two are swapped with one sign changed,
  // which gives a vector perpendicular to N. The branches pick a coordinate that is 0 or the
  // smallest, so the result cannot be a null vector: N = (0, 0, 1) gives X = (0, -1, 0).
  const Standard_Real nx = N.X(), ny = N.Y(), nz = N.Z();
  const Standard_Real ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
  gp_XYZ              aX;
  if (ax == 0.0 || (ay > ax && az > ax))
    aX.SetCoord(0.0, -nz, ny);
  else if (ay == 0.0 || (ax > ay && az > ay))
    aX.SetCoord(-nz, 0.0, nx);
  else
    aX.SetCoord(-ny, nx, 0.0);
  return gp_Ax2(P, N, gp_Dir(aX));
}

// A unit direction with one coordinate exactly +-1 beside tiny rounding
// residues becomes an exact coordinate axis.
gp_Dir snapDirection(const gp_Dir& D)
{
  // A unit vector with one coordinate exactly 1 can have other non-zero ones through rounding
  // only. (1, 1e-17, 0) has k1 = 1 and k2 = 1 and becomes (1, 0, 0); a direction with no exact
  // +-1, or with no residue, is returned as it came.
  const Standard_Real c[3] = {D.X(), D.Y(), D.Z()};
  Standard_Integer    k1 = 0, k2 = 0;
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    if (c[i] == 1.0 || c[i] == -1.0)
      ++k1;
    else if (c[i] != 0.0)
      ++k2;
  }
  if (k1 > 0 && k2 > 0)
  {
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      const Standard_Real a = std::fabs(c[i]);
      if (a > 1.0 - DBL_EPSILON && a < 1.0 + DBL_EPSILON)
      {
        Standard_Real r[3] = {0.0, 0.0, 0.0};
        r[i]               = c[i] > 0.0 ? 1.0 : -1.0;
        return gp_Dir(r[0], r[1], r[2]);
      }
    }
  }
  return D;
}

// Determinant of the matrix with columns U, V and W. It is 0 when the three vectors lie in one
// plane, and swapping two arguments changes its sign, so the order matters to the callers.
Standard_Real det3(const gp_XYZ& U, const gp_XYZ& V, const gp_XYZ& W)
{
  return U.X() * (V.Y() * W.Z() - W.Y() * V.Z()) - V.X() * (U.Y() * W.Z() - W.Y() * U.Z())
         + W.X() * (U.Y() * V.Z() - V.Y() * U.Z());
}

// Relative position of two axes.
class AxesRelation
{
public:
  // Everything is computed once here and the queries only read it. Parallelism is decided on the
  // snapped directions.
  AxesRelation(const gp_Ax1& A1, const gp_Ax1& A2)
      : myAxis1(A1), myAxis2(A2), myDistance(0.0), myParallel(Standard_False), myCoplanar(Standard_False)
  {
    const gp_Dir  D1 = snapDirection(A1.Direction());
    const gp_Dir  D2 = snapDirection(A2.Direction());
    const gp_XYZ& P1 = A1.Location().XYZ();
    const gp_XYZ& P2 = A2.Location().XYZ();

    myParallel = D1.IsParallel(D2, THE_TOL_ANGLE);
    if (myParallel)
      myDistance = gp_Lin(A1).Distance(A2.Location());
    else
    {
      // The common normal exists because parallel axes took the other branch. The projection of P2
      // - P1 on it is the shortest distance between the two lines.
      const gp_XYZ n = A1.Direction().XYZ().Crossed(A2.Direction().XYZ()).Normalized();
      myDistance     = std::fabs((P2 - P1).Dot(n));
    }

    if (myDistance < THE_TOL_DISTANCE)
      myCoplanar = std::fabs(det3(D1.XYZ(), D2.XYZ(), P1 - P2)) <= THE_TOL_DISTANCE;
    else
      myCoplanar = Standard_True;

    if (myCoplanar && !myParallel)
    {
      // From P1 + t D1 = P2 + s D2, a cross product with D2 removes s and leaves t K = W. The
      // division uses the largest component of K, which loses the least precision. For the x axis
      // through the origin and a line along y through (3, 5, 0), K = (0, 0, 1) and W = (0, 0, 3),
      // so t = 3 and the point is (3, 0, 0).
      const gp_XYZ  aDelta = P2 - P1;
      const gp_XYZ  K      = D1.XYZ().Crossed(D2.XYZ());
      const gp_XYZ  W      = aDelta.Crossed(D2.XYZ());
      const Standard_Real kx = std::fabs(K.X()), ky = std::fabs(K.Y()), kz = std::fabs(K.Z());
      Standard_Real t;
      if (K.Z() != 0.0 && kz >= kx && kz >= ky)
        t = W.Z() / K.Z();
      else if (K.X() != 0.0 && kx >= kz && kx >= ky)
        t = W.X() / K.X();
      else
        t = W.Y() / K.Y();
      myCrossing = gp_Pnt(P1 + D1.XYZ() * t);
    }
  }

  Standard_Real    AxisDistance() const { return myDistance; }
  Standard_Boolean AxesParallel() const { return myParallel; }
  Standard_Boolean AxesCross() const { return myCoplanar && !myParallel; }
  // The limit is 1e-14, so axes that miss each other by slightly more than rounding are not
  // treated as coaxial.
  Standard_Boolean AxesCoincide() const { return myParallel && myDistance < THE_TOL_DISTANCE; }
  // Computed only when AxesCross() is true; otherwise the point is still the default constructed
  // one.
  gp_Pnt           CrossingPoint() const { return myCrossing; }

  // With P2 - P1 = a E1 + b E2 + c E3, E3 = E1 ^ E2 normalised: o1 = c,
  // o2 = -a, o3 = b.  Left unchanged for parallel axes.
  void PerpendicularOffsets(Standard_Real& o1, Standard_Real& o2, Standard_Real& o3) const
  {
    // Cramer's rule in the basis E1, E2, E3. Since the outputs are not touched for parallel axes,
    // a caller has to initialise them.
    const gp_XYZ  aDelta = myAxis2.Location().XYZ() - myAxis1.Location().XYZ();
    const gp_XYZ& E1     = myAxis1.Direction().XYZ();
    const gp_XYZ& E2     = myAxis2.Direction().XYZ();
    const gp_XYZ  aCross = E1.Crossed(E2);
    if (aCross.Modulus() <= gp::Resolution())
      return;
    const gp_XYZ        E3 = aCross.Normalized();
    const Standard_Real d  = det3(E1, E2, E3);
    if (d != 0.0)
    {
      o1 = det3(E1, E2, aDelta) / d;
      o2 = -det3(aDelta, E2, E3) / d;
      o3 = det3(E1, aDelta, E3) / d;
    }
  }

private:
  // A length and an angle in radians. They are fixed here and do not depend on the Tol given to
  // Perform.
  static constexpr Standard_Real THE_TOL_DISTANCE = 1.0e-14;
  static constexpr Standard_Real THE_TOL_ANGLE    = 1.0e-12;

  gp_Pnt           myCrossing;
  gp_Ax1           myAxis1;
  gp_Ax1           myAxis2;
  Standard_Real    myDistance;
  Standard_Boolean myParallel;
  Standard_Boolean myCoplanar;
};

// Distance from P to the infinite line of A.
Standard_Real distanceToAxis(const gp_Pnt& P, const gp_Ax1& A)
{
  return gp_Lin(A).Distance(P);
}
} // namespace

//=================================================================================================

IntAna_QuadQuadGeo::IntAna_QuadQuadGeo()
{
  // Leaves done false, so the accessors raise StdFail_NotDone until a Perform succeeds.
  initState();
  InitTolerances();
}

// Clears the result arrays too, which the Perform methods do not. After a second Perform on the
// same object, entries that the new kind does not use can still hold values of the previous
// result.
void IntAna_QuadQuadGeo::initState()
{
  done    = Standard_False;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    pt[i]    = gp_Pnt(0.0, 0.0, 0.0);
    dir[i]   = gp_Dir(1.0, 0.0, 0.0);
    param[i] = 0.0;
  }
  parambis[0] = parambis[1] = 0.0;
  myCommonGen               = Standard_False;
  myPChar                   = gp_Pnt(0.0, 0.0, 0.0);
}

// Must run before a Perform, since several of them compare against these fields. myTolRelRadius
// serves in two ways: as a relative difference of radii for two cylinders and as a length for a
// plane that touches a torus.
void IntAna_QuadQuadGeo::InitTolerances()
{
  myTolPointOnAxis  = 1.0e-14;
  myTolHalfAngleTan = 1.0e-12;
  myTolPointCircle  = 1.0e-9;
  myTolRelRadius    = 1.0e-13;
  myTolAxisDistance = 1.0e-7;
  myTolAxisAngle    = 1.0e-12;
}

// ARGS and CALL are passed with their own parentheses, so the commas inside do not split the macro
// arguments. The state and the tolerances are set before Perform runs because Perform reads the
// tolerances.
#define QQG_CONSTRUCTOR(ARGS, CALL)                                                                \
  IntAna_QuadQuadGeo::IntAna_QuadQuadGeo ARGS                                                      \
  {                                                                                                \
    initState();                                                                                   \
    InitTolerances();                                                                              \
    Perform CALL;                                                                                  \
  }

QQG_CONSTRUCTOR((const gp_Pln& P1, const gp_Pln& P2, const Standard_Real TolAng, const Standard_Real Tol),
                (P1, P2, TolAng, Tol))
QQG_CONSTRUCTOR((const gp_Pln& P, const gp_Cylinder& C, const Standard_Real TolAng, const Standard_Real Tol,
                 const Standard_Real H),
                (P, C, TolAng, Tol, H))
QQG_CONSTRUCTOR((const gp_Pln& P, const gp_Sphere& S), (P, S))
QQG_CONSTRUCTOR((const gp_Pln& P, const gp_Cone& C, const Standard_Real TolAng, const Standard_Real Tol),
                (P, C, TolAng, Tol))
QQG_CONSTRUCTOR((const gp_Pln& P, const gp_Torus& T, const Standard_Real Tol), (P, T, Tol))
QQG_CONSTRUCTOR((const gp_Cylinder& C1, const gp_Cylinder& C2, const Standard_Real Tol), (C1, C2, Tol))
QQG_CONSTRUCTOR((const gp_Cylinder& C, const gp_Sphere& S, const Standard_Real Tol), (C, S, Tol))
QQG_CONSTRUCTOR((const gp_Cylinder& C, const gp_Cone& K, const Standard_Real Tol), (C, K, Tol))
QQG_CONSTRUCTOR((const gp_Sphere& S1, const gp_Sphere& S2, const Standard_Real Tol), (S1, S2, Tol))
QQG_CONSTRUCTOR((const gp_Sphere& S, const gp_Cone& K, const Standard_Real Tol), (S, K, Tol))
QQG_CONSTRUCTOR((const gp_Cone& K1, const gp_Cone& K2, const Standard_Real Tol), (K1, K2, Tol))
QQG_CONSTRUCTOR((const gp_Cylinder& C, const gp_Torus& T, const Standard_Real Tol), (C, T, Tol))
QQG_CONSTRUCTOR((const gp_Cone& K, const gp_Torus& T, const Standard_Real Tol), (K, T, Tol))
QQG_CONSTRUCTOR((const gp_Sphere& S, const gp_Torus& T, const Standard_Real Tol), (S, T, Tol))
QQG_CONSTRUCTOR((const gp_Torus& T1, const gp_Torus& T2, const Standard_Real Tol), (T1, T2, Tol))

#undef QQG_CONSTRUCTOR

//=================================================================================================
// Plane / plane

void IntAna_QuadQuadGeo::Perform(const gp_Pln& P1, const gp_Pln& P2, const Standard_Real TolAng,
                                 const Standard_Real Tol)
{
  // The plane coefficients give unit normals, so s is the sine of the angle between the planes,
  // and e1 and e2 are the signed distances of each plane's location from the other plane.
  done    = Standard_False;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  Standard_Real a1, b1, c1, d1, a2, b2, c2, d2;
  P1.Coefficients(a1, b1, c1, d1);
  P2.Coefficients(a2, b2, c2, d2);
  const gp_XYZ        N1(a1, b1, c1);
  const gp_XYZ        N2(a2, b2, c2);
  const gp_XYZ        V = N1.Crossed(N2);
  const Standard_Real s = V.Modulus();

  const gp_XYZ&       O1 = P1.Location().XYZ();
  const gp_XYZ&       O2 = P2.Location().XYZ();
  const Standard_Real e1 = N2.Dot(O1) + d2;
  const Standard_Real e2 = N1.Dot(O2) + d1;

  // Within TolAng the planes count as parallel. They are the same surface only if both locations
  // lie within Tol of the opposite plane.
  if (TolAng >= s)
  {
    typeres = (Tol >= std::fabs(e1) && Tol >= std::fabs(e2)) ? IntAna_GeoSameSurface : IntAna_GeoEmpty;
    done    = Standard_True;
    return;
  }

  const Standard_Real m = N1.Dot(N2);
  Standard_Real       k = 1.0 - m * m;
  // For nearly parallel planes 1 - m^2 can round to 0; the floor keeps the two divisions below
  // finite.
  if (std::fabs(k) <= 1.0e-16)
    k = 1.0e-16;
  const Standard_Real lambda1 = e1 / k;
  const Standard_Real lambda2 = -e2 / k;
  // N1 x V lies in P1 and is perpendicular to the common line, so moving O1 along it stays in P1
  // until P2 is reached; Q2 does the same from O2. Both are on the common line, and so is their
  // middle. For z = 0 through the origin and x = 2, e1 = -2, k = 1 and N1 x V = (-1, 0, 0), so Q1
  // = (2, 0, 0).
  const gp_XYZ        Q1      = O1 + N1.Crossed(V) * lambda1;
  const gp_XYZ        Q2      = O2 + N2.Crossed(V) * lambda2;
  pt[0]                       = gp_Pnt((Q1 + Q2) * 0.5);
  dir[0]                      = gp_Dir(V);
  typeres                     = IntAna_GeoLines;
  nbint                       = 1;

  // Nearly parallel planes: move the point onto both planes.
  if (s < 2.0e-6)
  {
    // At such small angles the division by k magnifies rounding, so the residuals are measured.
    // The point first moves along N1 onto P1, then inside P1, perpendicular to the common line,
    // onto P2, so the second move does not undo the first. Returning early leaves done false.
    const Standard_Real f1 = N1.Dot(pt[0].XYZ()) + d1;
    const Standard_Real f2 = N2.Dot(pt[0].XYZ()) + d2;
    if (std::fabs(f1) > 1.0e-12 || std::fabs(f2) > 1.0e-12)
    {
      IntAna_IntConicQuad anInter1(gp_Lin(pt[0], gp_Dir(N1)), P1, TolAng, Tol, 0.0);
      if (!anInter1.IsDone() || anInter1.IsParallel())
        return;
      const gp_Pnt        A = anInter1.Point(1);
      IntAna_IntConicQuad anInter2(gp_Lin(A, gp_Dir(dir[0].XYZ().Crossed(N1))), P2, TolAng, Tol, 0.0);
      if (!anInter2.IsDone() || anInter2.IsParallel())
        return;
      pt[0] = anInter2.Point(1);
    }
  }
  done = Standard_True;
}

//=================================================================================================
// Plane / cylinder

void IntAna_QuadQuadGeo::Perform(const gp_Pln& P, const gp_Cylinder& Cl, const Standard_Real TolAng,
                                 const Standard_Real Tol, const Standard_Real H)
{
  // dist is the signed distance of the cylinder's location from the plane. When the axis runs
  // along the plane, comparing it with R tells no line, one line and two lines apart.
  done    = Standard_False;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  Standard_Real a, b, c, d;
  P.Coefficients(a, b, c, d);
  const gp_XYZ        abc(a, b, c);
  const Standard_Real R    = Cl.Radius();
  const gp_XYZ&       O    = Cl.Location().XYZ();
  const gp_Dir&       D    = Cl.Axis().Direction();
  const gp_Dir&       N    = P.Axis().Direction();
  const Standard_Real dist = abc.Dot(O) + d;

  // An axis that leans towards the plane by less than 2 Tol (as a sine) is
  // left to the line/plane intersection to decide over the length H.
  Standard_Real    ta       = TolAng;
  Standard_Boolean widened  = Standard_False;
  const Standard_Real alpha = D.Angle(N);
  if (alpha > 0.7853981633974483)
  {
    const Standard_Real delta = std::fabs(alpha - THE_HALF_PI);
    if (TolAng < delta)
    {
      const Standard_Real sigma = std::fabs(std::sin(delta));
      // True when sigma lies strictly between 0 and 2 Tol. With Tol = 1e-7 a lean of 1.5e-7
      // passes, because |1.5e-7 - 1e-7| is below Tol, and ta becomes 3e-7.
      if (Tol > std::fabs(sigma - Tol))
      {
        ta      = 2.0 * sigma;
        widened = Standard_True;
      }
    }
  }

  IntAna_IntConicQuad anAxisInter(gp_Lin(Cl.Axis()), P, ta, Tol, H);

  if (anAxisInter.IsParallel())
  {
    typeres               = IntAna_GeoLines;
    // r is the location projected onto the plane, and q points across the axis within the plane,
    // so the lines lie at r shifted along q.
    const gp_XYZ        r = O - abc * dist;
    const gp_XYZ        q = D.XYZ().Crossed(N.XYZ());
    const Standard_Real ad = std::fabs(dist);
    // Tested before the crossing case, so a plane up to Tol nearer or farther than R gives one
    // line instead of two almost equal ones or none.
    if (Tol > std::fabs(ad - R))
    {
      nbint  = 1;
      pt[0]  = gp_Pnt(r);
      dir[0] = D;
      if (widened)
      {
        // A widened axis is not quite parallel to the plane, so D itself would leave it. The
        // direction is taken towards the projection of a point 100 units further along the axis,
        // which keeps the line in the plane.
        const gp_XYZ F  = O + D.XYZ() * 100.0;
        const gp_XYZ Fp = F - abc * (abc.Dot(F) + d);
        dir[0]          = gp_Dir(Fp - pt[0].XYZ());
      }
    }
    else if (ad < R)
    {
      nbint                = 2;
      // Half the chord cut from the circular section: R = 5 and dist = 3 give h = 4, one line on
      // each side of r.
      const Standard_Real h = std::sqrt(R * R - dist * dist);
      pt[0]                = gp_Pnt(r - q * h);
      pt[1]                = gp_Pnt(r + q * h);
      dir[0] = dir[1] = D;
      if (widened)
      {
        const gp_XYZ        F  = O + D.XYZ() * 100.0;
        const Standard_Real f  = abc.Dot(F) + d;
        // The distance to the plane has changed at the far point, so the half chord is computed
        // again there. It becomes 0 if the plane no longer reaches the cylinder at that place.
        const Standard_Real hF = (R * R - f * f > 0.0) ? std::sqrt(R * R - f * f) : 0.0;
        const gp_XYZ        Fp = F - abc * f;
        dir[0]                 = gp_Dir(Fp - q * hF - pt[0].XYZ());
        dir[1]                 = gp_Dir(Fp + q * hF - pt[1].XYZ());
      }
    }
    else
    {
      typeres = IntAna_GeoEmpty;
    }
  }
  else
  {
    nbint                 = 1;
    pt[0]                 = anAxisInter.Point(1);
    const gp_XYZ        q = N.XYZ().Crossed(D.XYZ());
    const Standard_Real s = q.Modulus();
    // s is the sine of the tilt and R s measures how far the rim is displaced by it. Below Tol the
    // section is taken as a circle: for R = 10 and Tol = 1e-7 the limit on s is 1e-8.
    if (s < Tol / R)
    {
      typeres  = IntAna_GeoCircles;
      dir[0]   = D;
      dir[1]   = Cl.Position().XDirection();
      param[0] = R;
    }
    else
    {
      typeres             = IntAna_GeoEllipses;
      const Standard_Real cosine = std::fabs(D.XYZ().Dot(N.XYZ()));
      dir[0]              = N;
      // q x N is the axis direction projected onto the plane, which is where the section is
      // longest. With the plane's normal 60 degrees from the axis and R = 3, the cosine is 0.5 and
      // the radii are 6 and 3.
      dir[1]              = gp_Dir(q.Crossed(N.XYZ()));
      param[0]            = R / cosine;
      parambis[0]         = R;
    }
  }
  done = Standard_True;
}

//=================================================================================================
// Plane / sphere

void IntAna_QuadQuadGeo::Perform(const gp_Pln& P, const gp_Sphere& S)
{
  // This overload takes no tolerance. A plane farther away than R leaves the kind empty with done
  // true.
  done    = Standard_False;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  Standard_Real a, b, c, d;
  P.Coefficients(a, b, c, d);
  const gp_XYZ        abc(a, b, c);
  const gp_XYZ&       O    = S.Location().XYZ();
  const Standard_Real R    = S.Radius();
  const Standard_Real dist = abc.Dot(O) + d;

  // Tangency is accepted only within the rounding step at R. It comes before the circle test so
  // that such a plane gives a point and not a circle of almost no radius.
  if (Epsilon(R) > std::fabs(std::fabs(dist) - R))
  {
    typeres = IntAna_GeoPoints;
    nbint   = 1;
    pt[0]   = gp_Pnt(O - abc * dist);
  }
  else if (std::fabs(dist) < R)
  {
    typeres  = IntAna_GeoCircles;
    nbint    = 1;
    pt[0]    = gp_Pnt(O - abc * dist);
    // In a left-handed plane frame the main direction is opposite to X x Y, so it is reversed to
    // agree with the X direction stored next to it.
    dir[0]   = P.Direct() ? P.Axis().Direction() : P.Axis().Direction().Reversed();
    dir[1]   = P.Position().XDirection();
    // For R = 5 and dist = 3 the radius is 4.
    param[0] = std::sqrt(R * R - dist * dist);
  }
  done = Standard_True;
}

//=================================================================================================
// Plane / cone

void IntAna_QuadQuadGeo::Perform(const gp_Pln& P, const gp_Cone& Co, const Standard_Real TolAng,
                                 const Standard_Real Tol)
{
  done    = Standard_False;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  Standard_Real a, b, c, d;
  P.Coefficients(a, b, c, d);
  const gp_XYZ        N(a, b, c);
  const gp_Pnt        A     = Co.Apex();
  const gp_XYZ&       D     = Co.Axis().Direction().XYZ();
  const Standard_Real alpha = Co.SemiAngle();
  const Standard_Real dist  = N.Dot(A.XYZ()) + d;
  // p is the cone's axis projected onto the plane, and q, of the same length, is perpendicular to
  // it within the plane. p is therefore the symmetry direction of the section.
  gp_XYZ              q     = N.Crossed(D);
  gp_XYZ              p     = q.Crossed(N);
  const Standard_Real cA    = std::cos(alpha);
  const Standard_Real sA    = std::fabs(std::sin(alpha));
  const Standard_Real sN    = q.Modulus();
  const Standard_Real cN    = std::fabs(D.Dot(N));
  // With b the angle between the axis and the plane's normal, this is cos(alpha + b). It is 0 when
  // the plane is parallel to a generatrix, the border between ellipse and hyperbola; sA > cN then
  // marks the hyperbola side.
  const Standard_Real g     = cN * cA - sN * sA;

  if (Tol > std::fabs(dist))
  {
    // The plane passes through the apex.
    if (TolAng > std::fabs(g))
    {
      typeres        = IntAna_GeoLines;
      nbint          = 1;
      pt[0]          = A;
      // The plane touches the cone along one generatrix. Its direction comes from a point of the
      // axis, 10 units from the apex, projected onto the plane.
      const gp_XYZ F = A.XYZ() + D * 10.0;
      const gp_XYZ Fp = F - N * (N.Dot(F) + d);
      dir[0]          = gp_Dir(Fp - A.XYZ());
    }
    else if (sA > cN)
    {
      typeres               = IntAna_GeoLines;
      nbint                 = 2;
      pt[0] = pt[1]         = A;
      // h is the tangent of the angle between each line and p, and it can multiply q directly
      // because p and q have equal length. If the axis lies in the plane and alpha is 45 degrees,
      // h = 1 and the lines are at 45 degrees on either side.
      const Standard_Real h = std::sqrt(sA * sA - cN * cN) / cA;
      dir[0]                = gp_Dir(p + q * h);
      dir[1]                = gp_Dir(p - q * h);
    }
    else
    {
      typeres = IntAna_GeoPoints;
      nbint   = 1;
      pt[0]   = A;
    }
  }
  else if (TolAng > cN)
  {
    // The axis is parallel to the plane.
    typeres       = IntAna_GeoHyperbolas;
    nbint         = 2;
    // The centre is the apex projected onto the plane, with the first radius along the axis. A
    // plane at distance 2 from the apex and tan(alpha) = 0.5 gives radii 4 and 2.
    pt[0] = pt[1] = gp_Pnt(A.XYZ() - N * dist);
    dir[0]        = gp_Dir(N);
    dir[1]        = gp_Dir(p);
    param[0] = param[1] = std::fabs(dist / std::tan(alpha));
    parambis[0] = parambis[1] = std::fabs(dist);
  }
  else
  {
    IntAna_IntConicQuad anAxisInter(gp_Lin(Co.Axis()), P, TolAng, 0.0, 0.0);
    const gp_Pnt        T = anAxisInter.Point(1);
    const Standard_Real u = anAxisInter.ConicParameter(1);
    const Standard_Real l = A.Distance(T);
    // The apex lies at parameter -RefRadius / tan(alpha) on the axis. If the plane cuts the axis
    // on the other side of it, p and q are turned so that p leads away from the apex; the centre
    // formulas below count on that.
    if (u + Co.RefRadius() / std::tan(alpha) < 0.0)
    {
      p.Reverse();
      q.Reverse();
    }

    if (TolAng > std::fabs(g))
    {
      typeres                 = IntAna_GeoParabola;
      nbint                   = 1;
      // Axis and plane enclose the angle alpha here, so the apex, T and the vertex form an
      // isosceles triangle with base l, which puts the vertex l / (2 cos(alpha)) from T. For l = 2
      // and alpha = 45 degrees that is about 1.414, and the focal length is about 0.707.
      const Standard_Real phi = l / 2.0 / cA;
      p.Normalize();
      pt[0]    = gp_Pnt(T.XYZ() - p * phi);
      dir[0]   = gp_Dir(N);
      dir[1]   = gp_Dir(p);
      param[0] = phi * sA * sA;
    }
    else if (TolAng > sN)
    {
      typeres  = IntAna_GeoCircles;
      nbint    = 1;
      pt[0]    = T;
      dir[0]   = Co.Position().Direction();
      dir[1]   = Co.Position().XDirection();
      // The plane is perpendicular to the axis, so the radius is that of the cone at distance l
      // from the apex.
      param[0] = l * std::fabs(std::tan(alpha));
    }
    else if (sA > cN)
    {
      typeres               = IntAna_GeoHyperbolas;
      nbint                 = 2;
      const Standard_Real w = sA * sA - cN * cN;
      p.Normalize();
      // Same formulas as for the ellipse below, with w of the opposite sign; this is why the
      // centre lies at -p here and at +p there. Both entries share the centre, and Hyperbola()
      // turns the second branch round.
      pt[0] = pt[1] = gp_Pnt(T.XYZ() - p * (sN * sA * sA * l / w));
      dir[0]        = gp_Dir(N);
      dir[1]        = gp_Dir(p);
      param[0] = param[1] = cN * sA * cA * l / w;
      parambis[0] = parambis[1] = cN * sA * l / std::sqrt(w);
    }
    else
    {
      typeres               = IntAna_GeoEllipses;
      nbint                 = 1;
      // w is positive here except in the limit case sA = cN, which the parabola test has taken
      // before. For alpha = 30 degrees, a plane normal 30 degrees from the axis and l = 1: w =
      // 0.5, the centre is 0.25 from T, and the radii are 0.75 and about 0.612.
      const Standard_Real w = cN * cN - sA * sA;
      p.Normalize();
      pt[0]       = gp_Pnt(T.XYZ() + p * (sN * sA * sA * l / w));
      dir[0]      = gp_Dir(N);
      dir[1]      = gp_Dir(p);
      param[0]    = cN * sA * cA * l / w;
      parambis[0] = cN * sA * l / std::sqrt(w);
    }
  }

  // Too large conics are refused.
  done = Standard_True;
  // Only done is withdrawn; the kind and the numbers stay as computed. Code that uses a section
  // must therefore test IsDone() before the kind.
  if (typeres == IntAna_GeoEllipses && nbint >= 1
      && (std::fabs(param[0]) > THE_MAX_ELLIPSE_RADIUS || std::fabs(parambis[0]) > THE_MAX_ELLIPSE_RADIUS))
    done = Standard_False;
  if (typeres == IntAna_GeoHyperbolas && nbint >= 2
      && (std::fabs(param[1]) > THE_MAX_HYPERBOLA_RADIUS || std::fabs(parambis[1]) > THE_MAX_HYPERBOLA_RADIUS))
    done = Standard_False;
  if (typeres == IntAna_GeoHyperbolas && nbint >= 1
      && (std::fabs(param[0]) > THE_MAX_HYPERBOLA_RADIUS || std::fabs(parambis[0]) > THE_MAX_HYPERBOLA_RADIUS))
    done = Standard_False;
}

//=================================================================================================
// Cylinder / cylinder

void IntAna_QuadQuadGeo::Perform(const gp_Cylinder& Cyl1, const gp_Cylinder& Cyl2, const Standard_Real Tol)
{
  // Parallel axes are settled completely in the first block. The cases after it can assume two
  // different directions, which the crossing point and the common perpendicular need.
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const AxesRelation  X(Cyl1.Axis(), Cyl2.Axis());
  const Standard_Real R1     = Cyl1.Radius();
  const Standard_Real R2     = Cyl2.Radius();
  const Standard_Real RMax   = R1 > R2 ? R1 : R2;
  const Standard_Real DeltaR = std::fabs(R1 - R2);
  const Standard_Real rho    = DeltaR / RMax;
  const Standard_Real delta  = X.AxisDistance();
  const gp_XYZ&       P1     = Cyl1.Location().XYZ();
  const gp_XYZ&       P2     = Cyl2.Location().XYZ();

  if (X.AxesParallel())
  {
    // Coaxial within Tol: either the same surface or one cylinder inside the other, with no
    // contact.
    if (Tol >= delta)
    {
      typeres = (Tol >= DeltaR) ? IntAna_GeoSameSurface : IntAna_GeoEmpty;
      return;
    }
    const gp_XYZ&       D = Cyl1.Position().Direction().XYZ();
    // M is the second location moved along D into the cross-section of P1, so M - P1 is
    // perpendicular to the axes and has length delta. The problem is then one of two circles in a
    // plane.
    const gp_XYZ        M = P2 - D * (P2 - P1).Dot(D);
    const Standard_Real S = R1 + R2;
    if (delta > S + Tol)
    {
      typeres = IntAna_GeoEmpty;
    }
    else if (S - delta <= DBL_MIN)
    {
      // Outer tangency: the axes are R1 + R2 apart or a little more.
      typeres = IntAna_GeoLines;
      nbint   = 1;
      dir[0]  = gp_Dir(D);
      // The contact line divides the distance in the ratio of the radii: R1 = 2, R2 = 3 and delta
      // = 5 put it 2 units from the first axis.
      pt[0]   = gp_Pnt(P1 + (M - P1) * (R1 / S));
    }
    else if (delta > DeltaR)
    {
      typeres               = IntAna_GeoLines;
      nbint                 = 2;
      dir[0] = dir[1]       = gp_Dir(D);
      // w is the cosine, seen from the first axis, of the angle between the direction to the
      // second axis and a line of intersection. R1 = R2 = 5 and delta = 6 give w = 0.6, so the
      // lines lie 3 units along U and 4 units to either side.
      const Standard_Real w = 0.5 * (R1 * R1 - R2 * R2 + delta * delta) / (R1 * delta);
      const gp_XYZ        U = (M - P1) / delta;
      // The right side is the squared distance between the two lines. If it is below Tol squared,
      // they are replaced by one line halfway between them.
      if (Tol * Tol > 4.0 * R1 * R1 * (1.0 - w * w))
      {
        nbint = 1;
        pt[0] = gp_Pnt(P1 + U * (R1 * w));
      }
      else
      {
        const Standard_Real s  = std::sqrt(std::max(0.0, 1.0 - w * w));
        const gp_XYZ&       X1 = Cyl1.Position().XDirection().XYZ();
        const gp_XYZ&       Y1 = Cyl1.Position().YDirection().XYZ();
        const Standard_Real u  = U.Dot(X1);
        const Standard_Real v  = U.Dot(Y1);
        // U is turned in the cylinder's X1, Y1 frame by plus and minus the angle whose cosine is w
        // and whose sine is s.
        pt[0] = gp_Pnt(P1 + (X1 * (u * w - v * s) + Y1 * (v * w + u * s)) * R1);
        pt[1] = gp_Pnt(P1 + (X1 * (u * w + v * s) + Y1 * (v * w - u * s)) * R1);
      }
    }
    else if (delta > DeltaR - Tol)
    {
      // Inner tangency.
      typeres         = IntAna_GeoLines;
      nbint           = 1;
      dir[0]          = gp_Dir(D);
      // The division is valid because delta exceeds Tol and is not above DeltaR. The contact line
      // lies beyond the second axis if the first cylinder is the larger, and on the opposite side
      // otherwise: with delta = 2, radii 5 and 3 give k = 2.5, an offset of 5, and radii 3 and 5
      // give k = -1.5, an offset of -3.
      Standard_Real k = R1 / DeltaR;
      if (R2 > R1)
        k = -k;
      pt[0] = gp_Pnt(P1 + (M - P1) * k);
    }
    else
    {
      typeres = IntAna_GeoEmpty;
    }
    return;
  }

  // These limits are the object's own tolerances, not Tol. The radii are compared relative to the
  // larger one.
  if (myTolRelRadius >= rho && myTolAxisDistance >= delta)
  {
    // Equal radii, crossing axes: two ellipses through the crossing point.
    typeres               = IntAna_GeoEllipses;
    nbint                 = 2;
    const gp_Dir&       d1 = Cyl1.Position().Direction();
    const gp_Dir&       d2 = Cyl2.Position().Direction();
    pt[0] = pt[1]          = X.CrossingPoint();
    // The ellipses lie in the two planes that bisect the axes, with normals d1 + d2 and d1 - d2.
    // Their major radii are R / cos(theta / 2) and R / sin(theta / 2): for R = 1 and theta = 60
    // degrees, about 1.155 and 2.
    const Standard_Real theta = d1.Angle(d2);
    const Standard_Real ca    = std::fabs(std::sin(0.5 * (THE_PI - theta)));
    const Standard_Real cb    = std::fabs(std::sin(0.5 * theta));
    if (ca != 0.0 && cb != 0.0)
    {
      // Each normal is also the major direction of the other ellipse. Ellipse() relies on this and
      // swaps the two entries for N = 2.
      dir[0]      = gp_Dir(d1.XYZ() + d2.XYZ());
      dir[1]      = gp_Dir(d1.XYZ() - d2.XYZ());
      param[0]    = R1 / ca;
      param[1]    = R1 / cb;
      parambis[0] = parambis[1] = R1;
      if (parambis[0] > param[0])
        std::swap(param[0], parambis[0]);
      if (parambis[1] > param[1])
        std::swap(param[1], parambis[1]);
    }
    else
    {
      typeres = IntAna_GeoSameSurface;
    }
    return;
  }

  if (Tol > std::fabs((delta - R1) - R2))
  {
    // Crossing axes, tangent from outside: one point on the common
    // perpendicular.
    typeres          = IntAna_GeoPoints;
    nbint            = 1;
    Standard_Real o1 = 0.0, o2 = 0.0, o3 = 0.0;
    X.PerpendicularOffsets(o1, o2, o3);
    // F1 and F2 are the feet of the common perpendicular on the two axes. For the x axis through
    // the origin and a line along y through (3, 5, 7), o2 = -3 and o3 = 5 give (3, 0, 0) and (3,
    // 0, 7); with R1 = 4 and R2 = 3 the contact is at (3, 0, 4).
    const gp_XYZ F1 = P1 - Cyl1.Axis().Direction().XYZ() * o2;
    const gp_XYZ F2 = P2 - Cyl2.Axis().Direction().XYZ() * o3;
    pt[0]           = gp_Pnt(F1 + (F2 - F1).Normalized() * R1);
    return;
  }

  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Cylinder / sphere

void IntAna_QuadQuadGeo::Perform(const gp_Cylinder& Cyl, const gp_Sphere& Sph, const Standard_Real)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const gp_Pnt&       O  = Sph.Location();
  const Standard_Real Rs = Sph.Radius();
  const Standard_Real Rc = Cyl.Radius();
  const AxesRelation  X(Cyl.Axis(), Sph.Position().Axis());

  // A circle needs the sphere's centre on the cylinder's axis. That is read from the sphere's own
  // axis: it must cross the cylinder's axis exactly at the centre or coincide with it.
  if ((X.AxesCross() && O.Distance(X.CrossingPoint()) == 0.0) || X.AxesCoincide())
  {
    if (Rc > Rs)
    {
      typeres = IntAna_GeoEmpty;
      return;
    }
    typeres               = IntAna_GeoCircles;
    // The circles lie h on either side of the centre: Rs = 5 and Rc = 3 give h = 4. The test above
    // keeps the root real.
    const Standard_Real h = std::sqrt(Rs * Rs - Rc * Rc);
    const gp_Dir&       D = Cyl.Position().Direction();
    dir[0] = dir[1] = D;
    pt[0]           = gp_Pnt(O.XYZ() + D.XYZ() * h);
    param[0]        = Rc;
    nbint           = 1;
    // With equal radii both circles fall on the equator, so a single one is kept.
    if (h > DBL_EPSILON)
    {
      pt[1]    = gp_Pnt(O.XYZ() - D.XYZ() * h);
      param[1] = Rc;
      nbint    = 2;
    }
    return;
  }
  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Cylinder / cone

void IntAna_QuadQuadGeo::Perform(const gp_Cylinder& Cyl, const gp_Cone& Con, const Standard_Real)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const AxesRelation X(Cyl.Axis(), Con.Axis());
  if (X.AxesCoincide())
  {
    typeres               = IntAna_GeoCircles;
    nbint                 = 2;
    const Standard_Real Rc = Cyl.Radius();
    // Coaxial surfaces meet once on each nappe, at equal distances from the apex: Rc = 2 and tan =
    // 0.5 give 4. A negative half-angle merely exchanges the two circles.
    const Standard_Real h  = Rc / std::tan(Con.SemiAngle());
    const gp_XYZ        A  = Con.Apex().XYZ();
    const gp_Dir&       D  = Cyl.Position().Direction();
    pt[0]                  = gp_Pnt(A + D.XYZ() * h);
    pt[1]                  = gp_Pnt(A - D.XYZ() * h);
    dir[0] = dir[1] = D;
    param[0] = param[1] = Rc;
    return;
  }
  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Sphere / sphere

void IntAna_QuadQuadGeo::Perform(const gp_Sphere& Sph1, const gp_Sphere& Sph2, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const gp_Pnt&       O1    = Sph1.Location();
  const gp_Pnt&       O2    = Sph2.Location();
  const Standard_Real R1    = Sph1.Radius();
  const Standard_Real R2    = Sph2.Radius();
  const Standard_Real delta = O1.Distance(O2);
  const Standard_Real rmin  = R1 <= R2 ? R1 : R2;
  const Standard_Real rmax  = R1 <= R2 ? R2 : R1;

  // Concentric within Tol is settled here and just below, because the direction u needs two
  // distinct centres.
  if (Tol >= delta && Tol >= std::fabs(R1 - R2))
  {
    typeres = IntAna_GeoSameSurface;
    return;
  }
  if (Tol >= delta)
  {
    typeres = IntAna_GeoEmpty;
    return;
  }

  const gp_XYZ        u = (O2.XYZ() - O1.XYZ()).Normalized();
  const Standard_Real e = rmax - delta - rmin;
  // Inner tangency: the centre distance equals the difference of the radii
  // within Tol, on either side (rounding may put e slightly below 0).
  if (Tol >= std::fabs(e))
  {
    typeres = IntAna_GeoPoints;
    nbint   = 1;
    // t is measured from O1 towards O2 and averages the two spheres' own positions of the contact.
    // Radii 5 and 2 with delta = 3 give t = 5, beyond O2; radii 2 and 5 give t = -2, on the side
    // away from O2.
    const Standard_Real t = (R1 == rmax) ? (R1 + R2 + delta) / 2.0 : (delta - R2 - R1) / 2.0;
    pt[0]                 = gp_Pnt(O1.XYZ() + u * t);
    return;
  }
  if (delta > R1 + R2 + Tol || rmax > delta + rmin + Tol)
  {
    typeres = IntAna_GeoEmpty;
    return;
  }

  // t is the distance from O1 to the plane of the circle: R1 = R2 = 5 and delta = 6 give t = 3 and
  // rho = 4. qq can be negative when the spheres miss each other by less than Tol, and the radius
  // is then set to 0.
  Standard_Real       t   = 0.5 * (R1 * R1 - R2 * R2 + delta * delta) / delta;
  const Standard_Real qq  = R1 * R1 - t * t;
  const Standard_Real rho = qq > 0.0 ? std::sqrt(qq) : 0.0;
  if (rho <= myTolPointCircle)
  {
    typeres = IntAna_GeoPoints;
    // The circle shrinks to a point of tangency: inner when the centre
    // distance is nearer the difference of the radii than their sum.
    if (std::fabs(e) < std::fabs(delta - R1 - R2))
      t = (R1 == rmax) ? (R1 + R2 + delta) / 2.0 : (delta - R2 - R1) / 2.0;
    else
      t = (R1 + (delta - R2)) / 2.0;
  }
  else
  {
    typeres  = IntAna_GeoCircles;
    dir[0]   = gp_Dir(u);
    param[0] = rho;
  }
  pt[0] = gp_Pnt(O1.XYZ() + u * t);
  nbint = 1;
}

//=================================================================================================
// Sphere / cone

void IntAna_QuadQuadGeo::Perform(const gp_Sphere& Sph, const gp_Cone& Con, const Standard_Real)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const AxesRelation  X(Con.Axis(), Sph.Position().Axis());
  const gp_Pnt&       O  = Sph.Location();
  const Standard_Real Rs = Sph.Radius();

  if ((X.AxesCross() && O.Distance(X.CrossingPoint()) == 0.0) || X.AxesCoincide())
  {
    const gp_Pnt        A   = Con.Apex();
    const Standard_Real l   = A.Distance(O);
    // Points from the apex to the sphere's centre. If the two coincide there is no such direction,
    // and the cone's axis takes its place.
    const gp_XYZ        u   = l > DBL_EPSILON ? (O.XYZ() - A.XYZ()).Normalized() : Con.Position().Direction().XYZ();
    const Standard_Real tau = std::tan(Con.SemiAngle());

    // The unknown x is measured from the sphere's centre along u; the cone's radius there is tau
    // (l + x), so x^2 + tau^2 (l + x)^2 = Rs^2. For tau = 1, l = 1 and Rs = 1 the roots are 0 and
    // -1.
    const math_DirectPolynomialRoots aRoots(1.0 + tau * tau, 2.0 * tau * tau * l, l * l * tau * tau - Rs * Rs);
    if (!aRoots.IsDone())
    {
      done = Standard_False;
      return;
    }
    const Standard_Integer aNb = aRoots.NbSolutions();
    if (aNb == 0)
    {
      typeres = IntAna_GeoEmpty;
      return;
    }
    typeres = IntAna_GeoCircles;
    for (Standard_Integer i = 1; i <= aNb && i <= 2; ++i)
    {
      // h is counted from the apex and is negative on the other nappe, hence the absolute value in
      // the radius. In the example, h = 1 gives a circle of radius 1 and h = 0 gives the apex
      // itself.
      const Standard_Real h = l + aRoots.Value(i);
      pt[i - 1]             = gp_Pnt(A.XYZ() + u * h);
      param[i - 1]          = std::fabs(tau * h);
      dir[i - 1]            = gp_Dir(u);
      nbint                 = i;
      if (param[i - 1] <= myTolPointCircle)
      {
        // The radius is set to exactly 0 because Point() and Circle() find out which entry is the
        // point by comparing param with 0.
        typeres      = IntAna_GeoPointAndCircle;
        param[i - 1] = 0.0;
      }
    }
    return;
  }
  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Cone / cone

void IntAna_QuadQuadGeo::copyPlaneConeSection(const IntAna_QuadQuadGeo& theSection,
                                              const Standard_Boolean    theFromParallel)
{
  // Rewrites the section as this object's own result. theFromParallel tells which cone/cone case
  // built the plane: lines are accepted from the parallel one only, a parabola from the common
  // generatrix only, and what is refused ends as not elementary.
  switch (theSection.ResultKind())
  {
    case IntAna_GeoLines:
      if (!theFromParallel)
        break;
      {
        const gp_Lin aLine = theSection.Line(1);
        typeres            = IntAna_GeoLines;
        nbint              = 2;
        // The one line read from the section fills both entries, so nbint is 2 for a single line
        // in space.
        pt[0] = pt[1] = aLine.Location();
        dir[0] = dir[1] = aLine.Direction();
        param[0] = param[1] = parambis[0] = parambis[1] = 0.0;
      }
      return;
    case IntAna_GeoCircles: {
      const gp_Circ aCirc = theSection.Circle(1);
      typeres             = IntAna_GeoCircles;
      nbint               = 1;
      pt[0]               = aCirc.Location();
      dir[0]              = aCirc.Position().Direction();
      dir[1]              = aCirc.Position().XDirection();
      param[0]            = aCirc.Radius();
      return;
    }
    case IntAna_GeoEllipses: {
      const gp_Elips anElips = theSection.Ellipse(1);
      typeres                = IntAna_GeoEllipses;
      nbint                  = 1;
      pt[0]                  = anElips.Location();
      dir[0]                 = anElips.Position().Direction();
      dir[1]                 = anElips.Position().XDirection();
      param[0]               = anElips.MajorRadius();
      parambis[0]            = anElips.MinorRadius();
      return;
    }
    case IntAna_GeoParabola:
      if (theFromParallel)
        break;
      {
        const gp_Parab aParab = theSection.Parabola(1);
        typeres               = IntAna_GeoParabola;
        nbint                 = 1;
        pt[0]                 = aParab.Location();
        dir[0]                = aParab.Position().Direction();
        dir[1]                = aParab.Position().XDirection();
        param[0]              = aParab.Focal();
      }
      return;
    case IntAna_GeoHyperbolas: {
      const gp_Hypr aHypr = theSection.Hyperbola(1);
      typeres             = IntAna_GeoHyperbolas;
      nbint               = 2;
      // Both branches share the centre and radii; the second differs only through the reversal
      // made in Hyperbola().
      pt[0] = pt[1] = aHypr.Location();
      dir[0]        = aHypr.Position().Direction();
      dir[1]        = aHypr.Position().XDirection();
      param[0] = param[1] = aHypr.MajorRadius();
      parambis[0] = parambis[1] = aHypr.MinorRadius();
      return;
    }
    default:
      break;
  }
  typeres = IntAna_GeoNotElementary;
  nbint   = 0;
}

void IntAna_QuadQuadGeo::Perform(const gp_Cone& Con1, const gp_Cone& Con2, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  Standard_Real       t1 = std::tan(Con1.SemiAngle());
  Standard_Real       t2 = std::tan(Con2.SemiAngle());
  // A cone here includes both nappes, so the sign of its half-angle does not change the surface.
  // With equal signs t1 - t2 compares the openings.
  if (t1 * t2 < 0.0)
    t2 = -t2;
  const gp_Pnt        A1 = Con1.Apex();
  const gp_Pnt        A2 = Con2.Apex();
  const Standard_Real s2 = A1.SquareDistance(A2);
  const AxesRelation  X(Con1.Axis(), Con2.Axis());

  // Coaxial cones.
  if (X.AxesCoincide())
  {
    const gp_XYZ&       D  = Con1.Position().Direction().XYZ();
    const Standard_Real aa = D.Dot(A2.XYZ() - A1.XYZ());
    if (std::fabs(t1 - t2) > myTolHalfAngleTan)
    {
      if (std::fabs(aa) < 1.0e-10)
      {
        typeres = IntAna_GeoPoints;
        nbint   = 1;
        pt[0]   = A1;
      }
      else
      {
        typeres                = IntAna_GeoCircles;
        nbint                  = 2;
        // At x from A1 the radii are |x t1| and |(x - aa) t2|; equating them with either sign
        // gives the two positions. For t1 = 1, t2 = 0.5 and aa = 3, x1 = 1 with radius 1 and x2 =
        // -3 with radius 3.
        const Standard_Real x1 = aa * t2 / (t1 + t2);
        const Standard_Real x2 = aa * t2 / (t2 - t1);
        pt[0]                  = gp_Pnt(A1.XYZ() + D * x1);
        param[0]               = std::fabs(x1 * t1);
        pt[1]                  = gp_Pnt(A1.XYZ() + D * x2);
        param[1]               = std::fabs(x2 * t1);
        dir[0] = dir[1] = gp_Dir(D);
      }
    }
    else if (std::fabs(aa) < 1.0e-10)
    {
      typeres = IntAna_GeoSameSurface;
    }
    else
    {
      typeres                = IntAna_GeoCircles;
      nbint                  = 1;
      // With equal openings one of the two solutions moves to infinity, and the other lies halfway
      // between the apexes.
      const Standard_Real x  = aa / 2.0;
      pt[0]                  = gp_Pnt(A1.XYZ() + D * x);
      param[0]               = std::fabs(x * t1);
      dir[0]                 = gp_Dir(D);
    }
    return;
  }

  // Equal half-angles on parallel axes: a plane section of the first cone.
  if (std::fabs(t1 - t2) < myTolHalfAngleTan && X.AxesParallel())
  {
    const Standard_Real delta = X.AxisDistance();
    const gp_XYZ&       D     = Con1.Position().Direction().XYZ();
    const gp_XYZ        w     = A2.XYZ() - A1.XYZ();
    const gp_XYZ        cw    = w.Normalized();
    const gp_XYZ        cp    = (cw - D * cw.Dot(D)).Normalized();
    const Standard_Real m     = w.Dot(D);
    const Standard_Real tau   = std::fabs(t1);
    // F is the point in the plane of the axes that lies on a generatrix of each cone: h along D
    // from A1 and k from A2, with tau h + tau k = delta. For tau = 1, delta = 2 and m = 0, k = h =
    // 1.
    const Standard_Real k     = (delta / tau - m) / 2.0;
    const Standard_Real h     = k + m;
    const gp_XYZ        F     = A1.XYZ() + (D + cp * tau) * h;
    const gp_XYZ        Mid   = (A1.XYZ() + A2.XYZ()) * 0.5;
    // For equal openings the quadratic terms of the two equations cancel in their difference,
    // which leaves a plane. It contains F, the middle of the apexes and the direction D x cp, so
    // cutting the first cone with it gives the intersection.
    const gp_XYZ        n = D.Crossed(cp).Normalized().Crossed((Mid - F).Normalized()).Normalized();
    const gp_Pln        aPlane(gp_Pnt(F), gp_Dir(n.X(), n.Y(), n.Z()));
    IntAna_QuadQuadGeo  aSection(aPlane, Con1, Tol, Tol);
    if (aSection.IsDone())
      copyPlaneConeSection(aSection, Standard_True);
    return;
  }

  // Common apex: lines through it, if any.
  if (Tol * Tol > s2)
  {
    Standard_Real V = Con1.Axis().Direction().Angle(Con2.Axis().Direction());
    if (V > THE_HALF_PI)
      V = THE_PI - V;
    const Standard_Real tau1   = std::fabs(t1);
    const Standard_Real tau2   = std::fabs(t2);
    // The point (1, tau1) is on cone 1's generatrix on the side of the second axis. lambda is its
    // height along that axis, zeta its distance from it, and rho2 the radius of cone 2 at that
    // height. For V = 60 degrees and tau1 = tau2 = 1, lambda and rho2 are about 1.366 and zeta
    // about 0.366, so two lines follow.
    const Standard_Real lambda = std::cos(V) + tau1 * std::sin(V);
    const Standard_Real rho2   = std::fabs(lambda) * tau2;
    const Standard_Real fx     = 1.0 - lambda * std::cos(V);
    const Standard_Real fy     = tau1 - lambda * std::sin(V);
    const Standard_Real zeta   = std::sqrt(fx * fx + fy * fy);
    if (zeta > rho2 + Tol)
    {
      typeres = IntAna_GeoEmpty;
      return;
    }
    const Standard_Integer aNbLines = (zeta < rho2 - Tol) ? 2 : 1;

    const gp_XYZ& W1 = Con1.Axis().Direction().XYZ();
    gp_XYZ        W2 = Con2.Axis().Direction().XYZ();
    if (W1.Dot(W2) < 0.0)
      W2.Reverse();
    const gp_XYZ U1 = A1.XYZ() + W1;
    // The plane through U1 cuts cone 1 at the distance sqrt(1 + tau1^2) from the apex along its
    // generatrices. U2 is scaled so that cone 2 is cut at the same distance, so a shared
    // generatrix meets both planes in the same point, on their common line.
    const gp_XYZ U2 = A1.XYZ() + W2 * std::sqrt((1.0 + tau1 * tau1) / (1.0 + tau2 * tau2));
    IntAna_QuadQuadGeo aPlanes(gp_Pln(gp_Pnt(U1), gp_Dir(W1)), gp_Pln(gp_Pnt(U2), gp_Dir(W2)), Tol, Tol);
    if (!aPlanes.IsDone() || aPlanes.ResultKind() != IntAna_GeoLines || aPlanes.NbSolutions() < 1)
    {
      typeres = IntAna_GeoNotElementary;
      return;
    }
    const gp_Lin  L  = aPlanes.Line(1);
    const gp_XYZ& B  = L.Location().XYZ();
    const gp_XYZ& Gd = L.Direction().XYZ();
    // Foot of U1 on the common line of the two planes.
    const gp_XYZ Vp = B + Gd * Gd.Dot(U1 - B);
    typeres         = IntAna_GeoLines;
    param[0] = param[1] = parambis[0] = parambis[1] = 0.0;
    if (aNbLines == 1)
    {
      nbint  = 1;
      pt[0]  = A1;
      dir[0] = gp_Dir(Vp - A1.XYZ());
    }
    else
    {
      nbint                  = 2;
      // aa is the distance from the centre of cone 1's circle to the common line, and bb half the
      // chord it cuts. In the example with V = 60 degrees, aa is about 0.577 and bb about 0.816.
      const Standard_Real aa = (Vp - U1).Modulus();
      const Standard_Real bb = std::sqrt(std::max(0.0, tau1 * tau1 - aa * aa));
      pt[0] = pt[1] = A1;
      dir[0]        = gp_Dir(Vp + Gd * bb - A1.XYZ());
      dir[1]        = gp_Dir(Vp - Gd * bb - A1.XYZ());
    }
    return;
  }

  // Common generatrix: each apex lies on the other cone.
  if (X.AxesCross())
  {
    Standard_Real u, v;
    // Each apex is projected onto the other cone through its parameters and evaluated again.
    // Coming back to the same point within Tol shows that it lies on that cone, so the line
    // through both apexes belongs to both.
    ElSLib::ConeParameters(Con2.Position(), Con2.RefRadius(), Con2.SemiAngle(), A1, u, v);
    const gp_Pnt P1on2 = ElSLib::ConeValue(u, v, Con2.Position(), Con2.RefRadius(), Con2.SemiAngle());
    ElSLib::ConeParameters(Con1.Position(), Con1.RefRadius(), Con1.SemiAngle(), A2, u, v);
    const gp_Pnt P2on1 = ElSLib::ConeValue(u, v, Con1.Position(), Con1.RefRadius(), Con1.SemiAngle());
    if (P1on2.SquareDistance(A1) > Tol * Tol || P2on1.SquareDistance(A2) > Tol * Tol
        || s2 <= gp::Resolution())
    {
      typeres = IntAna_GeoNotElementary;
      return;
    }

    // Set before the remaining conic is known, so it stays true even if the kind ends as not
    // elementary.
    myCommonGen = Standard_True;
    const gp_Lin L(A1, gp_Dir(A2.XYZ() - A1.XYZ()));
    myPChar = ElCLib::Value(ElCLib::Parameter(L, X.CrossingPoint()), L);

    // Half a turn about its own cone's axis takes the common line to the opposite generatrix of
    // that cone. These two lines fix the plane of the remaining conic.
    const gp_Lin G1 = L.Rotated(Con1.Axis(), THE_PI);
    const gp_Lin G2 = L.Rotated(Con2.Axis(), THE_PI);
    gp_XYZ       f  = G1.Direction().XYZ();
    const gp_XYZ Lp = f.Crossed(L.Direction().XYZ()).Normalized();
    gp_XYZ       n;
    if (G1.Direction().IsParallel(G2.Direction(), Precision::Angular()))
    {
      // Parallel opposite generatrices have no meeting point, so the plane takes their direction
      // instead.
      n = f.Crossed(Lp).Normalized();
    }
    else
    {
      if (G1.SquareDistance(G2) > Tol * Tol)
      {
        typeres = IntAna_GeoNotElementary;
        return;
      }
      const gp_XYZ&       g1 = G1.Direction().XYZ();
      const gp_XYZ&       g2 = G2.Direction().XYZ();
      const Standard_Real x  = g1.Dot(g2);
      const gp_XYZ        Y  = G2.Location().XYZ() - G1.Location().XYZ();
      // vv locates the point of G2 nearest to G1. The denominator is not 0 because parallel lines
      // took the other branch, and the distance test before has made sure that the two lines meet
      // within Tol.
      const Standard_Real vv = (g1 * Y.Dot(g1) - Y).Dot(g2) / (1.0 - x * x);
      const gp_XYZ        Q  = G2.Location().XYZ() + g2 * vv;
      f                      = (myPChar.XYZ() - Q).Normalized();
      n                      = f.Crossed(Lp).Normalized();
    }
    const gp_Pln       aPlane(myPChar, gp_Dir(n));
    IntAna_QuadQuadGeo aSection(aPlane, Con1, Tol, Tol);
    if (aSection.IsDone())
      copyPlaneConeSection(aSection, Standard_False);
    return;
  }

  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Plane / torus

void IntAna_QuadQuadGeo::Perform(const gp_Pln& P, const gp_Torus& T, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const Standard_Real r = T.MinorRadius();
  const Standard_Real R = T.MajorRadius();
  // A torus whose tube reaches its own axis is left out here and in the other torus cases, which
  // all rely on the section staying on one side of the axis.
  if (R <= r)
  {
    typeres = IntAna_GeoNotElementary;
    return;
  }

  const gp_XYZ&       O     = T.Location().XYZ();
  const gp_Dir&       Dt    = T.Axis().Direction();
  const Standard_Real angle = Dt.Angle(P.Axis().Direction());
  // The two directions may point the same way or opposite ways; both count as parallel.
  const Standard_Boolean isParallel = angle <= myTolAxisAngle || THE_PI - angle <= myTolAxisAngle;
  const Standard_Boolean isNormal   = !isParallel && std::fabs(THE_HALF_PI - angle) <= myTolAxisAngle;

  if (isParallel)
  {
    // The plane crosses the axis.
    Standard_Real a, b, c, d;
    P.Coefficients(a, b, c, d);
    const gp_XYZ        abc(a, b, c);
    Standard_Real       dist = abc.Dot(O) + d;
    const Standard_Real e    = std::fabs(dist) - r;
    if (e > myTolRelRadius)
    {
      typeres = IntAna_GeoEmpty;
      return;
    }
    // A plane touching the top or the bottom of the tube: keep the side.
    if (std::fabs(e) < myTolRelRadius)
      dist = dist < 0.0 ? -r : r;
    typeres               = IntAna_GeoCircles;
    nbint                 = 1;
    pt[0]                 = gp_Pnt(O - abc * dist);
    // Half the chord of the tube at this height: r = 5 and dist = 3 give h = 4, so R = 10 leads to
    // circles of radius 14 and 6. The absolute value keeps the root real at the tangent limit.
    const Standard_Real h = std::sqrt(std::fabs(r * r - dist * dist));
    param[0]              = R + h;
    dir[0]                = Dt;
    // The inner circle is added only when the plane clearly enters the tube and the chord is
    // longer than Tol; otherwise the first circle stands for both.
    if (e < -myTolRelRadius && Tol < h)
    {
      nbint    = 2;
      pt[1]    = pt[0];
      param[1] = R - h;
      dir[1]   = Dt;
    }
    return;
  }

  if (isNormal)
  {
    // The plane contains the axis direction.
    if (P.Distance(T.Location()) > myTolPointOnAxis)
    {
      // A plane parallel to the axis but off the centre cuts curves that are not circles.
      typeres = IntAna_GeoNotElementary;
      return;
    }
    typeres         = IntAna_GeoCircles;
    nbint           = 2;
    param[0]        = param[1] = r;
    dir[0] = dir[1] = P.Axis().Direction();
    // w lies in the plane and is perpendicular to the torus axis, so the tube's two centres in
    // this plane are R along it on either side.
    const gp_XYZ w  = Dt.XYZ().Crossed(dir[0].XYZ()).Normalized();
    pt[0]           = gp_Pnt(O + w * R);
    pt[1]           = gp_Pnt(O - w * R);
    return;
  }

  typeres = IntAna_GeoNotElementary;
}

//=================================================================================================
// Cylinder / torus

void IntAna_QuadQuadGeo::Perform(const gp_Cylinder& Cyl, const gp_Torus& T, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const Standard_Real r = T.MinorRadius();
  const Standard_Real R = T.MajorRadius();
  // The axes must agree within the object's fixed tolerances; Tol plays no part in that decision.
  if (R <= r || !Cyl.Axis().Direction().IsParallel(T.Axis().Direction(), myTolAxisAngle)
      || distanceToAxis(Cyl.Location(), T.Axis()) > myTolPointOnAxis)
  {
    typeres = IntAna_GeoNotElementary;
    return;
  }

  const Standard_Real Rc = Cyl.Radius();
  if (R - r > Rc + Tol || Rc - Tol > R + r)
  {
    typeres = IntAna_GeoEmpty;
    return;
  }
  const gp_XYZ&       O  = T.Location().XYZ();
  const gp_Dir&       Dt = T.Axis().Direction();
  // h is the height at which the tube has the cylinder's radius: R = 10, r = 5 and Rc = 7 give h =
  // 4, one circle above and one below. The absolute value covers an Rc that misses the tube by up
  // to Tol.
  const Standard_Real h  = std::sqrt(std::fabs(r * r - (Rc - R) * (Rc - R)));
  typeres                = IntAna_GeoCircles;
  pt[0]                  = gp_Pnt(O + Dt.XYZ() * h);
  dir[0]                 = Dt;
  param[0]               = Rc;
  nbint                  = 1;
  // A cylinder that touches the tube at its inner or outer equator gives the same circle twice, so
  // one is kept.
  if (Tol < h && Rc > R - r && Rc < R + r)
  {
    pt[1]    = gp_Pnt(O - Dt.XYZ() * h);
    dir[1]   = Dt;
    param[1] = Rc;
    nbint    = 2;
  }
}

//=================================================================================================
// Cone / torus

void IntAna_QuadQuadGeo::Perform(const gp_Cone& Con, const gp_Torus& T, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const Standard_Real r = T.MinorRadius();
  const Standard_Real R = T.MajorRadius();
  const gp_Pnt        A = Con.Apex();
  if (R <= r || !Con.Axis().Direction().IsParallel(T.Axis().Direction(), myTolAxisAngle)
      || distanceToAxis(A, T.Axis()) > myTolPointOnAxis)
  {
    typeres = IntAna_GeoNotElementary;
    return;
  }

  const gp_XYZ& O  = T.Location().XYZ();
  const gp_Dir& Dt = T.Axis().Direction();
  const gp_Dir& Yt = T.Position().YDirection();
  // A generatrix of the cone in the meridian plane of the torus X direction.
  const gp_Lin  Gk = gp_Lin(T.Axis()).Rotated(gp_Ax1(A, Yt), Con.SemiAngle());
  const gp_XYZ& g  = Gk.Direction().XYZ();

  // The single generatrix is tested against both sections of the tube, at +R and at -R. Up to two
  // circles from each pass fit the four entries of the arrays.
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
  {
    const gp_XYZ        Xt = aPass == 0 ? T.Position().XDirection().XYZ() : -T.Position().XDirection().XYZ();
    const gp_XYZ        Q  = O + Xt * R;
    const gp_XYZ        AQ = Q - A.XYZ();
    const gp_XYZ        Foot = A.XYZ() + g * AQ.Dot(g);
    // w is the distance from the tube's centre to the generatrix. For R = 10, r = 8, a half-angle
    // of 45 degrees and the apex at the torus centre it is about 7.07 and k about 3.74, so each
    // pass gives two circles.
    const Standard_Real w    = (Q - Foot).Modulus();
    if (w > r + Tol)
      continue;
    typeres = IntAna_GeoCircles;
    // Unit vector from the foot towards Q, in the meridian plane.
    const gp_XYZ n = w > gp::Resolution() ? (Q - Foot) / w : g.Crossed(Yt.XYZ()).Normalized();
    const gp_XYZ B = Q - n * w;
    const Standard_Real k = std::sqrt(std::fabs(r * r - w * w));

    const gp_XYZ C[2] = {B + g * k, B - g * k};
    const Standard_Integer aNbC = (r > w && Tol < k) ? 2 : 1;
    for (Standard_Integer i = 0; i < aNbC && nbint < 4; ++i)
    {
      const Standard_Real rho = distanceToAxis(gp_Pnt(C[i]), T.Axis());
      // Stepping back by rho along Xt lands on the axis because R > r keeps the point on the Xt
      // side.
      pt[nbint]               = gp_Pnt(C[i] - Xt * rho);
      param[nbint]            = rho;
      dir[nbint]              = Dt;
      ++nbint;
    }
  }
}

//=================================================================================================
// Sphere / torus and torus / torus: circles of the meridian section, found
// as the intersection points of two meridian circles (centres Q and Q + v,
// radii r1 and r2) in the half-plane of X.

namespace
{
// Writes one or two circle centres and radii and returns how many. g is the length of v and must
// not be 0, as it divides; both callers make sure of this beforehand.
Standard_Integer meridianCircles(const gp_Ax1& theAxis, const gp_XYZ& X, const gp_XYZ& Y, const gp_XYZ& Q,
                                 const gp_XYZ& v, const Standard_Real g, const Standard_Real r1,
                                 const Standard_Real r2, const Standard_Real Tol, gp_Pnt* thePnt,
                                 Standard_Real* theRadius)
{
  // t is the distance from Q along v to the line through the two meeting points and k the half
  // chord. For r1 = 3, r2 = 4 and g = 5, t = 1.8 and k = 2.4.
  const Standard_Real t = 0.5 * (r1 * r1 - r2 * r2 + g * g) / g;
  const Standard_Real k = std::sqrt(std::fabs(r1 * r1 - t * t));
  const gp_XYZ        n = v / g;
  const gp_XYZ        M = Q + n * t;
  // Y is normal to the meridian plane, so H stays in that plane and is perpendicular to the line
  // of centres.
  const gp_XYZ        H = Y.Crossed(n).Normalized() * k;

  const gp_XYZ V1 = M + H;
  theRadius[0]    = gp_Lin(theAxis).Distance(gp_Pnt(V1));
  thePnt[0]       = gp_Pnt(V1 - X * theRadius[0]);
  // The second point counts only if the circles truly cross and the half chord is longer than Tol.
  // At a tangency within Tol one circle is returned.
  if (g < r1 + r2 && std::fabs(r1 - r2) < g && Tol < H.Modulus())
  {
    const gp_XYZ V2 = M - H;
    theRadius[1]    = gp_Lin(theAxis).Distance(gp_Pnt(V2));
    thePnt[1]       = gp_Pnt(V2 - X * theRadius[1]);
    return 2;
  }
  return 1;
}
} // namespace

void IntAna_QuadQuadGeo::Perform(const gp_Sphere& Sph, const gp_Torus& T, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const Standard_Real r = T.MinorRadius();
  const Standard_Real R = T.MajorRadius();
  // Only the sphere's centre is compared with the axis, since the orientation of its frame has no
  // effect on the surface.
  if (R <= r || distanceToAxis(Sph.Location(), T.Axis()) > myTolPointOnAxis)
  {
    typeres = IntAna_GeoNotElementary;
    return;
  }

  const Standard_Real Rs = Sph.Radius();
  const gp_XYZ&       X  = T.Position().XDirection().XYZ();
  const gp_XYZ        Q  = T.Location().XYZ() + X * R;
  // The sphere's meridian circle is centred on the torus axis, so v is at least about R long and g
  // cannot be 0.
  const gp_XYZ        v  = Sph.Location().XYZ() - Q;
  const Standard_Real g  = v.Modulus();
  if (g - Tol > r + Rs || std::fabs(r - Rs) > g + Tol)
  {
    typeres = IntAna_GeoEmpty;
    return;
  }
  typeres = IntAna_GeoCircles;
  nbint   = meridianCircles(T.Axis(), X, T.Position().YDirection().XYZ(), Q, v, g, r, Rs, Tol, pt, param);
  dir[0] = dir[1] = T.Axis().Direction();
}

void IntAna_QuadQuadGeo::Perform(const gp_Torus& T1, const gp_Torus& T2, const Standard_Real Tol)
{
  done    = Standard_True;
  nbint   = 0;
  typeres = IntAna_GeoEmpty;

  const Standard_Real r1 = T1.MinorRadius();
  const Standard_Real R1 = T1.MajorRadius();
  const Standard_Real r2 = T2.MinorRadius();
  const Standard_Real R2 = T2.MajorRadius();
  if (r1 >= R1 || R2 <= r2 || !T1.Axis().Direction().IsParallel(T2.Axis().Direction(), myTolAxisAngle)
      || distanceToAxis(T2.Location(), T1.Axis()) > myTolPointOnAxis)
  {
    typeres = IntAna_GeoNotElementary;
    return;
  }

  const gp_XYZ& O1 = T1.Location().XYZ();
  const gp_XYZ& O2 = T2.Location().XYZ();
  // The centres and both pairs of radii must agree within Tol for the same surface.
  if ((O2 - O1).Modulus() <= Tol && Tol >= std::fabs(r1 - r2) && Tol >= std::fabs(R1 - R2))
  {
    typeres = IntAna_GeoSameSurface;
    return;
  }

  const gp_XYZ&       X  = T1.Position().XDirection().XYZ();
  const gp_XYZ        Q1 = O1 + X * R1;
  const gp_XYZ        Q2 = O2 + X * R2;
  // Both tube sections are taken on the side of the first torus's X direction; the second torus
  // may have another X, which makes no difference for coaxial surfaces. R1 = 10, R2 = 13 and
  // centres 4 apart along the axis give g = 5.
  const gp_XYZ        v  = Q2 - Q1;
  const Standard_Real g  = v.Modulus();
  // The last condition also keeps meridianCircles() from dividing by 0 when the two tube centres
  // coincide.
  if (g - Tol > r1 + r2 || std::fabs(r1 - r2) > g + Tol || g <= gp::Resolution())
  {
    typeres = IntAna_GeoEmpty;
    return;
  }
  typeres = IntAna_GeoCircles;
  nbint   = meridianCircles(T1.Axis(), X, T1.Position().YDirection().XYZ(), Q1, v, g, r1, r2, Tol, pt, param);
  dir[0] = dir[1] = T1.Axis().Direction();
}

//=================================================================================================
// Accessors

void IntAna_QuadQuadGeo::checkDone() const
{
  if (!done)
    StdFail_NotDone::Raise("");
}

gp_Pnt IntAna_QuadQuadGeo::Point(const Standard_Integer N) const
{
  checkDone();
  if (N > nbint || N < 1)
    Standard_DomainError::Raise("");
  if (typeres == IntAna_GeoPointAndCircle)
  {
    if (N != 1)
      Standard_DomainError::Raise("");
    // The entry with radius exactly 0 is the point; sphere/cone writes that 0. Circle() makes the
    // opposite choice.
    return param[0] == 0.0 ? pt[0] : pt[1];
  }
  if (typeres == IntAna_GeoPoints)
    return N == 1 ? pt[0] : pt[1];
  // Reached for a valid N when the result holds no points: the origin is returned and nothing is
  // raised.
  return gp_Pnt(0.0, 0.0, 0.0);
}

gp_Lin IntAna_QuadQuadGeo::Line(const Standard_Integer N) const
{
  checkDone();
  if (N > nbint || N < 1 || typeres != IntAna_GeoLines)
    Standard_DomainError::Raise("");
  return N == 1 ? gp_Lin(pt[0], dir[0]) : gp_Lin(pt[1], dir[1]);
}

gp_Circ IntAna_QuadQuadGeo::Circle(const Standard_Integer N) const
{
  checkDone();
  if (typeres == IntAna_GeoPointAndCircle)
  {
    if (N != 1)
      Standard_DomainError::Raise("");
    // Takes the entry that is not the point, so in this kind N = 1 is the one valid index here as
    // well as in Point().
    const Standard_Integer i = param[1] == 0.0 ? 0 : 1;
    return gp_Circ(frameOfNormal(pt[i], dir[i]), param[i]);
  }
  if (N > nbint || N < 1 || typeres != IntAna_GeoCircles)
    Standard_DomainError::Raise("");
  // The X axis is derived from the normal alone. dir[1] cannot supply it, because with two circles
  // it is the normal of the second one.
  return gp_Circ(frameOfNormal(pt[N - 1], dir[N - 1]), param[N - 1]);
}

gp_Elips IntAna_QuadQuadGeo::Ellipse(const Standard_Integer N) const
{
  checkDone();
  if (N > nbint || N < 1 || typeres != IntAna_GeoEllipses)
    Standard_DomainError::Raise("");
  const Standard_Integer i     = N == 1 ? 0 : 1;
  // dir[0] and dir[1] serve as normal and major direction for the first ellipse and exchange their
  // roles for the second. This fits the two ellipses of crossing cylinders.
  const gp_Dir&          aMain = N == 1 ? dir[0] : dir[1];
  const gp_Dir&          aX    = N == 1 ? dir[1] : dir[0];
  // The larger value is passed first because gp_Elips does not accept a major radius below the
  // minor one.
  const Standard_Real    aMaj  = param[i] >= parambis[i] ? param[i] : parambis[i];
  const Standard_Real    aMin  = param[i] >= parambis[i] ? parambis[i] : param[i];
  return gp_Elips(gp_Ax2(pt[i], aMain, aX), aMaj, aMin);
}

gp_Parab IntAna_QuadQuadGeo::Parabola(const Standard_Integer N) const
{
  checkDone();
  // A wrong kind raises Standard_DomainError, whereas a wrong index raises Standard_OutOfRange;
  // the other conic accessors use the first for both.
  if (typeres != IntAna_GeoParabola)
    Standard_DomainError::Raise("");
  if (N > nbint || N != 1)
    Standard_OutOfRange::Raise("");
  return gp_Parab(gp_Ax2(pt[0], dir[0], dir[1]), param[0]);
}

gp_Hypr IntAna_QuadQuadGeo::Hyperbola(const Standard_Integer N) const
{
  checkDone();
  if (N > nbint || N < 1 || typeres != IntAna_GeoHyperbolas)
    Standard_DomainError::Raise("");
  if (N == 1)
    return gp_Hypr(gp_Ax2(pt[0], dir[0], dir[1]), param[0], parambis[0]);
  // The opposite branch has the same normal and the reversed X direction, so dir[1] is not a
  // second normal here.
  return gp_Hypr(gp_Ax2(pt[1], dir[0], dir[1].Reversed()), param[1], parambis[1]);
}
