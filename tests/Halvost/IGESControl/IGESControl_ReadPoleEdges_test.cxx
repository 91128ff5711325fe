// A B-rep file without parameter curves whose loops give the poles of a
// sphere as vertex-type edge uses (as this system's writer gives them with
// write.surfacecurve.mode 0): read back, every edge use has its parameter
// curve, each degenerated edge's the segment along its pole from the end of
// the edge before it to the start of the one after it, and the face is the
// one written.
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;

// Where the use of theE in its wire starts (theEnd false) or ends on theF.
gp_Pnt2d endOf(const TopoDS_Edge& theE, const TopoDS_Face& theF, const bool theEnd)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theE, theF, aF, aL);
  return aPC->Value(theEnd == (theE.Orientation() == TopAbs_REVERSED) ? aF : aL);
}

TEST(IGESControl_ReadPoleEdges, AVertexAtAPoleGetsItsSegmentAlongThePole)
{
  // Radius 20, placed off the origin and tilted: a cap above latitude 0.5
  // (a parallel, a seam and the north pole) and a narrow lune between
  // longitudes 1 and 1.5 (two meridians and both poles).
  const double                        R = 20.0;
  const Handle(Geom_SphericalSurface) aS =
    new Geom_SphericalSurface(gp_Ax3(gp_Pnt(3, -2, 5), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0)), R);
  struct Case
  {
    const char* name;
    double      u0, u1, v0, v1;
    int         poles;
  };
  const Case aCases[] = {{"cap", 0.0, 2 * M_PI, 0.5, M_PI / 2, 1}, {"narrow lune", 1.0, 1.5, -M_PI / 2, M_PI / 2, 2}};
  StaticValue aNoCurves("write.surfacecurve.mode", "0");
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    TempFile           aFile("brep");
    IGESControl_Writer aWriter("MM", 1);
    ASSERT_TRUE(aWriter.AddShape(BRepLib_MakeFace(aS, c.u0, c.u1, c.v0, c.v1, 1e-7).Face()));
    ASSERT_TRUE(aWriter.Write(aFile.Name()));
    IGESControl_Reader aReader;
    ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone);
    aReader.TransferRoots();
    const TopoDS_Shape aBack = aReader.OneShape();

    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
    EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line();
    EXPECT_EQ(aFig.usesWithoutPCurve, 0);
    EXPECT_EQ(aFig.facesNoArea, 0);
    // Area of a zone of the sphere between two longitudes and latitudes.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aBack, aProps);
    EXPECT_NEAR(aProps.Mass(), R * R * (c.u1 - c.u0) * (std::sin(c.v1) - std::sin(c.v0)), 1e-6 * aProps.Mass());

    int aNbPoles = 0;
    for (TopExp_Explorer aFx(aBack, TopAbs_FACE); aFx.More(); aFx.Next())
    {
      const TopoDS_Face aF = TopoDS::Face(aFx.Current().Oriented(TopAbs_FORWARD));
      for (TopExp_Explorer aW(aF, TopAbs_WIRE); aW.More(); aW.Next())
      {
        std::vector<TopoDS_Edge> aUses;
        for (BRepTools_WireExplorer anE(TopoDS::Wire(aW.Current()), aF); anE.More(); anE.Next())
          aUses.push_back(anE.Current());
        for (std::size_t i = 0; i < aUses.size(); ++i)
        {
          Standard_Real aFirst = 0.0, aLast = 0.0;
          ASSERT_FALSE(BRep_Tool::CurveOnSurface(aUses[i], aF, aFirst, aLast).IsNull());
          if (!BRep_Tool::Degenerated(aUses[i]))
            continue;
          ++aNbPoles;
          // From the end of the use before to the start of the one after,
          // at latitude +-pi/2.
          const gp_Pnt2d aStart = endOf(aUses[i], aF, false), anEnd = endOf(aUses[i], aF, true);
          EXPECT_LT(aStart.Distance(endOf(aUses[(i + aUses.size() - 1) % aUses.size()], aF, true)), 1e-9);
          EXPECT_LT(anEnd.Distance(endOf(aUses[(i + 1) % aUses.size()], aF, false)), 1e-9);
          EXPECT_NEAR(std::abs(aStart.Y()), M_PI / 2, 1e-9);
          EXPECT_NEAR(anEnd.Y(), aStart.Y(), 1e-12);
          // Along the pole by the face's width, towards -u at the north pole.
          EXPECT_NEAR(anEnd.X() - aStart.X(), (aStart.Y() > 0 ? -1 : 1) * (c.u1 - c.u0), 1e-9);
        }
      }
    }
    EXPECT_EQ(aNbPoles, c.poles);
  }
}
} // namespace
