// Elementary surface converters: every sampled point of the B-spline lies on
// the surface, inside the requested bounds and in order; corners exact.
#include "ConvertTestTools.hxx"

#include <Convert_ConeToBSplineSurface.hxx>
#include <Convert_CylinderToBSplineSurface.hxx>
#include <Convert_SphereToBSplineSurface.hxx>
#include <Convert_TorusToBSplineSurface.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Dir.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// Builds B-spline surfaces from a cylinder, cone, sphere and torus, whole or trimmed, and compares
// sampled points with the exact shape in its local frame. A Case couples a factory for the
// converter with the bounds and periodicity it must report and the formulas of its surface. run()
// creates the converter, copies it through toSurface() into a form that ConvertTest::value can
// evaluate, checks the knots with checkDirection(), then walks a grid of samples. A second test
// pins pole counts, knots and the exceptions thrown for bad indices and bounds.
const double THE_2PI = 2.0 * M_PI;

// Converter indices start at 1, those of the vectors at 0. The result is never periodic, even when
// the converter is, so it must not be used to check the converter's own multiplicities.
ConvertTest::Surface toSurface(const Convert_ElementarySurfaceToBSplineSurface& theS)
{
  ConvertTest::Surface s;
  s.u.degree   = theS.UDegree();
  s.v.degree   = theS.VDegree();
  s.u.periodic = theS.IsUPeriodic();
  s.v.periodic = theS.IsVPeriodic();
  for (int i = 1; i <= theS.NbUKnots(); ++i)
  {
    s.u.knots.push_back(theS.UKnot(i));
    s.u.mults.push_back(theS.UMultiplicity(i));
  }
  for (int j = 1; j <= theS.NbVKnots(); ++j)
  {
    s.v.knots.push_back(theS.VKnot(j));
    s.v.mults.push_back(theS.VMultiplicity(j));
  }
  // A periodic direction is evaluated as the clamped spline with the first
  // row repeated (see ConvertTest::clamped); do that here for the grid.
  const int nu = theS.NbUPoles(), nv = theS.NbVPoles();
  // The modulo sends the extra index back to the first pole: with nu = 6, i runs up to 6 and reads
  // pole 6 % 6 + 1 = 1. The loop bounds read the periodic flags, so these may be cleared only
  // after the grid is filled.
  for (int i = 0; i < nu + (s.u.periodic ? 1 : 0); ++i)
  {
    std::vector<std::vector<double>> row;
    std::vector<double>              w;
    for (int j = 0; j < nv + (s.v.periodic ? 1 : 0); ++j)
    {
      const gp_Pnt p = theS.Pole(i % nu + 1, j % nv + 1);
      row.push_back({p.X(), p.Y(), p.Z()});
      w.push_back(theS.Weight(i % nu + 1, j % nv + 1));
    }
    s.poles.push_back(row);
    s.weights.push_back(w);
  }
  for (ConvertTest::Curve* c : {&s.u, &s.v})
    if (c->periodic)
    {
      c->periodic = false;
      // One more knot at both ends pays for the repeated row. Multiplicities 2, 2, 2, 2 of a whole
      // turn of degree 2 become 3, 2, 2, 3, and 10 - 2 - 1 = 7 rows. This relies on periodic end
      // knots having a multiplicity equal to the degree.
      c->mults.front() += 1;
      c->mults.back() += 1;
    }
  return s;
}

// Ties the pole count to the multiplicities. A periodic direction counts its shared end knot once,
// so 2, 2, 2, 2 gives 8 - 2 = 6 poles; a clamped one of degree 1 with 2, 2 gives 4 - 1 - 1 = 2.
void checkDirection(const int theDegree, const std::vector<double>& theKnots, const std::vector<int>& theMults,
                    const bool thePeriodic, const int theNbPoles, const double theFirst, const double theLast)
{
  EXPECT_DOUBLE_EQ(theKnots.front(), theFirst);
  EXPECT_DOUBLE_EQ(theKnots.back(), theLast);
  int sum = 0;
  for (size_t i = 0; i < theMults.size(); ++i)
    sum += theMults[i];
  if (thePeriodic)
  {
    EXPECT_EQ(theMults.front(), theMults.back());
    EXPECT_EQ(theNbPoles, sum - theMults.back());
  }
  else
  {
    EXPECT_EQ(theMults.front(), theDegree + 1);
    EXPECT_EQ(theNbPoles, sum - theDegree - 1);
  }
}

double unwrap(double theAngle, const double theNear)
{
  return theAngle + THE_2PI * std::round((theNear - theAngle) / THE_2PI);
}

struct Case
{
  const char*                                                                name;
  // Deferred, so that the converter is built inside run(), under the trace that names the case.
  std::function<std::unique_ptr<Convert_ElementarySurfaceToBSplineSurface>()> make;
  // Expected first and last knots, which are also the angular or linear bounds of the patch.
  double                                                                     u1, u2, v1, v2;
  bool                                                                       uPeriodic, vPeriodic;
  // Local point of the surface at (u, v), and (u, v) back from a local
  // point (u in (-pi, pi], v near theVNear), the distance of a point to it.
  std::function<gp_XYZ(double, double)>                    point;
  std::function<double(const gp_XYZ&, double)>             vOf;
  // Signed residual that vanishes on the surface; its sign tells outside from inside.
  std::function<double(const gp_XYZ&)>                     offSurface;
};

// The X direction is already perpendicular to the main one (0.3 - 0.866 * 0.3 / 0.866 = 0).
// Reversing Y alone makes the frame left-handed and leaves X and the main direction as they were.
gp_Ax3 someFrame(const bool theDirect)
{
  gp_Ax3 a(gp_Pnt(1, -2, 0.5), gp_Dir(0.3, 0.4, 0.866), gp_Dir(1, 0, -0.3 / 0.866));
  if (!theDirect)
    a.YReverse();
  return a;
}

// Projects on the stored Y direction instead of a cross product, so the local formulas hold
// unchanged in an indirect frame.
gp_XYZ local(const gp_Ax3& theF, const std::vector<double>& theP)
{
  const gp_XYZ d = gp_XYZ(theP[0], theP[1], theP[2]) - theF.Location().XYZ();
  return gp_XYZ(d.Dot(theF.XDirection().XYZ()), d.Dot(theF.YDirection().XYZ()), d.Dot(theF.Direction().XYZ()));
}

void run(const Case& k, const gp_Ax3& theF)
{
  SCOPED_TRACE(k.name);
  const std::unique_ptr<Convert_ElementarySurfaceToBSplineSurface> conv = k.make();
  EXPECT_EQ(conv->IsUPeriodic(), k.uPeriodic);
  EXPECT_EQ(conv->IsVPeriodic(), k.vPeriodic);
  const ConvertTest::Surface S = toSurface(*conv);
  {
    // Read again from the converter, not from S, where the end multiplicities of periodic
    // directions were raised and would give 7 poles instead of 6.
    std::vector<double> uk, vk;
    std::vector<int>    um, vm;
    for (int i = 1; i <= conv->NbUKnots(); ++i)
    {
      uk.push_back(conv->UKnot(i));
      um.push_back(conv->UMultiplicity(i));
    }
    for (int j = 1; j <= conv->NbVKnots(); ++j)
    {
      vk.push_back(conv->VKnot(j));
      vm.push_back(conv->VMultiplicity(j));
    }
    checkDirection(conv->UDegree(), uk, um, k.uPeriodic, conv->NbUPoles(), k.u1, k.u2);
    checkDirection(conv->VDegree(), vk, vm, k.vPeriodic, conv->NbVPoles(), k.v1, k.v2);
  }
  // With positive weights the denominator of the rational surface cannot vanish inside the knot
  // range, so the sampling below has finite values to work on. A failure leaves this case and the
  // next one still runs.
  for (int i = 1; i <= conv->NbUPoles(); ++i)
    for (int j = 1; j <= conv->NbVPoles(); ++j)
      ASSERT_GT(conv->Weight(i, j), 0.0);

  const int nb = 24;
  for (int a = 0; a <= nb; ++a)
  {
    const double t     = k.v1 + (k.v2 - k.v1) * a / nb;
    // Last angle seen on this row. It serves both as the lower bound for the next angle and as the
    // reference for unwrap(), which works because neighbouring samples lie far less than pi apart.
    double       prevU = k.u1;
    for (int b = 0; b <= nb; ++b)
    {
      // The spline parameter is not the angle itself, since a rational arc runs at uneven speed.
      // Inside the patch the angles are therefore tested for order and bounds, not for equality
      // with s.
      const double s = k.u1 + (k.u2 - k.u1) * b / nb;
      const gp_XYZ p = local(theF, ConvertTest::value(S, s, t));
      ASSERT_NEAR(k.offSurface(p), 0.0, 1e-12) << "s " << s << " t " << t;
      // U is undefined on the axis (the poles of the sphere).
      const bool onAxis = std::hypot(p.X(), p.Y()) < 1e-9;
      if (!onAxis)
      {
        // atan2 jumps from pi to -pi, so a slice such as 1 to 5 needs the unwrapping to keep
        // growing past pi.
        const double u = unwrap(std::atan2(p.Y(), p.X()), prevU);
        EXPECT_GE(u, prevU - 1e-12);
        EXPECT_LE(u, k.u2 + 1e-12);
        prevU = u;
      }
      else
        prevU = s;
      // The V parameter of the point: at its bounds on the V edges, inside between.
      const double v = k.vOf(p, t);
      EXPECT_GE(v, k.v1 - 1e-12);
      EXPECT_LE(v, k.v2 + 1e-12);
      // On the V edges the spline must follow the boundary curve over its whole length, not just
      // at the corners.
      if (a == 0 || a == nb)
      {
        EXPECT_NEAR(v, a == 0 ? k.v1 : k.v2, 1e-12);
      }
    }
    // The row must end at the upper bound, which catches a patch that stays in order but stops
    // short. On the axis prevU was set to s, which equals k.u2 at the last sample, so the row at a
    // sphere's pole passes.
    EXPECT_NEAR(prevU, k.u2, 1e-12);
  }
  // Corners.
  for (const double s : {k.u1, k.u2})
    for (const double t : {k.v1, k.v2})
    {
      // Clamped ends make spline and surface parameters agree at the corners, so positions can be
      // compared directly here.
      const gp_XYZ p = local(theF, ConvertTest::value(S, s, t));
      EXPECT_NEAR((p - k.point(s, t)).Modulus(), 0.0, 1e-12);
    }
}
} // namespace

TEST(Convert_ElementarySurfaceToBSplineSurface, EveryConverterAndForm)
{
  for (const bool direct : {true, false})
  {
    SCOPED_TRACE(direct ? "direct frame" : "indirect frame");
    const gp_Ax3 F = someFrame(direct);
    // R > r keeps the torus free of self-intersection. The cone's radius vanishes at v = -R /
    // sin(A), about -5.14, well below the lowest V bound used, -2, so its radius stays positive.
    const double R = 2.0, r = 0.5, A = 0.4;
    const gp_Cylinder cyl(F, R);
    const gp_Cone     cone(F, A, R);
    const gp_Sphere   sph(F, R);
    const gp_Torus    tor(F, R, r);

    auto cylPoint = [=](double u, double v) { return gp_XYZ(R * std::cos(u), R * std::sin(u), v); };
    auto cylV     = [](const gp_XYZ& p, double) { return p.Z(); };
    auto cylOff   = [=](const gp_XYZ& p) { return std::hypot(p.X(), p.Y()) - R; };
    auto conePoint = [=](double u, double v) {
      const double rho = R + v * std::sin(A);
      return gp_XYZ(rho * std::cos(u), rho * std::sin(u), v * std::cos(A));
    };
    // V of the cone runs along the slanted line, so height is v cos(A) and has to be divided back.
    auto coneV   = [=](const gp_XYZ& p, double) { return p.Z() / std::cos(A); };
    // At height z the radius is R + z tan(A), from v = z / cos(A). This is the gap measured
    // radially, not at right angles to the cone.
    auto coneOff = [=](const gp_XYZ& p) { return std::hypot(p.X(), p.Y()) - (R + p.Z() * std::tan(A)); };
    auto sphPoint = [=](double u, double v) {
      return gp_XYZ(R * std::cos(v) * std::cos(u), R * std::cos(v) * std::sin(u), R * std::sin(v));
    };
    auto sphV   = [](const gp_XYZ& p, double) { return std::atan2(p.Z(), std::hypot(p.X(), p.Y())); };
    auto sphOff = [=](const gp_XYZ& p) { return p.Modulus() - R; };
    auto torPoint = [=](double u, double v) {
      const double rho = R + r * std::cos(v);
      return gp_XYZ(rho * std::cos(u), rho * std::sin(u), r * std::sin(v));
    };
    // Angle around the tube, seen from the centre circle at distance R from the axis. Its bounds
    // reach 2 pi, beyond the range of atan2, hence the reference value; the other surfaces ignore
    // that argument.
    auto torV = [=](const gp_XYZ& p, double near) {
      return unwrap(std::atan2(p.Z(), std::hypot(p.X(), p.Y()) - R), near);
    };
    auto torOff = [=](const gp_XYZ& p) { return std::hypot(std::hypot(p.X(), p.Y()) - R, p.Z()) - r; };

    using Ptr = std::unique_ptr<Convert_ElementarySurfaceToBSplineSurface>;
    // For the sphere and torus constructors with two bounds, the flag tells which direction they
    // trim: true for U, false for V. The other direction keeps its full range. The factories hold
    // references to the surfaces above, so the cases must be run within this iteration.
    const Case cases[] = {
      {"cylinder whole U", [&] { return Ptr(new Convert_CylinderToBSplineSurface(cyl, -1.0, 3.0)); }, 0, THE_2PI,
       -1.0, 3.0, true, false, cylPoint, cylV, cylOff},
      {"cylinder patch", [&] { return Ptr(new Convert_CylinderToBSplineSurface(cyl, 0.5, 4.0, 1.0, 2.0)); }, 0.5,
       4.0, 1.0, 2.0, false, false, cylPoint, cylV, cylOff},
      {"cone whole U", [&] { return Ptr(new Convert_ConeToBSplineSurface(cone, -2.0, 1.5)); }, 0, THE_2PI, -2.0,
       1.5, true, false, conePoint, coneV, coneOff},
      {"cone patch", [&] { return Ptr(new Convert_ConeToBSplineSurface(cone, -1.0, 1.0, 0.0, 3.0)); }, -1.0, 1.0,
       0.0, 3.0, false, false, conePoint, coneV, coneOff},
      {"sphere whole", [&] { return Ptr(new Convert_SphereToBSplineSurface(sph)); }, 0, THE_2PI, -M_PI / 2,
       M_PI / 2, true, false, sphPoint, sphV, sphOff},
      {"sphere V band", [&] { return Ptr(new Convert_SphereToBSplineSurface(sph, -0.3, 1.1, false)); }, 0,
       THE_2PI, -0.3, 1.1, true, false, sphPoint, sphV, sphOff},
      {"sphere U slice", [&] { return Ptr(new Convert_SphereToBSplineSurface(sph, 1.0, 5.0, true)); }, 1.0, 5.0,
       -M_PI / 2, M_PI / 2, false, false, sphPoint, sphV, sphOff},
      {"sphere patch", [&] { return Ptr(new Convert_SphereToBSplineSurface(sph, 0.2, 2.2, -1.2, 0.4)); }, 0.2, 2.2,
       -1.2, 0.4, false, false, sphPoint, sphV, sphOff},
      {"torus whole", [&] { return Ptr(new Convert_TorusToBSplineSurface(tor)); }, 0, THE_2PI, 0, THE_2PI, true,
       true, torPoint, torV, torOff},
      {"torus V band", [&] { return Ptr(new Convert_TorusToBSplineSurface(tor, 1.0, 3.0, false)); }, 0, THE_2PI,
       1.0, 3.0, true, false, torPoint, torV, torOff},
      {"torus U slice", [&] { return Ptr(new Convert_TorusToBSplineSurface(tor, -2.0, 2.0, true)); }, -2.0, 2.0, 0,
       THE_2PI, false, true, torPoint, torV, torOff},
      {"torus patch", [&] { return Ptr(new Convert_TorusToBSplineSurface(tor, 0.5, 1.5, -2.5, 2.0)); }, 0.5, 1.5,
       -2.5, 2.0, false, false, torPoint, torV, torOff},
    };
    for (const Case& k : cases)
      run(k, F);
  }
}

TEST(Convert_ElementarySurfaceToBSplineSurface, ShapesOfTheGrids)
{
  const gp_Ax3 F;
  // A whole turn: six poles, knots 0, 2pi/3, 4pi/3, 2pi of multiplicity 2.
  const Convert_CylinderToBSplineSurface cyl(gp_Cylinder(F, 1.0), 0.0, 1.0);
  // Four knots of multiplicity 2 give 8 - 2 = 6 poles, as the closing knot repeats the first.
  EXPECT_EQ(cyl.NbUPoles(), 6);
  EXPECT_EQ(cyl.NbVPoles(), 2);
  EXPECT_EQ(cyl.UDegree(), 2);
  EXPECT_EQ(cyl.VDegree(), 1);
  EXPECT_EQ(cyl.NbUKnots(), 4);
  EXPECT_NEAR(cyl.UKnot(2), THE_2PI / 3, 1e-15);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(cyl.UMultiplicity(i), 2);
  EXPECT_NEAR(cyl.Pole(1, 1).Distance(gp_Pnt(1, 0, 0)), 0.0, 1e-15);

  // The whole sphere: two spans in V; the first and last V rows sit on the poles.
  const Convert_SphereToBSplineSurface sph(gp_Sphere(F, 3.0));
  // With quadratic spans, five poles correspond to multiplicities 3, 2, 3: 8 - 2 - 1 = 5. The
  // inner knot falls on the equator.
  EXPECT_EQ(sph.NbVPoles(), 5);
  EXPECT_NEAR(sph.VKnot(2), 0.0, 1e-15);
  for (int i = 1; i <= sph.NbUPoles(); ++i)
  {
    // A whole row of U poles collapses to one point here, whatever the U index.
    EXPECT_NEAR(sph.Pole(i, 1).Distance(gp_Pnt(0, 0, -3)), 0.0, 1e-14);
    EXPECT_NEAR(sph.Pole(i, 5).Distance(gp_Pnt(0, 0, 3)), 0.0, 1e-14);
  }
  // The whole torus is periodic both ways, 6 x 6 poles.
  const Convert_TorusToBSplineSurface tor(gp_Torus(F, 3.0, 1.0));
  EXPECT_EQ(tor.NbUPoles(), 6);
  EXPECT_EQ(tor.NbVPoles(), 6);

  // Indices run from 1 to the count, so 7 of 6 poles and, below, 3 of 2 knots are the first ones
  // past the end.
  EXPECT_THROW(cyl.Pole(7, 1), Standard_OutOfRange);
  EXPECT_THROW(cyl.VKnot(3), Standard_OutOfRange);
  // Rejected ranges: an empty V range here, a reversed V range (2 to 1) for the cone, and a U
  // range of 7 for the torus, longer than a turn of about 6.283.
  EXPECT_THROW(Convert_CylinderToBSplineSurface(gp_Cylinder(F, 1.0), 1.0, 1.0), Standard_DomainError);
  EXPECT_THROW(Convert_ConeToBSplineSurface(gp_Cone(F, 0.3, 1.0), 0.0, 1.0, 2.0, 1.0), Standard_DomainError);
  EXPECT_THROW(Convert_TorusToBSplineSurface(gp_Torus(F, 3.0, 1.0), 0.0, 7.0, true), Standard_DomainError);
}
