// Faces the writer must not lose: a face whose parameter curves run a
// little past the end of its surface's generatrix comes back the same in
// both modes, with and without parameter curves; a face whose translation
// fails is reported and costs no other face.
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_RoundTrip.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace RoundTrip = IGESControlRoundTrip;
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;
using BRepToIGESTest::messages;
using BRepToIGESTest::segment2d;

constexpr double THE_PI  = 3.14159265358979323846;
constexpr double THE_TOL = 1.0e-3; // the edges' and vertices' tolerance

// The edge of theFace from theV1 to theV2 with the 3D curve theCurve over
// [theFirst, theLast] and the parameter curve theCurve2d over the same
// range, run forward or reversed.
TopoDS_Edge edgeOf(const TopoDS_Face& theFace, const Handle(Geom_Curve)& theCurve, const double theFirst,
                   const double theLast, const Handle(Geom2d_Curve)& theCurve2d, const TopoDS_Vertex& theV1,
                   const TopoDS_Vertex& theV2, const bool theIsReversed)
{
  BRep_Builder aB;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge, theCurve, THE_TOL);
  aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
  aB.Range(anEdge, theFirst, theLast);
  aB.UpdateEdge(anEdge, theCurve2d, theFace, THE_TOL);
  aB.Range(anEdge, theFace, theFirst, theLast);
  return theIsReversed ? TopoDS::Edge(anEdge.Reversed()) : anEdge;
}

TopoDS_Vertex vertexAt(const gp_Pnt& theP)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, theP, THE_TOL);
  return aV;
}

// The generatrix's range as a CATIA V5 file gives it.
constexpr double THE_V_END = 91.9843;

// The revolution about z of a cubic of the xz plane over v in [0,
// THE_V_END], about as long as its range.
Handle(Geom_SurfaceOfRevolution) revolution()
{
  TColgp_Array1OfPnt      aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt(20.0, 0.0, 0.0);
  aPoles(2) = gp_Pnt(26.0, 0.0, 30.0);
  aPoles(3) = gp_Pnt(16.0, 0.0, 60.0);
  aPoles(4) = gp_Pnt(22.0, 0.0, 88.0);
  aKnots(1) = 0.0;
  aKnots(2) = THE_V_END;
  aMults(1) = aMults(2) = 4;
  return new Geom_SurfaceOfRevolution(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3),
                                      gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)));
}

// The face of theSurface over u in [0, 3 pi / 2] between the generatrix's
// ends, whose 3D curves are the surface's isos there (the meridians over
// the generatrix's own range) while its parameter curves run from v =
// theV0 to v = theV1, as an exporter rounds them.
TopoDS_Face roundedFace(const Handle(Geom_SurfaceOfRevolution)& theSurface, const double theV0, const double theV1)
{
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, theSurface, 1.0e-7);
  const double  u0 = 0.0, u1 = 1.5 * THE_PI;
  TopoDS_Vertex a = vertexAt(theSurface->Value(u0, 0.0)), b = vertexAt(theSurface->Value(u1, 0.0)),
                c = vertexAt(theSurface->Value(u1, THE_V_END)), d = vertexAt(theSurface->Value(u0, THE_V_END));
  const gp_Dir2d anAlongU(1.0, 0.0);
  TopoDS_Wire    aWire;
  BRep_Builder().MakeWire(aWire);
  BRep_Builder().Add(aWire, edgeOf(aFace, theSurface->VIso(0.0), u0, u1,
                                   new Geom2d_Line(gp_Pnt2d(0.0, theV0), anAlongU), a, b, false));
  BRep_Builder().Add(aWire, edgeOf(aFace, theSurface->UIso(u1), 0.0, THE_V_END,
                                   segment2d(gp_Pnt2d(u1, theV0), gp_Pnt2d(u1, theV1), 0.0, THE_V_END), b, c, false));
  BRep_Builder().Add(aWire, edgeOf(aFace, theSurface->VIso(THE_V_END), u0, u1,
                                   new Geom2d_Line(gp_Pnt2d(0.0, theV1), anAlongU), d, c, true));
  BRep_Builder().Add(aWire, edgeOf(aFace, theSurface->UIso(u0), 0.0, THE_V_END,
                                   segment2d(gp_Pnt2d(u0, theV0), gp_Pnt2d(u0, theV1), 0.0, THE_V_END), a, d, true));
  BRep_Builder().Add(aFace, aWire);
  return aFace;
}

// A writing of theShape in mode theMode, with or without parameter curves,
// and the shape read back from it (null when nothing was written).
struct Written
{
  bool                           added = false;
  Handle(Transfer_FinderProcess) process;
  TopoDS_Shape                   shape;
};

Written written(const TopoDS_Shape& theShape, const int theMode, const bool theCurves)
{
  const StaticValue  aCurves("write.surfacecurve.mode", theCurves ? "1" : "0");
  TempFile           aFile(theMode == 0 ? "faces" : "brep");
  IGESControl_Writer aWriter("MM", theMode);
  Written            aResult;
  aResult.added   = aWriter.AddShape(theShape);
  aResult.process = aWriter.TransferProcess();
  if (!aResult.added || !aWriter.Write(aFile.Name()))
    return aResult;
  IGESControl_Reader aReader;
  if (aReader.ReadFile(aFile.Name()) != IFSelect_RetDone)
    return aResult;
  aReader.TransferRoots();
  aResult.shape = aReader.OneShape();
  return aResult;
}

// The square [theX, theX + 1] x [0, 1] of the plane z = 0 as a face, its
// parameter curves the sides of the same square of the plane's parameters
// but the one along x = theX + 1 when theIsUnevaluable, which cannot be
// evaluated.
TopoDS_Face square(const double theX, const bool theIsUnevaluable)
{
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  TopoDS_Face              aFace;
  BRep_Builder().MakeFace(aFace, aPlane, 1.0e-7);
  const gp_Pnt2d             aCorners[4] = {gp_Pnt2d(theX, 0.0), gp_Pnt2d(theX + 1.0, 0.0), gp_Pnt2d(theX + 1.0, 1.0),
                                            gp_Pnt2d(theX, 1.0)};
  std::vector<TopoDS_Vertex> aVertices;
  for (const gp_Pnt2d& aP : aCorners)
    aVertices.push_back(vertexAt(aPlane->Value(aP.X(), aP.Y())));
  TopoDS_Wire aWire;
  BRep_Builder().MakeWire(aWire);
  for (int i = 0; i < 4; ++i)
  {
    const gp_Pnt2d&    aFrom = aCorners[i];
    const gp_Pnt2d&    aTo   = aCorners[(i + 1) % 4];
    const gp_Pnt       aP = aPlane->Value(aFrom.X(), aFrom.Y()), aQ = aPlane->Value(aTo.X(), aTo.Y());
    Handle(Geom2d_Curve) aCurve2d = new Geom2d_Line(aFrom, gp_Dir2d(gp_Vec2d(aFrom, aTo)));
    if (theIsUnevaluable && i == 1)
      aCurve2d = new BRepToIGESTest::UnevaluableCurve2d;
    BRep_Builder().Add(aWire, edgeOf(aFace, new Geom_Line(aP, gp_Dir(gp_Vec(aP, aQ))), 0.0, 1.0, aCurve2d,
                                     aVertices[i], aVertices[(i + 1) % 4], false));
  }
  BRep_Builder().Add(aFace, aWire);
  return aFace;
}
} // namespace

// The CATIA V5 case: a face on a surface of revolution whose generatrix
// runs over v in [0, 91.9843], its parameter curves to v = 91.9844 and
// -2.7e-16 (or 9.2e-5 = 1e-6 of the range below 0), the exporter's rounding
// within the edges' tolerance.  The trimmed surface of its range raised
// "bounds out of range" and nothing was written.  Written in either mode,
// with parameter curves and without, the face comes back: each point
// sampled over the interior of either face (and along its edges) lies on
// the other.
TEST(IGESControl_WriterFaces, CurvesPastTheGeneratrixEndComeBackTheSame)
{
  IGESControl_Controller::Init();
  const Handle(Geom_SurfaceOfRevolution) aSurface = revolution();
  struct Case
  {
    const char* name;
    double      v0, v1;
  };
  const Case aCases[] = {
    {"past the end", -2.7e-16, 91.9844},
    {"before the start", -9.2e-5, THE_V_END},
    {"past both", -9.2e-5, 91.9844},
  };
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face aFace = roundedFace(aSurface, aCase.v0, aCase.v1);
    for (const int aMode : {0, 1})
      for (const bool isWithCurves : {true, false})
      {
        const std::string aLabel = std::string(aCase.name) + ", mode " + std::to_string(aMode)
                                 + (isWithCurves ? ", with curves" : ", without curves");
        const Written     aWritten = written(aFace, aMode, isWithCurves);
        ASSERT_TRUE(aWritten.added) << aLabel;
        EXPECT_TRUE(aWritten.process->CheckList(Standard_True).IsEmpty(Standard_True)) << aLabel;
        ASSERT_FALSE(aWritten.shape.IsNull()) << aLabel;
        EXPECT_EQ(RoundTrip::Count(aWritten.shape).faces, 1) << aLabel;
        const RoundTrip::Comparison aThere = RoundTrip::Compare(aFace, aWritten.shape);
        const RoundTrip::Comparison aBack  = RoundTrip::Compare(aWritten.shape, aFace);
        EXPECT_GT(aThere.samples, 30) << aLabel;
        EXPECT_GT(aBack.samples, 30) << aLabel;
        EXPECT_EQ(aThere.beyond, 0) << aLabel << ": " << aThere.Line();
        EXPECT_EQ(aBack.beyond, 0) << aLabel << ": " << aBack.Line();
      }
  }
}

// A shell of two squares of a plane, the second of which has a parameter
// curve that cannot be evaluated.  Its failure ends that face alone: it is
// reported as a fail naming it, and the first square is written and comes
// back the same, in both modes, with parameter curves or without.
TEST(IGESControl_WriterFaces, AFaceThatFailsCostsNoOtherFace)
{
  IGESControl_Controller::Init();
  const TopoDS_Face aGood = square(0.0, false), aBad = square(2.0, true);
  TopoDS_Shell      aShell;
  BRep_Builder().MakeShell(aShell);
  BRep_Builder().Add(aShell, aBad);
  BRep_Builder().Add(aShell, aGood);
  for (const int aMode : {0, 1})
    for (const bool isWithCurves : {true, false})
    {
      const std::string aLabel =
        "mode " + std::to_string(aMode) + (isWithCurves ? ", with curves" : ", without curves");
      const Written aWritten = written(aShell, aMode, isWithCurves);
      ASSERT_TRUE(aWritten.added) << aLabel;
      const std::vector<std::string> aFails = messages(aWritten.process, aBad, true);
      ASSERT_EQ(aFails.size(), 1u) << aLabel;
      EXPECT_EQ(aFails.front(), "not written, Standard_Failure: the curve cannot be evaluated") << aLabel;
      EXPECT_TRUE(messages(aWritten.process, aGood, true).empty()) << aLabel;
      ASSERT_FALSE(aWritten.shape.IsNull()) << aLabel;
      EXPECT_EQ(RoundTrip::Count(aWritten.shape).faces, 1) << aLabel;
      const RoundTrip::Comparison aThere = RoundTrip::Compare(aGood, aWritten.shape);
      const RoundTrip::Comparison aBack  = RoundTrip::Compare(aWritten.shape, aGood);
      EXPECT_GT(aThere.samples, 20) << aLabel;
      EXPECT_EQ(aThere.beyond, 0) << aLabel << ": " << aThere.Line();
      EXPECT_EQ(aBack.beyond, 0) << aLabel << ": " << aBack.Line();
    }
}
