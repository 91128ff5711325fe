// Two wavy bicubic sheets over [0, 4]^2 (one wave for every twelve poles a
// side), at two sizes of the intersection benchmark: the number of curves,
// every curve on both surfaces within the reported tolerance, its
// parameter curves on it within the requested one, and the first, middle
// and last points of the curves as an earlier build gave them.
#include "GeomInt_IntSSCheck.hxx"
#include "GeomInt_SurfaceFixtures.hxx"

#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The n x n bicubic patch with uniform knots whose poles lie on the graph
// of z = theZ(x, y) over [0, 4]^2.
template <class F>
Handle(Geom_Surface) sheet(const int n, const F& theZ)
{
  return GeomIntTest::UniformBicubic(n, [&theZ](const double s, const double t) {
    return gp_Pnt(4.0 * s, 4.0 * t, theZ(4.0 * s, 4.0 * t));
  });
}
} // namespace

TEST(GeomInt_IntSS, WavySheetsAsBefore)
{
  struct Ends
  {
    int    n;
    // Index from 1 as Line() takes it, so a row also fixes the order in which the curves come out.
    int    line;
    // Points at the first parameter, at the mean of the first and last, and at the last. Reversing
    // a curve swaps first and last, and a new parametrisation can move middle although the shape
    // stays the same.
    gp_XYZ first, middle, last;
  };
  // Each curve runs from border to border of the square, so one of x and y is 0 or 4 at both ends,
  // up to rounding.
  const Ends THE_ENDS[] = {
    {10, 1,
     {4, 3.3320033012605181, 0.082529169423927046},
     {2.2496635458071004, 1.7968074848140323, -0.036899871101801207},
     {0.26545664641751859, 0, 0.094624845243871825}},
    {10, 2,
     {0, 2.1782878800695058, -2.7755575615628914e-17},
     {0.66431529807443035, 3.3424061736889721, -0.065103615011583904},
     {1.75021541423355, 4.0000000000000009, 0.10656127730085121}},
    {10, 3,
     {2.4167486327473462, 0, -0.0062081958803925918},
     {3.2015766996457828, 0.66270825240168729, -0.14668382391522106},
     {3.9999999999999996, 1.2583990007016383, 0.018775162509985677}},
    {20, 1,
     {1.2085922014784352, 0, -0.0064258905429003532},
     {3.1609667096905514, 2.517046992564703, 0.23586901487704937},
     {0.13197196195022229, 0, 0.094817557484671328}},
    {20, 2,
     {0, 1.088712345891296, 0},
     {1.4868158929530493, 2.5000980229039267, -0.17864599451259677},
     {3.0451251256633189, 3.9999999999999982, -0.14156591393379947}},
    {20, 3,
     {1.8524809163966962, 3.9999999999999982, 0.14123642130163869},
     {0.88586182279928638, 3.0477640313108894, -0.02476883410507336},
     {0, 2.0451056903437146, 7.6327832942979512e-17}},
    {20, 4,
     {3.9999999999999996, 1.342970348514809, 0.22983353791289995},
     {3.6514731092682591, 0.78574859440598721, 0.01707914107915982},
     {3.9999999999999991, 0.33902271823255242, -0.15440250989945326}},
    {20, 5,
     {3.5271887418459187, 0, 0.053848272615256522},
     {3.1632386369758914, 0.23089634281866414, 0.1999975404328205},
     {2.5346066458392897, 0, 0.098430590078707442}},
    {20, 6,
     {3.9999999999999991, 3.5708079755688926, 0.24360303692147267},
     {3.723834063523364, 3.0690775050207888, 0.015398420500261988},
     {3.9999999999999987, 2.7031622670634423, -0.17317243469303056}},
    {20, 7,
     {0, 3.2705210865724093, -2.7755575615628914e-17},
     {0.15288644876704938, 3.4896203969348063, -0.098872069389682529},
     {0.24206116981151118, 3.9999999999999951, -0.082901851930564749}},
  };
  // A size added here needs its rows in THE_ENDS as well: without them the loop over the points
  // skips every row and compares nothing.
  const struct
  {
    int n;
    int nbLines;
  } THE_CASES[] = {{10, 3}, {20, 7}};
  for (const auto& aCase : THE_CASES)
  {
    const int                  n  = aCase.n;
    // The wavelength 2 pi / w is 48 / n: 4.8 for n = 10 and 2.4 for n = 20, that is n / 12 waves
    // along the side of 4.
    const double               w  = 2 * M_PI * n / 48.0;
    const Handle(Geom_Surface) aA =
      sheet(n, [w](double x, double y) { return 0.3 * std::sin(w * x) * std::cos(w * y); });
    const Handle(Geom_Surface) aB = sheet(n, [w](double x, double y) {
      return 0.05 + 0.3 * std::cos(0.8 * w * x + 0.4) * std::sin(1.1 * w * y + 0.2);
    });
    // The flags ask for fitted curves and for parameter curves on the first and second surface.
    GeomInt_IntSS anInt(aA, aB, 1e-6, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone()) << n;
    // Stops the test here, because Line() below throws Standard_OutOfRange for an index beyond the
    // curves found.
    ASSERT_EQ(anInt.NbLines(), aCase.nbLines) << n;
    for (int i = 1; i <= anInt.NbLines(); ++i)
      ASSERT_TRUE(anInt.HasLineOnS1(i) && anInt.HasLineOnS2(i)) << n << " line " << i;
    const GeomInt_IntSSCheck aCheck(anInt, aA, aB);
    EXPECT_LE(aCheck.onSurfaces, anInt.TolReached3d()) << n;
    // Caps the reported tolerance, since the check before it would also pass with a large error
    // honestly reported.
    EXPECT_LE(anInt.TolReached3d(), 1e-6) << n;
    EXPECT_LE(aCheck.pcurves, 1e-6) << n;
    for (const Ends& anEnds : THE_ENDS)
    {
      if (anEnds.n != n)
        continue;
      const Handle(Geom_Curve)& aC = anInt.Line(anEnds.line);
      const double              f = aC->FirstParameter(), l = aC->LastParameter();
      // A thousand times tighter than the requested 1e-6: a curve may be valid within tolerance
      // and still fail here, while last-digit rounding passes.
      EXPECT_LE((aC->Value(f).XYZ() - anEnds.first).Modulus(), 1e-9) << n << " line " << anEnds.line;
      EXPECT_LE((aC->Value(0.5 * (f + l)).XYZ() - anEnds.middle).Modulus(), 1e-9) << n << " line " << anEnds.line;
      EXPECT_LE((aC->Value(l).XYZ() - anEnds.last).Modulus(), 1e-9) << n << " line " << anEnds.line;
    }
  }
}
