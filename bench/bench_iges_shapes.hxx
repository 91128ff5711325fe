// Shapes the IGES translation benchmarks write and read: faces on bicubic
// B-spline surfaces, each trimmed to an inner patch of its parameter square;
// the shape of a file as a user reads it.
#ifndef QVR_BENCH_IGES_SHAPES_HXX
#define QVR_BENCH_IGES_SHAPES_HXX

#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>

namespace BenchIGES
{
// The bicubic patch of 4 x 4 poles over the unit square at (theX, theY),
// its heights a smooth bump that differs from one patch to the next.
inline Handle(Geom_BSplineSurface) Patch(const double theX, const double theY, const int theSeed)
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt(theX + (i - 1) / 3.0, theY + (j - 1) / 3.0,
                            0.25 * std::sin(0.7 * theSeed + i) * std::cos(0.3 * theSeed + j));
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// A compound of theNb such faces, laid out in rows of theRow patches, each
// trimmed to [0.1, 0.9] x [0.15, 0.85].
inline TopoDS_Compound TrimmedFaces(const int theNb, const int theRow)
{
  BRep_Builder    aBuilder;
  TopoDS_Compound aFaces;
  aBuilder.MakeCompound(aFaces);
  for (int k = 0; k < theNb; ++k)
    aBuilder.Add(aFaces,
                 BRepLib_MakeFace(Patch(1.5 * (k % theRow), 1.5 * (k / theRow), k), 0.1, 0.9, 0.15, 0.85, 1e-7).Face());
  return aFaces;
}

// The shape of the IGES file theName as a user reads it: ReadFile,
// TransferRoots and OneShape, with the default healing; null when the file
// cannot be read.
inline TopoDS_Shape ReadShape(const char* theName)
{
  IGESControl_Reader aReader;
  if (aReader.ReadFile(theName) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}

inline int NbFaces(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return 0;
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theShape, TopAbs_FACE, aMap);
  return aMap.Extent();
}
} // namespace BenchIGES

#endif
