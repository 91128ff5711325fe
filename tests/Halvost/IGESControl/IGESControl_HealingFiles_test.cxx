// Files of trimmed surfaces whose boundaries the healing completes, and
// files whose roots give no shape: read with ReadFile, TransferRoots and
// OneShape.  Each file under data/iges/healing is small and written by hand.
#include "../../Mendora/MendoraShapeChecks.hxx"

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <Interface_Check.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";

// The shape of the healing fixture theName, read and translated as a user
// does (the default healing); theNbRoots, when not negative, the roots it
// must translate.
TopoDS_Shape readFixture(const std::string& theName, const int theNbRoots = -1)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  if (aReader.ReadFile((THE_DIR + theName).c_str()) != IFSelect_RetDone)
  {
    ADD_FAILURE() << theName << " is not read";
    return TopoDS_Shape();
  }
  const int aNbRoots = aReader.TransferRoots();
  if (theNbRoots >= 0)
  {
    EXPECT_EQ(aNbRoots, theNbRoots) << theName;
  }
  return aReader.OneShape();
}

// The keys of the fails the transfer left on the entities.
std::vector<std::string> failKeys(const Handle(Transfer_TransientProcess)& theTP)
{
  std::vector<std::string> aKeys;
  for (int i = 1; i <= theTP->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = theTP->Check(theTP->Mapped(i));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbFails(); ++k)
      aKeys.emplace_back(aCheck->CFail(k, Standard_False));
  }
  return aKeys;
}

// A loop of a face in its parameter space, from the parameter curves of
// its edges in the wire's order: the largest gap between the end of an
// edge and the start of the next, and the signed area (shoelace on dense
// samples).
struct Loop
{
  double gap = 0.0, area = 0.0;
  bool   complete = true; // every edge has a parameter curve
};

Loop parameterLoop(const TopoDS_Shape& theWire, const TopoDS_Face& theFace)
{
  Loop                  aLoop;
  std::vector<gp_Pnt2d> aPoints;
  std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> anEnds;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
    {
      aLoop.complete = false;
      return aLoop;
    }
    const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const int  aNb        = 200;
    for (int i = 0; i <= aNb; ++i)
    {
      const double s = double(isReversed ? aNb - i : i) / aNb;
      aPoints.push_back(aPC->Value(aF + (aL - aF) * s));
    }
    anEnds.emplace_back(aPoints[aPoints.size() - aNb - 1], aPoints.back());
  }
  for (std::size_t i = 0; i < anEnds.size(); ++i)
    aLoop.gap = std::max(aLoop.gap, anEnds[i].second.Distance(anEnds[(i + 1) % anEnds.size()].first));
  for (std::size_t i = 0; i < aPoints.size(); ++i)
  {
    const gp_Pnt2d& p = aPoints[i];
    const gp_Pnt2d& q = aPoints[(i + 1) % aPoints.size()];
    aLoop.area += 0.5 * (p.X() * q.Y() - q.X() * p.Y());
  }
  return aLoop;
}
} // namespace

// Two trimmed surfaces on a surface of revolution of a B-spline meridian
// (radius 3 at v = 0, 2 at v = 1), bounded in model space only by parallel
// arcs and turned meridians, over the angles [-0.8, 0.8] (across the seam)
// and [2, 3.5].  Every edge gets its parameter curve on the face, on the
// surface within the edge's tolerance, and each loop is in parameter space
// the closed rectangle of its angles and v in [0, 1]: its area is the span
// of the angles.
TEST(IGESControl_HealingFiles, ProjectsModelSpaceBoundariesOnASurfaceOfRevolution)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile((THE_DIR + "revolution_model_space_boundary.igs").c_str()), IFSelect_RetDone);
  EXPECT_EQ(aReader.TransferRoots(), 2);
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_FALSE(aShape.IsNull());

  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aShape);
  EXPECT_EQ(aFig.faces, 2) << aFig.Line();
  EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aFig.Line();
  EXPECT_EQ(aFig.uses, 8) << aFig.Line();
  EXPECT_EQ(aFig.usesWithin, aFig.uses) << aFig.Line();
  EXPECT_LE(aFig.maxTolerance, 1.0e-4) << aFig.Line();
  EXPECT_TRUE(aFig.Valid()) << aFig.Line();

  std::vector<double> anAreas;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    {
      const Loop aLoop = parameterLoop(aW.Value(), aFace);
      ASSERT_TRUE(aLoop.complete);
      EXPECT_LE(aLoop.gap, 1.0e-6);
      anAreas.push_back(std::fabs(aLoop.area));
    }
  }
  ASSERT_EQ(anAreas.size(), 2u);
  EXPECT_NEAR(anAreas[0], 1.6, 1.0e-6);
  EXPECT_NEAR(anAreas[1], 1.5, 1.0e-6);
  // Every root gave a shape: no fail about a missing one.
  for (const std::string& aKey : failKeys(aReader.WS()->MapReader()))
    EXPECT_TRUE(aKey != "IGES_1016" && aKey != "IGES_1017") << aKey;
}

// Two trimmed surfaces on the revolution of a half circle of radius 10
// about its diameter (a sphere whose meridian is an arc of [0, pi] trimmed
// from a circle), over the angles [0, pi] and [pi, 2 pi], each bounded by
// the great circle through the axis: two half circles over the poles in
// model space (preferred), the two meridians and the pole lines between
// them in parameter space.  Carried past the pole in the circle's V, the
// meridians' curves left the surface's bounds and their loops open by pi
// in U; now every parameter curve keeps within V in [0, pi] and each loop
// closes on the rectangle of its angles and the meridian's range, area
// pi^2.
TEST(IGESControl_HealingFiles, MeridiansOverThePolesOfARevolutionOfAHalfCircleKeepWithinItsBounds)
{
  const TopoDS_Shape aShape = readFixture("revolution_half_circle_meridians.igs", 2);
  ASSERT_FALSE(aShape.IsNull());

  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aShape);
  EXPECT_EQ(aFig.faces, 2) << aFig.Line();
  EXPECT_EQ(aFig.usesWithoutPCurve, 0) << aFig.Line();
  EXPECT_EQ(aFig.usesWithin, aFig.uses) << aFig.Line();
  EXPECT_TRUE(aFig.Valid()) << aFig.Line();

  int aNbFaces = 0;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
  {
    const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      Standard_Real              aFirst = 0.0, aLast = 0.0;
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFace, aFirst, aLast);
      ASSERT_FALSE(aPC.IsNull());
      for (int i = 0; i <= 20; ++i)
      {
        const double v = aPC->Value(aFirst + (aLast - aFirst) * i / 20).Y();
        EXPECT_GE(v, -1.0e-9);
        EXPECT_LE(v, M_PI + 1.0e-9);
      }
    }
    int aNbLoops = 0;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next(), ++aNbLoops)
    {
      const Loop aLoop = parameterLoop(aW.Value(), aFace);
      ASSERT_TRUE(aLoop.complete);
      EXPECT_LE(aLoop.gap, 1.0e-6);
      EXPECT_NEAR(std::fabs(aLoop.area), M_PI * M_PI, 1.0e-6);
    }
    EXPECT_EQ(aNbLoops, 1);
  }
  EXPECT_EQ(aNbFaces, 2);
}

// A unit square trimmed from a bilinear patch (u = x, v = y), its contour
// given in both spaces in five pieces each, cut at other points: the side
// x = 1 runs in model space 0.001 then 0.999, in parameter space 0.5 (run
// backwards) then 0.5.  Paired piece by piece the curves of an edge are not
// the same curve, which no fitting mends; the 3D curves lie on the patch,
// so each edge keeps the tolerance of the floor, its parameter curve meets
// its neighbours' at the shared vertices, and the loop in parameter space
// is the unit square.
TEST(IGESControl_HealingFiles, PiecesCutApartInTheTwoSpacesGetTheirCurvesFromModelSpace)
{
  const TopoDS_Shape aShape = readFixture("sameparam_cut_apart.igs", 1);
  ASSERT_FALSE(aShape.IsNull());

  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aShape);
  EXPECT_EQ(aFig.faces, 1) << aFig.Line();
  EXPECT_EQ(aFig.uses, 5) << aFig.Line();
  EXPECT_EQ(aFig.usesWithin, aFig.uses) << aFig.Line();
  EXPECT_LE(aFig.maxTolerance, 1.0e-6) << aFig.Line();
  EXPECT_TRUE(aFig.Valid()) << aFig.Line();
  const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aShape, TopAbs_FACE).Current());
  const Loop        aLoop = parameterLoop(TopoDS_Iterator(aFace).Value(), aFace);
  ASSERT_TRUE(aLoop.complete);
  EXPECT_LE(aLoop.gap, 1.0e-6);
  EXPECT_NEAR(std::fabs(aLoop.area), 1.0, 1.0e-6);
  for (TopExp_Explorer aV(aShape, TopAbs_VERTEX); aV.More(); aV.Next())
    EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())), 1.0e-6);
}

// Two bare B-spline surfaces whose parameter data cannot be read: both are
// roots, neither gives a shape, and each carries in the transfer process a
// fail that gives the first fail of its reading.
TEST(IGESControl_HealingFiles, ARootWithoutShapeLeavesItsReasonOnTheEntity)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile((THE_DIR + "noshape_bspline_surfaces.igs").c_str()), IFSelect_RetDone);
  EXPECT_EQ(aReader.NbRootsForTransfer(), 2);
  EXPECT_EQ(aReader.TransferRoots(), 0);
  EXPECT_TRUE(aReader.OneShape().IsNull());
  const Handle(Transfer_TransientProcess) aTP    = aReader.WS()->MapReader();
  const Handle(Interface_InterfaceModel)  aModel = aReader.Model();
  int                                     aNb    = 0;
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    if (!aModel->Value(i)->IsKind(STANDARD_TYPE(IGESGeom_BSplineSurface)))
      continue;
    ++aNb;
    ASSERT_TRUE(aModel->IsErrorEntity(i)) << i;
    const Handle(Interface_Check) aRead  = aModel->Check(i);
    const Handle(Interface_Check) aCheck = aTP->Check(aModel->Value(i));
    ASSERT_FALSE(aCheck.IsNull()) << i;
    ASSERT_EQ(aCheck->NbFails(), 1) << i;
    EXPECT_STREQ(aCheck->CFail(1, Standard_False), "IGES_1016") << i;
    const std::string aText = aCheck->CFail(1, Standard_True);
    EXPECT_NE(aText.find(aRead->CFail(1, Standard_True)), std::string::npos) << aText;
  }
  EXPECT_EQ(aNb, 2);
}

// A triangle trimmed from a bilinear patch 0.05 wide (x = 0.05 u,
// y = 0.05 v, z = 0.0016 u v), its loop (0, 0) -> (1, 1) -> (1, 0) run
// clockwise in the parameter space.  The diagonal's model-space line ends
// at the corner (0.05, 0.05, 0.0016), up to 4e-4 off the patch on the way;
// its parameter curve ends 0.0125 short of the corner (1, 1), 6.3e-4 from
// it in space, which the vertex covers: the file's curve fits within twice
// the line's distance and is kept, leaving the loop open in the parameter
// space.  Read, the loop closes there (each joint within 1e-3 of the
// diagonal of the loop's box, measured here from the parameter curves),
// runs counter-clockwise and encloses the triangle's area 1/2; the shape
// check finds nothing.
TEST(IGESControl_HealingFiles, ADiagonalEndingOffItsCornerInTheParameterSpaceClosesThere)
{
  const TopoDS_Shape aShape = readFixture("gaps2d_diagonal_off_corner.igs", 1);
  ASSERT_FALSE(aShape.IsNull());

  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  EXPECT_TRUE(aCheck.Defects().empty());

  int aNbFaces = 0;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
  {
    const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
    int               aNbLoops = 0;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next(), ++aNbLoops)
    {
      const Loop aLoop = parameterLoop(aW.Value(), aFace);
      ASSERT_TRUE(aLoop.complete);
      // The box of the loop's curves, on a few points of each.
      Bnd_Box2d aBox;
      for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
      {
        Standard_Real              aFirst = 0.0, aLast = 0.0;
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Value()), aFace, aFirst, aLast);
        for (int i = 0; i <= 16; ++i)
          aBox.Add(aPC->Value(aFirst + (aLast - aFirst) * i / 16));
      }
      Standard_Real aU0 = 0.0, aV0 = 0.0, aU1 = 0.0, aV1 = 0.0;
      aBox.Get(aU0, aV0, aU1, aV1);
      EXPECT_LE(aLoop.gap, 1.0e-3 * std::hypot(aU1 - aU0, aV1 - aV0));
      EXPECT_NEAR(aLoop.area, 0.5, 1.0e-6);
    }
    EXPECT_EQ(aNbLoops, 1);
  }
  EXPECT_EQ(aNbFaces, 1);
}

// Two cubes of side 10 touching along the face x = 10, given as one closed
// shell of a manifold solid: the four edges of the touching square are used
// by four faces each (a side of each cube and the touching face of each).
// The shell is read as the two cubes' closed shells, a solid each: every
// edge of a shell used twice, once each way, and the vertices of each on
// one side of the touching face.
TEST(IGESControl_HealingFiles, AShellOfTwoTouchingSolidsIsSplitIntoTheirClosedShells)
{
  const TopoDS_Shape aShape = readFixture("shell_cubes_touching.igs");
  ASSERT_FALSE(aShape.IsNull());
  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aShape);
  EXPECT_TRUE(aFig.Valid()) << aFig.Line();

  std::vector<std::pair<double, double>> aSides; // the x range of each solid
  for (TopExp_Explorer aS(aShape, TopAbs_SOLID); aS.More(); aS.Next())
  {
    int aNbShells = 0;
    for (TopExp_Explorer aSh(aS.Current(), TopAbs_SHELL); aSh.More(); aSh.Next(), ++aNbShells)
    {
      EXPECT_TRUE(aSh.Current().Closed());
      int aNbFaces = 0;
      for (TopExp_Explorer aF(aSh.Current(), TopAbs_FACE); aF.More(); aF.Next())
        ++aNbFaces;
      EXPECT_EQ(aNbFaces, 6);
      std::vector<TopoDS_Shape> anEdges;
      std::vector<int>          aForward, aReversed;
      for (TopExp_Explorer anE(aSh.Current(), TopAbs_EDGE); anE.More(); anE.Next())
      {
        std::size_t i = 0;
        while (i < anEdges.size() && !anEdges[i].IsSame(anE.Current()))
          ++i;
        if (i == anEdges.size())
        {
          anEdges.push_back(anE.Current());
          aForward.push_back(0);
          aReversed.push_back(0);
        }
        ++(anE.Current().Orientation() == TopAbs_FORWARD ? aForward : aReversed)[i];
      }
      EXPECT_EQ(anEdges.size(), 12u);
      for (std::size_t i = 0; i < anEdges.size(); ++i)
      {
        EXPECT_EQ(aForward[i], 1);
        EXPECT_EQ(aReversed[i], 1);
      }
    }
    EXPECT_EQ(aNbShells, 1);
    double aLow = 1e300, aHigh = -1e300;
    for (TopExp_Explorer aV(aS.Current(), TopAbs_VERTEX); aV.More(); aV.Next())
    {
      const double x = BRep_Tool::Pnt(TopoDS::Vertex(aV.Current())).X();
      aLow = std::min(aLow, x), aHigh = std::max(aHigh, x);
    }
    aSides.emplace_back(aLow, aHigh);
  }
  ASSERT_EQ(aSides.size(), 2u);
  std::sort(aSides.begin(), aSides.end());
  EXPECT_NEAR(aSides[0].first, 0.0, 1e-9);
  EXPECT_NEAR(aSides[0].second, 10.0, 1e-9);
  EXPECT_NEAR(aSides[1].first, 10.0, 1e-9);
  EXPECT_NEAR(aSides[1].second, 20.0, 1e-9);
}

// The whole sphere of radius 10, the revolution of a half circle about its
// diameter, trimmed by its seam: in model space (preferred) the meridian at
// the angle 0 out from one pole to the other and back, two arcs that bound
// nothing; in parameter space the meridian, the pole line, the meridian
// one period on and the other pole line, whose two pieces the two arcs do
// not pair with.  Read, the face is the whole sphere: its area 4 pi r^2,
// its loop in parameter space closed round the rectangle of the angles
// [0, 2 pi] and the meridian's range [0, pi] (area 2 pi^2), the shape
// check clean.  Bounded by the arcs it was a face of no area, its loop one
// meridian there and back.
TEST(IGESControl_HealingFiles, AWholeSphereBoundedByItsSeamOutAndBackIsReadWhole)
{
  const TopoDS_Shape aShape = readFixture("revolution_whole_sphere_seam_out_and_back.igs", 1);
  ASSERT_FALSE(aShape.IsNull());

  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  EXPECT_TRUE(aCheck.Defects().empty());

  const double R = 10.0;
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aShape, aProps);
  EXPECT_NEAR(aProps.Mass(), 4.0 * M_PI * R * R, 1.0e-6 * 4.0 * M_PI * R * R);

  int aNbFaces = 0;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
  {
    const TopoDS_Face aFace    = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
    int               aNbLoops = 0;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next(), ++aNbLoops)
    {
      const Loop aLoop = parameterLoop(aW.Value(), aFace);
      ASSERT_TRUE(aLoop.complete);
      EXPECT_LE(aLoop.gap, 1.0e-6);
      EXPECT_NEAR(std::fabs(aLoop.area), 2.0 * M_PI * M_PI, 1.0e-6);
    }
    EXPECT_EQ(aNbLoops, 1);
  }
  EXPECT_EQ(aNbFaces, 1);
}

namespace
{
// The steps of the joints of theWire on theFace taken forward, as they are
// (never reduced by a period), against the diagonal of the box of its
// curves: the largest ratio, and the wire's (u, v) box.
double worstJointStep(const TopoDS_Shape& theWire, const TopoDS_Face& theFace)
{
  std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> anEnds;
  Bnd_Box2d                                  aBox;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
      return 1.0e300;
    for (int i = 0; i <= 16; ++i)
      aBox.Add(aPC->Value(aF + (aL - aF) * i / 16));
    const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    anEnds.emplace_back(aPC->Value(isReversed ? aL : aF), aPC->Value(isReversed ? aF : aL));
  }
  Standard_Real aU0 = 0.0, aV0 = 0.0, aU1 = 0.0, aV1 = 0.0;
  aBox.Get(aU0, aV0, aU1, aV1);
  double aWorst = 0.0;
  for (std::size_t i = 0; i < anEnds.size(); ++i)
    aWorst = std::max(aWorst, anEnds[i].second.Distance(anEnds[(i + 1) % anEnds.size()].first));
  return aWorst / std::hypot(aU1 - aU0, aV1 - aV0);
}
} // namespace

// Faces on surfaces of revolution whose contours, given in parameter space
// only, do not close there joint by joint: read, each loop closes with no
// joint stepping by a period (each step within a millionth of the loop's
// box), encloses the face's area in the parameter space, and the face's
// area is the closed form's.
//   - The cylinder of radius 3 and height 4 over the angles [0, 1.5], the
//     side at the angle 0 drawn at 2 pi: that side is moved beside the two
//     it joins; the loop is the rectangle of 1.5 by the meridian's range 1,
//     the face 3 x 1.5 x 4 = 18.
//   - The hemisphere of radius 10 (its pole at the end of the meridian's
//     range [0, pi / 2]) between the meridians at 0 and 1.2, the pole line
//     run round the other part of the pole: the loop went round the
//     surface once, leaving the equator open; its pole line now runs the
//     1.2 back, the loop encloses 1.2 x pi / 2, the face 1.2 x 10^2 (the
//     lune: the angle times the integral of r ds along the meridian).
TEST(IGESControl_HealingFiles, LoopsOfRevolutionsCloseJointByJointInTheParameterSpace)
{
  struct Case
  {
    const char* file;
    double      uvArea, area;
  };
  const Case aCases[] = {
    {"revolution_edge_period_away.igs", 1.5, 18.0},
    {"revolution_lune_pole_other_way.igs", 1.2 * M_PI / 2, 1.2 * 100.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.file);
    const TopoDS_Shape aShape = readFixture(aCase.file, 1);
    ASSERT_FALSE(aShape.IsNull());
    ShapeAnalysis_ShapeValidity aCheck;
    aCheck.Perform(aShape);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().facesOpenLoops, 0) << aCheck.Result().Line();

    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aShape, aProps);
    EXPECT_NEAR(aProps.Mass(), aCase.area, 1.0e-6 * aCase.area);
    int aNbFaces = 0;
    for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
    {
      const TopoDS_Face aFace    = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
      int               aNbLoops = 0;
      for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next(), ++aNbLoops)
      {
        EXPECT_LE(worstJointStep(aW.Value(), aFace), 1.0e-6);
        const Loop aLoop = parameterLoop(aW.Value(), aFace);
        ASSERT_TRUE(aLoop.complete);
        EXPECT_NEAR(aLoop.area, aCase.uvArea, 1.0e-6);
      }
      EXPECT_EQ(aNbLoops, 1);
    }
    EXPECT_EQ(aNbFaces, 1);
  }
}

// A quarter of a cone of radius 5 and height 10 to its apex, a closed
// solid of four faces (the B-spline quarter cone, collapsed at the apex,
// two triangles and a quarter disk) whose loops have no parameter-space
// curves, defined once in a subfigure and placed three times: moved by
// (20, 0, 0), and turned a quarter about z then moved by (0, 30, 0), the
// two in a group, and moved by (0, -30, 0) alone.  Every placement is
// whole: every loop complete and closed in the parameter space, the cone's
// the unit square its collapsed side closes (the healing gives it the
// degenerated edge at the apex), the faces' areas those of the quarter
// cone, and each shell closed.  Healed once in each placement, the edge at
// the apex got its parameter curve in one frame only, and the group's
// second cone was a face without area.
TEST(IGESControl_HealingFiles, ASubfigurePlacedThreeTimesIsHealedWholeInEachPlacement)
{
  const TopoDS_Shape aShape = readFixture("brep_quarter_cone_placements.igs", 2);
  ASSERT_FALSE(aShape.IsNull());
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().facesNoArea, 0) << aCheck.Result().Line();

  const double R = 5.0, H = 10.0;
  const double aCone = 0.25 * M_PI * R * std::sqrt(R * R + H * H), aDisk = 0.25 * M_PI * R * R;
  const double aTriangle = 0.5 * R * H;
  // The box of each placement's vertices in x and y, the solids in the
  // order of the roots.
  const double aBoxes[3][4] = {{20.0, 25.0, 0.0, 5.0}, {-5.0, 0.0, 30.0, 35.0}, {0.0, 5.0, -30.0, -25.0}};
  std::vector<TopoDS_Shape> aSolids;
  for (TopExp_Explorer aS(aShape, TopAbs_SOLID); aS.More(); aS.Next())
    aSolids.push_back(aS.Current());
  ASSERT_EQ(aSolids.size(), 3u);
  for (std::size_t k = 0; k < aSolids.size(); ++k)
  {
    SCOPED_TRACE(k);
    EXPECT_TRUE(aSolids[k].IsPartner(aSolids[0])) << "the placements share their definition's shape";
    std::vector<double> anAreas;
    for (TopExp_Explorer aF(aSolids[k], TopAbs_FACE); aF.More(); aF.Next())
    {
      const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
      for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      {
        const Loop aLoop = parameterLoop(aW.Value(), aFace);
        ASSERT_TRUE(aLoop.complete);
        EXPECT_LE(aLoop.gap, 1.0e-6);
        if (BRep_Tool::Surface(aFace)->IsKind(STANDARD_TYPE(Geom_BSplineSurface)))
        {
          EXPECT_NEAR(aLoop.area, 1.0, 1.0e-6);
        }
      }
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aFace, aProps);
      anAreas.push_back(aProps.Mass());
    }
    ASSERT_EQ(anAreas.size(), 4u);
    std::sort(anAreas.begin(), anAreas.end());
    EXPECT_NEAR(anAreas[0], aDisk, 1.0e-6);
    EXPECT_NEAR(anAreas[1], aTriangle, 1.0e-6);
    EXPECT_NEAR(anAreas[2], aTriangle, 1.0e-6);
    EXPECT_NEAR(anAreas[3], aCone, 1.0e-6);

    int aNbShells = 0;
    for (TopExp_Explorer aSh(aSolids[k], TopAbs_SHELL); aSh.More(); aSh.Next(), ++aNbShells)
      EXPECT_TRUE(aSh.Current().Closed());
    EXPECT_EQ(aNbShells, 1);
    double aBox[4] = {1e300, -1e300, 1e300, -1e300};
    for (TopExp_Explorer aV(aSolids[k], TopAbs_VERTEX); aV.More(); aV.Next())
    {
      const gp_Pnt aP = BRep_Tool::Pnt(TopoDS::Vertex(aV.Current()));
      aBox[0] = std::min(aBox[0], aP.X()), aBox[1] = std::max(aBox[1], aP.X());
      aBox[2] = std::min(aBox[2], aP.Y()), aBox[3] = std::max(aBox[3], aP.Y());
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(aBox[i], aBoxes[k][i], 1.0e-9) << i;
  }
}

// Four cones of radius 5 and height 10 to their apex, 20 apart along x,
// each a closed solid of two faces (the cone and its base) whose loops have
// no parameter-space curves: the cone's loop is its base circle and the
// line to the apex used both ways, on a conical surface and on a surface of
// revolution of a line meeting its axis, the line drawn from the base to
// the apex and the other way.  Read, the line is the cone's seam with two
// curves one period apart, the loop closes joint by joint (a degenerated
// edge at the apex) round the whole rectangle of the period by the line's
// length, the cone's area is pi r l, its base's pi r^2, and it faces away
// from the axis.  The projected line was one curve for both uses, the
// apex, within the conical surface's bounds, no pole to the seam's
// making; the loop on the revolution went round without its apex edge,
// clockwise, the face turned inwards.
TEST(IGESControl_HealingFiles, AConeToItsApexWithoutParameterCurvesGetsBothCurvesOfItsSeam)
{
  const TopoDS_Shape aShape = readFixture("brep_cone_to_apex_seam.igs", 4);
  ASSERT_FALSE(aShape.IsNull());
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().seamsOnePCurve, 0) << aCheck.Result().Line();

  const double R = 5.0, H = 10.0, L = std::hypot(R, H);
  std::vector<TopoDS_Shape> aSolids;
  for (TopExp_Explorer aS(aShape, TopAbs_SOLID); aS.More(); aS.Next())
    aSolids.push_back(aS.Current());
  ASSERT_EQ(aSolids.size(), 4u);
  for (std::size_t k = 0; k < aSolids.size(); ++k)
  {
    SCOPED_TRACE(k);
    int aNbCones = 0, aNbFaces = 0;
    for (TopExp_Explorer aF(aSolids[k], TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
    {
      const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
      GProp_GProps      aProps;
      BRepGProp::SurfaceProperties(aFace, aProps);
      if (BRep_Tool::Surface(aFace)->IsKind(STANDARD_TYPE(Geom_Plane)))
      {
        EXPECT_NEAR(aProps.Mass(), M_PI * R * R, 1.0e-6);
        continue;
      }
      ++aNbCones;
      EXPECT_NEAR(aProps.Mass(), M_PI * R * L, 1.0e-6);
      // Outward, as the solid has it: away from the axis at mid-height.
      Bnd_Box2d aUV;
      for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      {
        Standard_Real              aF = 0.0, aL = 0.0;
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFace, aF, aL);
        for (int i = 0; !aPC.IsNull() && i <= 8; ++i)
          aUV.Add(aPC->Value(aF + (aL - aF) * i / 8.0));
      }
      Standard_Real aU0 = 0.0, aV0 = 0.0, aU1 = 0.0, aV1 = 0.0;
      aUV.Get(aU0, aV0, aU1, aV1);
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      BRep_Tool::Surface(aFace)->D1(0.5 * (aU0 + aU1), 0.5 * (aV0 + aV1), aP, aDU, aDV);
      const gp_Vec aNormal = aF.Current().Orientation() == TopAbs_REVERSED ? aDV.Crossed(aDU) : aDU.Crossed(aDV);
      const gp_Vec aRadial(aP.X() - 20.0 * static_cast<double>(k), aP.Y(), 0.0);
      EXPECT_NEAR(aP.Z(), 0.5 * H, 1.0e-9);
      EXPECT_GT(aNormal.Dot(aRadial), 0.0);
      int aNbLoops = 0, aNbSeams = 0, aNbDegenerated = 0;
      for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next(), ++aNbLoops)
      {
        const Loop aLoop = parameterLoop(aW.Value(), aFace);
        ASSERT_TRUE(aLoop.complete);
        EXPECT_LE(aLoop.gap, 1.0e-6);
        EXPECT_LE(worstJointStep(aW.Value(), aFace), 1.0e-6);
        EXPECT_NEAR(aLoop.area, 2.0 * M_PI * L, 1.0e-6);
        for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
        {
          const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Value());
          aNbDegenerated += BRep_Tool::Degenerated(anEdge) ? 1 : 0;
          if (!BRep_Tool::IsClosed(anEdge, aFace) || anEdge.Orientation() != TopAbs_FORWARD)
            continue;
          ++aNbSeams;
          // The two curves are one period apart in u at every parameter.
          Standard_Real              aF1 = 0.0, aL1 = 0.0;
          const Handle(Geom2d_Curve) aC1 = BRep_Tool::CurveOnSurface(anEdge, aFace, aF1, aL1);
          const Handle(Geom2d_Curve) aC2 =
            BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aFace, aF1, aL1);
          ASSERT_FALSE(aC1.IsNull() || aC2.IsNull());
          for (int i = 0; i <= 8; ++i)
          {
            const double   t = aF1 + (aL1 - aF1) * i / 8.0;
            const gp_Vec2d aStep(aC1->Value(t), aC2->Value(t));
            EXPECT_NEAR(std::abs(aStep.X()), 2.0 * M_PI, 1.0e-9) << t;
            EXPECT_NEAR(aStep.Y(), 0.0, 1.0e-9) << t;
          }
        }
      }
      EXPECT_EQ(aNbLoops, 1);
      EXPECT_EQ(aNbSeams, 1);
      EXPECT_EQ(aNbDegenerated, 1);
    }
    EXPECT_EQ(aNbFaces, 2);
    EXPECT_EQ(aNbCones, 1);
  }
}

// Five trimmed surfaces on the parabolic cylinder (u + 2k, v, u^2), each
// bounded by u in [0.1, 0.9] x v in [0.2, 0.8] given in both spaces.  The
// side v = 0.2 is in model space a cubic spline of two pieces meeting at
// u = 0.5 with a knot of full multiplicity (below C1 by its knots, the
// parabola in fact), in the parameter space one straight line, both run by
// u.  Read with continuity 1 the spline comes in two pieces against one
// line, and the preferred space alone made the side: the line, with a 3D
// curve made again from it, or (model space preferred) the two pieces
// with projected parameter curves.  Now, unless the file prefers the
// parameter curves (preference 1, k = 1), the side is one edge on the
// file's spline (its 7 poles, (t + 2k, 0.2, t^2) at t) with the file's
// line (t, 0.2) as its parameter curve.  The last face's spline (k = 4,
// preference 3) bulges 1.5 off the surface between its ends, beyond the
// maximal tolerance: the line makes that side.
TEST(IGESControl_HealingFiles, ASplineCutAtItsKnotsAgainstOneParameterCurveStaysTheSidesCurve)
{
  const TopoDS_Shape aShape = readFixture("boundary_spline_corner_knots.igs", 5);
  ASSERT_FALSE(aShape.IsNull());
  const MendoraShapeChecks::Figures aFig = MendoraShapeChecks::Measure(aShape);
  EXPECT_EQ(aFig.faces, 5) << aFig.Line();
  EXPECT_TRUE(aFig.Valid()) << aFig.Line();
  EXPECT_LE(aFig.maxTolerance, 1.0e-6) << aFig.Line();

  // Whether the side of the face k keeps the file's spline.
  const bool isKept[] = {true, false, true, true, false};
  int        aNbFaces = 0;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next(), ++aNbFaces)
  {
    const TopoDS_Face aFace = TopoDS::Face(aF.Current());
    std::vector<TopoDS_Edge> aSide;
    double                   aShift = 0.0;
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
      double             aF3 = 0.0, aL3 = 0.0;
      const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF3, aL3);
      ASSERT_FALSE(aC.IsNull());
      const gp_Pnt aA = aC->Value(aF3), aB = aC->Value(aL3);
      aShift = std::round(std::min(aA.X(), aB.X()) / 2.0) * 2.0;
      if (std::fabs(aA.Y() - 0.2) < 1.0e-9 && std::fabs(aB.Y() - 0.2) < 1.0e-9)
        aSide.push_back(anEdge);
    }
    const int k = static_cast<int>(aShift / 2.0);
    ASSERT_TRUE(k >= 0 && k < 5) << aShift;
    SCOPED_TRACE("face " + std::to_string(k));
    ASSERT_EQ(aSide.size(), 1u);
    double                   aFirst = 0.0, aLast = 0.0;
    const Handle(Geom_Curve) aC     = BRep_Tool::Curve(aSide[0], aFirst, aLast);
    const Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(aC);
    if (!isKept[k])
    {
      // Made again from the line: on the parabola, not the file's spline.
      EXPECT_TRUE(aBS.IsNull() || aBS->NbPoles() != 7);
      for (int i = 0; i <= 16; ++i)
      {
        const gp_Pnt P = aC->Value(aFirst + (aLast - aFirst) * i / 16);
        EXPECT_NEAR(P.Z(), (P.X() - aShift) * (P.X() - aShift), 1.0e-6);
      }
      continue;
    }
    ASSERT_FALSE(aBS.IsNull());
    EXPECT_EQ(aBS->NbPoles(), 7);
    EXPECT_EQ(aBS->Degree(), 3);
    EXPECT_NEAR(aFirst, 0.1, 1.0e-12);
    EXPECT_NEAR(aLast, 0.9, 1.0e-12);
    double                     aPF = 0.0, aPL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aSide[0], aFace, aPF, aPL);
    ASSERT_FALSE(aPC.IsNull());
    EXPECT_NEAR(aPF, aFirst, 1.0e-12);
    EXPECT_NEAR(aPL, aLast, 1.0e-12);
    for (int i = 0; i <= 16; ++i)
    {
      const double t = 0.1 + 0.8 * i / 16;
      EXPECT_LE(aC->Value(t).Distance(gp_Pnt(t + aShift, 0.2, t * t)), 1.0e-12) << t;
      EXPECT_LE(aPC->Value(t).Distance(gp_Pnt2d(t, 0.2)), 1.0e-12) << t;
    }
  }
  EXPECT_EQ(aNbFaces, 5);
}
