/*
 * Keeps one flat list of reals and cuts it into tuples on access. The data type fixes the tuple
 * size and with it each index, while the form number, held by the base class, tells how the points
 * are joined. Init comes first: it supplies the list that the getters read and the data type from
 * which SetPolyline builds the form.
 */
#include <IGESGeom_CopiousData.hxx>

#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_CopiousData, IGESData_IGESEntity)

IGESGeom_CopiousData::IGESGeom_CopiousData()
    : myDataType(0)
    , myZT(0.0)
{}

void IGESGeom_CopiousData::Init(const Standard_Integer               theDataType,
                                const Standard_Real                  theZT,
                                const Handle(TColStd_HArray1OfReal)& theAllData)
{
  if (theAllData.IsNull())
    throw Standard_NullObject("IGESGeom_CopiousData : Init with null data");
  // Data counts its indices from 1, so another lower bound would shift the reals it reads.
  if (theAllData->Lower() != 1)
    throw Standard_DimensionMismatch("IGESGeom_CopiousData : Init");
  myDataType = theDataType;
  myZT       = theZT;
  myData     = theAllData;
  // The form is passed back unchanged, so a new data type does not alter it until SetPolyline is
  // called.
  InitTypeAndForm(106, FormNumber());
}

void IGESGeom_CopiousData::SetPolyline(const Standard_Boolean theFlag)
{
  // Data type 2 gives form 12 as a polyline and form 2 as a set of points.
  InitTypeAndForm(106, myDataType + (theFlag ? 10 : 0));
}

void IGESGeom_CopiousData::SetClosedPath2D() { InitTypeAndForm(106, 63); }

Standard_Integer IGESGeom_CopiousData::TupleSize() const noexcept
{
  return myDataType == 1 ? 2 : (myDataType == 2 ? 3 : 6);
}

// The integer division drops an incomplete last tuple: 8 reals of data type 2 count as 2 points.
Standard_Integer IGESGeom_CopiousData::NbPoints() const { return myData.IsNull() ? 0 : myData->Length() / TupleSize(); }

Standard_Real IGESGeom_CopiousData::Data(const Standard_Integer theI, const Standard_Integer theJ) const
{
  // For data type 2, theI = 2 and theJ = 1 give (2 - 1) * 3 + 1 = 4, the first real of the second
  // triple.
  return myData->Value((theI - 1) * TupleSize() + theJ);
}

gp_Pnt IGESGeom_CopiousData::Point(const Standard_Integer theI) const
{
  if (myDataType == 1)
    return gp_Pnt(Data(theI, 1), Data(theI, 2), myZT);
  if (myDataType == 2 || myDataType == 3)
    return gp_Pnt(Data(theI, 1), Data(theI, 2), Data(theI, 3));
  return gp_Pnt(0.0, 0.0, 0.0);
}

gp_Vec IGESGeom_CopiousData::Vector(const Standard_Integer theI) const
{
  if (myDataType != 3)
    return gp_Vec(0.0, 0.0, 0.0);
  return gp_Vec(Data(theI, 4), Data(theI, 5), Data(theI, 6));
}

gp_Pnt IGESGeom_CopiousData::TransformedPoint(const Standard_Integer theI) const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, Point(theI).XYZ()));
}

gp_Vec IGESGeom_CopiousData::TransformedVector(const Standard_Integer theI) const
{
  return gp_Vec(IGESGeom_ToolHelpers::TransformedVector(*this, Vector(theI).XYZ()));
}
