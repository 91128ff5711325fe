// The 3D curves the processing builds from parameter curves, and the
// same-parameter operator after it: checked against the closed form of the
// helix the curves follow.
#include "../MendoraTestShapes.hxx"

#include <BRep_TEdge.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeProcess_Context.hxx>
#include <ShapeProcess_OperLibrary.hxx>

#include <cmath>

using namespace MendoraTestShapes;

namespace
{
constexpr double THE_R = 3.0;

// A face on the cylinder of radius theR about z holding one edge given only
// by the parameter line u = t, v = t / 2 over [0, 5] (the helix
// (R cos s, R sin s, s / 2) with s = t / sqrt(1.25)), of tolerance theTol.
TopoDS_Face helixFace(const double theTol, TopoDS_Edge& theEdge)
{
  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, new Geom_CylindricalSurface(gp_Ax3(), THE_R), 1.0e-7);
  ShapeBuild_Edge().MakeEdge(theEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(gp_Vec2d(1, 0.5))), aFace, 0.0, 5.0);
  aB.UpdateEdge(theEdge, theTol);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, theEdge);
  aB.Add(aFace, aWire);
  return aFace;
}

// The largest distance of the edge's 3D curve to the helix at the radius
// theR, at the same parameter.
double offHelix(const TopoDS_Edge& theEdge, const double theR)
{
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  double                   aMax = 0.0;
  for (int i = 0; i <= 400; ++i)
  {
    const double t = aF + (aL - aF) * i / 400, s = t / std::sqrt(1.25);
    aMax = std::max(aMax, aC->Value(t).Distance(gp_Pnt(theR * std::cos(s), theR * std::sin(s), s / 2)));
  }
  return aMax;
}

// The context of the helix face after BuildCurves3d, at precision 1e-7;
// theEdge gets the face's edge, marked same-parameter by construction.
Handle(ShapeProcess_Context) builtHelix(const double theTol, TopoDS_Edge& theEdge)
{
  Handle(ShapeProcess_Context) aContext = new ShapeProcess_Context();
  aContext->SetShape(helixFace(theTol, theEdge));
  aContext->SetPrecision(1.0e-7);
  aContext->SetMaxTolerance(0.01);
  ShapeProcess_OperLibrary::BuildCurves3d(aContext, "S");
  EXPECT_TRUE(aContext->SameParameterEdges().Contains(theEdge));
  return aContext;
}
} // namespace

TEST(ShapeProcess, ACurveBuiltFromTheOnlyParameterCurveIsSameParameterWithTheDistanceBetweenThem)
{
  // The edge came with a coarse tolerance of 1e-3: the curve built within
  // 1e-7 brings it down to what the two curves need, as a same-parameter
  // fix measuring them would, and the same-parameter operator keeps that.
  TopoDS_Edge                        anEdge;
  const Handle(ShapeProcess_Context) aContext = builtHelix(1.0e-3, anEdge);
  ShapeProcess_OperLibrary::SameParameter(aContext, "S");
  EXPECT_TRUE(aContext->Warnings().empty());
  EXPECT_EQ(aContext->SameParameterEdges().Extent(), 0);
  EXPECT_TRUE(BRep_Tool::SameParameter(anEdge));
  EXPECT_TRUE(BRep_Tool::SameRange(anEdge));
  const double aTol = BRep_Tool::Tolerance(anEdge);
  EXPECT_GE(aTol, offHelix(anEdge, THE_R));
  EXPECT_LE(aTol, 2.0e-7);
}

TEST(ShapeProcess, AnEdgeGivenAnotherParameterCurveAfterItsCurveWasBuiltIsMeasuredAgain)
{
  // Between the two operators the edge gets a parameter curve on a second
  // cylinder 1e-3 wider: no longer the curve it was built from alone, it
  // must be measured, and its tolerance cover the gap to that surface.
  TopoDS_Edge                        anEdge;
  const Handle(ShapeProcess_Context) aContext = builtHelix(1.0e-7, anEdge);
  TopoDS_Face aWider;
  BRep_Builder().MakeFace(aWider, new Geom_CylindricalSurface(gp_Ax3(), THE_R + 1.0e-3), 1.0e-7);
  BRep_Builder().UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(gp_Vec2d(1, 0.5))), aWider, 1.0e-7);
  ShapeProcess_OperLibrary::SameParameter(aContext, "S");
  EXPECT_LE(offHelix(anEdge, THE_R), 1.0e-6);
  EXPECT_GE(BRep_Tool::Tolerance(anEdge), 0.99e-3);
}
