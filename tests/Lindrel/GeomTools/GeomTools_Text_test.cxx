// Text persistence of curves and surfaces: writing then reading gives the
// same objects, and any bad text ends in a null entry or a failed stream.
#include <GeomTools.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveRecords.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace
{
// Reals with no short decimal form, so only 17 digits carry them exactly.
const double A = 1.0 / 3.0, B = std::sqrt(2.0), C = M_PI / 7.0;

// A clamped rational cubic over one span, with 4 + 4 - 3 - 1 = 4 poles. It serves as a curve entry
// and as the basis of the extruded and revolved surfaces. Pole 2, weight 3 and knot 2 are compared
// by value in the 3D curve test, so changing them here means changing them there.
Handle(Geom_BSplineCurve) rationalBSpline()
{
  TColgp_Array1OfPnt P(1, 4);
  P(1) = gp_Pnt(0, 0, 0);
  P(2) = gp_Pnt(A, B, C);
  P(3) = gp_Pnt(2 * B, -A, 1);
  P(4) = gp_Pnt(3, C, A);
  TColStd_Array1OfReal W(1, 4);
  W(1) = 1;
  W(2) = B;
  W(3) = A + 1;
  W(4) = 1;
  TColStd_Array1OfReal K(1, 2);
  // The range starts at A, about 0.333, and ends at A + C, about 0.782, so neither knot has a
  // short decimal form.
  K(1) = A;
  K(2) = A + C;
  TColStd_Array1OfInteger M(1, 2);
  M(1) = 4;
  M(2) = 4;
  return new Geom_BSplineCurve(P, W, K, M, 3);
}

// A clamped quadratic without weights over [0, B], about [0, 1.414]. The 2D test trims it to [A,
// 1], which must stay inside that range.
Handle(Geom2d_BSplineCurve) bspline2d()
{
  TColgp_Array1OfPnt2d P(1, 3);
  P(1) = gp_Pnt2d(0, 0);
  P(2) = gp_Pnt2d(A, B);
  P(3) = gp_Pnt2d(C, 1);
  TColStd_Array1OfReal K(1, 2);
  K(1) = 0;
  K(2) = B;
  TColStd_Array1OfInteger M(1, 2);
  M(1) = 3;
  M(2) = 3;
  return new Geom2d_BSplineCurve(P, K, M, 2);
}

// The stream is left at its default precision of 6. The digits that make the round trips exact
// therefore have to come from the set's own Write, not from this helper.
template <class Set>
std::string written(const Set& S)
{
  std::ostringstream OS;
  S.Write(OS);
  return OS.str();
}

// Reads the text into a fresh set, checks the classes and that writing the
// set again gives the same text: every real was read back to the bit.
template <class Set, class Get>
void expectRoundTrip(const Set& S, const Standard_Integer n, Get theGet)
{
  // theGet hides the differing accessor names Curve, Curve2d and Surface. n must be the number of
  // entries, and indices start at 1.
  const std::string  aText = written(S);
  std::istringstream IS(aText);
  Set                R;
  R.Read(IS);
  // A failed ASSERT returns from this helper only; the calling test goes on with its own checks
  // after it.
  ASSERT_FALSE(IS.fail());
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    // Has to precede the type check, which dereferences the handle.
    ASSERT_FALSE(theGet(R, i).IsNull()) << i;
    EXPECT_EQ(theGet(R, i)->DynamicType(), theGet(S, i)->DynamicType()) << i;
  }
  EXPECT_EQ(written(R), aText);
}
} // namespace

TEST(GeomTools_Text, EveryCurveKindRoundTrips3d)
{
  // Directions are normalised again on reading, so only the exact unit
  // vectors among them read back to the bit; every other real does.
  const gp_Ax2       Ax(gp_Pnt(A, B, C), gp_Dir(0, 1, 0), gp_Dir(0, 0, -1));
  GeomTools_CurveSet S;
  const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(A, 0, C), gp_Dir(0, 0, 1));
  S.Add(aLine);
  S.Add(new Geom_Circle(Ax, B));
  // The major radius comes first and must not be smaller than the minor one: 2 * B is about 2.83
  // and A about 0.33.
  S.Add(new Geom_Ellipse(Ax, 2 * B, A));
  S.Add(new Geom_Parabola(Ax, C));
  S.Add(new Geom_Hyperbola(Ax, B, A));
  TColgp_Array1OfPnt BP(1, 3);
  BP(1) = gp_Pnt(0, 0, 0);
  BP(2) = gp_Pnt(A, B, C);
  BP(3) = gp_Pnt(1, 1, A);
  TColStd_Array1OfReal BW(1, 3);
  BW(1) = 1;
  BW(2) = B;
  BW(3) = 1;
  S.Add(new Geom_BezierCurve(BP, BW));
  S.Add(rationalBSpline());
  // The bounds must differ and are given in rising order: A is about 0.333 and C about 0.449.
  S.Add(new Geom_TrimmedCurve(new Geom_Circle(Ax, A), A, C));
  S.Add(new Geom_OffsetCurve(new Geom_Circle(Ax, B), A, Ax.Direction()));
  EXPECT_EQ(S.Add(aLine), 1); // the same object keeps its index
  expectRoundTrip(S, 9, [](const GeomTools_CurveSet& T, Standard_Integer i) { return T.Curve(i); });

  // The rational B-spline reads back bit for bit.
  std::istringstream IS(written(S));
  GeomTools_CurveSet R;
  R.Read(IS);
  // Index 7 is the position of rationalBSpline() in the Add calls above, so inserting a curve
  // before it shifts this lookup.
  const Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(R.Curve(7));
  ASSERT_FALSE(aB.IsNull());
  EXPECT_EQ(aB->Pole(2).Y(), B);
  EXPECT_EQ(aB->Weight(3), A + 1);
  EXPECT_EQ(aB->Knot(2), A + C);
  // Indices just below and just above the range 1 to 9 give a null handle instead of an exception.
  EXPECT_TRUE(S.Curve(0).IsNull());
  EXPECT_TRUE(S.Curve(10).IsNull());
}

TEST(GeomTools_Text, EveryCurveKindRoundTrips2d)
{
  // With X = (0, 1) the indirect sense makes Y = (1, 0), where a direct frame would have (-1, 0).
  // The cross product X by Y is then 0 * 0 - 1 * 1 = -1, the negative sign tested at the end.
  const gp_Ax22d       Ax(gp_Pnt2d(A, B), gp_Dir2d(0, 1), Standard_False); // indirect
  GeomTools_Curve2dSet S;
  S.Add(new Geom2d_Line(gp_Pnt2d(A, C), gp_Dir2d(-1, 0)));
  S.Add(new Geom2d_Circle(Ax, B));
  S.Add(new Geom2d_Ellipse(Ax, 2 * B, A));
  S.Add(new Geom2d_Parabola(Ax, C));
  S.Add(new Geom2d_Hyperbola(Ax, B, A));
  TColgp_Array1OfPnt2d BP(1, 2);
  BP(1) = gp_Pnt2d(A, 0);
  BP(2) = gp_Pnt2d(1, B);
  S.Add(new Geom2d_BezierCurve(BP));
  S.Add(bspline2d());
  S.Add(new Geom2d_TrimmedCurve(bspline2d(), A, 1));
  S.Add(new Geom2d_OffsetCurve(new Geom2d_Circle(Ax, B), A));
  expectRoundTrip(S, 9, [](const GeomTools_Curve2dSet& T, Standard_Integer i) { return T.Curve2d(i); });
  // The indirect frame of the circle stays indirect.
  std::istringstream IS(written(S));
  GeomTools_Curve2dSet R;
  R.Read(IS);
  const gp_Ax22d aRead = Handle(Geom2d_Circle)::DownCast(R.Curve2d(2))->Position();
  EXPECT_LT(aRead.XDirection().Crossed(aRead.YDirection()), 0.0);
}

TEST(GeomTools_Text, EverySurfaceKindRoundTrips)
{
  const gp_Ax3 Ax(gp_Pnt(A, B, C), gp_Dir(0, 1, 0), gp_Dir(0, 0, -1));
  gp_Ax3       aLeft = Ax;
  // Turns the copy left-handed and leaves Ax as it was for the other surfaces. The record has to
  // carry the Y direction for this to survive reading.
  aLeft.YReverse();
  GeomTools_SurfaceSet S;
  S.Add(new Geom_Plane(aLeft));
  S.Add(new Geom_CylindricalSurface(Ax, B));
  // The first value is the half angle, pi / 7, and the second the radius.
  S.Add(new Geom_ConicalSurface(Ax, C, A));
  S.Add(new Geom_SphericalSurface(Ax, B));
  S.Add(new Geom_ToroidalSurface(Ax, 2 * B, A));
  S.Add(new Geom_SurfaceOfLinearExtrusion(rationalBSpline(), gp_Dir(0, 0, 1)));
  S.Add(new Geom_SurfaceOfRevolution(rationalBSpline(), gp_Ax1(gp_Pnt(A, 0, 0), gp_Dir(0, 0, 1))));
  TColgp_Array2OfPnt   P(1, 3, 1, 2);
  TColStd_Array2OfReal W(1, 3, 1, 2);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
    {
      P(i, j) = gp_Pnt(i * A, j * B, (i + j) * C);
      // The weights are 4/3, 5/3 and 2 along U and constant along V, positive as a rational
      // surface requires.
      W(i, j) = 1 + i * A;
    }
  S.Add(new Geom_BezierSurface(P, W));
  TColStd_Array1OfReal UK(1, 2), VK(1, 2);
  UK(1) = 0;
  UK(2) = A;
  VK(1) = C;
  VK(2) = 2 * C;
  TColStd_Array1OfInteger UM(1, 2), VM(1, 2);
  // The multiplicities fit the pole grid P shared with the Bezier surface: along U 3 + 3 - 2 - 1 =
  // 3 poles for degree 2, along V 2 + 2 - 1 - 1 = 2 poles for degree 1.
  UM(1) = UM(2) = 3;
  VM(1) = VM(2) = 2;
  S.Add(new Geom_BSplineSurface(P, W, UK, VK, UM, VM, 2, 1));
  S.Add(new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(Ax, A), 0.1, A, -A, C));
  S.Add(new Geom_OffsetSurface(new Geom_CylindricalSurface(Ax, B), A));
  expectRoundTrip(S, 11, [](const GeomTools_SurfaceSet& T, Standard_Integer i) { return T.Surface(i); });
  std::istringstream IS(written(S));
  GeomTools_SurfaceSet R;
  R.Read(IS);
  EXPECT_FALSE(Handle(Geom_Plane)::DownCast(R.Surface(1))->Position().Direct());
}

TEST(GeomTools_Text, RecordLayouts)
{
  std::ostringstream OS;
  GeomTools::Write(Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0))), OS);
  // The leading 1 is the code of a line, followed by its origin and direction. The blank before
  // the line end is part of the format.
  EXPECT_EQ(OS.str(), "1 0 0 0 1 0 0 \n");
  std::ostringstream OC;
  GeomTools::Write(Handle(Geom_Surface)(new Geom_ConicalSurface(gp_Ax3(), 0.5, 2)), OC);
  // After code 3 come the origin and the three axis directions, then the radius 2 and, on its own
  // line, the angle 0.5. The constructor takes these last two in the opposite order.
  EXPECT_EQ(OC.str(), "3 0 0 0 0 0 1 1 0 0 0 1 0 2\n0.5\n");
  GeomTools_CurveSet anEmpty;
  EXPECT_EQ(written(anEmpty), "Curves 0\n");
}

// Bad text: each case gives a null entry at its own position (read whole,
// refused by a constructor) or ends the section with the failbit set.
TEST(GeomTools_Text, BadTextIsRefusedSafely)
{
  struct Case
  {
    const char* text;
    bool        fails;    // stream failed at the end
    int         lineAt;   // index of a line read after, 0 if none
  };
  // Records carry no length, so once an item cannot be parsed the start of the next record is
  // unknown and reading ends there. The zero direction case differs: its code and 13 numbers are
  // read whole, only the construction is refused, and the line behind it still lands at index 2.
  const Case aCases[] = {
    {"Curves 2\n7 0 0  3 2000000000 2 0 0 0\n1 0 0 0 1 0 0\n", true, 0},   // huge count, short data
    {"Curves 1\n6 0 99999999999 0 0 0\n", true, 0},                         // integer out of range
    {"Curves 2\n6 0 -3\n1 0 0 0 1 0 0\n", true, 0},                          // negative degree
    {"Curves 2\n12 1\n1 0 0 0 1 0 0\n", true, 0},                            // unknown code
    {"Curves 2\n2 0 0 0  0 0 0  1 0 0  0 1 0  3\n1 0 0 0 1 0 0 \n", false, 2}, // zero direction
    {"Curves 2\n7 2 0 1 2 2 0 0 0 1 0 0 0 1 1 1\n1 0 0 0 1 0 0\n", true, 0},  // flag 2
    {"Curves 1\n2 0 0 0 0 0 1 1 0 0 0 1 0\n", true, 0},                      // truncated radius
    {"Curves 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 abc\n", true, 0},                  // non-number
    {"Curves 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 1.5x\n", true, 0},                 // partly numeric
    {"Curves 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 nan\n", true, 0},                  // non-finite
    {"Curves 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 1e400\n", true, 0},
    {"Curves 2000000000\n1 0 0 0 1 0 0\n", true, 1},                         // huge section count
    {"Curves 3\n0\n0\n1 0 0 0 1 0 0\n", false, 3},                           // nulls keep positions
    {"curves 0\n", true, 0},                                                 // wrong header
  };
  for (const Case& c : aCases)
  {
    std::istringstream IS(c.text);
    GeomTools_CurveSet S;
    S.Read(IS);
    EXPECT_EQ(IS.fail(), c.fails) << c.text;
    // With lineAt = 3, entries 1 and 2 must be null and entry 3 a line. With 0 only entry 1 is
    // checked, and it counts as null whether it was refused or not stored at all.
    if (c.lineAt > 0)
    {
      // DownCast gives null for a null handle as well as for another class, so this one check
      // covers a missing entry too.
      EXPECT_FALSE(Handle(Geom_Line)::DownCast(S.Curve(c.lineAt)).IsNull()) << c.text;
      for (int i = 1; i < c.lineAt; ++i)
        EXPECT_TRUE(S.Curve(i).IsNull()) << c.text;
    }
    else
      EXPECT_TRUE(S.Curve(1).IsNull()) << c.text;
  }
}

TEST(GeomTools_Text, DeepNestingAndHugeGridsAreRefused)
{
  // Each "8 0 1 " opens a trimmed curve on [0, 1] whose basis curve follows, giving 200000 levels.
  // Reading them by unlimited recursion could exhaust the stack. The closing line record completes
  // the text, so the expected failure comes from the depth and not from missing data.
  std::string aDeep = "Curves 1\n";
  for (int i = 0; i < 200000; ++i)
    aDeep += "8 0 1 ";
  aDeep += "1 0 0 0 1 0 0\n";
  std::istringstream IS(aDeep);
  GeomTools_CurveSet S;
  S.Read(IS);
  EXPECT_TRUE(IS.fail());
  EXPECT_TRUE(S.Curve(1).IsNull());

  // The first text is a Bezier surface with both degrees 65536, the second a B-spline surface with
  // 65536 by 65536 poles. That product is 2^32, which wraps to 0 in 32 bits, so a size check done
  // in that width would miss it. Reading must fail without allocating such a grid.
  for (const char* aText : {"Surfaces 1\n8 0 0 65536 65536 0 0 0\n", "Surfaces 1\n9 0 0 0 0 1 1 65536 65536 2 2 0\n"})
  {
    std::istringstream IG(aText);
    GeomTools_SurfaceSet G;
    G.Read(IG);
    EXPECT_TRUE(IG.fail()) << aText;
    EXPECT_TRUE(G.Surface(1).IsNull()) << aText;
  }
}

TEST(GeomTools_Text, NullEntriesAndUnknownClassesKeepTheCount)
{
  GeomTools_Curve2dSet S;
  S.Add(Handle(Geom2d_Curve)());
  S.Add(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  const std::string aText = written(S);
  // The first 13 characters are the header line, 11 with its line end, and the record "0" with its
  // own. The null entry is written rather than skipped, so the line keeps index 2.
  EXPECT_EQ(aText.substr(0, 13), "Curve2ds 2\n0\n");
  std::istringstream IS(aText);
  GeomTools_Curve2dSet R;
  R.Read(IS);
  EXPECT_FALSE(IS.fail());
  EXPECT_TRUE(R.Curve2d(1).IsNull());
  EXPECT_FALSE(R.Curve2d(2).IsNull());

  // Setting a null handler must still leave a usable one, because it is what handles classes
  // without a layout. The setter is static, so its effect outlasts this test.
  GeomTools::SetUndefinedTypeHandler(nullptr);
  EXPECT_FALSE(GeomTools::GetUndefinedTypeHandler().IsNull());

  // Starts at 7 so that the 0.0 below proves that a failed read overwrites the variable.
  double             V = 7;
  std::istringstream anEmpty("");
  GeomTools::GetReal(anEmpty, V);
  EXPECT_EQ(V, 0.0);
  EXPECT_TRUE(anEmpty.fail());
}

// The writer's fast path for reals gives the stream's own text, for every
// precision the sets and callers use, and leaves other settings alone.
TEST(GeomTools_Text, RealsAreWrittenAsTheStreamWritesThem)
{
  // The list covers the sign of zero, the smallest subnormal, three-digit exponents, an integer
  // beyond 2^53 and infinity. 1e-5 and 1e16 sit near the switch between plain and exponent form:
  // 1e16 is written plainly at precision 17 but with an exponent at 15.
  const double aValues[] = {0.0, -0.0, 1.0, -2.5, A, -B, C * 1e-300, 1e308, 4.9e-324, 123456789012345678.0,
                            1e16, 1e-5, 0.1, 2.0 / 3.0 * 1e21, std::numeric_limits<double>::infinity()};
  // In the default notation precision 0 acts as 1, and 25 asks for more digits than the 17 that
  // identify a double.
  for (const std::streamsize aPrec : {0, 1, 6, 15, 17, 25})
    for (const double v : aValues)
      for (const int aFlags : {0, 1, 2})
      {
        // Both streams are new for each combination and get identical settings, so a difference
        // can only come from the way the value is written.
        std::ostringstream aRef, aOut;
        for (std::ostringstream* OS : {&aRef, &aOut})
        {
          OS->precision(aPrec);
          if (aFlags == 1)
            OS->setf(std::ios::scientific, std::ios::floatfield);
          if (aFlags == 2)
            OS->setf(std::ios::showpos);
        }
        aRef << v;
        // The Real wrapper selects the writer under test; a bare double would use the stream's own
        // operator, as the reference does.
        aOut << GeomTools_CurveRecords::Real{v};
        EXPECT_EQ(aOut.str(), aRef.str()) << v << " at precision " << aPrec << ", flags " << aFlags;
      }
}

// Reading takes every form strtod takes, with the same value.
TEST(GeomTools_Text, RealsAreReadAsStrtodReadsThem)
{
  // Includes a hexadecimal form, which is 8, and two subnormals. strtod may report a range error
  // for those while still returning a usable value, so they must not fail the stream.
  for (const char* aWord : {"1.5", "+1.5", "-0", "0x1p3", "1e-320", "2.2250738585072011e-308", "0.30000000000000004",
                            "123456789012345678901234567890", ".5", "5."})
  {
    std::istringstream IS(aWord);
    double             V = -1;
    GeomTools::GetReal(IS, V);
    EXPECT_FALSE(IS.fail()) << aWord;
    const double aRef = std::strtod(aWord, nullptr);
    // Compares bytes because -0.0 == 0.0 holds, so an ordinary comparison would not notice a lost
    // sign on "-0".
    EXPECT_EQ(std::memcmp(&V, &aRef, sizeof(double)), 0) << aWord;
  }
}
