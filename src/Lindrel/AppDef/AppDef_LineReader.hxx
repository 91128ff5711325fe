// How the engines read one multi-point of a multi-line through its static
// line tool: with both 3D and 2D points the overload for both kinds, else the
// overload of the kind the line has.  Arrays are numbered from 1 and sized
// for at least one element.  Coordinates go to the multi-point layout: x, y,
// z of every 3D point, then x, y of every 2D point.
#ifndef AppDef_LineReader_HeaderFile
#define AppDef_LineReader_HeaderFile

#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

template <class MultiLine, class LineTool>
class AppDef_LineReader
{
public:
  DEFINE_STANDARD_ALLOC

  static void Points(const MultiLine& theML, const Standard_Integer theIndex, const Standard_Integer theN3,
                     const Standard_Integer theN2, TColgp_Array1OfPnt& theP3, TColgp_Array1OfPnt2d& theP2)
  {
    if (theN3 != 0 && theN2 != 0)
      LineTool::Value(theML, theIndex, theP3, theP2);
    else if (theN2 != 0)
      LineTool::Value(theML, theIndex, theP2);
    else
      LineTool::Value(theML, theIndex, theP3);
  }

  // Tangent (theCurvature false) or curvature vectors; false when the
  // multi-point has none.
  static Standard_Boolean Vectors(const MultiLine& theML, const Standard_Integer theIndex,
                                  const Standard_Integer theN3, const Standard_Integer theN2,
                                  TColgp_Array1OfVec& theV3, TColgp_Array1OfVec2d& theV2,
                                  const Standard_Boolean theCurvature)
  {
    if (theN3 != 0 && theN2 != 0)
      return theCurvature ? LineTool::Curvature(theML, theIndex, theV3, theV2)
                          : LineTool::Tangency(theML, theIndex, theV3, theV2);
    if (theN2 != 0)
      return theCurvature ? LineTool::Curvature(theML, theIndex, theV2) : LineTool::Tangency(theML, theIndex, theV2);
    return theCurvature ? LineTool::Curvature(theML, theIndex, theV3) : LineTool::Tangency(theML, theIndex, theV3);
  }

  // Row theRow of theM from column 1 takes the points of multi-point theIndex.
  // The points of the usual multi-lines (a few curves) are read into
  // arrays on the stack: a row is read for every point at every iteration
  // of a fit.
  static void PointRow(const MultiLine& theML, const Standard_Integer theIndex, const Standard_Integer theN3,
                       const Standard_Integer theN2, math_Matrix& theM, const Standard_Integer theRow)
  {
    constexpr Standard_Integer THE_SMALL = 4;
    const Standard_Integer     aN3 = theN3 > 0 ? theN3 : 1, aN2 = theN2 > 0 ? theN2 : 1;
    if (aN3 <= THE_SMALL && aN2 <= THE_SMALL)
    {
      gp_Pnt               aBuf3[THE_SMALL];
      gp_Pnt2d             aBuf2[THE_SMALL];
      TColgp_Array1OfPnt   aP3(aBuf3[0], 1, aN3);
      TColgp_Array1OfPnt2d aP2(aBuf2[0], 1, aN2);
      pointRow(theML, theIndex, theN3, theN2, aP3, aP2, theM, theRow);
    }
    else
    {
      TColgp_Array1OfPnt   aP3(1, aN3);
      TColgp_Array1OfPnt2d aP2(1, aN2);
      pointRow(theML, theIndex, theN3, theN2, aP3, aP2, theM, theRow);
    }
  }

  // The vectors in the multi-point layout, from component 1 of theTo.
  static void ToLayout(const Standard_Integer theN3, const Standard_Integer theN2, const TColgp_Array1OfVec& theV3,
                       const TColgp_Array1OfVec2d& theV2, math_Vector& theTo)
  {
    Standard_Integer c = 1;
    for (Standard_Integer j = 1; j <= theN3; ++j, c += 3)
      theV3(j).Coord(theTo(c), theTo(c + 1), theTo(c + 2));
    for (Standard_Integer j = 1; j <= theN2; ++j, c += 2)
      theV2(j).Coord(theTo(c), theTo(c + 1));
  }

private:
  static void pointRow(const MultiLine& theML, const Standard_Integer theIndex, const Standard_Integer theN3,
                       const Standard_Integer theN2, TColgp_Array1OfPnt& theP3, TColgp_Array1OfPnt2d& theP2,
                       math_Matrix& theM, const Standard_Integer theRow)
  {
    Points(theML, theIndex, theN3, theN2, theP3, theP2);
    Standard_Integer c = theM.LowerCol();
    for (Standard_Integer j = 1; j <= theN3; ++j, c += 3)
      theP3(j).Coord(theM(theRow, c), theM(theRow, c + 1), theM(theRow, c + 2));
    for (Standard_Integer j = 1; j <= theN2; ++j, c += 2)
      theP2(j).Coord(theM(theRow, c), theM(theRow, c + 1));
  }
};

#endif
