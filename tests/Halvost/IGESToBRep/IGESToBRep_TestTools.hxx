// Entities built in memory for the translation tests, and the keys of the
// messages a tool recorded on them.
#ifndef IGESToBRep_TestTools_HeaderFile
#define IGESToBRep_TestTools_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Check.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <array>
#include <string>
#include <vector>

namespace IGESToBRepTest
{
// The keys of the fails (or warnings) recorded on theEntity.
inline std::vector<std::string> keys(const IGESToBRep_CurveAndSurface& theTool,
                                     const Handle(Standard_Transient)& theEntity, const bool theFails)
{
  std::vector<std::string>      aKeys;
  const Handle(Interface_Check) aCheck = theTool.GetTransferProcess()->Check(theEntity);
  // An entity with nothing recorded may have no check at all. It then gives an empty list, which
  // the tests can compare like the others.
  if (aCheck.IsNull())
    return aKeys;
  const int aNb = theFails ? aCheck->NbFails() : aCheck->NbWarnings();
  // Messages count from 1. Standard_False asks for the text before its arguments are filled in,
  // which here is the key, such as "IGES_1120".
  for (int i = 1; i <= aNb; ++i)
    aKeys.emplace_back(theFails ? aCheck->CFail(i, Standard_False) : aCheck->CWarning(i, Standard_False));
  return aKeys;
}

// A transformation matrix entity of rows (R | T).
inline Handle(IGESGeom_TransformationMatrix) matrix(const std::array<double, 12>& theRows)
{
  Handle(TColStd_HArray2OfReal) aMat = new TColStd_HArray2OfReal(1, 3, 1, 4);
  // The input is row by row from 0, the array counts from 1: theRows[7] (i = 1, j = 3) lands in
  // (2, 4), the translation along Y.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      aMat->SetValue(i + 1, j + 1, theRows[4 * i + j]);
  Handle(IGESGeom_TransformationMatrix) aTrsf = new IGESGeom_TransformationMatrix;
  aTrsf->Init(aMat);
  return aTrsf;
}

// A model in inches (unit factor 25.4 in a millimetre system).
inline Handle(IGESData_IGESModel) inchModel()
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel;
  // This is a copy, so the unit change reaches the model only through SetGlobalSection below.
  IGESData_GlobalSection     aSection = aModel->GlobalSection();
  aSection.SetUnitFlag(1);
  aModel->SetGlobalSection(aSection);
  return aModel;
}

// Whole keys are compared, so "IGES_10" does not match "IGES_1045"; an empty list gives false.
inline bool has(const std::vector<std::string>& theKeys, const std::string& theKey)
{
  for (const std::string& aKey : theKeys)
    if (aKey == theKey)
      return true;
  return false;
}

// Coordinates are in file units: with inchModel() a length of 1 is translated to 25.4.
inline Handle(IGESGeom_Line) line(const gp_XYZ& theStart, const gp_XYZ& theEnd)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  aLine->Init(theStart, theEnd);
  return aLine;
}

inline Handle(IGESGeom_Point) point(const gp_XYZ& theP)
{
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point;
  aPoint->Init(theP, nullptr);
  return aPoint;
}

// Equal start and end points describe a full circle, not an empty arc. theZ comes last here but
// first in Init.
inline Handle(IGESGeom_CircularArc) arc(const gp_XY& theCenter, const gp_XY& theStart, const gp_XY& theEnd,
                                        const double theZ = 0.0)
{
  Handle(IGESGeom_CircularArc) anArc = new IGESGeom_CircularArc;
  anArc->Init(theZ, theCenter, theStart, theEnd);
  return anArc;
}

// Copious data of points (x, y, z), a polyline by default.
inline Handle(IGESGeom_CopiousData) copious(const std::vector<gp_XYZ>& thePoints, const bool thePolyline = true)
{
  Handle(TColStd_HArray1OfReal) aData = new TColStd_HArray1OfReal(1, 3 * static_cast<int>(thePoints.size()));
  // Point i fills places 3i + 1 to 3i + 3: the Y of the third point (i = 2) goes to place 8.
  for (std::size_t i = 0; i < thePoints.size(); ++i)
    for (int k = 1; k <= 3; ++k)
      aData->SetValue(static_cast<int>(3 * i) + k, thePoints[i].Coord(k));
  Handle(IGESGeom_CopiousData) aCurve = new IGESGeom_CopiousData;
  // Data type 2 stands for coordinate triples, so the common Z of 0.0 plays no part. The polyline
  // setting follows Init because the form depends on the data type: 12 for a polyline of triples,
  // 2 for bare points.
  aCurve->Init(2, 0.0, aData);
  aCurve->SetPolyline(thePolyline);
  return aCurve;
}

// An array 1..n of the entities.
inline Handle(IGESData_HArray1OfIGESEntity) entities(const std::vector<Handle(IGESData_IGESEntity)>& theList)
{
  Handle(IGESData_HArray1OfIGESEntity) anArr =
    new IGESData_HArray1OfIGESEntity(1, static_cast<int>(theList.size()));
  // Null handles are stored as they come; the tests use this to build composites with a missing
  // member.
  for (std::size_t i = 0; i < theList.size(); ++i)
    anArr->SetValue(static_cast<int>(i) + 1, theList[i]);
  return anArr;
}

// Members keep the order of theList and are not compared here, so gaps, repeats and reversed
// members reach the translation under test.
inline Handle(IGESGeom_CompositeCurve) composite(const std::vector<Handle(IGESData_IGESEntity)>& theList)
{
  Handle(IGESGeom_CompositeCurve) aComp = new IGESGeom_CompositeCurve;
  aComp->Init(entities(theList));
  return aComp;
}
} // namespace IGESToBRepTest

#endif
