// Fuzz target of the closing validity check of the healing, apart from the
// reader: the bytes choose a surface (a plane, a cylinder, a sphere, a torus
// or a B-spline patch) and build a face on it of up to three wires of up to
// five edges, each given only a parameter curve (a line, a circle or a
// B-spline of degree 1 to 3), its range and its vertices; the numbers are
// taken as they come, infinite and not-a-number ones included.  The check
// must end on every face: an exception out of it is a fault too.
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>

namespace
{
// A number of the input: most often a small one, at times any double.
double number(FuzzedDataProvider& theData)
{
  if (theData.ConsumeIntegralInRange<int>(0, 7) == 0)
    return theData.ConsumeFloatingPoint<double>();
  return theData.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
}

gp_Pnt2d point2d(FuzzedDataProvider& theData)
{
  const double aU = number(theData);
  return gp_Pnt2d(aU, number(theData));
}

Handle(Geom_Surface) surface(FuzzedDataProvider& theData)
{
  switch (theData.ConsumeIntegralInRange<int>(0, 4))
  {
    case 0:
      return new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
    case 1:
      return new Geom_CylindricalSurface(gp_Ax3(), 2.0);
    case 2:
      return new Geom_SphericalSurface(gp_Ax3(), 3.0);
    case 3:
      return new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.0);
    default: {
      // A bicubic patch over [0, 1]^2, its heights from the input.
      TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
          aPoles(i, j) = gp_Pnt(i, j, theData.ConsumeFloatingPointInRange<double>(-1.0, 1.0));
      TColStd_Array1OfReal    aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aKnots(1) = 0.0;
      aKnots(2) = 1.0;
      aMults(1) = aMults(2) = 4;
      return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
    }
  }
}

Handle(Geom2d_Curve) curve2d(FuzzedDataProvider& theData, double& theFirst, double& theLast)
{
  switch (theData.ConsumeIntegralInRange<int>(0, 2))
  {
    case 0: {
      const gp_Pnt2d aP  = point2d(theData);
      const double   aDX = number(theData), aDY = number(theData);
      theFirst           = number(theData);
      theLast            = number(theData);
      return new Geom2d_Line(aP, gp_Dir2d(aDX, aDY));
    }
    case 1: {
      const gp_Pnt2d aC = point2d(theData);
      const double   aR = number(theData);
      theFirst          = number(theData);
      theLast           = number(theData);
      return new Geom2d_Circle(gp_Ax2d(aC, gp_Dir2d(1, 0)), aR, theData.ConsumeBool());
    }
    default: {
      const int            aDegree  = theData.ConsumeIntegralInRange<int>(1, 3);
      const int            aNbPoles = theData.ConsumeIntegralInRange<int>(aDegree + 1, 8);
      TColgp_Array1OfPnt2d aPoles(1, aNbPoles);
      for (int i = 1; i <= aNbPoles; ++i)
        aPoles(i) = point2d(theData);
      const int               aNbKnots = aNbPoles - aDegree + 1;
      TColStd_Array1OfReal    aKnots(1, aNbKnots);
      TColStd_Array1OfInteger aMults(1, aNbKnots);
      for (int i = 1; i <= aNbKnots; ++i)
      {
        aKnots(i) = i - 1;
        aMults(i) = (i == 1 || i == aNbKnots) ? aDegree + 1 : 1;
      }
      theFirst = 0.0;
      theLast  = aNbKnots - 1;
      if (theData.ConsumeBool())
      {
        theFirst = number(theData);
        theLast  = number(theData);
      }
      return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, aDegree);
    }
  }
}

TopoDS_Face face(FuzzedDataProvider& theData)
{
  const Handle(Geom_Surface) aSurface = surface(theData);
  BRep_Builder               aB;
  TopoDS_Face                aFace;
  aB.MakeFace(aFace, aSurface, 1.0e-7);
  const int aNbWires = theData.ConsumeIntegralInRange<int>(1, 3);
  for (int w = 0; w < aNbWires; ++w)
  {
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    const int     aNbEdges = theData.ConsumeIntegralInRange<int>(1, 5);
    TopoDS_Vertex aFirst, aPrevious;
    for (int e = 0; e < aNbEdges; ++e)
    {
      double                     aF = 0.0, aL = 0.0;
      const Handle(Geom2d_Curve) aPC  = curve2d(theData, aF, aL);
      const double               aTol = std::ldexp(1.0, -theData.ConsumeIntegralInRange<int>(0, 30));
      TopoDS_Edge                anEdge;
      aB.MakeEdge(anEdge);
      aB.UpdateEdge(anEdge, aPC, aFace, aTol);
      aB.Range(anEdge, aFace, aF, aL);
      // The vertices where the curve's ends fall, or at the origin where
      // they fall nowhere; the last edge closes on the first vertex.
      TopoDS_Vertex aStart = aPrevious, anEnd;
      if (aStart.IsNull())
      {
        const gp_Pnt2d aUV = aPC->Value(aF);
        aB.MakeVertex(aStart, aSurface->Value(aUV.X(), aUV.Y()), aTol);
        aFirst = aStart;
      }
      if (e + 1 == aNbEdges)
        anEnd = aFirst;
      else
      {
        const gp_Pnt2d aUV = aPC->Value(aL);
        aB.MakeVertex(anEnd, aSurface->Value(aUV.X(), aUV.Y()), aTol);
      }
      aB.Add(anEdge, aStart.Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, anEnd.Oriented(TopAbs_REVERSED));
      aB.Add(aWire, theData.ConsumeBool() ? anEdge : TopoDS::Edge(anEdge.Reversed()));
      aPrevious = anEnd;
    }
    aB.Add(aFace, aWire);
  }
  return aFace;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  FuzzedDataProvider aData(theData, theSize);
  TopoDS_Face        aFace;
  try
  {
    // Geometry the constructors refuse (a zero direction, a negative
    // radius) gives no face to check.
    aFace = face(aData);
  }
  catch (const Standard_Failure&)
  {
    return 0;
  }
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aFace);
  aCheck.Recheck(aFace);
  return 0;
}
