// The labelled dump form of curves, surfaces and sets, and the debugger
// helper that dumps any geometry handle.
#include <GeomTools.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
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

#include <sstream>
#include <string>

// Pins the exact text of the labelled dumps, down to blanks and line ends, by comparing it with
// literal strings. Most checks build an object, hand it to dumped() as a handle of its base class
// and compare what comes back. cubic() builds the same B-spline in either dimension, and
// ClientLine stands for a class that has no layout. The debugger helper takes the address of a
// handle, returns a verdict string and prints its dump to standard output, so its test wraps the
// calls in stdout captures.
extern "C" const char* GeomTools_DumpHandle(void* theHandle);

namespace
{
// G is deduced from the argument, so callers spell out the base handle, such as
// Handle(Geom_Curve), to settle which Dump is called. The stream is new on each call and keeps the
// default precision of 6, which the short decimal values in these tests fit.
template <class G>
std::string dumped(const G& theG)
{
  std::ostringstream OS;
  GeomTools::Dump(theG, OS);
  return OS.str();
}

// A cubic with 4 poles on two knots, in 3D or 2D.
template <class Curve, class Poles>
Standard_Handle<Curve> cubic(const Poles& P)
{
  // The multiplicity 4 is the degree plus one, which clamps the curve at both ends. The counts
  // must agree: 4 + 4 multiplicities minus degree 3 minus 1 gives the 4 poles the caller has to
  // pass.
  TColStd_Array1OfReal K(1, 2);
  K(1) = 0;
  K(2) = 1;
  TColStd_Array1OfInteger M(1, 2);
  M(1) = 4;
  M(2) = 4;
  return new Curve(P, K, M, 3);
}

// A curve class of a client, without a record layout.
DEFINE_STANDARD_HANDLE(ClientLine, Geom_Line)
class ClientLine : public Geom_Line
{
public:
  ClientLine() : Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)) {}
  // Gives the class its own DynamicType. Without it the object would report Geom_Line and could
  // not stand for an unknown class.
  DEFINE_STANDARD_RTTI(ClientLine)
};
IMPLEMENT_STANDARD_RTTI(ClientLine, Geom_Line)
} // namespace

TEST(GeomTools_Dump, CurveLayouts)
{
  EXPECT_EQ(dumped(Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)))),
            "Line\n  Origin :0, 0, 0 \n  Axis   :1, 0, 0 \n\n");
  // Only the main direction is given here. gp_Ax2 picks the X direction itself, (1, 0, 0) for a Z
  // axis, and Y follows as Z cross X, which is where the expected XAxis and YAxis lines come from.
  EXPECT_EQ(dumped(Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.5))),
            "Circle\n  Center :1, 2, 3 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n"
            "  Radius :2.5\n\n");
  EXPECT_EQ(dumped(Handle(Geom2d_Curve)(new Geom2d_Circle(gp_Ax22d(), 2))),
            "Circle\n  Center :0, 0 \n  XAxis  :1, 0 \n  YAxis  :0, 1 \n  Radius :2\n\n");

  TColgp_Array1OfPnt P(1, 4);
  TColgp_Array1OfPnt2d P2(1, 4);
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    // The X coordinate equals the pole index, so a shifted or swapped pole shows at once in the
    // dumped list.
    P(i)  = gp_Pnt(i, 0, 0);
    P2(i) = gp_Pnt2d(i, 1);
  }
  const std::string a3 = dumped(Handle(Geom_Curve)(cubic<Geom_BSplineCurve>(P)));
  // Each knot line holds the index, the knot value and the multiplicity. The 3D layout puts two
  // blanks after the colon and a line end after "Knots" in the header.
  EXPECT_EQ(a3, "BSplineCurve\n  Degree 3, 4 Poles, 2  Knots\nPoles :\n"
                "\n   1 : 1, 0, 0 \n   2 : 2, 0, 0 \n   3 : 3, 0, 0 \n   4 : 4, 0, 0 \n"
                "Knots :\n\n   1 :  0 4\n   2 :  1 4\n\n");
  const std::string a2 = dumped(Handle(Geom2d_Curve)(cubic<Geom2d_BSplineCurve>(P2)));
  // The 2D layout differs from the 3D one: the header runs straight into "Poles" and the knot
  // lines have a single blank after the colon, so the two expected strings cannot be shared.
  EXPECT_EQ(a2, "BSplineCurve\n  Degree 3, 4 Poles, 2  KnotsPoles :\n"
                "\n   1 : 1, 1 \n   2 : 2, 1 \n   3 : 3, 1 \n   4 : 4, 1 \n"
                "Knots :\n\n   1 : 0 4\n   2 : 1 4\n\n");

  // Nested basis curves follow their own layouts.
  const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  // The wrapper adds nothing after its basis curve: the text ends with the one blank line that
  // closes the line's own dump.
  EXPECT_EQ(dumped(Handle(Geom_Curve)(new Geom_TrimmedCurve(aLine, 1, 2))),
            "Trimmed curve\nParameters : 1 2\nBasis curve :\nLine\n  Origin :0, 0, 0 \n  Axis   :1, 0, 0 \n\n");
  EXPECT_EQ(dumped(Handle(Geom_Curve)(new Geom_OffsetCurve(aLine, 0.5, gp_Dir(0, 0, 1)))),
            "OffsetCurveOffset : 0.5\nDirection : 0, 0, 1 \nBasis curve :\nLine\n  Origin :0, 0, 0 \n"
            "  Axis   :1, 0, 0 \n\n");
  EXPECT_EQ(dumped(Handle(Geom2d_Curve)(new Geom2d_OffsetCurve(new Geom2d_Circle(gp_Ax22d(), 2), 1))),
            "OffsetCurveOffset : 1\nBasis curve :\nCircle\n  Center :0, 0 \n  XAxis  :1, 0 \n  YAxis  :0, 1 \n"
            "  Radius :2\n\n");

  // A class without a layout goes to the handler, which writes into the stream.
  EXPECT_EQ(dumped(Handle(Geom_Curve)(new ClientLine())), "****** UNKNOWN CURVE TYPE ******\n");
}

TEST(GeomTools_Dump, SurfaceLayouts)
{
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_Plane(gp_Ax3()))),
            "Plane\n  Origin :0, 0, 0 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n\n");
  // The constructor takes the angle before the radius, but the dump prints the radius first and
  // the angle after a blank line.
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_ConicalSurface(gp_Ax3(), 0.5, 2))),
            "ConicalSurface\n  Origin :0, 0, 0 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n"
            "  Radius :2\n\n  Angle :0.5\n\n");
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_ToroidalSurface(gp_Ax3(), 3, 1))),
            "ToroidalSurface\n  Origin :0, 0, 0 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n"
            "  Radii  :3 1\n\n");
  const Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1));
  // A default gp_Ax1 is the Z axis through the origin. The basis line runs parallel to it at
  // distance 1, so its origin in the dump differs from that of the axis.
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_SurfaceOfRevolution(aLine, gp_Ax1()))),
            "SurfaceOfRevolution\n  Origin    :0, 0, 0 \n  Direction :0, 0, 1 \n  Basis curve : \n"
            "Line\n  Origin :1, 0, 0 \n  Axis   :0, 0, 1 \n\n");

  // Rational in U only (weights vary along U), closed in U (first row = last row).
  TColgp_Array2OfPnt   P(1, 3, 1, 2);
  TColStd_Array2OfReal W(1, 3, 1, 2);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
    {
      // Rows 1 and 3 both get X = 0 while row 2 gets X = 1, which closes U. Y equals j, so the two
      // columns differ and V stays open.
      P(i, j) = gp_Pnt(i == 2 ? 1 : 0, j, 0);
      W(i, j) = i == 2 ? 2 : 1;
    }
  const Handle(Geom_Surface) aBez = new Geom_BezierSurface(P, W);
  // The header names just the properties that hold, so no V flag appears. The degrees 2 and 1 are
  // the 3 by 2 pole counts less one, and each pole is followed by its weight.
  EXPECT_EQ(dumped(aBez), "BezierSurface urational uclosed\n  Degrees :2 1 "
                          "\n   1,  1 : 0, 1, 0  1\n   1,  2 : 0, 2, 0  1\n"
                          "\n   2,  1 : 1, 1, 0  2\n   2,  2 : 1, 2, 0  2\n"
                          "\n   3,  1 : 0, 1, 0  1\n   3,  2 : 0, 2, 0  1\n\n\n");

  // The bounds are written as doubles because the class also has a constructor taking two
  // parameters and two booleans; integer literals would fit both equally and make the call
  // ambiguous.
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 2.0, 3.0))),
            "RectangularTrimmedSurface\nParameters : 0 1 2 3\nBasisSurface :\n"
            "Plane\n  Origin :0, 0, 0 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n\n");

  // Bilinear B-spline patch: header fields, pole rows, both knot blocks.
  TColgp_Array2OfPnt Q(1, 2, 1, 2);
  for (Standard_Integer i = 1; i <= 2; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
      Q(i, j) = gp_Pnt(i, j, 0);
  // One knot vector and one multiplicity vector serve both directions. With degree 1, 2 + 2 - 1 -
  // 1 gives the 2 poles needed along U and along V.
  TColStd_Array1OfReal K(1, 2);
  K(1) = 0;
  K(2) = 1;
  TColStd_Array1OfInteger M(1, 2);
  M(1) = 2;
  M(2) = 2;
  EXPECT_EQ(dumped(Handle(Geom_Surface)(new Geom_BSplineSurface(Q, K, K, M, M, 1, 1))),
            "BSplineSurface\n  Degrees :1 1 \n  NbPoles :2 2 \n  NbKnots :2 2 \n Poles :\n"
            "\n   1,  1 : 1, 1, 0 \n   1,  2 : 1, 2, 0 \n\n   2,  1 : 2, 1, 0 \n   2,  2 : 2, 2, 0 \n\n"
            "\n UKnots :\n\n   1 : 0 2\n\n   2 : 1 2\n\n"
            "\n VKnots :\n\n   1 : 0 2\n\n   2 : 1 2\n\n\n");
}

TEST(GeomTools_Dump, SetsAndNullEntries)
{
  GeomTools_SurfaceSet S;
  S.Add(new Geom_Plane(gp_Ax3()));
  // A null surface takes an index of its own, so the count in the header is 2 and entry 2 is
  // dumped as "Null".
  S.Add(Handle(Geom_Surface)());
  std::ostringstream OS;
  S.Dump(OS);
  EXPECT_EQ(OS.str(), "\n -------\nDump of 2 surfaces \n -------\n\n"
                      "   1 : Plane\n  Origin :0, 0, 0 \n  Axis   :0, 0, 1 \n  XAxis  :1, 0, 0 \n  YAxis  :0, 1, 0 \n\n"
                      "   2 : Null\n\n");
  GeomTools_CurveSet C;
  std::ostringstream OC;
  C.Dump(OC);
  EXPECT_EQ(OC.str(), "\n -------\nDump of 0 Curves \n -------\n\n");
  // A null handle is written as the null record, not dereferenced.
  std::ostringstream OW;
  GeomTools::Write(Handle(Geom_Curve)(), OW);
  EXPECT_EQ(OW.str(), "0\n");
}

TEST(GeomTools_Dump, DebuggerHelper)
{
  EXPECT_STREQ(GeomTools_DumpHandle(nullptr), "Error: argument is null");
  // The argument is the address of a handle. This address is valid and the handle behind it is
  // null, which gives a different message from a null address.
  Handle(Standard_Transient) aNull;
  testing::internal::CaptureStdout();
  EXPECT_STREQ(GeomTools_DumpHandle(&aNull), "Error: Not a geometric object");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // A live object that is neither a curve nor a surface gets the same answer as a null handle.
  Handle(Standard_Transient) aHandler = GeomTools::GetUndefinedTypeHandler();
  EXPECT_STREQ(GeomTools_DumpHandle(&aHandler), "Error: Not a geometric object");

  Handle(Geom_Curve) aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  testing::internal::CaptureStdout();
  EXPECT_STREQ(GeomTools_DumpHandle(&aLine), "Found Geom_Curve, see dump in cout");
  // The helper puts two line ends before the curve's dump and one after it; the other two at the
  // end belong to the line layout itself.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\nLine\n  Origin :0, 0, 0 \n  Axis   :1, 0, 0 \n\n\n");

  Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax22d(), 1);
  testing::internal::CaptureStdout();
  EXPECT_STREQ(GeomTools_DumpHandle(&aCircle), "Found Geom2d_Curve, see dump in cout");
  // Ends the capture even though the text is not checked. Google Test allows one stdout capture at
  // a time, so the next CaptureStdout would abort without this call.
  testing::internal::GetCapturedStdout();
  Handle(Geom_Surface) aPlane = new Geom_Plane(gp_Ax3());
  testing::internal::CaptureStdout();
  EXPECT_STREQ(GeomTools_DumpHandle(&aPlane), "Found Geom_Surface, see dump in cout");
  testing::internal::GetCapturedStdout();
}
